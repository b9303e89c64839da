#include "model/tables/Type_GenreIndividuMessage.h"

#include "core/journal/ChainesRessources.h"

#include <iterator>

namespace vsm {

namespace {

constexpr TChaineRessource RS_GIM[] = {
    {"RS_GIM_Professeur", u"Professeur"},
    {"RS_GIM_Responsable", u"Responsable"},
    {"RS_GIM_Eleve", u"Elève"},
    {"RS_GIM_Personnel", u"Personnel"},
    {"RS_GIM_MaitreDeStage", u"Maître de stage"},
    {"RS_GIM_IPR", u"Inspecteur"},
    {"RS_GIM_RespEntreprise", u"Responsable d'entreprise"},
    {"RS_GIM_PersonnelEntreprise", u"Contact d'entreprise"},
    {"RS_GIM_Academie", u"Académie"},
};
static_assert(std::size(RS_GIM) == TypeInfoTypeGenreIndividuMessage.MaxValue + 1);

bool EstGenreConnu(TypeGenreIndividuMessage AGenre) { return size_t(AGenre) < std::size(RS_GIM); }

} // namespace

QString LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre) {
    return EstGenreConnu(AGenre) ? ChargerChaineRessource(RS_GIM[AGenre]) : QString();
}

uint32_t CodeAffichageGenreIndividuMessage(TypeGenreIndividuMessage AGenre) {
    return EstGenreConnu(AGenre) ? 100u + AGenre : 0u;
}

} // namespace vsm
