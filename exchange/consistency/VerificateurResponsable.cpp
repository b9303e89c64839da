#include "exchange/consistency/VerificateurResponsable.h"

#include "core/journal/DebugLogger.h"
#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_Responsable.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/Format.h"
#include "services/people/IServiceCoordonnees.h"
#include "services/staff/IServiceAuthentifiant.h"

#include <cstring>

namespace vsm {

namespace {

TXiResponsable& Responsables(TBaseXiAmb& ABase) { return ABase.Xi<TXiResponsable>(); }

QString Numero(uint32_t ANumero) { return QString::number(ANumero); }

QString NomResponsable(TBaseXiAmb& ABase, uint32_t AResponsable) {
    QString nom;
    ABase.Requetes<TRequetesVisuResponsable>().NomEtPrenom(AResponsable, MNP_Nom_Prenom, nom);
    return nom;
}

// The guardian service's deletion is the store's guarded deletion here: a
// guardian still referred to stays. True when the guardian went.
bool SupprimerResponsable(TBaseXiAmb& ABase, uint32_t ANumero) {
    try {
        Responsables(ABase).Supprimer(ANumero);
        return true;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Suppression du responsable %1 : %2").arg(ANumero).arg(e.Message()));
        return false;
    }
}

IPtr<IErreur> SuppressionResponsable(TVerificationArticle& AVerification, TBaseXiAmb& ABase, uint32_t ANumero) {
    const QString debut = SupprimerResponsable(ABase, ANumero) ? QStringLiteral("Suppression du Responsable numéro ")
                                                               : QStringLiteral("Suppression impossible du Responsable numéro ");
    return AVerification.GenerationErreurStandard(debut + Numero(ANumero), ANumero);
}

bool AuthentifiantVivant(TBaseXiAmb& ABase, uint32_t ANumero) {
    return ANumero != 0 && ABase.Xi<TXiAuthentifiant>().ExisteArticle(ANumero);
}

} // namespace

// ---- SMS consent -------------------------------------------------------------------------

IPtr<IErreur> TVerificateurSMSAutorise::Tester(uint32_t ANumero, IOptionsVerification*) {
    TXiResponsable& responsables = Responsables(*FBaseAmb);
    if (!responsables.ExisteArticle(ANumero))
        return nullptr;
    TypeCoordonnees c;
    responsables.LireCoordonnees(ANumero, c);
    // The byte as stored: a damaged file may hold any value there.
    uint8_t octet = 0;
    std::memcpy(&octet, &c.SMSAutorise, 1);
    if (octet <= 1)
        return nullptr;
    return GenerationErreurStandard(
        QStringLiteral("Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro ") + Numero(ANumero),
        ANumero);
}

IPtr<IErreur> TVerificateurSMSAutorise::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    TOptionsVerificationArticle* options = OptionsArticle(AOptions);
    if (!options || options->NombreCorrections != 1) {
        Arreter(AOptions);
        return SuppressionResponsable(*this, *FBaseAmb, ANumero);
    }
    TXiResponsable& responsables = Responsables(*FBaseAmb);
    TypeCoordonnees c;
    responsables.LireCoordonnees(ANumero, c);
    // The consent lives in the contact record: the contact service sets it.
    ServiceDeBase<IServiceCoordonnees>(*FBaseAmb)->ModifierSMSAutorise(responsables.Contenu(ANumero)->NumeroCoordonnees,
                                                                     !c.TelephonePortable.Numero.isEmpty());
    ReTester(AOptions);
    return GenerationErreurStandard(
        QStringLiteral("Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro ") + Numero(ANumero), ANumero);
}

// ---- Unique keys -------------------------------------------------------------------------

IPtr<IErreur> TVerificateurClesUniquesDeResponsableSansTrim::Tester(uint32_t ANumero, IOptionsVerification*) {
    TXiResponsable& responsables = Responsables(*FBaseAmb);
    const TypeResponsable* r = responsables.Contenu(ANumero);
    if (!r)
        return nullptr;
    const QString adresse = responsables.GetAdresse1(ANumero);
    if (r->Nom == Trim(r->Nom) && r->Prenoms == Trim(r->Prenoms) && adresse == Trim(adresse))
        return nullptr;
    if (responsables.ChercherParIdentite(Trim(r->Nom), Trim(r->Prenoms), Trim(adresse), r->NumeroCivilite, false))
        return GenerationErreurStandard(QStringLiteral("Le responsable numéro ") + Numero(ANumero) +
                                            QStringLiteral(" existe déjà sans espace"),
                                        ANumero);
    return GenerationErreurStandard(QStringLiteral("Une des clés uniques du responsable numéro ") + Numero(ANumero) +
                                        QStringLiteral(" contient des espaces"),
                                    ANumero);
}

IPtr<IErreur> TVerificateurClesUniquesDeResponsableSansTrim::Corriger(uint32_t ANumero,
                                                                      IOptionsVerification* AOptions) {
    TOptionsVerificationArticle* options = OptionsArticle(AOptions);
    if (!options || options->NombreCorrections != 1) {
        Arreter(AOptions);
        return SuppressionResponsable(*this, *FBaseAmb, ANumero);
    }
    TXiResponsable& responsables = Responsables(*FBaseAmb);
    TypeResponsable r;
    responsables.LireArticle(ANumero, r);
    const QString nom = Trim(r.Nom);
    const QString prenoms = Trim(r.Prenoms);
    const QString adresse = Trim(responsables.GetAdresse1(ANumero));
    QString suffixe;
    for (int i = 1; i <= 100; ++i) {
        if (!responsables.ChercherParIdentite(nom + suffixe, prenoms + suffixe, adresse + suffixe, r.NumeroCivilite,
                                              false))
            break;
        suffixe = Format(QStringLiteral("_%d"), {int64_t(i)});
    }
    r.Nom = nom + suffixe;
    r.Prenoms = prenoms + suffixe;
    // The guardian and its contact record change together: the store's
    // rewrite of the guardian, the contact service for the address.
    TTransactionCorrection transaction(FBaseAmb);
    responsables.Modifier(ANumero, r);
    if (r.NumeroCoordonnees != 0)
        ServiceDeBase<IServiceCoordonnees>(*FBaseAmb)->ModifierAdresse1(r.NumeroCoordonnees, adresse + suffixe);
    transaction.Valider();
    ReTester(AOptions);
    return GenerationErreurStandard(QStringLiteral("Trim sur clés uniques du responsable numéro ") + Numero(ANumero),
                                    ANumero);
}

// ---- Logins ------------------------------------------------------------------------------

void TCorrecteurAuthentifiantDeResponsable::CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
    // A new default login comes from the guardian service, not built yet:
    // the broken login is reported as not corrected.
    AErreur = ErreurArticle(QStringLiteral("Modification article impossible"), ANumero);
}

void TCorrecteurAuthentifiantENTDeResponsable::CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
    // Waits for the guardian service, as the own login above.
    AErreur = ErreurArticle(QStringLiteral("Modification article impossible"), ANumero);
}

TVerificateurAuthentifiantDeResponsable::TVerificateurAuthentifiantDeResponsable()
    : FCorrecteurAuth(IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurAuthentifiantDeResponsable>())),
      FCorrecteurAuthENT(IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurAuthentifiantENTDeResponsable>())) {}

TVerificateurAuthentifiantDeResponsable::~TVerificateurAuthentifiantDeResponsable() = default;

void TVerificateurAuthentifiantDeResponsable::Init(TBaseXi* ABase, TXiClientServeur_* ATable) {
    TVerificationArticleAmb::Init(ABase, ATable);
    FCorrecteurAuth->Preparer(ABase, ATable);
    FCorrecteurAuthENT->Preparer(ABase, ATable);
}

IPtr<IErreur> TVerificateurAuthentifiantDeResponsable::Tester(uint32_t ANumero, IOptionsVerification*) {
    FErreurAuthentifiant[TEA_Authentifiant] = FErreurAuthentifiant[TEA_AuthentifiantENT] = false;
    const TypeResponsable* r = Responsables(*FBaseAmb).Contenu(ANumero);
    if (!r)
        return nullptr;
    QString textes;
    if (!AuthentifiantVivant(*FBaseAmb, r->NumeroAuthentifiant)) {
        FErreurAuthentifiant[TEA_Authentifiant] = true;
        textes += QStringLiteral("L'authentifiant n'est pas valide.");
    }
    if (!AuthentifiantVivant(*FBaseAmb, r->NumeroAuthentifiantENT)) {
        FErreurAuthentifiant[TEA_AuthentifiantENT] = true;
        textes += QStringLiteral("L'authentifiant ENT n'est pas valide.");
    }
    if (textes.isEmpty())
        return nullptr;
    return GenerationErreurStandard(
        Format(QStringLiteral("%s a des authentifiants invalide : %s"), {NomResponsable(*FBaseAmb, ANumero), textes}),
        ANumero);
}

IPtr<IErreur> TVerificateurAuthentifiantDeResponsable::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    IPtr<IErreur> resultat;
    auto corriger = [&](ICorrecteurArticle* ACorrecteur) {
        IPtr<IErreur> message;
        ACorrecteur->CorrigerArticle(ANumero, message);
        if (message) {
            if (!resultat)
                resultat = GenerationErreurStandard(QString(), ANumero);
            resultat->AjouterResultat(message.get());
        }
    };
    if (FErreurAuthentifiant[TEA_Authentifiant])
        corriger(FCorrecteurAuth.get());
    if (FErreurAuthentifiant[TEA_AuthentifiantENT])
        corriger(FCorrecteurAuthENT.get());
    // The correctors cannot give logins yet: a re-test would find the same.
    Arreter(AOptions);
    return resultat;
}

// ---- Unused CAS login --------------------------------------------------------------------

IPtr<IErreur> TVerificateurAuthCASDeResponsableNonUtilise::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeResponsable* r = Responsables(*FBaseAmb).Contenu(ANumero);
    if (!r || r->NumeroAuthentifiantCAS == 0 ||
        FBaseAmb->Xi<TXiRelationEleveResponsable>().NombreElevesDuResponsable(ANumero) != 0)
        return nullptr;
    return GenerationErreurStandard(Format(QStringLiteral("Le responsable %s sans élève lié avec un authentifiant CAS"),
                                           {NomResponsable(*FBaseAmb, ANumero)}),
                                    ANumero);
}

IPtr<IErreur> TVerificateurAuthCASDeResponsableNonUtilise::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    try {
        TXiResponsable& responsables = Responsables(*FBaseAmb);
        TypeResponsable r;
        responsables.LireArticle(ANumero, r);
        const uint32_t cas = r.NumeroAuthentifiantCAS;
        r.NumeroAuthentifiantCAS = 0;
        // Both changes or neither: a guardian never loses its login while
        // the login stays.
        TTransactionCorrection transaction(FBaseAmb);
        // The guardian service's rewrite of the record is the store's here.
        responsables.Modifier(ANumero, r);
        ServiceDeBase<IServiceAuthentifiant>(*FBaseAmb)->Supprimer(cas);
        transaction.Valider();
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Authentifiant CAS du responsable %1 : %2").arg(ANumero).arg(e.Message()));
        return GenerationErreurStandard(QStringLiteral("La correction n'a pu être effectuée normalement"), ANumero);
    }
    if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) {
        options->SetArretDemande(false);
        options->ContinuerCorrection = true;
    }
    return nullptr;
}

// ---- Verifier ----------------------------------------------------------------------------

void TVerificateurResponsable_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    auto zero = [this](const char* AChamp) {
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurModification>(QString::fromLatin1(AChamp), 0u)));
    };
    for (const char* champ : {"NumeroSituation", "NumeroCivilite", "NumeroProfession", "NumeroCoordonnees"})
        zero(champ);
    DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurAuthentifiantDeResponsable>()));
    DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurAuthentifiantENTDeResponsable>()));
    for (const char* champ : {"NumeroAuthentifiantCAS", "NumeroAuthentifiantImportENT", "NumeroRudaVur"})
        zero(champ);
}

void TVerificateurResponsable::AjouterVerificateurs() {
    TVerificateurResponsable_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurSMSAutorise>());
    AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesDeResponsableSansTrim>());
    AjouterVerificationArticle(std::make_unique<TVerificateurAuthentifiantDeResponsable>());
    AjouterVerificationArticle(std::make_unique<TVerificateurAuthCASDeResponsableNonUtilise>());
}

namespace {

template <class C>
void LancerSurResponsables(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<C>());
    CorrigerUnitaireSansException<TVerificateurResponsable>(ABase, ABase ? &Responsables(*ABase) : nullptr,
                                                            AErreurMere, std::move(verifications));
}

} // namespace

void TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurResponsables<TVerificateurAuthentifiantDeResponsable>(ABase, AErreurMere);
}

void TVerificateurResponsable::VerifierAuthentifiantCASDesResponsablesNonUtilises(TBaseXiAmb* ABase,
                                                                                  IPtr<IErreur>& AErreurMere) {
    LancerSurResponsables<TVerificateurAuthCASDeResponsableNonUtilise>(ABase, AErreurMere);
}

} // namespace vsm
