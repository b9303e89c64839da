#pragma once
// The caption of each kind of infirmary intervention.

#include "core/journal/ChainesRessources.h"
#include "model/tables/decl/Infirmerie.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr TChaineRessource Type_TypeInterventionInfirmerie_RS_Breve{"Type_TypeInterventionInfirmerie_RS_Breve",
                                                                           u"Brève"};
inline constexpr TChaineRessource Type_TypeInterventionInfirmerie_RS_Prolongee{
    "Type_TypeInterventionInfirmerie_RS_Prolongee", u"Prolongée"};
inline constexpr TChaineRessource Type_TypeInterventionInfirmerie_RS_Temporaire{
    "Type_TypeInterventionInfirmerie_RS_Temporaire", u"Temporaire"};

// Empty for TII_Aucun and for any value outside the enumeration.
QString LibelleTypeIntervention(TypeTypeInterventionInfirmerie AType);

} // namespace vsm
