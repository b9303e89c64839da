#include "core/translation/DictionnaireTraductions.h"

#include "core/translation/EntitesSgml.h"
#include "core/translation/FluxTexte.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ProcedureInitialisation.h"
#include "platform/rtl/Threads.h"

#include <exception>

namespace vsm {

namespace {

const QString NomLocale = QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources");

QString Guillemets(const QString& ATexte) {
    return QLatin1Char('\'') + QString(ATexte).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

const TEntitesXml& EntitesXml() {
    static const TEntitesXml table;
    return table;
}

// Entities back to characters; a text with a broken entity is kept as written.
QString Decoder(const QString& ATexte) {
    try {
        return RemplacerEntitesParCaracteres(ATexte, EntitesXml(), false);
    } catch (const std::exception&) {
        return ATexte;
    }
}

bool BlancAuxExtremites(const QString& ATexte) {
    return !ATexte.isEmpty() && (ATexte.front() <= QChar(' ') || ATexte.back() <= QChar(' '));
}

// Reads the text of the string ANom in the STRINGTABLE block of a map, from APosition.
QString LireTexteDRC(const QString& ADRC, const QString& ANom, qsizetype& APosition) {
    const QString motif = QLatin1Char('\t') + ANom + QStringLiteral(",\t");
    const qsizetype debut = ADRC.indexOf(motif, APosition);
    if (debut < 0)
        return QString();
    qsizetype p = debut + motif.size();
    if (p < ADRC.size() && ADRC.at(p) == QLatin1Char('L'))
        ++p;
    if (p < ADRC.size() && ADRC.at(p) == QLatin1Char('"'))
        ++p;
    QString texte;
    while (p < ADRC.size() && ADRC.at(p) != QLatin1Char('"')) {
        const QChar c = ADRC.at(p);
        if (c == QLatin1Char('\\') && p + 1 < ADRC.size()) {
            const QChar e = ADRC.at(p + 1);
            if (e == QLatin1Char('r')) {
                texte += QLatin1Char('\r');
                p += 2;
            } else if (e == QLatin1Char('n')) {
                texte += QLatin1Char('\n');
                p += 2;
            } else if (e == QLatin1Char('x') && p + 5 < ADRC.size()) {
                bool ok = false;
                const ushort code = ADRC.mid(p + 2, 4).toUShort(&ok, 16);
                texte += ok ? QChar(code) : e;
                p += ok ? 6 : 2;
            } else {
                texte += e;
                p += 2;
            }
        } else {
            texte += c;
            ++p;
        }
    }
    APosition = p + 1;
    return AjusterRetoursLigne(texte, RL_CRLF);
}

} // namespace

size_t qHash(const TypeCleParIdRessourceEtModule& ACle, size_t ASeed) noexcept {
    return ::qHash(quint64(ACle.Module) * 1000003u + quint64(uint32_t(ACle.IdRessource)), ASeed);
}

// --- TTableTraductions ------------------------------------------------------

bool TTableTraductions::CreerTraduction(const QString& ANom, int AIdRessource, TypeHandleModule AModule,
                                        const QString& AValeur) {
    const QString cle = ANom.toLower();
    if (FDictParCle.contains(cle))
        return false;
    auto traduction = std::make_shared<TTraduction>(TTraduction{ANom, AIdRessource, AModule, AValeur});
    if (AIdRessource != 0 || AModule != 0)
        FDictParIdRessource.insert({AIdRessource, AModule}, traduction.get());
    FDictParCle.insert(cle, std::move(traduction));
    return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* ATraduction, int AIdRessource, TypeHandleModule AModule) {
    if (ATraduction->FIdRessource != 0 || ATraduction->FModule != 0)
        FDictParIdRessource.remove({ATraduction->FIdRessource, ATraduction->FModule});
    ATraduction->FIdRessource = AIdRessource;
    ATraduction->FModule = AModule;
    if (AIdRessource != 0 || AModule != 0)
        FDictParIdRessource.insert({AIdRessource, AModule}, ATraduction);
}

TTraduction* TTableTraductions::ChercherTraduction(const QString& ANom) const {
    const auto it = FDictParCle.constFind(ANom.toLower());
    return it == FDictParCle.constEnd() ? nullptr : it->get();
}

TTraduction* TTableTraductions::ChercherTraduction(int AIdRessource, TypeHandleModule AModule) const {
    return FDictParIdRessource.value({AIdRessource, AModule}, nullptr);
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) {
    if (!APersonnalisation)
        return;
    for (const auto& traduction : std::as_const(FDictParCle))
        APersonnalisation->PersonnaliserTraduction(traduction->FValeur);
}

// --- TDictionnaireTraductions -----------------------------------------------

TDictionnaireTraductions::TDictionnaireTraductions(const QString& ANomFichierDRC, TCustomTraceur* ATraceur)
    : FTraceur(ATraceur), FTable(std::make_unique<TTableTraductions>()), FNomFichierDRC(ANomFichierDRC) {
    FModule = ModuleDeRessources(HInstance());
    ChargerTextes(*FTable, FModule, FTraceur);
    AjouterDRC(*FTable);
}

void TDictionnaireTraductions::ChargerTextes(TTableTraductions& ATable, TypeHandleModule AModule,
                                             TCustomTraceur* ATraceur) {
    QByteArray octets;
    if (!RessourceDuModule(AModule, QStringLiteral("CHAINES"), octets))
        return;
    const QString texte = QString::fromUtf8(octets);
    const QString marqueur = QStringLiteral("cle=\"");
    const QString finNom = QStringLiteral("\">");
    const QString finChaine = QStringLiteral("</chaine>");
    qsizetype position = 0;
    while (true) {
        const qsizetype debut = texte.indexOf(marqueur, position);
        if (debut < 0)
            break;
        const qsizetype debutNom = debut + marqueur.size();
        const qsizetype fin = texte.indexOf(finNom, debutNom);
        if (fin < 0)
            break;
        const qsizetype debutTexte = fin + finNom.size();
        const qsizetype finTexte = texte.indexOf(finChaine, debutTexte);
        if (finTexte < 0)
            break;
        position = finTexte + finChaine.size();
        const QString nom = Decoder(texte.mid(debutNom, fin - debutNom));
        const QString valeur = Decoder(AjusterRetoursLigne(texte.mid(debutTexte, finTexte - debutTexte), RL_CRLF));
        if (ATraceur && BlancAuxExtremites(nom))
            ATraceur->TracerChaine(QStringLiteral("    Il y a des espaces en début ou en fin de la clé ") +
                                   Guillemets(nom));
        ATable.CreerTraduction(nom, 0, 0, valeur);
    }
}

void TDictionnaireTraductions::AppliquerDRC(TTableTraductions& ATable, const QString& ADRC, TypeHandleModule AModule,
                                            bool ADiagnostiquerInconnues, TCustomTraceur* ATraceur) {
    const TTraduction* locale = ATable.ChercherTraduction(NomLocale);
    const bool referenceFrancaise = locale && locale->FValeur == QLatin1String("1036");
    const QString define = QStringLiteral("#define ");
    qsizetype positionDefine = 0;
    qsizetype positionTexte = 0;
    while (true) {
        const qsizetype debut = ADRC.indexOf(define, positionDefine);
        if (debut < 0)
            break;
        const qsizetype debutNom = debut + define.size();
        const qsizetype blanc = ADRC.indexOf(QLatin1Char(' '), debutNom);
        if (blanc < 0)
            break;
        const QString nom = ADRC.mid(debutNom, blanc - debutNom);
        const int identifiant = StrToInt(ADRC.mid(blanc + 1, 5));
        positionDefine = blanc + 7;
        if (TTraduction* traduction = ATable.ChercherTraduction(nom)) {
            if (traduction->FIdRessource != 0)
                throw EChaineRessourceDupliquee(QStringLiteral("Chaîne de ressource dupliquée ") + nom);
            ATable.ModifierTraduction(traduction, identifiant, AModule);
            if (ATraceur && referenceFrancaise) {
                const QString texteCode = LireTexteDRC(ADRC, nom, positionTexte);
                if (texteCode != traduction->FValeur) {
                    ATraceur->TracerChaine(QStringLiteral("    La chaîne de ressource ") + nom +
                                           QStringLiteral(" n'a pas la même valeur dans le code et dans la base de "
                                                          "traductions"));
                    ATraceur->TracerChaine(QStringLiteral("        Valeur dans le code : ") + Guillemets(texteCode));
                    ATraceur->TracerChaine(QStringLiteral("        Valeur dans la base : ") +
                                           Guillemets(traduction->FValeur));
                }
            }
        } else {
            const QString texte = LireTexteDRC(ADRC, nom, positionTexte);
            if (ATraceur && locale && ADiagnostiquerInconnues)
                ATraceur->TracerChaine(QStringLiteral("    Chaîne de ressource inconnue %0:s, valeur %1:s"),
                                       {TVarRec(nom), TVarRec(Guillemets(texte))});
            if (!texte.isEmpty())
                ATable.CreerTraduction(nom, identifiant, AModule, texte);
        }
    }
}

void TDictionnaireTraductions::AjouterDRC(TTableTraductions& ATable) {
    if (!FNomFichierDRC.isEmpty()) {
        if (FTraceur)
            FTraceur->TracerChaine(QStringLiteral("Analyse du fichier DRC ") + FNomFichierDRC);
        QString texte;
        bool lu = false;
        try {
            TFichierTexte fichier(FNomFichierDRC, win::fmOpenRead | win::fmShareDenyWrite);
            fichier.LireContenu(texte, nullptr);
            lu = true;
        } catch (const EStreamError&) {
            // No map file: the texts are found by name only.
        }
        if (lu)
            AppliquerDRC(ATable, texte, HInstance(), true, FTraceur);
    }
    for (const TypeHandleModule module : ModulesDuProcessus()) {
        QByteArray octets;
        if (!RessourceDuModule(module, QStringLiteral("DRC"), octets))
            continue;
        if (FTraceur)
            FTraceur->TracerChaine(QStringLiteral("Analyse du DRC en ressource dans le module $%0:x (%1:s)"),
                                   {TVarRec(int64_t(module)), TVarRec(NomFichierModule(module))});
        TFluxMemoireTexte flux(octets);
        QString texte;
        flux.LireContenu(texte, nullptr);
        AppliquerDRC(ATable, texte, module, module == HInstance(), FTraceur);
    }
}

bool TDictionnaireTraductions::AvantChangementDeLangue(TypeHandleModule AModule) {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    auto table = std::make_unique<TTableTraductions>();
    ChargerTextes(*table, AModule, FTraceur);
    if (table->NombreArticles() < 1)
        return false;
    AjouterDRC(*table);
    FTableEnAttente = std::move(table);
    FModuleEnAttente = AModule;
    return true;
}

void TDictionnaireTraductions::ApresChangementDeLangue(TypeHandleModule) {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    if (!FTableEnAttente)
        return;
    FTable = std::move(FTableEnAttente);
    FModule = FModuleEnAttente;
    FModuleEnAttente = 0;
}

QString TDictionnaireTraductions::Traduire(const QString& ANom) {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    const TTraduction* t = FTable->ChercherTraduction(ANom);
    return t ? t->FValeur : QString();
}

QString TDictionnaireTraductions::TraduireRessource(int AIdRessource, TypeHandleModule AModule) {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    const TTraduction* t = FTable->ChercherTraduction(AIdRessource, AModule);
    return t ? t->FValeur : QString();
}

void TDictionnaireTraductions::Personnaliser(IPersonnalisationTraductions* APersonnalisation) {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    FTable->PersonnaliserTraductions(APersonnalisation);
}

// Resource strings are looked up by name here, so a language module is
// loaded when it is current and carries its locale text.
bool TDictionnaireTraductions::ModuleDeRessourcesCharge() {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    if (FModule == HInstance())
        return false;
    return !Traduire(NomLocale).isEmpty();
}

TypeHandleModule TDictionnaireTraductions::ModuleCourant() {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    return FModule;
}

int TDictionnaireTraductions::NombreTraductions() {
    std::lock_guard<std::recursive_mutex> garde(FSectionCritique);
    return FTable->NombreArticles();
}

// --- The process's dictionary -----------------------------------------------

namespace {

struct TEtatSingleton {
    std::mutex Verrou;
    IPtr<IDictionnaireTraductions> Dictionnaire;
    bool EnCreation = false;
    bool Finalise = false;
    QString NomFichierDRC;
};

TEtatSingleton& Singleton() {
    static TEtatSingleton etat;
    return etat;
}

} // namespace

const TInfoClasseFinalisable TSingletonDictionnaireTraductions::Classe{"TSingletonDictionnaireTraductions",
                                                                       &TSingletonDictionnaireTraductions::Finaliser};

IPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
    TEtatSingleton& s = Singleton();
    QString nomDRC;
    {
        std::lock_guard<std::mutex> garde(s.Verrou);
        if (s.Dictionnaire)
            return s.Dictionnaire;
        if (s.EnCreation || !EstThreadPrincipal())
            return nullptr;
        s.EnCreation = true;
        nomDRC = s.NomFichierDRC;
    }
    IPtr<IDictionnaireTraductions> dictionnaire;
    try {
        dictionnaire = Creer<TDictionnaireTraductions>(nomDRC);
    } catch (...) {
        std::lock_guard<std::mutex> garde(s.Verrou);
        s.EnCreation = false;
        throw;
    }
    bool garder = false;
    {
        std::lock_guard<std::mutex> garde(s.Verrou);
        s.EnCreation = false;
        if (!s.Finalise) {
            s.Dictionnaire = dictionnaire;
            garder = true;
        }
    }
    if (garder) {
        AjouterNotifiableChangementDeLangue(dictionnaire.get());
        InscrireFinalisation(&Classe);
    }
    return dictionnaire;
}

void TSingletonDictionnaireTraductions::Finaliser() {
    TEtatSingleton& s = Singleton();
    IPtr<IDictionnaireTraductions> dictionnaire;
    {
        std::lock_guard<std::mutex> garde(s.Verrou);
        dictionnaire = s.Dictionnaire;
        s.Finalise = true;
        s.Dictionnaire.reset();
    }
    if (dictionnaire)
        EnleverNotifiableChangementDeLangue(dictionnaire.get());
}

void DefinirNomFichierDRC(const QString& ANomFichier) {
    TEtatSingleton& s = Singleton();
    std::lock_guard<std::mutex> garde(s.Verrou);
    s.NomFichierDRC = ANomFichier;
}

// Resource strings have no string table of their own here: without a
// dictionary there is no text by identifier.
QString TexteRessourceTraduit(int AIdRessource, TypeHandleModule AModule) {
    const IPtr<IDictionnaireTraductions> dictionnaire = GetDictionnaire();
    return dictionnaire ? dictionnaire->TraduireRessource(AIdRessource, AModule) : QString();
}

void VerifierInstallationLangue() {
    const IPtr<IDictionnaireTraductions> dictionnaire = GetDictionnaire();
    if (!dictionnaire || !dictionnaire->ModuleDeRessourcesCharge())
        throw EInstallationLangue(
            QStringLiteral("Installation incorrecte : impossible de charger le module de ressources."));
}

namespace {

TCompteurModule gCompteurDictionnaire;
TProcedureInitialisation gProcedurePrecedente = nullptr;

void InitialisationChainee() {
    if (gProcedurePrecedente)
        gProcedurePrecedente();
    VerifierInstallationLangue();
}

void InitialiserDictionnaire() {
    if (gCompteurDictionnaire.Initialiser())
        gProcedurePrecedente = DefinirProcedureInitialisation(&InitialisationChainee);
}

void FinaliserDictionnaire() {
    if (!gCompteurDictionnaire.Finaliser())
        return;
    DefinirProcedureInitialisation(gProcedurePrecedente);
    gProcedurePrecedente = nullptr;
}

} // namespace

const TModule ModuleDictionnaireTraductions = {"DictionnaireTraductions", &InitialiserDictionnaire,
                                               &FinaliserDictionnaire};

} // namespace vsm
