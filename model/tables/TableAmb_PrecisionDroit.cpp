#include "model/tables/TableAmb_PrecisionDroit.h"

namespace vsm {

TCardinalDynArray TXiPrecisionDroit::GetNumerosPour(uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenrePour) {
    TypePrecisionDroit cle;
    cle.Pour.Genre = AGenrePour;
    cle.Pour.NumeroPour = ANumeroPour;
    return FIndexPourGenreSur->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiPrecisionDroit::GetNumerosSur(uint32_t ANumeroSur, TypeGenrePrecisionDroitSur AGenreSur) {
    TypePrecisionDroit cle;
    cle.Sur.Genre = AGenreSur;
    cle.Sur.NumeroSur = ANumeroSur;
    return FIndexSurPourGenre->ChercherNumeros(cle, 2);
}

} // namespace vsm
