#include "model/tables/Type_IssueInterventionInfirmerie.h"

namespace vsm {

QString LibelleIssueIntervention(TypeIssueInterventionInfirmerie AIssue) {
    switch (AIssue) {
    case III_Hospitalisation:
        return ChargerChaineRessource(Type_IssueInterventionInfirmerie_RS_Hospitalisation);
    case III_RetourClasse:
        return ChargerChaineRessource(Type_IssueInterventionInfirmerie_RS_RetourClasse);
    case III_RetourDomicile:
        return ChargerChaineRessource(Type_IssueInterventionInfirmerie_RS_RetourDomicile);
    default:
        return QString();
    }
}

} // namespace vsm
