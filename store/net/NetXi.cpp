#include "store/net/NetXi.h"

#include "core/containers/DynArray.h"
#include "core/crypto/ChiffreurAES128.h"
#include "core/invocation/SerialisateurParametre.h"
#include "core/journal/DebugLogger.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/SousErreur.h"
#include "core/objects/Instanciateur.h"
#include "platform/rtl/NomDeClasse.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"
#include "store/net/ResultatsBase.h"
#include "store/net/SessionDeTravail.h"
#include "store/xi/BaseXi.h"
#include "store/xi/ExceptionsNet.h"
#include "store/xi/IndexXi.h"

#include <typeinfo>
#include <unordered_map>

namespace vsm {

namespace {

IPtr<IErreur> Erreur(const QString& ATexte) { return IPtr<IErreur>(Creer<TErreur>(ATexte)); }

IPtr<IResultat> ResultatErreur(const QString& ATexte) {
    return IPtr<IResultat>(Creer<TErreur>(ATexte)->InterfaceResultat());
}

// The text of the result an exception of the persistence layer carries.
QString TexteResultat(const EResultat& AException) {
    return AException.Resultat() ? AException.Resultat()->Message() : AException.Message();
}

[[noreturn]] void LeverErreur(IPtr<IResultat> AResultat) {
    if (AResultat)
        AResultat->Lever();
    throw EResultat();
}

// A temporary record of the table, given back on every way out.
class TEnregistrementTemporaire {
public:
    explicit TEnregistrementTemporaire(TXi_* AXi) : FXi(AXi), FContenu(AXi->AllouerContenu(true)) {}
    ~TEnregistrementTemporaire() { FXi->LibererContenu(FContenu, true); }
    TEnregistrementTemporaire(const TEnregistrementTemporaire&) = delete;
    TEnregistrementTemporaire& operator=(const TEnregistrementTemporaire&) = delete;
    void* Contenu() const { return FContenu; }

private:
    TXi_* FXi;
    void* FContenu;
};

// Empties the stream of enciphered records on every way out.
class TViderFluxEnSortie {
public:
    explicit TViderFluxEnSortie(TFluxMemoire* AFlux) : FFlux(AFlux) {}
    ~TViderFluxEnSortie() {
        if (FFlux)
            FFlux->Vider();
    }
    TViderFluxEnSortie(const TViderFluxEnSortie&) = delete;
    TViderFluxEnSortie& operator=(const TViderFluxEnSortie&) = delete;

private:
    TFluxMemoire* FFlux;
};

// A hook whose failures must not stop the command: logged, then dropped.
template <class F>
void SansEchec(const QString& ANomTable, const char* AHook, F AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1.%2 : %3").arg(ANomTable, QLatin1String(AHook), e.Message()));
    }
}

} // namespace

// --- Class descriptors of the table classes

const TClassInfo* ClasseInfoDeTable(const std::type_info& AClasseTable) {
    struct TClasseTable {
        QByteArray Nom;
        TClassInfo Info{nullptr, nullptr};
    };
    static std::unordered_map<std::type_index, std::unique_ptr<TClasseTable>> classes;
    std::unique_ptr<TClasseTable>& c = classes[std::type_index(AClasseTable)];
    if (!c) {
        c = std::make_unique<TClasseTable>();
        c->Nom = NomDeClasse(AClasseTable).toLatin1();
        c->Info.Nom = c->Nom.constData();
    }
    return &c->Info;
}

// --- Record buffers

TTamponEnregistrement::TTamponEnregistrement(IPtr<ISerialisateurParametre> ASerialisateur,
                                             TConteneurParametre* AConteneur)
    : FSerialisateur(std::move(ASerialisateur)), FConteneur(AConteneur) {}

TTamponEnregistrement::TTamponEnregistrement(TTamponEnregistrement&& AAutre) noexcept
    : FSerialisateur(std::move(AAutre.FSerialisateur)), FConteneur(AAutre.FConteneur) {
    AAutre.FConteneur = nullptr;
}

TTamponEnregistrement& TTamponEnregistrement::operator=(TTamponEnregistrement&& AAutre) noexcept {
    if (this != &AAutre) {
        Liberer();
        FSerialisateur = std::move(AAutre.FSerialisateur);
        FConteneur = AAutre.FConteneur;
        AAutre.FConteneur = nullptr;
    }
    return *this;
}

TTamponEnregistrement::~TTamponEnregistrement() { Liberer(); }

void TTamponEnregistrement::Liberer() {
    if (FSerialisateur && FConteneur)
        FSerialisateur->DetruireConteneur(FConteneur, true);
    FConteneur = nullptr;
    FSerialisateur = nullptr;
}

void* TTamponEnregistrement::Valeur() const { return FConteneur ? FConteneur->AdresseValeur() : nullptr; }

TTamponEnregistrement TNetXi::AllouerTampon() const {
    if (!Serialisateur())
        throw EInvalidOperation(QStringLiteral("Table %1 non préparée").arg(Nom()));
    IPtr<ISerialisateurParametre> s(Serialisateur());
    TConteneurParametre* c = s->CreerConteneur(Nom());
    return TTamponEnregistrement(std::move(s), c);
}

// --- TNetXi

TNetXi::TNetXi(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros, const QString& ANom, TXiClientServeur_* AXi,
               TBaseXi* ABaseXi)
    : TCustomNetTable(ANetBase, ANom, ANumeros), FXi(AXi), FBaseXi(ABaseXi) {
    if (FXi && !(ANetBase && ANetBase->AEtat(ENB_SansPersistance))) {
        FXi->SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)));
        FLienInstalle = true;
    }
}

TNetXi::~TNetXi() {
    FActionsPostLecture.reset();
    if (FLienInstalle && FXi && FXi->GetPersistance().get() == static_cast<IPersistanceXi*>(this))
        FXi->SetPersistance(nullptr);
}

void TNetXi::AvantChangement(int32_t, uint32_t, const void*) {}
void TNetXi::ApresChangement(int32_t, uint32_t) {}
void TNetXi::EnregistrerModification(int32_t, uint32_t) {}
void TNetXi::LireEnregistrementSpecifique(IFormatter*, void*) {}
void TNetXi::EcrireEnregistrementSpecifique(IFormatter*, const void*) {}
void TNetXi::AvantCommande(int32_t, uint32_t) {}
void TNetXi::ApresCommande(int32_t, uint32_t) {}

void TNetXi::ApresInsertionLecture(const void*, uint32_t, IPtr<IErreur>& AErreur, void*) { AErreur = nullptr; }

QString TNetXi::MessageArticleInexistant() {
    return QStringLiteral("Article inexistant %1 (%2)").arg(Nom(), ClassName());
}

QString TNetXi::NomClasseContenu() { return FXi ? FXi->ToString() : QString(); }

bool TNetXi::EnLecture() const { return NetBase() && NetBase()->AEtat(ENB_LectureEnCours); }

QString TNetXi::TexteRefus() const {
    if (!FXi)
        return QString();
    if (auto* index = dynamic_cast<const TIndexXi*>(FXi->HookRefus()))
        return index->ToString();
    return QString();
}

uint32_t TNetXi::NumeroEnvoiPartiel(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= int32_t(FEnvoiPartiel.size()))
        ErreurVerificationEtendue();
    return *std::next(FEnvoiPartiel.begin(), AIndice);
}

void TNetXi::AjouterActionPostLecture(TActionPostLectureArticle* AAction) {
    std::unique_ptr<TActionPostLectureArticle> action(AAction);
    if (!action)
        return;
    if (!FActionsPostLecture)
        FActionsPostLecture = std::make_unique<std::vector<std::unique_ptr<TActionPostLectureArticle>>>();
    FActionsPostLecture->push_back(std::move(action));
}

TDictionnaireConvertisseurs* TNetXi::Convertisseurs() const {
    if (FConvertisseurs)
        return FConvertisseurs;
    return NetBase() ? NetBase()->Convertisseurs() : nullptr;
}

// --- Writing

void TNetXi::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    FNombreEnregistrements = GetEnvoiPartiel() ? int32_t(FEnvoiPartiel.size()) : int32_t(NombreArticles());
    TCustomNetTable::Serialiser(AFormatter, AFormat);
}

void TNetXi::EcrireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t entete[2] = {FXi ? FXi->DernierIdent() : 0, uint32_t(FNombreEnregistrements)};
    bool ok = false;
    try {
        ok = AFormatter->EcrireTampon(entete, 8) == 8;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        throw EExceptionEcritureFichier(ResultatErreur(QStringLiteral("%1 : Erreur écriture entête").arg(Nom())));
}

void TNetXi::EcrireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FXi)
        return;
    const QString titre = QStringLiteral("Erreur écriture données de la table %1").arg(Nom());
    if (GetEnvoiPartiel()) {
        // The header counted every identifier of the set: one whose article has
        // gone would leave the payload shorter than announced and shift every
        // table after it, so the write is refused.
        int32_t ecrits = 0;
        for (uint32_t ident : FEnvoiPartiel) {
            const uint32_t numero = FXi->NumeroDIdent(ident);
            if (numero == 0)
                continue;
            IPtr<IErreur> e;
            EcrireArticle(AFormatter, numero, e);
            AjouterSousErreur(e, AErreur, titre);
            ++ecrits;
        }
        if (ecrits != FNombreEnregistrements)
            throw EExceptionEcritureFichier();
        return;
    }
    int32_t ecrits = 0;
    for (uint32_t numero : FXi->NumerosParIdent()) {
        IPtr<IErreur> e;
        EcrireArticle(AFormatter, numero, e);
        AjouterSousErreur(e, AErreur, titre);
        ++ecrits;
    }
    if (ecrits != FNombreEnregistrements)
        throw EExceptionEcritureFichier();
}

void TNetXi::EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const void* contenu = FXi->ContenuParNumero(ANumero);
    if (!contenu) {
        AErreur = Erreur(QStringLiteral("Demande écriture article inexistant"));
        return;
    }
    bool echec = false;
    try {
        IPtr<IErreur> e;
        ConvertirEnregistrementAEcrire(contenu, e, nullptr, false);
        if (e) {
            AErreur = e;
            echec = true;
        }
    } catch (const EExceptionSerialisationArticle& e) {
        AErreur = Erreur(TexteResultat(e));
        echec = true;
    } catch (const Exception& e) {
        AErreur = Erreur(QStringLiteral("Exception = ") + e.Message());
        echec = true;
    }
    const uint32_t canary = echec ? CanaryArticleNonEcrit : CanaryArticle;
    if (AFormatter->EcrireCardinal(canary) < 0)
        throw EExceptionEcritureFichier();
    if (!echec)
        EcrireEnregistrement(AFormatter, EnregistrementTravail());
}

void TNetXi::EcrireEnregistrement(IFormatter* AFormatter, TConteneurParametre* ATampon) {
    TViderFluxEnSortie vider(FluxChiffrement());
    try {
        IFormatter* cible = AFormatter;
        if (Options().Chiffrement) {
            FluxChiffrement()->Vider();
            FormatterChiffrement()->SetEncodage(AFormatter->GetEncodage());
            cible = FormatterChiffrement();
        }
        if (Options().LectureEcritureSpecifique)
            EcrireEnregistrementSpecifique(cible, ATampon->AdresseValeur());
        else
            Serialisateur()->ConteneurVersFormateur(ATampon, cible, false);
        if (Options().Chiffrement) {
            const QByteArray clair = FluxChiffrement()->Octets();
            Chiffreur()->SetVecteurInitialisation(ParametresChiffrementNetTable().VecteurInitialisation);
            const QByteArray chiffre = Chiffreur()->Chiffrer(clair);
            if (AFormatter->EcrireInteger(int32_t(chiffre.size())) < 0 ||
                AFormatter->EcrireTampon(chiffre.constData(), int32_t(chiffre.size())) < 0)
                throw EExceptionEcritureFichier();
        }
    } catch (const std::exception&) {
        throw EExceptionEcritureFichier();
    }
}

// --- Reading

void TNetXi::LireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    uint32_t entete[2] = {0, 0};
    bool ok = false;
    try {
        ok = AFormatter->LireTampon(entete, 8) == 8;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        throw EExceptionLectureStream(ResultatErreur(QStringLiteral("%1 : Erreur lecture entête").arg(Nom())));
    if (FXi)
        FXi->DefinirDernierIdent(entete[0]);
    FNombreEnregistrements = int32_t(entete[1]);
    // Every entry takes at least its check word: a count the bytes left cannot hold is a damaged payload.
    const int64_t minimum = Options().ControleArticles ? 4 : 1;
    if (FNombreEnregistrements < 0 ||
        (FNombreEnregistrements > 0 && int64_t(FNombreEnregistrements) * minimum > AFormatter->Flux()->Restant()))
        throw EExceptionLectureStream(ResultatErreur(QStringLiteral("%1 : Erreur lecture entête").arg(Nom())));
}

void TNetXi::LireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!AFormatter)
        return;
    const QString titre = QStringLiteral("LireDonnee %1 : Erreur chargement").arg(Nom());
    for (int32_t i = 0; i < FNombreEnregistrements; ++i) {
        IPtr<IErreur> e;
        LireArticle(AFormatter, e);
        AjouterSousErreur(e, AErreur, titre);
    }
}

void TNetXi::LireArticle(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const QString titreConversion = QStringLiteral("LireArticle %1 : Erreur de convertion").arg(Nom());
    if (Options().ControleArticles) {
        uint32_t canary = 0;
        bool lu = false;
        try {
            lu = AFormatter->LireCardinal(canary) == 4;
        } catch (const std::exception&) {
            lu = false;
        }
        if (lu && canary == CanaryArticleNonEcrit) {
            AErreur = Erreur(QStringLiteral("%1 - Article non écrit").arg(Nom()));
            return;
        }
        if (!lu || canary != CanaryArticle)
            throw EExceptionLectureFichier(
                ResultatErreur(QStringLiteral("%1 - Canary article non vérifié (décalage ?)").arg(Nom())));
    }
    LireEnregistrement(AFormatter, EnregistrementTravail());
    if (!FXi)
        return;
    TEnregistrementTemporaire temporaire(FXi);
    void* contenu = temporaire.Contenu();
    if (FActionsPostLecture)
        for (const auto& action : *FActionsPostLecture)
            action->Init();
    try {
        IPtr<IErreur> e;
        ConvertirEnregistrementLu(contenu, e, false);
        if (Supports<IAbandonLectureArticle>(e))
            return;
        AjouterSousErreur(e, AErreur, titreConversion);
    } catch (const EExceptionDeserialisationArticle& e) {
        // A refused article is reported and left out: what its conversion
        // had filled so far is no article.
        AjouterSousErreur(Erreur(TexteResultat(e)), AErreur, titreConversion);
        return;
    }
    const uint32_t ident = FXi->AIdent() ? FXi->IdentDeContenu(contenu) : 1;
    if (ident == 0) {
        AjouterSousErreur(Erreur(QStringLiteral("LireArticle %1 : Ident = 0").arg(Nom())), AErreur, titreConversion);
        return;
    }
    if (FXi->AIdent() && FXi->DernierIdent() < ident)
        FXi->DefinirDernierIdent(ident);
    const uint32_t numero = FXi->AjouterArticle(contenu);
    if (numero == 0) {
        const QString texte = QStringLiteral("LireArticle %1 : Erreur de création - %2").arg(Nom(), TexteRefus());
        AjouterSousErreur(Erreur(texte), AErreur, texte);
        return;
    }
    IPtr<IErreur> e;
    ApresInsertionLecture(ValeurTravail(), numero, e, contenu);
    AjouterSousErreur(e, AErreur, titreConversion);
    if (FActionsPostLecture)
        for (const auto& action : *FActionsPostLecture) {
            IPtr<IErreur> ea;
            action->DoExecuter(numero, ea);
            AjouterSousErreur(ea, AErreur, titreConversion);
        }
}

void TNetXi::LireEnregistrement(IFormatter* AFormatter, TConteneurParametre* ATampon) {
    TViderFluxEnSortie vider(FluxChiffrement());
    try {
        IFormatter* source = AFormatter;
        if (Options().Chiffrement) {
            int32_t longueur = 0;
            if (AFormatter->LireInteger(longueur) < 0 || longueur < 0 || longueur > AFormatter->Flux()->Restant())
                throw EReadError(TexteErreurLecture());
            QByteArray chiffre(longueur, Qt::Uninitialized);
            if (AFormatter->LireTampon(chiffre.data(), longueur) != longueur)
                throw EReadError(TexteErreurLecture());
            Chiffreur()->SetVecteurInitialisation(ParametresChiffrementNetTable().VecteurInitialisation);
            const QByteArray clair = Chiffreur()->Dechiffrer(chiffre);
            FluxChiffrement()->Vider();
            FluxChiffrement()->Write(clair.constData(), clair.size());
            FluxChiffrement()->SetPosition(0);
            FormatterChiffrement()->SetEncodage(AFormatter->GetEncodage());
            source = FormatterChiffrement();
        }
        if (Options().LectureEcritureSpecifique) {
            Serialisateur()->ReinitialiserMemoire(ATampon->AdresseValeur(), false);
            LireEnregistrementSpecifique(source, ATampon->AdresseValeur());
        } else {
            Serialisateur()->FormateurVersConteneur(ATampon, source, false);
        }
    } catch (const std::exception&) {
        throw EExceptionLectureFichier();
    }
}

void TNetXi::ApresLecture(IPtr<IErreur>& AErreur) {
    TCustomNetTable::ApresLecture(AErreur);
    if (FXi && FBaseXi)
        FBaseXi->CreerArticlesInitiaux(FXi->ClasseTable(), NetBase() && NetBase()->EstLectureFluxComplet());
    if (FXi)
        if (TDictionnaireConvertisseurs* convertisseurs = Convertisseurs())
            // Their failures are logged by the dictionary and do not fail the reading.
            convertisseurs->TraiterPostTable(ClasseInfoDeTable(typeid(*FXi)));
    FConvertisseurs = nullptr;
}

// --- Single articles

uint32_t TNetXi::ConvertirArticleVersStocke(uint32_t ANumero, void* ATampon) {
    const void* contenu = FXi ? FXi->ContenuParNumero(ANumero) : nullptr;
    if (!contenu)
        return 0;
    Serialisateur()->ReinitialiserMemoire(ATampon, false);
    IPtr<IErreur> e;
    ConvertirVersStockage(contenu, ATampon, e, nullptr, false);
    if (e)
        throw EExceptionSerialisationArticle(IPtr<IResultat>(e.get()));
    return FXi->AIdent() ? FXi->IdentDeContenu(contenu) : 0;
}

void TNetXi::LireArticleDepuisFormateur(IFormatter* AFormatter, void* AEnregistrement) {
    LireEnregistrement(AFormatter, EnregistrementTravail());
    IPtr<IErreur> e;
    ConvertirEnregistrementLu(AEnregistrement, e, false);
    if (e)
        throw EExceptionDeserialisationArticle(IPtr<IResultat>(e.get()));
}

void TNetXi::EcrireArticleVersFormateur(const void* AEnregistrement, IFormatter* AFormatter) {
    IPtr<IErreur> e;
    ConvertirEnregistrementAEcrire(AEnregistrement, e, nullptr, false);
    if (e)
        throw EExceptionSerialisationArticle(IPtr<IResultat>(e.get()));
    EcrireEnregistrement(AFormatter, EnregistrementTravail());
}

void TNetXi::ErreurConversionDeserialisation(IPtr<IErreur>& AErreur, const QString& ADetail) {
    AjouterSousErreur(Erreur(ADetail), AErreur,
                      QStringLiteral("Erreur conversion déserialisation %1 (%2)").arg(Nom(), ClassName()));
}

void TNetXi::ErreurConversionSerialisation(IPtr<IErreur>& AErreur, const QString& ADetail) {
    AjouterSousErreur(Erreur(ADetail), AErreur, QStringLiteral("Erreur conversion sérialisation %1").arg(Nom()));
}

// --- Commands read back

void TNetXi::TraiterCommande(const void* ATampon, int32_t AGenre, IPtr<IErreur>& AErreur, uint32_t AIdent) {
    AErreur = nullptr;
    if (!FXi)
        return;
    if (AGenre < GenreArticleCreation || AGenre > GenreArticleSuppression) {
        AErreur = Erreur(QStringLiteral("Genre de commande inconnu %1 (%2)").arg(AGenre).arg(Nom()));
        return;
    }
    const bool lecture = EnLecture();
    uint32_t numero = 0;
    if (AGenre != GenreArticleCreation) {
        // A change aimed at an article that is not there did not happen: say so.
        // A table without idents designates its articles by number.
        numero = FXi->AIdent() ? FXi->NumeroDIdent(AIdent) : (FXi->ExisteArticle(AIdent) ? AIdent : 0);
        if (numero == 0) {
            AErreur = Erreur(MessageArticleInexistant());
            return;
        }
    }
    if (!lecture)
        SansEchec(Nom(), "AvantCommande", [&] { AvantCommande(AGenre, numero); });

    TEnregistrementTemporaire temporaire(FXi);
    void* contenu = temporaire.Contenu();
    if (AGenre != GenreArticleCreation)
        FXi->LireArticle(numero, contenu);
    if (AGenre != GenreArticleSuppression) {
        try {
            IPtr<IErreur> e;
            ConvertirDepuisStockage(ATampon, contenu, e, false);
            // As on reading, an article its conversion gives up is left out silently.
            if (Supports<IAbandonLectureArticle>(e))
                return;
            AErreur = e;
        } catch (const EExceptionDeserialisationArticle& e) {
            AErreur = Erreur(TexteResultat(e));
            return;
        }
    }
    if (!lecture)
        SansEchec(Nom(), "AvantChangement", [&] { AvantChangement(AGenre, numero, contenu); });

    const auto texteRefus = [&](const char16_t* AFormat) {
        return QString::fromUtf16(AFormat).arg(Nom()).arg(-FXi->EtatDerniereOperation());
    };
    // The error of the hook after insertion is gathered with the command's own.
    const auto apresInsertion = [&] {
        IPtr<IErreur> e;
        ApresInsertionLecture(ATampon, numero, e, contenu);
        if (!AErreur)
            AErreur = e;
        else
            AjouterSousErreur(e, AErreur, QString());
    };
    const auto releverCompteur = [&] {
        if (FXi->AIdent() && FXi->DernierIdent() < FXi->IdentDeContenu(contenu))
            FXi->DefinirDernierIdent(FXi->IdentDeContenu(contenu));
    };
    bool fait = false;
    switch (AGenre) {
    case GenreArticleCreation:
        numero = FXi->AjouterArticle(contenu);
        fait = numero != 0;
        if (fait) {
            releverCompteur();
            if (lecture)
                apresInsertion();
            else
                ApresChangement(GenreArticleCreation, numero);
        } else {
            AErreur = Erreur(texteRefus(u"Impossible de créer un article (%1) - Erreur = %2"));
        }
        break;
    case GenreArticleModification:
        releverCompteur();
        fait = FXi->ModifierArticle(numero, contenu);
        if (fait) {
            if (lecture)
                apresInsertion();
            else
                ApresChangement(GenreArticleModification, numero);
        } else {
            AErreur = Erreur(texteRefus(u"Impossible de modifier unarticle (%1) - Erreur = %2"));
        }
        break;
    default:
        fait = FXi->SupprimerArticle(numero);
        if (!fait)
            AErreur = Erreur(texteRefus(u"Impossible de supprimer un article (%1) - Erreur = %2"));
        else if (!lecture)
            ApresChangement(GenreArticleSuppression, 0);
        break;
    }
    if (!lecture && !AErreur)
        ApresCommande(AGenre, numero);
}

// --- Persistence link

void TNetXi::Debuter() {
    if (NetBase() && NetBase()->SessionDeTravail())
        NetBase()->SessionDeTravail()->Debuter();
}

uint32_t TNetXi::CreerArticle(void* AContenu) {
    if (FXi->AIdent())
        FXi->DefinirIdentContenu(AContenu, FXi->DernierIdent() + 1);
    AvantChangement(GenreArticleCreation, 0, AContenu);
    const uint32_t numero = FXi->AjouterArticle(AContenu);
    if (numero == 0) {
        auto* r = Creer<TResultatBaseCreationImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)), FXi);
        if (FXi->EtatDerniereOperation() == -2 && FXi->HookRefus())
            r->SetInfosIndex(TexteRefus());
        LeverErreur(garde);
    }
    if (FXi->AIdent())
        FXi->DefinirDernierIdent(FXi->IdentDeContenu(AContenu));
    EnregistrerModification(GenreArticleCreation, numero);
    Debuter();
    ApresChangement(GenreArticleCreation, numero);
    FXi->CopierContenu(AContenu, FXi->ContenuParNumero(numero));
    return numero;
}

void TNetXi::ModifierArticle(uint32_t ANumero, const void* AContenu) {
    AvantChangement(GenreArticleModification, ANumero, AContenu);
    if (!FXi->ModifierArticle(ANumero, AContenu)) {
        auto* r = Creer<TResultatBaseModificationImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)), FXi);
        if (FXi->EtatDerniereOperation() == -5 && FXi->HookRefus())
            r->SetInfosIndex(TexteRefus());
        LeverErreur(garde);
    }
    EnregistrerModification(GenreArticleModification, ANumero);
    Debuter();
    ApresChangement(GenreArticleModification, ANumero);
}

void TNetXi::SupprimerArticle(uint32_t ANumero) {
    // A hook or the journal that fails stops the deletion: an article deleted
    // without its command would be back after the next opening.
    {
        TEnregistrementTemporaire copie(FXi);
        FXi->LireArticle(ANumero, copie.Contenu());
        AvantChangement(GenreArticleSuppression, ANumero, copie.Contenu());
    }
    EnregistrerModification(GenreArticleSuppression, ANumero);
    if (!FXi->SupprimerArticle(ANumero)) {
        auto* r = Creer<TResultatBaseSuppressionImpossible>();
        IPtr<IResultat> garde(r->InterfaceResultat());
        r->SetTables(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)), FXi);
        LeverErreur(garde);
    }
    Debuter();
    ApresChangement(GenreArticleSuppression, ANumero);
}

// --- TNetXiIdentique

IPtr<ISerialisateurParametre> TNetXiIdentique::CreerSerialisateurEnregistrement(uint32_t AOptions) {
    return CreerSerialisateurDepuisType(Xi()->Description().TypeInfo, Xi()->Description().TailleContenu, AOptions);
}

void TNetXiIdentique::ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur,
                                              bool) {
    AErreur = nullptr;
    Xi()->CopierContenu(AEnregistrement, AStocke);
}

void TNetXiIdentique::ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void*,
                                            bool) {
    AErreur = nullptr;
    Xi()->CopierContenu(AStocke, AEnregistrement);
}

// --- TActionPostLectureArticle

TActionPostLectureArticle::~TActionPostLectureArticle() = default;

void TActionPostLectureArticle::Init() { FActif = false; }

void TActionPostLectureArticle::DoExecuter(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (!FActif)
        return;
    try {
        Executer(ANumeroArticle, AErreur);
    } catch (const Exception& e) {
        AErreur = Erreur(QStringLiteral("Exception TActionPostLectureArticle.DoExecuter") + e.Message());
    }
}

// --- TPersistanceBidonPourIdentsAuto

uint32_t TPersistanceBidonPourIdentsAuto::CreerArticle(void* AContenu) {
    const bool ident = FXi->AIdent();
    if (ident)
        FXi->DefinirIdentContenu(AContenu, FXi->ProchainIdent());
    const uint32_t numero = FXi->AjouterArticle(AContenu);
    if (numero == 0) {
        if (ident)
            FXi->DefinirDernierIdent(FXi->DernierIdent() - 1);
        throw EExceptionCreationImpossible(FXi);
    }
    return numero;
}

void TPersistanceBidonPourIdentsAuto::ModifierArticle(uint32_t ANumero, const void* AContenu) {
    if (!FXi->ModifierArticle(ANumero, AContenu))
        throw EExceptionModificationImpossible();
}

void TPersistanceBidonPourIdentsAuto::SupprimerArticle(uint32_t ANumero) {
    if (!FXi->SupprimerArticle(ANumero))
        throw EExceptionArticleInexistant(FXi, ANumero);
}

QString TPersistanceBidonPourIdentsAuto::NomTable() { return FXi->ToString() + QStringLiteral("_tmp"); }

} // namespace vsm
