#include "services/staff/ImplServiceAmb_Professeur.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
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
    ExecuterEnTransaction([&] { CreerAvecContraintes(p, ANumeroCree); });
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
