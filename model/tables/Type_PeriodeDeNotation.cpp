#include "model/tables/Type_PeriodeDeNotation.h"

#include <iterator>

namespace vsm {

int32_t ComparerPeriodesDeNotation(const void* A, const void* B) {
    const auto* a = static_cast<const uint8_t*>(A);
    const auto* b = static_cast<const uint8_t*>(B);
    for (int i = 0; i < int(sizeof(TypePeriodeDeNotation)); ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

QString LibelleCourtGenrePeriodeNotation(TypeGenrePeriodeNotation AGenre) {
    static constexpr const char* Libelles[] = {"Trim1", "Trim2", "Trim3", "Sem1", "Sem2", "Ann", "Util"};
    static_assert(std::size(Libelles) == cNbGenresPeriodeNotation);
    return unsigned(AGenre) < std::size(Libelles) ? QString::fromLatin1(Libelles[AGenre]) : QString();
}

} // namespace vsm
