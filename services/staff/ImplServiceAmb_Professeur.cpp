#include "services/staff/ImplServiceAmb_Professeur.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "platform/rtl/Exceptions.h"
#include "services/grades/IServiceEvaluationHistorique.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "services/staff/IServiceAuthentifiant.h"
#include "services/staff/IServiceProfesseurHistorique.h"
#include "services/staff/IServiceRelationProfNiveau.h"
#include "services/staff/OutilsServicesRelation.h"

#include <algorithm>
#include <iterator>

namespace vsm {

TServiceProfesseur::TServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                       TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBase(ABase), FProfesseurs(ABase->Xi<TXiProfesseur>()) {}

void TServiceProfesseur::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceProfesseur>();
    auto table = [this](const char* ANom) {
        TXiClientServeur_* t = FBase->TableDeNom(ANom);
        if (!t)
            throw Exception(QStringLiteral("Table absente de la base : %1").arg(QString::fromLatin1(ANom)));
        return t;
    };
    const char* complete = "CreerAvecInfosCompletAvecAuthEtContraintesDef";
    LierNumerosArticlesRelation(info.get(), {{complete, "ANumeroCivilite", table("Civilite")},
                                             {complete, "ANumeroDiscipline", table("Discipline")},
                                             {complete, "ANumeroStatut", table("Statut")},
                                             {complete, "ANumeroVilleNaissance", table("Ville")},
                                             {complete, "ANumeroInspecteur", table("InspecteurPedagogique")},
                                             {complete, "ANumeroMatierePref", table("Matiere")},
                                             {complete, "ANumeroAutorisation", table("AutorisationProfesseur")},
                                             {complete, "ANumeroCoordonnees", table("Coordonnees")},
                                             {complete, "ANumeroGrade", table("Grade")},
                                             {complete, "ANumeroModaliteAffectation", table("ModaliteAffectation")},
                                             {complete, "ANumeroModaliteService", table("ModaliteService")},
                                             {complete, "ANumeroFonctionProf", table("FonctionProf")},
                                             {complete, "ANumeroNatureSupport", table("NatureSupport")},
                                             {complete, "ANumeroDisciplineRecrut", table("Discipline")},
                                             {complete, "ANumeroCree", &FProfesseurs},
                                             {"Creer", "ANumeroCree", &FProfesseurs},
                                             {"ModifierRemplacantPotentiel", "ANumeroProfesseur", &FProfesseurs},
                                             {"ModifierRemplacantPotentielTableau", "ATableauProfesseurs.Elements",
                                              &FProfesseurs},
                                             {"AffecterAuthentifiantInitialDeGenre", "ANumeroProfesseur",
                                              &FProfesseurs}});
    // ACoordonnees keeps the record serializer of the description, as every
    // whole-article argument for now.
    for (const char* operation :
         {"ModifierNumeroCoordonnees", "ModifierCoordonnees", "ModifierAdresse1", "ModifierAdresse2",
          "ModifierAdresse3", "ModifierAdresse4", "ModifierCodePostal", "ModifierVille", "ModifierPays",
          "ModifierTelephoneFixe", "ModifierTelephonePortable", "ModifierIndicatif", "ModifierEmail",
          "ModifierAccepteSMS", "ModifierAccepteEmail", "ModifierAccepteCourrier"})
        LierNumerosArticlesRelation(info.get(), {{operation, "ANumeroProfesseur", &FProfesseurs}});
    for (const char* operation : {"ModifierPaysTableau", "ModifierEmailTableau", "ModifierAccepteSMSTableau",
                                  "ModifierAccepteEmailTableau", "ModifierAccepteCourrierTableau"})
        LierNumerosArticlesRelation(info.get(), {{operation, "ATableauProfesseurs.Elements", &FProfesseurs}});
    LierNumerosArticlesRelation(info.get(), {{"ModifierVilleTableau", "ATableauProfesseur.Elements", &FProfesseurs},
                                             {"ModifierNumeroCoordonnees", "ANumeroCoordonnees", table("Coordonnees")},
                                             {"ModifierVille", "ANumeroVille", table("Ville")},
                                             {"ModifierVilleTableau", "ANumeroVille", table("Ville")},
                                             {"ModifierPays", "ANumeroPays", table("Pays")},
                                             {"ModifierPaysTableau", "ANumeroPays", table("Pays")}});
    AjouterProxyGenerique(info, 10);
}

// --- Initial logins

void TServiceProfesseur::CreerAuthentifiantInitial(TypeProfesseur& AProfesseur, uint32_t ANumeroProfesseur,
                                                   TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_CAS) {
        AProfesseur.NumeroAuthentifiantCAS = 0;
        return;
    }
    auto& requetes = FBase->Requetes<TRequetesAuthentifiantProfesseur>();
    TypeAuthentifiant authentifiant;
    FBase->Xi<TXiAuthentifiant>().InitialiserAuthentifiant(GConnex_PersonnelProfs, AGenre, authentifiant);
    requetes.CalculerLoginParGenre(AProfesseur.Nom, AProfesseur.Prenom, AGenre, ANumeroProfesseur,
                                   authentifiant.Login);
    requetes.GenererMotDePasseParGenre(AGenre, authentifiant.MotDePasse);
    authentifiant.MD5MotDePasse = TypeEmpreinteMD5();
    uint32_t numero = 0;
    ServiceRequis<IServiceAuthentifiant>(ListeProxies())->Creer(authentifiant, numero);
    switch (AGenre) {
    case GAut_Amberon:
        AProfesseur.NumeroAuthentifiant = numero;
        break;
    case GAut_ENT:
        AProfesseur.NumeroAuthentifiantENT = numero;
        break;
    case GAut_Vesmarin:
        AProfesseur.NumeroAuthentifiantVesmarin = numero;
        break;
    // The teacher keeps the logins of these kinds too, rather than leaving
    // a login that nobody points to.
    case GAut_IManuel:
        AProfesseur.NumeroAuthentifiantIManuel = numero;
        break;
    case GAut_ImportENT:
        AProfesseur.NumeroAuthentifiantImportENT = numero;
        break;
    default:
        break;
    }
}

void TServiceProfesseur::CompleterAuthentifiantsInitiaux(TypeProfesseur& AProfesseur) {
    auto& authentifiants = FBase->Xi<TXiAuthentifiant>();
    if (!authentifiants.ExisteArticle(AProfesseur.NumeroAuthentifiant))
        CreerAuthentifiantInitial(AProfesseur, 0, GAut_Amberon);
    if (!authentifiants.ExisteArticle(AProfesseur.NumeroAuthentifiantENT))
        CreerAuthentifiantInitial(AProfesseur, 0, GAut_ENT);
    if (!authentifiants.ExisteArticle(AProfesseur.NumeroAuthentifiantVesmarin))
        CreerAuthentifiantInitial(AProfesseur, 0, GAut_Vesmarin);
}

void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                                             TypeGenreAuthentifiant AGenreAuthentifiant) {
    TypeProfesseur professeur;
    FProfesseurs.LireArticle(ANumeroProfesseur, professeur);
    ExecuterEnTransaction([&] {
        CreerAuthentifiantInitial(professeur, ANumeroProfesseur, AGenreAuthentifiant);
        FProfesseurs.Modifier(ANumeroProfesseur, professeur);
    });
}

// --- Creation

void TServiceProfesseur::CreerAvecContraintes(TypeProfesseur& AProfesseur, uint32_t& ANumeroCree) {
    auto& contraintes = FBase->Xi<TXiContraintesProfesseur>();
    TypeContraintesProfesseur c;
    contraintes.InitialiserArticle(c);
    AProfesseur.NumeroContraintes = contraintes.Creer(c);
    CompleterAuthentifiantsInitiaux(AProfesseur);
    ANumeroCree = FProfesseurs.Creer(AProfesseur);
}

void TServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef(
    const QString& ANom, const QString& APrenom, const QString& AAbreviationNom, const QString& AInfos, int32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline, const QString& ANumeroIndividu, uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle, const TypeDuree& AQuotiteService, const TypeDuree& AQuotiteServiceRendu, const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel, uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance, uint32_t ANumeroVilleNaissance, const QString& ADiplome, const QString& ACommentaire, const QString& ANumeroInsee, TDateTime ADateEntreeEchelon, double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation, uint32_t ANumeroCoordonnees, const QString& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrade, uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf, uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, TDateTime ADateGrade, TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration, const QString& ANUMEN, const QString& AParametresInternet, bool AConsultationCDTAutorisee, const QString& ACodeProfesseur, TDateTime ADateDerniereTentativeAuthentification, const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, uint32_t& ANumeroCree) {
    TypeProfesseur p;
    FProfesseurs.InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.AbreviationNom = AAbreviationNom;
    p.Infos = AInfos;
    p.NombreDOccurences = ANombreDoccurences;
    p.NumeroCivilite = ANumeroCivilite;
    p.NumeroDiscipline = ANumeroDiscipline;
    p.NumeroIndividu = ANumeroIndividu;
    p.NumeroStatut = ANumeroStatut;
    p.QuotiteAnnuelle = AQuotiteAnnuelle;
    p.QuotiteService = AQuotiteService;
    p.QuotiteServiceRendu = AQuotiteServiceRendu;
    p.MaxHeuresServices = AMaxHeuresServices;
    p.RemplacantPotentiel = ARemplacantPotentiel;
    p.NombreHeuresP1 = ANombreHeuresP1;
    p.DemiJourneesAbsence = ADemiJourneesAbsence;
    p.DateNaissance = ADateNaissance;
    p.NumeroVilleNaissance = ANumeroVilleNaissance;
    p.Diplome = ADiplome;
    p.Commentaire = ACommentaire;
    p.NumeroInsee = ANumeroInsee;
    p.DateEntreeEchelon = ADateEntreeEchelon;
    p.NoteInspection = ANoteInspection;
    p.NumeroInspecteur = ANumeroInspecteur;
    p.NumeroMatierePref = ANumeroMatierePref;
    p.NumeroAutorisation = ANumeroAutorisation;
    p.NumeroCoordonnees = ANumeroCoordonnees;
    p.NomJeuneFille = ANomJeuneFille;
    p.NumeroGrade = ANumeroGrade;
    p.EchelonGrade = AEchelonGrade;
    p.NumeroModaliteAffectation = ANumeroModaliteAffectation;
    p.NumeroModaliteService = ANumeroModaliteService;
    p.NumeroFonctionProf = ANumeroFonctionProf;
    p.NumeroNatureSupport = ANumeroNatureSupport;
    p.NumeroDisciplineRecrut = ANumeroDisciplineRecrut;
    p.Support = ASupport;
    p.DateGrade = ADateGrade;
    p.DateAffectation = ADateAffectation;
    p.DateInspection = ADateInspection;
    p.NumeroGeneration = ANumeroGeneration;
    p.NUMEN = ANUMEN;
    p.ParametresInternet = AParametresInternet;
    p.ConsultationCDTAutorisee = AConsultationCDTAutorisee;
    p.CodeProfesseur = ACodeProfesseur;
    p.DateDerniereTentativeAuthentification = ADateDerniereTentativeAuthentification;
    std::copy(std::begin(ATentativeConnexionCompteAvecEchec), std::end(ATentativeConnexionCompteAvecEchec), std::begin(p.TentativeConnexionCompteAvecEchec));
    p.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    p.DestinataireInfosParent = ADestinataireInfosParent;
    ExecuterEnTransaction([&] {
        // Contact details belong to one owner: details someone already has are refused.
        if (ANumeroCoordonnees)
            ServiceRequis<IServiceCoordonnees>(ListeProxies())->FaireSurChangement(0, ANumeroCoordonnees, false);
        CreerAvecContraintes(p, ANumeroCree);
    });
}

void TServiceProfesseur::Creer(const QString& ANom, const QString& APrenom, uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        const uint32_t historique =
            FBase->Xi<TXiProfesseurHistorique>().ChercherProfesseurHistoriqueParNom(ANom, APrenom, true);
        TypeProfesseur professeur;
        FProfesseurs.InitialiserArticle(professeur);
        professeur.Nom = ANom;
        professeur.Prenom = APrenom;
        uint32_t numero = 0;
        CreerAvecContraintes(professeur, numero);
        // The default teacher's availabilities are copied to the new teacher
        // through the availability service (CopierArticle), not built yet.
        ServiceRequis<IServiceRelationProfNiveau>(ListeProxies())->CreerDefautDuProfesseur(numero);
        if (historique) {
            // The history lines of the former teacher go to the new one
            // through the history service (ModifierNumeroProfesseur), not built yet.
            ReprendreEvaluations(historique, numero);
        }
        ANumeroCree = numero;
    });
}

// --- Former teachers

void TServiceProfesseur::RattacherProfesseurHistorique(uint32_t ANumeroProfesseur, const QString& ANom,
                                                       const QString& APrenom) {
    const uint32_t historique =
        FBase->Xi<TXiProfesseurHistorique>().ChercherProfesseurHistoriqueParNom(ANom, APrenom, true);
    if (!historique)
        return;
    // The former teacher's history lines go to this teacher, or are deleted
    // where this teacher already has the same line, through the history
    // service (ModifierNumeroProfesseur, Supprimer), not built yet.
    ReprendreEvaluations(historique, ANumeroProfesseur);
}

void TServiceProfesseur::ReprendreEvaluations(uint32_t AHistorique, uint32_t ANumeroProfesseur) {
    auto& evaluations = FBase->Xi<TXiEvaluationHistorique>();
    const TCardinalDynArray historiques = evaluations.ListerParIndividu(AHistorique, tGI_ProfesseurHistorique);
    if (historiques.Length() > 0) {
        auto service = ServiceRequis<IServiceEvaluationHistorique>(ListeProxies());
        for (const uint32_t numero : historiques) {
            TypeEvaluationHistorique evaluation;
            evaluations.LireArticle(numero, evaluation);
            evaluation.GenreIndividu = tGI_Professeur;
            evaluation.NumeroIndividu = ANumeroProfesseur;
            service->ModifierSurModele(numero, evaluation);
        }
    }
    // The competence and sub-item evaluations of the former teacher go to
    // this teacher through the student-competence and student-sub-item
    // services (ModifierIndividuTableau), not built yet.
    //
    // Until those services and the history service exist, the former teacher
    // stays while something still names it: deleting it would be refused and
    // would cancel the whole creation or change.
    auto& anciens = FBase->Xi<TXiProfesseurHistorique>();
    if (anciens.NombreReferences(AHistorique) == 0)
        ServiceRequis<IServiceProfesseurHistorique>(ListeProxies())->Supprimer(AHistorique);
}

// --- Contact details

void TServiceProfesseur::ModifierChampCoordonnees(
    uint32_t ANumeroProfesseur, const std::function<void(IServiceCoordonnees&, uint32_t)>& ASurExistantes,
    const std::function<void(TypeCoordonnees&)>& ASurNouvelles) {
    VerifierArticleModifiable(&FProfesseurs, ANumeroProfesseur);
    TypeProfesseur professeur;
    FProfesseurs.LireArticle(ANumeroProfesseur, professeur);
    ExecuterEnTransaction([&] {
        auto service = ServiceRequis<IServiceCoordonnees>(ListeProxies());
        auto& coordonnees = FBase->Xi<TXiCoordonnees>();
        if (coordonnees.ExisteArticle(professeur.NumeroCoordonnees)) {
            ASurExistantes(*service, professeur.NumeroCoordonnees);
            return;
        }
        TypeCoordonnees nouvelles;
        coordonnees.InitialiserArticle(nouvelles);
        if (ASurNouvelles)
            ASurNouvelles(nouvelles);
        uint32_t numero = 0;
        service->CreerSurModele(nouvelles, numero);
        if (!ASurNouvelles)
            ASurExistantes(*service, numero);
        professeur.NumeroCoordonnees = numero;
        FProfesseurs.Modifier(ANumeroProfesseur, professeur);
    });
}

void TServiceProfesseur::ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                                   bool AAvecSuppression) {
    VerifierArticleModifiable(&FProfesseurs, ANumeroProfesseur);
    TypeProfesseur professeur;
    FProfesseurs.LireArticle(ANumeroProfesseur, professeur);
    ExecuterEnTransaction([&] {
        ServiceRequis<IServiceCoordonnees>(ListeProxies())
            ->FaireSurChangement(professeur.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
        professeur.NumeroCoordonnees = ANumeroCoordonnees;
        FProfesseurs.Modifier(ANumeroProfesseur, professeur);
    });
}

void TServiceProfesseur::ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierSurModele(N, ACoordonnees); },
        [&](TypeCoordonnees& C) { C = ACoordonnees; });
}

void TServiceProfesseur::ModifierAdresse1(uint32_t ANumeroProfesseur, const QString& AAdresse) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse1(N, AAdresse); },
        [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse2(uint32_t ANumeroProfesseur, const QString& AAdresse) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse2(N, AAdresse); },
        [&](TypeCoordonnees& C) { C.Adresse2 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse3(uint32_t ANumeroProfesseur, const QString& AAdresse) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse3(N, AAdresse); },
        [&](TypeCoordonnees& C) { C.Adresse3 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse4(uint32_t ANumeroProfesseur, const QString& AAdresse) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierAdresse4(N, AAdresse); },
        [&](TypeCoordonnees& C) { C.Adresse4 = AAdresse; });
}

void TServiceProfesseur::ModifierCodePostal(uint32_t ANumeroProfesseur, const QString& ACodePostal) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierCodePostal(N, ACodePostal); },
        [&](TypeCoordonnees& C) { C.CodePostal = ACodePostal; });
}

void TServiceProfesseur::ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroVille(N, ANumeroVille); },
        [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

IPtr<IResultat> TServiceProfesseur::ModifierVilleTableau(const std::vector<uint32_t>& ATableauProfesseur,
                                                         uint32_t ANumeroVille, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseur, AOption,
                              [&](uint32_t ANumero) { ModifierVille(ANumero, ANumeroVille); });
}

void TServiceProfesseur::ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierNumeroPays(N, ANumeroPays); },
        [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

IPtr<IResultat> TServiceProfesseur::ModifierPaysTableau(const std::vector<uint32_t>& ATableauProfesseurs,
                                                        uint32_t ANumeroPays, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseurs, AOption,
                              [&](uint32_t ANumero) { ModifierPays(ANumero, ANumeroPays); });
}

void TServiceProfesseur::ModifierTelephoneFixe(uint32_t ANumeroProfesseur, const QString& ATelephoneFixe) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierTelephoneFixe(N, ATelephoneFixe); },
        [&](TypeCoordonnees& C) { C.TelephoneFixe = ATelephoneFixe; });
}

void TServiceProfesseur::ModifierPortable(uint32_t ANumeroProfesseur,
                                          const std::function<void(TypeTelephonePortable&)>& AChangement) {
    ModifierChampCoordonnees(
        ANumeroProfesseur,
        [&](IServiceCoordonnees& S, uint32_t N) {
            TypeTelephonePortable portable = FBase->Xi<TXiCoordonnees>().Contenu(N)->TelephonePortable;
            AChangement(portable);
            S.ModifierTelephonePortable(N, portable);
        },
        [&](TypeCoordonnees& C) { AChangement(C.TelephonePortable); });
}

void TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroProfesseur, const QString& ATelephonePortable) {
    ModifierPortable(ANumeroProfesseur, [&](TypeTelephonePortable& T) { T.Numero = ATelephonePortable; });
}

void TServiceProfesseur::ModifierIndicatif(uint32_t ANumeroProfesseur, const QString& AAIndicatif) {
    ModifierPortable(ANumeroProfesseur, [&](TypeTelephonePortable& T) { T.Indicatif = AAIndicatif; });
}

void TServiceProfesseur::ModifierEmail(uint32_t ANumeroProfesseur, const QString& AEmail,
                                       bool ACorrDefautEmailAutorise) {
    ModifierChampCoordonnees(
        ANumeroProfesseur,
        [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierEmail(N, AEmail, ACorrDefautEmailAutorise); }, nullptr);
}

IPtr<IResultat> TServiceProfesseur::ModifierEmailTableau(const std::vector<uint32_t>& ATableauProfesseurs,
                                                         const QString& AEmail, bool ACorrDefautEmailAutorise,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseurs, AOption,
                              [&](uint32_t ANumero) { ModifierEmail(ANumero, AEmail, ACorrDefautEmailAutorise); });
}

void TServiceProfesseur::ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierSMSAutorise(N, AAccepteSMS); },
        [&](TypeCoordonnees& C) { C.SMSAutorise = AAccepteSMS; });
}

IPtr<IResultat> TServiceProfesseur::ModifierAccepteSMSTableau(const std::vector<uint32_t>& ATableauProfesseurs,
                                                              bool AAccepteSMS, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseurs, AOption,
                              [&](uint32_t ANumero) { ModifierAccepteSMS(ANumero, AAccepteSMS); });
}

void TServiceProfesseur::ModifierAccepteEmail(uint32_t ANumeroProfesseur, bool AAccepteEmail) {
    ModifierChampCoordonnees(
        ANumeroProfesseur, [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierEmailAutorise(N, AAccepteEmail); },
        [&](TypeCoordonnees& C) { C.EmailAutorise = AAccepteEmail; });
}

IPtr<IResultat> TServiceProfesseur::ModifierAccepteEmailTableau(const std::vector<uint32_t>& ATableauProfesseurs,
                                                                bool AAccepte, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseurs, AOption,
                              [&](uint32_t ANumero) { ModifierAccepteEmail(ANumero, AAccepte); });
}

void TServiceProfesseur::ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) {
    ModifierChampCoordonnees(
        ANumeroProfesseur,
        [&](IServiceCoordonnees& S, uint32_t N) { S.ModifierCourrierPapierAutorise(N, AAccepteCourrier); },
        [&](TypeCoordonnees& C) { C.CourrierPapierAutorise = AAccepteCourrier; });
}

IPtr<IResultat> TServiceProfesseur::ModifierAccepteCourrierTableau(const std::vector<uint32_t>& ATableauProfesseurs,
                                                                   bool AAccepte, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseurs, AOption,
                              [&](uint32_t ANumero) { ModifierAccepteCourrier(ANumero, AAccepte); });
}

// --- Fields

void TServiceProfesseur::ModifierRemplacantPotentiel(uint32_t ANumeroProfesseur, bool ARemplacantPotentiel) {
    ModifierArticle(FProfesseurs, ANumeroProfesseur,
                    [&](TypeProfesseur& P) { P.RemplacantPotentiel = ARemplacantPotentiel; });
}

IPtr<IResultat> TServiceProfesseur::ModifierRemplacantPotentielTableau(const std::vector<uint32_t>& ATableauProfesseurs,
                                                                       bool ARemplacantPotentiel,
                                                                       TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FProfesseurs, ATableauProfesseurs, AOption,
                              [&](uint32_t ANumero) { ModifierRemplacantPotentiel(ANumero, ARemplacantPotentiel); });
}

} // namespace vsm
