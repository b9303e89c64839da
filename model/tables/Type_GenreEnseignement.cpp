#include "model/tables/Type_GenreEnseignement.h"

namespace vsm {

namespace {

constexpr const char* LibellesGenreEnseignement[cNbGenresEnseignement] = {
    "Commun", "Spécifique commun", "Spécifique optionnel", "Spécialité", "Facultatif",
    "LV",     "LV spécifique",     "LV facultative"};

} // namespace

QString LibelleGenreEnseignement(TypeGenreEnseignement AGenre) {
    const uint32_t i = uint32_t(AGenre);
    return i < uint32_t(cNbGenresEnseignement) ? QString::fromUtf8(LibellesGenreEnseignement[i]) : QString();
}

bool GenreEnseignementDeLibelle(const QString& ALibelle, TypeGenreEnseignement& AGenre) {
    for (int32_t i = 0; i < cNbGenresEnseignement; ++i) {
        if (ALibelle == QString::fromUtf8(LibellesGenreEnseignement[i])) {
            AGenre = TypeGenreEnseignement(i);
            return true;
        }
    }
    return false;
}

} // namespace vsm
