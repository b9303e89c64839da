#include "model/settings/Type_GenreNotation.h"

#include "core/journal/ChainesRessources.h"

namespace vsm {

namespace {
constexpr TChaineRessource RS_GenreNotation[cNbGenresNotation] = {
    {"RS_GenreNotation_Aucun", u"Indéterminée"},        {"RS_GenreNotation_Trimestrielle", u"Trimestrielle"},
    {"RS_GenreNotation_Semestrielle", u"Semestrielle"}, {"RS_GenreNotation_Annuelle", u"Continue"},
    {"RS_GenreNotation_Multiple", u"Multiple"},
};
constexpr TChaineRessource RS_PeriodesTrimestres{"RS_PeriodesTrimestres", u"Trimestres"};
constexpr TChaineRessource RS_PeriodesSemestres{"RS_PeriodesSemestres", u"Semestres"};
constexpr TChaineRessource RS_PeriodesContinue{"RS_PeriodesContinue", u"Continue"};
} // namespace

QString GenreNotationToStr(TypeGenreNotation AGenre) {
    const auto i = std::size_t(AGenre);
    return i < std::size(RS_GenreNotation) ? ChargerChaineRessource(RS_GenreNotation[i]) : QString();
}

QString GenreNotationToStrPeriodes(TypeGenreNotation AGenre) {
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        return ChargerChaineRessource(RS_PeriodesTrimestres);
    case TypeGenreNotation::Semestrielle:
        return ChargerChaineRessource(RS_PeriodesSemestres);
    default:
        return ChargerChaineRessource(RS_PeriodesContinue);
    }
}

} // namespace vsm
