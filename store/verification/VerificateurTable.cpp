#include "store/verification/VerificateurTable.h"

#include "core/meta/ChampsRTTI.h"
#include "core/meta/FormatageResultat.h"
#include "core/meta/Formatter.h"
#include "core/meta/SousErreur.h"
#include "core/options/OptionsLibrairies.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/NomDeClasse.h"
#include "platform/win/Messages.h"
#include "store/net/ContexteSerialisation.h"
#include "store/xi/ExceptionsXi.h"
#include "store/xi/XiClientServeur.h"

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <set>

namespace vsm {

namespace {

const QString CRLF = QStringLiteral("\r\n");

IPtr<IErreur> NouvelleErreur(const QString& ATexte) { return IPtr<IErreur>(Creer<TErreur>(ATexte)); }

// Deletes through the table's guarded deletion; the outcome as a message.
QString SupprimerArticle(TXiClientServeur_* ATable, uint32_t ANumero) {
    try {
        ATable->Supprimer(ANumero);
        return QStringLiteral("Suppression article effectuée");
    } catch (const Exception& e) {
        return Format(QStringLiteral("Suppression article impossible (%s)"), {e.Message()});
    }
}

// Writes the record back through the table's guarded modification.
QString ModifierArticle(TXiClientServeur_* ATable, uint32_t ANumero, const void* AContenu) {
    try {
        ATable->Modifier(ANumero, AContenu);
        return QStringLiteral("Modification article effectuée");
    } catch (const Exception& e) {
        return Format(QStringLiteral("Modification article impossible (%s)"), {e.Message()});
    }
}

bool EstCardinal(const TInfoChamp* AChamp) {
    return AChamp->FTypeInfo && AChamp->FTypeInfo->Kind == tkInteger && AChamp->FTypeInfo->OrdType == TOrdType::otULong;
}

// The field a broken reference stands on.
TInfoChamp* ChampDeReference(const IReferencementXi* AReference) {
    const auto* reference = dynamic_cast<const TReferencement*>(AReference);
    return reference ? reference->Champ() : nullptr;
}

QString DescriptionReferences(const TReferencements& AReferences) {
    if (!OptionsLibrairies().debug)
        return QString();
    QStringList descriptions;
    for (const auto& reference : AReferences)
        descriptions << reference->ToString();
    return QStringLiteral(" : ") + descriptions.join(QStringLiteral(", "));
}

QString MessageDe(IErreur* AErreur) { return AErreur ? AErreur->Message() : QString(); }

uint32_t Millisecondes(const QElapsedTimer& AChrono) { return uint32_t(AChrono.elapsed()); }

} // namespace

// ---- Correctors -----------------------------------------------------------------

TCorrecteurArticle::TCorrecteurArticle(const QString& ANomChamp) : TObjetInterfacable(true), FNomChamp(ANomChamp) {}

bool TCorrecteurArticle::Preparer(TBaseXi* ABase, TXiClientServeur_* ATable) {
    FBaseXi = ABase;
    FXiObj = ATable;
    if (FChamp)
        return true;
    FChamp = ATable ? ATable->InfosChamps().GetInfoChamp(FNomChamp) : nullptr;
    return FChamp && EstCardinal(FChamp);
}

void TCorrecteurArticle::CorrigerArticle(uint32_t, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

IPtr<IErreur> TCorrecteurArticle::ErreurArticle(const QString& AMessage, uint32_t ANumero) const {
    return NouvelleErreur(Format(QStringLiteral("%s (Table %s ArticleNumero %d)"),
                                 {AMessage, FXiObj ? FXiObj->ToString() : QString(), int64_t(ANumero)}));
}

void TCorrecteurSuppression::CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
    AErreur = ErreurArticle(SupprimerArticle(FXiObj, ANumero), ANumero);
}

void TCorrecteurModification::CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
    TArticleXi_* article = FXiObj->ChercherArticleParNumero(ANumero, 0);
    if (!article) {
        AErreur = ErreurArticle(QStringLiteral("Modification article impossible - Numero invalide"), ANumero);
        return;
    }
    TContenuTemporaire contenu(FXiObj, false);
    FXiObj->CopierContenu(contenu.Contenu(), FXiObj->ContenuArticle(article));
    std::memcpy(static_cast<unsigned char*>(contenu.Contenu()) + FChamp->FOffset, &FValeurCorrection,
                sizeof(FValeurCorrection));
    AErreur = ErreurArticle(ModifierArticle(FXiObj, ANumero, contenu.Contenu()), ANumero);
}

// ---- Checks -------------------------------------------------------------------------

TOptionsVerificationArticle* TOptionsVerificationArticle::De(IOptionsVerification* AOptions) {
    return AOptions ? dynamic_cast<TOptionsVerificationArticle*>(ObjetDe(AOptions)) : nullptr;
}

TVerificationUnitaire::~TVerificationUnitaire() = default;

IPtr<IErreur> TVerificationUnitaire::GenerationErreurStandard(const QString& ATexte, uint32_t) {
    return NouvelleErreur(ATexte);
}

void TVerificationUnitaire::Init(TBaseXi* ABase, TXiClientServeur_* ATable) {
    FBaseXi = ABase;
    FXiObj = ATable;
}

QString TVerificationUnitaire::NomClasse() const { return NomDeClasse(typeid(*this)); }

IPtr<IErreur> TVerificationUnitaire::SuppressionArticle(uint32_t ANumero) {
    return GenerationErreurStandard(SupprimerArticle(FXiObj, ANumero), ANumero);
}

IPtr<IErreur> TVerificationUnitaire::ModificationArticle(uint32_t ANumero, const void* AContenu) {
    return GenerationErreurStandard(ModifierArticle(FXiObj, ANumero, AContenu), ANumero);
}

void TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(QString& ATexte, IPtr<IErreur>& AErreur) {
    if (!ATexte.isEmpty())
        ATexte += CRLF;
    ATexte += TexteDesResultats(AErreur.get(), false, CRLF);
    AErreur = nullptr;
}

IPtr<IErreur> TVerificationArticle::GenerationErreurStandard(const QString& ATexte, uint32_t ANumero) {
    if (ANumero == 0)
        return nullptr;
    return TVerificationUnitaire::GenerationErreurStandard(ATexte, ANumero);
}

IPtr<IErreur> TVerificationArticle::Tester(uint32_t, IOptionsVerification*) { return nullptr; }

IPtr<IErreur> TVerificationArticle::Corriger(uint32_t, IOptionsVerification* AOptions) {
    if (TOptionsVerificationArticle* options = TOptionsVerificationArticle::De(AOptions))
        options->ContinuerCorrection = false;
    return nullptr;
}

IPtr<IErreur> TVerificationTable::Tester(IOptionsVerification*) { return nullptr; }

IPtr<IErreur> TVerificationTable::Corriger(IOptionsVerification* AOptions) {
    if (TOptionsVerificationArticle* options = TOptionsVerificationArticle::De(AOptions))
        options->ContinuerCorrection = false;
    return nullptr;
}

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* AVerification, uint32_t ANumero,
                                                   TOptionsVerificationArticle* AOptions, QString& ATexte) {
    if (!AOptions)
        return;
    const TypeOptionsVerification options = AOptions->GetOptions();
    TXiClientServeur_* table = AVerification->FXiObj;
    AOptions->NombreCorrections = 0;
    AOptions->ContinuerCorrection = true;
    QString texteArticle;
    while (AOptions->ContinuerCorrection && !AOptions->GetArretDemande() && table->ExisteArticle(ANumero)) {
        IPtr<IErreur> erreur;
        bool exceptionAuTest = false;
        try {
            erreur = AVerification->Tester(ANumero, AOptions);
        } catch (const Exception& e) {
            erreur = NouvelleErreur(QStringLiteral("EXCEPTION SUR TEST VÉRIFICATEUR : ") + e.Message());
            exceptionAuTest = true;
        }
        if (!erreur)
            break;
        TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texteArticle, erreur);
        if (AvecOption(options, OV_ArretSurErreur)) {
            AOptions->SetArretDemande(true);
            break;
        }
        if (exceptionAuTest)
            break;
        if (!AvecOption(options, OV_AvecCorrection)) {
            AOptions->ContinuerCorrection = false;
            continue;
        }
        ++AOptions->NombreCorrections;
        IPtr<IErreur> correction;
        try {
            correction = AVerification->Corriger(ANumero, AOptions);
        } catch (const Exception& e) {
            correction = NouvelleErreur(QStringLiteral("EXCEPTION SUR CORRECTION VÉRIFICATEUR : ") + e.Message());
            AOptions->ContinuerCorrection = false;
        }
        if (correction)
            TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texteArticle, correction);
    }
    if (texteArticle.isEmpty())
        return;
    if (!ATexte.isEmpty())
        ATexte += CRLF;
    ATexte += Format(QStringLiteral("%s>%s>%d> %s") + QChar(0x00A4),
                     {AVerification->NomClasse(), table->ToString(), int64_t(ANumero), texteArticle});
}

// ---- Table verifier ---------------------------------------------------------------

TVerificateurTable::TVerificateurTable(TBaseXi* ABase, TXiClientServeur_* ATable) : FBaseXi(ABase), FXiObj(ATable) {}

TVerificateurTable::~TVerificateurTable() = default;

QString TVerificateurTable::ClassXi() const { return FXiObj ? FXiObj->ToString() : QString(); }

QString TVerificateurTable::NomClasse() const { return NomDeClasse(typeid(*this)); }

void TVerificateurTable::Initialiser() {
    FVerificateursArticles.clear();
    FVerificateursTable.clear();
    FCorrecteursArticles.reset();
    AjouterVerificateurs();
}

void TVerificateurTable::DeclarerCorrecteurReference(IPtr<ICorrecteurArticle> ACorrecteur) {
    if (!FCorrecteursArticles)
        FCorrecteursArticles = std::make_unique<std::unordered_map<TInfoChamp*, IPtr<ICorrecteurArticle>>>();
    if (!ACorrecteur || !ACorrecteur->Preparer(FBaseXi, FXiObj))
        return;
    if (!FCorrecteursArticles->emplace(ACorrecteur->GetChamp(), ACorrecteur).second)
        throw EListError(QStringLiteral("Doublons non autorisés"));
}

void TVerificateurTable::AjouterVerificationArticle(std::unique_ptr<TVerificationArticle> AVerification) {
    AVerification->Init(FBaseXi, FXiObj);
    FVerificateursArticles.push_back(std::move(AVerification));
}

void TVerificateurTable::AjouterVerificationTable(std::unique_ptr<TVerificationTable> AVerification) {
    AVerification->Init(FBaseXi, FXiObj);
    FVerificateursTable.push_back(std::move(AVerification));
}

void TVerificateurTable::AjouterVerificationUnitaire(std::unique_ptr<TVerificationUnitaire> AVerification) {
    if (auto* article = dynamic_cast<TVerificationArticle*>(AVerification.get())) {
        AVerification.release();
        AjouterVerificationArticle(std::unique_ptr<TVerificationArticle>(article));
    } else if (auto* table = dynamic_cast<TVerificationTable*>(AVerification.get())) {
        AVerification.release();
        AjouterVerificationTable(std::unique_ptr<TVerificationTable>(table));
    }
}

IPtr<IErreur> TVerificateurTable::VerifierReferencements(IOptionsVerification* AOptions,
                                                        TArticlesEnErreur* AArticlesEnErreur) {
    if (!AOptions)
        return nullptr;
    const TypeOptionsVerification options = AOptions->GetOptions();
    const bool corriger =
        AvecOption(options, OV_AvecCorrection) && FCorrecteursArticles && !FCorrecteursArticles->empty();
    std::vector<uint32_t> enErreur;
    QString rapport;
    for (uint32_t numero : FXiObj->Numeros()) {
        const void* contenu = FXiObj->ContenuParNumero(numero);
        if (!contenu)
            continue;
        const TReferencements invalides = FXiObj->ReferencesInvalides(contenu);
        if (invalides.empty())
            continue;
        enErreur.push_back(numero);
        if (rapport.isEmpty()) {
            const QString ligne(27, u'-');
            rapport = ligne + CRLF + QStringLiteral("TABLE ") + ClassXi() + CRLF + ligne + CRLF;
        }
        rapport += Format(QStringLiteral("Article numéro %d : "), {int64_t(numero)}) +
                   DescriptionReferences(invalides) + CRLF;
        if (AvecOption(options, OV_ArretSurErreur)) {
            AOptions->SetArretDemande(true);
            break;
        }
        if (!corriger)
            continue;
        for (const auto& reference : invalides) {
            const auto it = FCorrecteursArticles->find(ChampDeReference(reference.get()));
            if (it == FCorrecteursArticles->end())
                continue;
            try {
                IPtr<IErreur> erreur;
                it->second->CorrigerArticle(numero, erreur);
                rapport += Format(QStringLiteral("   %s - %s"), {reference->ToString(), MessageDe(erreur.get())}) + CRLF;
            } catch (const Exception& e) {
                rapport += Format(QStringLiteral("   %s - Exception sur correction = %s"),
                                  {reference->ToString(), e.Message()}) +
                           CRLF;
            }
            if (!FXiObj->ExisteArticle(numero))
                break;
        }
    }
    if (AArticlesEnErreur && !enErreur.empty())
        AArticlesEnErreur->insert(ClassXi(), TCardinalDynArray(std::span<const uint32_t>(enErreur)));
    return rapport.isEmpty() ? nullptr : NouvelleErreur(rapport);
}

IPtr<IErreur> TVerificateurTable::VerifierSpecifiques(IOptionsVerification* AOptions,
                                                     const TCardinalDynArray* AArticlesEnErreur) {
    if (!AOptions || AOptions->GetOptions() == 0 || (FVerificateursArticles.empty() && FVerificateursTable.empty()))
        return nullptr;
    std::set<uint32_t> exclus;
    if (AArticlesEnErreur)
        exclus.insert(AArticlesEnErreur->begin(), AArticlesEnErreur->end());
    TRapportsVerification rapports;
    AOptions->GetRapports(rapports);
    const TypeOptionsVerification options = AOptions->GetOptions() & ~OptionVerification(OV_AvecRapports);
    auto* optionsArticle = vsm::Creer<TOptionsVerificationArticle>(options, rapports);
    IPtr<IOptionsVerification> garde(optionsArticle);
    const bool arretSurErreur = AvecOption(options, OV_ArretSurErreur);
    QString texte;

    auto resultat = [&]() { return texte.isEmpty() ? nullptr : NouvelleErreur(texte); };

    if (!FVerificateursArticles.empty()) {
        const bool mesurer = OptionsLibrairies().database.coutVerificateurs;
        if (mesurer)
            for (auto& verification : FVerificateursArticles)
                verification->FTickCount = 0;
        const bool cederLaMain =
            !AvecOption(options, OV_AvecCorrection) && !AvecOption(options, OV_InvocationManuelle);
        for (uint32_t numero : FXiObj->Numeros()) {
            if (!FXiObj->ExisteArticle(numero))
                continue;
            if (exclus.count(numero)) {
                texte += Format(QStringLiteral("%s - Article n°%d non vérifié à cause d'erreurs de référencements"),
                                {NomClasse(), int64_t(numero)}) +
                         CRLF;
            } else {
                optionsArticle->SetArretDemande(false);
                for (auto& verification : FVerificateursArticles) {
                    QElapsedTimer chrono;
                    if (mesurer)
                        chrono.start();
                    TVerificationArticles::VerifierLArticleNumero(verification.get(), numero, optionsArticle, texte);
                    if (mesurer)
                        verification->FTickCount += Millisecondes(chrono);
                    if (optionsArticle->GetArretDemande()) {
                        if (arretSurErreur)
                            return resultat();
                        break;
                    }
                }
                if (!optionsArticle->ContinuerArticles)
                    break;
            }
            if (cederLaMain && (numero + 1) % 150 == 0 && win::EntreesEnAttente())
                break;
        }
    }

    for (auto& verification : FVerificateursTable) {
        optionsArticle->NombreCorrections = 0;
        optionsArticle->ContinuerCorrection = true;
        while (optionsArticle->ContinuerCorrection && !optionsArticle->GetArretDemande()) {
            IPtr<IErreur> erreur = verification->Tester(optionsArticle);
            if (!erreur)
                break;
            TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, erreur);
            if (arretSurErreur) {
                optionsArticle->SetArretDemande(true);
                break;
            }
            if (AvecOption(options, OV_AvecCorrection)) {
                ++optionsArticle->NombreCorrections;
                IPtr<IErreur> correction = verification->Corriger(optionsArticle);
                if (correction)
                    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, correction);
            } else {
                optionsArticle->ContinuerCorrection = false;
            }
        }
        if (optionsArticle->GetArretDemande() && arretSurErreur)
            break;
    }
    return resultat();
}

void TVerificateurTable::CorrigerUnitaireAvec(TVerificateurTable& AVerificateur, IPtr<IErreur>& AErreur,
                                              TVerificationsUnitaires AVerifications) {
    IPtr<IErreur> erreur;
    try {
        IPtr<IOptionsVerification> options = CreerOptionsVerification(OptionsCorrectionManuelle);
        for (auto& verification : AVerifications) {
            verification->Init(AVerificateur.FBaseXi, AVerificateur.FXiObj);
            AVerificateur.AjouterVerificationUnitaire(std::move(verification));
        }
        erreur = AVerificateur.VerifierReferencements(options.get(), nullptr);
        IPtr<IErreur> specifiques = AVerificateur.VerifierSpecifiques(options.get(), nullptr);
        if (erreur)
            AjouterSousErreur(specifiques, erreur, QStringLiteral("CORRIGER UNITAIRE : ") + AVerificateur.NomClasse());
        else
            erreur = specifiques;
    } catch (...) {
        AjouterSousErreur(erreur, AErreur, QStringLiteral("RÉSUMÉ CORRECTIONS"));
        throw;
    }
    AjouterSousErreur(erreur, AErreur, QStringLiteral("RÉSUMÉ CORRECTIONS"));
}

void TVerificateurTable::ChercherCoutMaximum(TVerificationArticle*& AVerification, uint32_t& ACoutMax,
                                             int32_t& ARang) const {
    for (std::size_t i = 0; i < FVerificateursArticles.size(); ++i) {
        TVerificationArticle* verification = FVerificateursArticles[i].get();
        if (verification->FTickCount > ACoutMax) {
            ACoutMax = verification->FTickCount;
            AVerification = verification;
            ARang = int32_t(i);
        }
    }
}

// ---- Report of numbers ------------------------------------------------------------

void TRapportVerificationListeNumeros::Purger() {
    std::set<uint32_t> vivants;
    for (uint32_t numero : FNumeros)
        if (FTable && FTable->ExisteArticle(numero))
            vivants.insert(numero);
    const std::vector<uint32_t> tries(vivants.begin(), vivants.end());
    FNumeros = TCardinalDynArray(std::span<const uint32_t>(tries));
}

void TRapportVerificationListeNumeros::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TRapportVerification::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireChaine(NomTableXi(FTable));
    AFormatter->EcrireInteger(FNumeros.Length());
    for (uint32_t numero : FNumeros)
        AFormatter->EcrireCardinal(FTable->IdentDeNumeroVerifie(numero));
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TRapportVerification::Deserialiser(AFormatter, AFormat);
    QString nom;
    AFormatter->LireChaine(nom);
    FTable = TableXiDuContexte(AFormatter, nom);
    int32_t nombre = 0;
    AFormatter->LireInteger(nombre);
    if (nombre < 0)
        throw EReadError(QStringLiteral("Nombre de numéros invalide (%1)").arg(nombre));
    std::vector<uint32_t> numeros;
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        AFormatter->LireCardinal(ident);
        numeros.push_back(FTable->NumeroDIdentVerifie(ident));
    }
    FNumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

} // namespace vsm
