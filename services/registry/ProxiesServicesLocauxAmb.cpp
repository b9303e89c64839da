#include "services/registry/ProxiesServicesLocauxAmb.h"

#include "services/grades/ImplServiceAmb_Devoir.h"
#include "services/grades/ImplServiceAmb_Evaluation.h"
#include "services/grades/ImplServiceAmb_EvaluationHistorique.h"
#include "services/grades/ImplServiceAmb_NoteDEleve.h"
#include "services/grades/ImplServiceAmb_PeriodeNotation.h"
#include "services/grades/ImplServiceAmb_RelationDevoirService.h"
#include "services/grades/ImplServiceAmb_RelationEvaluationEleve.h"
#include "services/grades/ImplServiceAmb_RelationEvaluationSousItem.h"
#include "services/grades/ImplServiceAmb_RelationNiveauPeriodeNotation.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationEleve.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"
#include "services/people/ImplServiceAmb_Civilite.h"
#include "services/people/ImplServiceAmb_Coordonnees.h"
#include "services/people/ImplServiceAmb_CoordonneesMemoire.h"
#include "services/people/ImplServiceAmb_Eleve.h"
#include "services/people/ImplServiceAmb_RelationEleveGEPResponsableGEP.h"
#include "services/people/ImplServiceAmb_RelationEleveResponsable.h"
#include "services/school/ImplServiceAmb_Departement.h"
#include "services/school/ImplServiceAmb_Etablissement.h"
#include "services/school/ImplServiceAmb_GenreEtablissement.h"
#include "services/school/ImplServiceAmb_Pays.h"
#include "services/school/ImplServiceAmb_TypeDeStage.h"
#include "services/school/ImplServiceAmb_Ville.h"
#include "services/school/ImplServiceAmb_Violation.h"
#include "services/school/ImplServiceAmb_VisaCahierDeTexte.h"
#include "services/school/ImplServiceAmb_Zone.h"
#include "services/staff/ImplServiceAmb_Authentifiant.h"
#include "services/staff/ImplServiceAmb_Professeur.h"
#include "services/staff/ImplServiceAmb_ProfesseurGEP.h"
#include "services/staff/ImplServiceAmb_ProfesseurHistorique.h"
#include "services/staff/ImplServiceAmb_RelationPersonnelRessource.h"
#include "services/staff/ImplServiceAmb_RelationProfAHE.h"
#include "services/staff/ImplServiceAmb_RelationProfMatiere.h"
#include "services/staff/ImplServiceAmb_RelationProfMetaMatiere.h"
#include "services/staff/ImplServiceAmb_RelationProfNiveau.h"
#include "services/staff/ImplServiceAmb_RelationProfesseurEtablissementVS.h"
#include "services/staff/ImplServiceAmb_RelationProfesseurProfesseurGEP.h"
#include "services/staff/ImplServiceAmb_RelationProfsIncompatibles.h"
#include "services/staff/ImplServiceAmb_RelationRemplacantMatiere.h"
#include "services/structure/ImplServiceAmb_Classe.h"
#include "services/structure/ImplServiceAmb_Groupe.h"
#include "services/structure/ImplServiceAmb_PartieDeClasse.h"
#include "services/structure/ImplServiceAmb_Partition.h"
#include "services/structure/ImplServiceAmb_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceAmb_RelationPeriodeNotationClasse.h"
#include "services/structure/ImplServiceAmb_RelationRessourceEleve.h"
#include "services/structure/ImplServiceAmb_Service.h"

namespace vsm {

namespace {

template <class T>
void Creer(TListeProxiesServicesInvocables* AListe, TBaseXiAmb* ABase, TNetBase* ANetBase) {
    CreerService<T>(AListe, ABase, ANetBase);
}

#define VSM_SERVICE(T) TCreationServiceLocal{#T, &Creer<T>}

// The settings and record services that must exist before the others; their
// classes are added here, in this order, as they are written.
constexpr std::span<const TCreationServiceLocal> CServicesDeTete{};

const TCreationServiceLocal CAutresServices[] = {
    VSM_SERVICE(TServiceAuthentifiant),
    VSM_SERVICE(TServiceCivilite),
    VSM_SERVICE(TServiceClasse),
    VSM_SERVICE(TServiceCoordonnees),
    VSM_SERVICE(TServiceCoordonneesMemoire),
    VSM_SERVICE(TServiceDepartement),
    VSM_SERVICE(TServiceDevoir),
    VSM_SERVICE(TServiceEleve),
    VSM_SERVICE(TServiceEtablissement),
    VSM_SERVICE(TServiceEvaluation),
    VSM_SERVICE(TServiceEvaluationHistorique),
    VSM_SERVICE(TServiceGenreEtablissement),
    VSM_SERVICE(TServiceGroupe),
    VSM_SERVICE(TServiceNoteDEleve),
    VSM_SERVICE(TServicePartieDeClasse),
    VSM_SERVICE(TServicePartition),
    VSM_SERVICE(TServicePays),
    VSM_SERVICE(TServicePeriodeNotation),
    VSM_SERVICE(TServiceProfesseur),
    VSM_SERVICE(TServiceProfesseurGEP),
    VSM_SERVICE(TServiceProfesseurHistorique),
    VSM_SERVICE(TServiceRelationDevoirService),
    VSM_SERVICE(TServiceRelationEleveGEPResponsableGEP),
    VSM_SERVICE(TServiceRelationEleveResponsable),
    VSM_SERVICE(TServiceRelationEvaluationEleve),
    VSM_SERVICE(TServiceRelationEvaluationSousItem),
    VSM_SERVICE(TServiceRelationNiveauPeriodeNotation),
    VSM_SERVICE(TServiceRelationPartiesDeClasse),
    VSM_SERVICE(TServiceRelationPeriodeNotationClasse),
    VSM_SERVICE(TServiceRelationPeriodeNotationEleve),
    VSM_SERVICE(TServiceRelationPeriodeNotationService),
    VSM_SERVICE(TServiceRelationPersonnelRessource),
    VSM_SERVICE(TServiceRelationProfAHE),
    VSM_SERVICE(TServiceRelationProfesseurEtablissementVS),
    VSM_SERVICE(TServiceRelationProfesseurProfesseurGEP),
    VSM_SERVICE(TServiceRelationProfMatiere),
    VSM_SERVICE(TServiceRelationProfMetaMatiere),
    VSM_SERVICE(TServiceRelationProfNiveau),
    VSM_SERVICE(TServiceRelationProfsIncompatibles),
    VSM_SERVICE(TServiceRelationRemplacantMatiere),
    VSM_SERVICE(TServiceRelationRessourceEleveAmb),
    VSM_SERVICE(TServiceService),
    VSM_SERVICE(TServiceTypeDeStage),
    VSM_SERVICE(TServiceVille),
    VSM_SERVICE(TServiceViolation),
    VSM_SERVICE(TServiceVisaCahierDeTexte),
    VSM_SERVICE(TServiceZone),
};

// Courses, substitutes and the import of teachers' grade files, added as
// they are written.
constexpr std::span<const TCreationServiceLocal> CServicesDuProduit{};

#undef VSM_SERVICE

void CreerTous(std::span<const TCreationServiceLocal> AServices, TListeProxiesServicesInvocables* AListe,
               TBaseXiAmb* ABase, TNetBase* ANetBase) {
    for (const TCreationServiceLocal& s : AServices)
        s.Creer(AListe, ABase, ANetBase);
}

} // namespace

TProxiesServicesLocauxAmb::TProxiesServicesLocauxAmb(TBaseXiAmb* ABaseXiAmb, TNetBase* ANetBase) {
    CreerTous(ServicesDeTete(), this, ABaseXiAmb, ANetBase);
    CreerTous(AutresServices(), this, ABaseXiAmb, ANetBase);
}

std::span<const TCreationServiceLocal> TProxiesServicesLocauxAmb::ServicesDeTete() { return CServicesDeTete; }

std::span<const TCreationServiceLocal> TProxiesServicesLocauxAmb::AutresServices() { return CAutresServices; }

TProxiesServicesLocauxKor::TProxiesServicesLocauxKor(TBaseXiAmb* ABaseXiAmb, TNetBase* ANetBase)
    : TProxiesServicesLocauxAmb(ABaseXiAmb, ANetBase) {
    CreerTous(ServicesDuProduit(), this, ABaseXiAmb, ANetBase);
}

std::span<const TCreationServiceLocal> TProxiesServicesLocauxKor::ServicesDuProduit() { return CServicesDuProduit; }

} // namespace vsm
