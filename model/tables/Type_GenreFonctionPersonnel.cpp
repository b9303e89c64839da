#include "model/tables/Type_GenreFonctionPersonnel.h"

#include "core/journal/ChainesRessources.h"

#include <iterator>

namespace vsm {

namespace {

constexpr TChaineRessource RS_GenreFonction[] = {
    {"Type_GenreFonctionPersonnel_RS_FP_Aucune", u"Aucun"},
    {"Type_GenreFonctionPersonnel_RS_FP_Direction", u"Cadre de Direction"},
    {"Type_GenreFonctionPersonnel_RS_FP_VieScolaire", u"Cadre de Vie scolaire"},
    {"Type_GenreFonctionPersonnel_RS_FP_Administratif", u"Administratif"},
    {"Type_GenreFonctionPersonnel_RS_FP_Encadrement", u"Surveillance"},
    {"Type_GenreFonctionPersonnel_RS_FP_Autre", u"Autre fonction"},
};
static_assert(std::size(RS_GenreFonction) == TypeInfoTypeGenreFonctionPersonnel.MaxValue + 1);

// Indexed by the older value.
constexpr TypeGenreFonctionPersonnel GenresDeAvant21[] = {FP_Aucune,      FP_Direction, FP_VieScolaire,
                                                          FP_Encadrement, FP_Autre,     FP_Administratif};
static_assert(std::size(GenresDeAvant21) == TypeInfoTypeGenreFonctionPersonnelAvant21.MaxValue + 1);

} // namespace

QString LibellesGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre) {
    return size_t(AGenre) < std::size(RS_GenreFonction) ? ChargerChaineRessource(RS_GenreFonction[AGenre]) : QString();
}

TypeGenreFonctionPersonnel GenreFonctionDeAvant21(TypeGenreFonctionPersonnelAvant21 AGenre) {
    return size_t(AGenre) < std::size(GenresDeAvant21) ? GenresDeAvant21[AGenre] : FP_Aucune;
}

} // namespace vsm
