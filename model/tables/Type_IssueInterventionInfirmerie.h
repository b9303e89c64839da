#pragma once
// The caption of each outcome of an infirmary intervention.

#include "core/journal/ChainesRessources.h"
#include "model/tables/decl/Infirmerie.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr TChaineRessource Type_IssueInterventionInfirmerie_RS_Hospitalisation{
    "Type_IssueInterventionInfirmerie_RS_Hospitalisation", u"Hospitalisation"};
inline constexpr TChaineRessource Type_IssueInterventionInfirmerie_RS_RetourClasse{
    "Type_IssueInterventionInfirmerie_RS_RetourClasse", u"Retour en classe"};
inline constexpr TChaineRessource Type_IssueInterventionInfirmerie_RS_RetourDomicile{
    "Type_IssueInterventionInfirmerie_RS_RetourDomicile", u"Retour au domicile"};

// Empty for III_Aucun and for any value outside the enumeration.
QString LibelleIssueIntervention(TypeIssueInterventionInfirmerie AIssue);

} // namespace vsm
