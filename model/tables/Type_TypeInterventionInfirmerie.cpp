#include "model/tables/Type_TypeInterventionInfirmerie.h"

namespace vsm {

QString LibelleTypeIntervention(TypeTypeInterventionInfirmerie AType) {
    switch (AType) {
    case TII_Breve:
        return ChargerChaineRessource(Type_TypeInterventionInfirmerie_RS_Breve);
    case TII_Prolongee:
        return ChargerChaineRessource(Type_TypeInterventionInfirmerie_RS_Prolongee);
    case TII_Temporaire:
        return ChargerChaineRessource(Type_TypeInterventionInfirmerie_RS_Temporaire);
    default:
        return QString();
    }
}

} // namespace vsm
