#include "services/people/ImplServiceAmb_Eleve.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_MotifDeSortie.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/IServiceNoteDEleve.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/people/ExceptionsServices.h"
#include "services/people/IServiceCoordonnees.h"
#include "services/staff/IServiceAuthentifiant.h"
#include "services/structure/IServiceRelationRessourceEleveAmb.h"
#include "services/structure/OutilsRessourcesDeleve.h"
#include "store/commands/SerialisateurNumeroArticle.h"
#include "store/net/ResultatsBase.h"

#include <cmath>

namespace vsm {

namespace {

// "Modification impossible" naming the logins table, raised as a result.
void LeverModificationImpossible(TXiClientServeur_& ATable) {
    auto* r = vsm::Creer<TResultatBaseModificationImpossible>();
    IPtr<IResultat> garde(r->InterfaceResultat());
    r->SetTables(ATable.GetPersistance(), &ATable);
    garde->Lever();
}

} // namespace

TServiceEleve::TServiceEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FEleves(ABase->Xi<TXiEleve>()) {}

void TServiceEleve::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEleve>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    // The whole records (AEleve, ACoordonnees and the logins) keep the record
    // serializer of the description: the tables do not offer their stored
    // layout to the invocation layer yet.
    for (const char* operation : {"Creer", "CreerDansClasse", "CreerDelegue", "CreerSurModeleAvecCoordonnees"})
        numero(operation, "ANumeroCree", &FEleves);
    for (const char* operation :
         {"ModifierSurModele", "ModifierEstDelegue", "ModifierMotifDeSortie", "ModifierSurModeleAvecCoordonnees",
          "ModifierSurModeleAvecCoordonneesEtAuthentifiants", "TtSurEntreeEtablissement", "TtSurSortieEtablissement",
          "EnleverContraintesDelegue", "ChangerStatutDelegue", "AffecterAuthentifiantInitialDeGenre",
          "ModifierDateEntreeEtablissement", "ModifierDateSortieEtablissement"})
        numero(operation, "ANumeroEleve", &FEleves);
    for (const char* operation : {"ModifierEstDelegueTableau", "ChangerStatutDelegueTableau",
                                  "ModifierDateEntreeEtablissementTableau", "ModifierDateSortieEtablissementTableau"})
        numero(operation, "ATableauEleves.Elements", &FEleves);
    auto& classes = FBase->Xi<TXiClasse>();
    numero("CreerDansClasse", "ANumeroClasse", &classes);
    numero("CreerDelegue", "ANumeroClasse", &classes);
    numero("ModifierMotifDeSortie", "ANumeroMotifDeSortie", &FBase->Xi<TXiMotifDeSortie>());
    AjouterProxyGenerique(info, 10);

    IPtr<IProxyServiceInvocable> authentifiant(vsm::Creer<TProxyServiceLocal>(IServiceAuthentifiantInitialEleve::IID));
    AjouterProxy(authentifiant.get());
}

IPtr<IServiceEleve> TServiceEleve::Moi() { return ServiceRequis<IServiceEleve>(ListeProxies()); }

// --- Creation

void TServiceEleve::DonnerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_CAS) {
        AEleve.NumeroAuthentifiantCAS = 0;
        return;
    }
    if (AGenre != GAut_Amberon && AGenre != GAut_ENT)
        throw EArgumentInvalide(QStringLiteral("Genre d'authentifiant non géré pour un élève"));
    auto& requetes = FBase->Requetes<TRequetesAuthentifiantEleve>();
    TypeAuthentifiant authentifiant;
    FBase->Xi<TXiAuthentifiant>().InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = AGenre;
    authentifiant.GenreConnexion = GConnex_Eleves;
    // Nobody is left out of the uniqueness test: a student's previous login
    // of the kind still exists while its replacement is made.
    requetes.CalculerLoginParGenre(AEleve.Nom, AEleve.Prenom, AGenre, 0, authentifiant.Login);
    requetes.GenererMotDePasseParGenre(AGenre, authentifiant.MotDePasse);
    authentifiant.MD5MotDePasse = TypeEmpreinteMD5();
    uint32_t numero = 0;
    ServiceRequis<IServiceAuthentifiant>(ListeProxies())->Creer(authentifiant, numero);
    if (AGenre == GAut_Amberon)
        AEleve.NumeroAuthentifiant = numero;
    else
        AEleve.NumeroAuthentifiantENT = numero;
}

void TServiceEleve::Creer(const QString& ANom, const QString& APrenom, double ADateNaissance, uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        TypeEleve eleve;
        FEleves.InitialiserArticle(eleve);
        eleve.Nom = Trim(ANom);
        eleve.Prenom = Trim(APrenom);
        eleve.InfoNaissance.Date = ADateNaissance;
        const auto& authentifiants = FBase->Xi<TXiAuthentifiant>();
        if (!authentifiants.ExisteArticle(eleve.NumeroAuthentifiant))
            DonnerAuthentifiantInitial(eleve, GAut_Amberon);
        if (!authentifiants.ExisteArticle(eleve.NumeroAuthentifiantENT))
            DonnerAuthentifiantInitial(eleve, GAut_ENT);
        ANumeroCree = FEleves.Creer(eleve);
        // The history of a former student of the same name, first name and
        // birth date moves to the new student here once the history services
        // exist (IServiceHistorique, IServiceEleveHistorique).
        // The new student's brevet record is created here once the brevet
        // record service exists (IServiceInfosBrevetEleve).
    });
}

void TServiceEleve::CreerDansClasse(const QString& ANom, const QString& APrenom, double ADateNaissance,
                                    uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
    FBase->Xi<TXiClasse>().VerifierArticle(ANumeroClasse, true);
    ExecuterEnTransaction([&] {
        uint32_t numero = 0;
        Creer(ANom, APrenom, ADateNaissance, numero);
        // A new student has no membership yet: placing him in the class over
        // the school year is one membership record. Class 0 (no class) needs
        // none. The membership-change service, once it exists, takes this over
        // (AffecterLEleveALaClasseEntreLesDates from 0 to the open end).
        if (ANumeroClasse != 0) {
            TDateTime debut = 0.0;
            TDateTime fin = TXiRelationRessourceEleve::cDateFinOuverte;
            TOutilsRessourcesDeleve(this, FBase)
                .NormaliserDates(numero, TypeSensChangementRessource::Affectation, debut, fin);
            uint32_t relation = 0;
            ServiceRequis<IServiceRelationRessourceEleveAmb>(ListeProxies())
                ->CreerAvecDates(ANumeroClasse, TypeGenreRessource::Classe, numero, debut, fin, relation);
        }
        ANumeroCree = numero;
    });
}

void TServiceEleve::CreerDelegue(const QString& ANom, const QString& APrenom, double ADateNaissance,
                                 uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
    FBase->Xi<TXiClasse>().VerifierArticle(ANumeroClasse, false);
    ExecuterEnTransaction([&] {
        uint32_t numero = 0;
        CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, numero);
        ModifierEstDelegue(numero, true);
        ANumeroCree = numero;
    });
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                                  uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        // The model is written whole below: its names are trimmed as Creer
        // trims them, or the stored names would lose the trim.
        AEleve.Nom = Trim(AEleve.Nom);
        AEleve.Prenom = Trim(AEleve.Prenom);
        uint32_t numero = 0;
        Creer(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date, numero);
        TypeEleve stocke;
        FEleves.LireArticle(numero, stocke);
        AEleve.NumeroAuthentifiant = stocke.NumeroAuthentifiant;
        AEleve.NumeroAuthentifiantENT = stocke.NumeroAuthentifiantENT;
        AEleve.NumeroAuthentifiantCAS = stocke.NumeroAuthentifiantCAS;
        uint32_t coordonnees = 0;
        ServiceRequis<IServiceCoordonnees>(ListeProxies())->CreerSurModele(ACoordonnees, coordonnees);
        AEleve.NumeroCoordonnees = coordonnees;
        ModifierSurModele(numero, AEleve, true, false, false, false, false);
        ANumeroCree = numero;
    });
}

// --- Whole-record changes

uint32_t TServiceEleve::EnregistrerCoordonnees(uint32_t ANumeroCoordonnees, TypeCoordonnees& ACoordonnees) {
    IPtr<IServiceCoordonnees> coordonnees = ServiceRequis<IServiceCoordonnees>(ListeProxies());
    if (FBase->Xi<TXiCoordonnees>().ExisteArticle(ANumeroCoordonnees)) {
        coordonnees->ModifierSurModele(ANumeroCoordonnees, ACoordonnees);
        return ANumeroCoordonnees;
    }
    uint32_t numero = 0;
    coordonnees->CreerSurModele(ACoordonnees, numero);
    return numero;
}

void TServiceEleve::ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer,
                                      bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse,
                                      bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) {
    FEleves.VerifierArticle(ANumeroEleve);
    ExecuterEnTransaction([&] {
        TypeEleve stocke;
        FEleves.LireArticle(ANumeroEleve, stocke);
        if (AEleve.NumeroAuthentifiant != stocke.NumeroAuthentifiant ||
            AEleve.NumeroAuthentifiantENT != stocke.NumeroAuthentifiantENT ||
            AEleve.NumeroAuthentifiantCAS != stocke.NumeroAuthentifiantCAS)
            throw EArgumentInvalide(QStringLiteral("Modification illicite"));
        // The contact details change owner: the new article must be free; the
        // old one is deleted once the student no longer points to it (the
        // store refuses to delete an article still referred to).
        IPtr<IServiceCoordonnees> coordonnees = ServiceRequis<IServiceCoordonnees>(ListeProxies());
        coordonnees->FaireSurChangement(stocke.NumeroCoordonnees, AEleve.NumeroCoordonnees, false);
        (void)ATenterDeRestaurer;
        // With ATenterDeRestaurer, a former student of the model's name, first
        // name and birth date is restored onto the student here once the
        // history services exist (IServiceHistorique, IServiceEleveHistorique).
        AEleve.Ident = stocke.Ident;
        const TDateTime ancienneEntree = stocke.DateEntreeEtablissement;
        const TDateTime ancienneSortie = stocke.DateSortieEtablissement;
        if (AGererEntreeEtablissement)
            AEleve.DateEntreeEtablissement = AjusterDateEntree(ANumeroEleve, AEleve.DateEntreeEtablissement);
        if (AGererSortieEtablissement)
            AEleve.DateSortieEtablissement = AjusterDateSortie(ANumeroEleve, AEleve.DateSortieEtablissement);
        FEleves.Modifier(ANumeroEleve, AEleve);
        if (stocke.NumeroCoordonnees != AEleve.NumeroCoordonnees &&
            FBase->Xi<TXiCoordonnees>().ExisteArticle(stocke.NumeroCoordonnees))
            coordonnees->Supprimer(stocke.NumeroCoordonnees);
        if (AGererEntreeEtablissement && AEleve.DateEntreeEtablissement != ancienneEntree)
            Moi()->TtSurEntreeEtablissement(ANumeroEleve, ancienneEntree, AEleve.DateEntreeEtablissement,
                                            AReintegrerEleveDansPremiereClasse);
        if (AGererSortieEtablissement && AEleve.DateSortieEtablissement != ancienneSortie) {
            Moi()->TtSurSortieEtablissement(ANumeroEleve, ancienneSortie, AEleve.DateSortieEtablissement,
                                            AReintegrerEleveDansderniereClasse);
            if (AEleve.DateSortieEtablissement == 0.0)
                Moi()->ModifierMotifDeSortie(ANumeroEleve, 0);
        }
    });
}

void TServiceEleve::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                                     TypeCoordonnees& ACoordonnees, bool ATenterDeRestaurer,
                                                     bool AGererSortieEtablissement,
                                                     bool AReintegrerEleveDansderniereClasse,
                                                     bool AGererEntreeEtablissement,
                                                     bool AReintegrerEleveDansPremiereClasse) {
    FEleves.VerifierArticle(ANumeroEleve);
    ExecuterEnTransaction([&] {
        TypeEleve stocke;
        FEleves.LireArticle(ANumeroEleve, stocke);
        AEleve.NumeroCoordonnees = EnregistrerCoordonnees(stocke.NumeroCoordonnees, ACoordonnees);
        ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement,
                          AReintegrerEleveDansderniereClasse, AGererEntreeEtablissement,
                          AReintegrerEleveDansPremiereClasse);
    });
}

void TServiceEleve::ModifierSurModeleAvecCoordonneesEtAuthentifiants(
    uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
    TypeAuthentifiant& AAuthentifiantCAS, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant,
    bool ATenterDeRestaurer, bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse,
    bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) {
    (void)AAuthentifiantCAS;
    FEleves.VerifierArticle(ANumeroEleve);
    ExecuterEnTransaction([&] {
        TypeEleve stocke;
        FEleves.LireArticle(ANumeroEleve, stocke);
        AEleve.NumeroCoordonnees = EnregistrerCoordonnees(stocke.NumeroCoordonnees, ACoordonnees);

        auto& authentifiants = FBase->Xi<TXiAuthentifiant>();
        IPtr<IServiceAuthentifiant> service = ServiceRequis<IServiceAuthentifiant>(ListeProxies());
        if (!authentifiants.ExisteArticle(stocke.NumeroAuthentifiant))
            LeverModificationImpossible(authentifiants);
        service->Modifier(stocke.NumeroAuthentifiant, AAuthentifiant, AActualiserDateAuthentifiant);
        AEleve.NumeroAuthentifiant = stocke.NumeroAuthentifiant;

        // The workspace login replaces a CAS login: the student leaves the CAS
        // login first (the store refuses to delete a login still in use),
        // then the login goes. The student ends without CAS login, so the CAS
        // record given is not used.
        if (!authentifiants.ExisteArticle(stocke.NumeroAuthentifiantENT))
            LeverModificationImpossible(authentifiants);
        if (authentifiants.ExisteArticle(stocke.NumeroAuthentifiantCAS)) {
            AffecterAuthentifiantInitialDeGenre(ANumeroEleve, GAut_CAS);
            service->Supprimer(stocke.NumeroAuthentifiantCAS);
        }
        service->Modifier(stocke.NumeroAuthentifiantENT, AAuthentifiantENT, AActualiserDateAuthentifiant);
        AEleve.NumeroAuthentifiantENT = stocke.NumeroAuthentifiantENT;
        AEleve.NumeroAuthentifiantCAS = 0;

        ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement,
                          AReintegrerEleveDansderniereClasse, AGererEntreeEtablissement,
                          AReintegrerEleveDansPremiereClasse);
    });
}

// --- Single fields

void TServiceEleve::ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) {
    TypeEleve eleve;
    FEleves.LireArticle(ANumeroEleve, eleve);
    eleve.EstDelegue = AEstDelegue;
    FEleves.Modifier(ANumeroEleve, eleve);
}

IPtr<IResultat> TServiceEleve::ModifierEstDelegueTableau(const std::vector<uint32_t>& ATableauEleves, bool AEstDelegue,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FEleves, ATableauEleves, AOption,
        [&](uint32_t ANumero) { ModifierEstDelegue(ANumero, AEstDelegue); }, false);
}

void TServiceEleve::ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) {
    ModifierArticle(FEleves, ANumeroEleve, [&](TypeEleve& E) { E.NumeroMotifDeSortie = ANumeroMotifDeSortie; });
}

// --- Entry and exit

void TServiceEleve::SupprimerMarquesAbsence(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin) {
    const auto& notes = FBase->Xi<TXiNoteDEleve>();
    TCardinalDynArray numeros;
    notes.ListerNotesDEleveEntreLesDates(ANumeroEleve, numeros, ADebut, AFin);
    IPtr<IServiceNoteDEleve> service;
    for (const uint32_t note : numeros) {
        if (!notes.EstAbsentOuNonNote(note))
            continue;
        if (!service)
            service = ServiceRequis<IServiceNoteDEleve>(ListeProxies());
        service->Supprimer(note, false);
    }
}

TDateTime TServiceEleve::AjusterDateEntree(uint32_t ANumeroEleve, TDateTime ADate) {
    if (ADate <= 0.0)
        return ADate;
    const TDateTime premierJour = std::trunc(FBase->ParametresAnnee().PremiereDate());
    // The first competence evaluation or validation of the year counts as
    // well once its date query exists; the grades alone decide until then.
    const TDateTime premiere =
        FBase->Xi<TXiNoteDEleve>().DatePremiereNoteDEleveSansAbsenceEntreLesDates(ANumeroEleve, premierJour, ADate - 1);
    if (premiere < ADate)
        ADate = premiere;
    SupprimerMarquesAbsence(ANumeroEleve, premierJour, ADate - 1);
    return ADate;
}

TDateTime TServiceEleve::AjusterDateSortie(uint32_t ANumeroEleve, TDateTime ADate) {
    if (ADate <= 0.0)
        return ADate;
    const TDateTime dernierJour = std::trunc(FBase->ParametresAnnee().DerniereDate());
    // As for the entry, the competence evaluations join the grades once
    // their date query exists.
    const TDateTime derniere =
        FBase->Xi<TXiNoteDEleve>().DateDerniereNoteDEleveSansAbsenceEntreLesDates(ANumeroEleve, ADate + 1, dernierJour);
    if (derniere > ADate)
        ADate = derniere;
    SupprimerMarquesAbsence(ANumeroEleve, ADate + 1, dernierJour);
    return ADate;
}

void TServiceEleve::TtSurEntreeEtablissement(uint32_t ANumeroEleve, double AAncienneDateEntree, double ADateEntree,
                                             bool ARepercuterAuxRessourcesDeLEleve) {
    FEleves.VerifierArticle(ANumeroEleve);
    (void)AAncienneDateEntree;
    (void)ADateEntree;
    (void)ARepercuterAuxRessourcesDeLEleve;
    // The student's memberships follow the entry date here once the
    // membership-change service exists (AffecterLEleveALaClasseEntreLesDates
    // and AffecterLEleveAuxPartiesEntreLesDates): no class before the entry,
    // or, when asked, the first class and its ordinary parts extended back.
}

void TServiceEleve::TtSurSortieEtablissement(uint32_t ANumeroEleve, double AAncienneDateSortie, double ADateSortie,
                                             bool ARepercuterAuxRessourcesDeLEleve) {
    FEleves.VerifierArticle(ANumeroEleve);
    (void)AAncienneDateSortie;
    (void)ARepercuterAuxRessourcesDeLEleve;
    ExecuterEnTransaction([&] {
        const TDateTime sortie = ADateSortie == 0.0 ? TXiRelationRessourceEleve::cDateFinOuverte : ADateSortie;
        EnleverContraintesDelegue(ANumeroEleve, false, sortie);
        if (Date() >= sortie)
            ModifierEstDelegue(ANumeroEleve, false);
        // Waiting for their services, in this order: the memberships follow
        // the exit date (AffecterLEleveALaClasseEntreLesDates: no class after
        // the exit, or, when asked, the last class extended to it), the
        // student's open absences are closed at the exit date
        // (IServiceAbsenceEleve.FermerOuvertesDeEleveNumeroALaDate), and his
        // meetings are deleted (IServiceRencontre.SupprimerTableau).
    });
}

void TServiceEleve::ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, double ADateEntreeEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve) {
    FEleves.VerifierArticle(ANumeroEleve);
    // One transaction: the deleted marks, the new date and its consequences
    // stand or fall together.
    ExecuterEnTransaction([&] {
        TypeEleve eleve;
        FEleves.LireArticle(ANumeroEleve, eleve);
        const TDateTime ancienne = eleve.DateEntreeEtablissement;
        eleve.DateEntreeEtablissement = AjusterDateEntree(ANumeroEleve, ADateEntreeEtablissement);
        FEleves.Modifier(ANumeroEleve, eleve);
        TtSurEntreeEtablissement(ANumeroEleve, ancienne, eleve.DateEntreeEtablissement,
                                 ARepercuterAuxRessourcesDeLEleve);
    });
}

IPtr<IResultat> TServiceEleve::ModifierDateEntreeEtablissementTableau(const std::vector<uint32_t>& ATableauEleves,
                                                                      double ADateEntreeEtablissement,
                                                                      bool ARepercuterAuxRessourcesDeLEleve,
                                                                      TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FEleves, ATableauEleves, AOption, [&](uint32_t ANumero) {
            ModifierDateEntreeEtablissement(ANumero, ADateEntreeEtablissement, ARepercuterAuxRessourcesDeLEleve);
        });
}

void TServiceEleve::ModifierDateSortieEtablissement(uint32_t ANumeroEleve, double ADateSortieEtablissement,
                                                    bool ARepercuterAuxRessourcesDeLEleve) {
    if (ADateSortieEtablissement < 0.0 || !FEleves.ExisteArticle(ANumeroEleve))
        return;
    ExecuterEnTransaction([&] {
        TypeEleve eleve;
        FEleves.LireArticle(ANumeroEleve, eleve);
        const TDateTime ancienne = eleve.DateSortieEtablissement;
        if (ancienne == 0.0 && ADateSortieEtablissement == 0.0)
            return;
        eleve.DateSortieEtablissement = AjusterDateSortie(ANumeroEleve, ADateSortieEtablissement);
        FEleves.Modifier(ANumeroEleve, eleve);
        TtSurSortieEtablissement(ANumeroEleve, ancienne, eleve.DateSortieEtablissement,
                                 ARepercuterAuxRessourcesDeLEleve);
        if (eleve.DateSortieEtablissement == 0.0)
            Moi()->ModifierMotifDeSortie(ANumeroEleve, 0);
    });
}

IPtr<IResultat> TServiceEleve::ModifierDateSortieEtablissementTableau(const std::vector<uint32_t>& ATableauEleves,
                                                                      double ADateSortieEtablissement,
                                                                      bool ARepercuterAuxRessourcesDeLEleve,
                                                                      TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FEleves, ATableauEleves, AOption, [&](uint32_t ANumero) {
            ModifierDateSortieEtablissement(ANumero, ADateSortieEtablissement, ARepercuterAuxRessourcesDeLEleve);
        });
}

// --- Delegates

void TServiceEleve::EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils,
                                              double ADateReference) {
    FEleves.VerifierArticle(ANumeroEleve);
    (void)ALaisserDelegueDansAnciensConseils;
    (void)ADateReference;
    // The student's council convocations (all of them, or with
    // ALaisserDelegueDansAnciensConseils those of the sessions ending on or
    // after the reference date, now for 1.0) and council unavailabilities are
    // deleted here once their services exist (IServiceConvocationConseil,
    // IServiceIndisponibiliteParticipantConseil).
}

void TServiceEleve::ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue,
                                         bool ALaisserDelegueDansAnciensConseils, double ADateReference) {
    FEleves.VerifierArticle(ANumeroEleve);
    TypeEleve eleve;
    FEleves.LireArticle(ANumeroEleve, eleve);
    if (eleve.EstDelegue == AEstDelegue)
        return;
    ExecuterEnTransaction([&] {
        if (AEstDelegue) {
            ModifierEstDelegue(ANumeroEleve, true);
            return;
        }
        if (FBase->ParametresConfiguration().GestionParEleves() ||
            static_cast<uint32_t>(FEleves.NombreDelegues()) != FEleves.NombreArticles()) {
            ModifierEstDelegue(ANumeroEleve, false);
            EnleverContraintesDelegue(ANumeroEleve, ALaisserDelegueDansAnciensConseils, ADateReference);
            return;
        }
        // A base kept by delegates only: the student who stops being a
        // delegate is deleted, which needs the student deletion cascade. Until
        // it exists the change is refused rather than half done.
        throw EArgumentInvalide(QStringLiteral("Suppression de l'élève impossible"));
    });
}

IPtr<IResultat> TServiceEleve::ChangerStatutDelegueTableau(const std::vector<uint32_t>& ATableauEleves,
                                                           bool AEstDelegue, bool ALaisserDelegueDansAnciensConseils,
                                                           double ADateReference, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FEleves, ATableauEleves, AOption,
        [&](uint32_t ANumero) {
            ChangerStatutDelegue(ANumero, AEstDelegue, ALaisserDelegueDansAnciensConseils, ADateReference);
        },
        false);
}

// --- Logins

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve,
                                                        TypeGenreAuthentifiant AGenreAuthentifiant) {
    FEleves.VerifierArticle(ANumeroEleve);
    ExecuterEnTransaction([&] {
        TypeEleve eleve;
        FEleves.LireArticle(ANumeroEleve, eleve);
        DonnerAuthentifiantInitial(eleve, AGenreAuthentifiant);
        FEleves.Modifier(ANumeroEleve, eleve);
    });
}

} // namespace vsm
