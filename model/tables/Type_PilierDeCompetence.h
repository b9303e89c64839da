#pragma once
// The kind of a competence pillar and its long national label.

#include "core/journal/ChainesRessources.h"
#include "core/objects/ClasseFinalisable.h"
#include "model/tables/decl/PiliersDeCompetence.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_Languefrancaise{
    "TableAmb_PilierDeCompetence_RS_Languefrancaise", u"La maîtrise de la langue française"};
inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_Languevivanteetrangere{
    "TableAmb_PilierDeCompetence_RS_Languevivanteetrangere", u"La pratique d'une langue vivante étrangère"};
inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_Mathematiqueetculturescientique{
    "TableAmb_PilierDeCompetence_RS_Mathematiqueetculturescientique",
    u"Les principaux éléments de mathématiques et la culture scientifique et technologique"};
inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_Informationetcommunication{
    "TableAmb_PilierDeCompetence_RS_Informationetcommunication",
    u"La maîtrise des techniques usuelles de l'information et de la communication"};
inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_Culturehumaniste{
    "TableAmb_PilierDeCompetence_RS_Culturehumaniste", u"La culture humaniste"};
inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_Socialeetcivique{
    "TableAmb_PilierDeCompetence_RS_Socialeetcivique", u"Les compétences sociales et civiques"};
inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_Autonomieetinitiative{
    "TableAmb_PilierDeCompetence_RS_Autonomieetinitiative", u"L'autonomie et l'initiative"};
inline constexpr TChaineRessource TableAmb_PilierDeCompetence_RS_CompetencesPersonnalisees{
    "TableAmb_PilierDeCompetence_RS_CompetencesPersonnalisees", u"Compétences personnalisées"};

class TPilierDeCompetenceTypeEnGenre : public TClasseNonInstanciable {
public:
    // The long label of a kind, in the language in use; empty outside the enumeration.
    static QString StrPilierDeCompetenceSelonTypeCompetence(TypePilierDeCompetenceEnGenre ATypePilierDeCompetence);
};

} // namespace vsm
