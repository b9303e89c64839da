#include "model/tables/Type_PilierDeCompetence.h"

namespace vsm {

QString TPilierDeCompetenceTypeEnGenre::StrPilierDeCompetenceSelonTypeCompetence(
    TypePilierDeCompetenceEnGenre ATypePilierDeCompetence) {
    static constexpr const TChaineRessource* Libelles[] = {
        &TableAmb_PilierDeCompetence_RS_Languefrancaise,
        &TableAmb_PilierDeCompetence_RS_Languevivanteetrangere,
        &TableAmb_PilierDeCompetence_RS_Mathematiqueetculturescientique,
        &TableAmb_PilierDeCompetence_RS_Informationetcommunication,
        &TableAmb_PilierDeCompetence_RS_Culturehumaniste,
        &TableAmb_PilierDeCompetence_RS_Socialeetcivique,
        &TableAmb_PilierDeCompetence_RS_Autonomieetinitiative,
        &TableAmb_PilierDeCompetence_RS_CompetencesPersonnalisees,
    };
    const auto i = std::size_t(ATypePilierDeCompetence);
    return i < std::size(Libelles) ? ChargerChaineRessource(*Libelles[i]) : QString();
}

} // namespace vsm
