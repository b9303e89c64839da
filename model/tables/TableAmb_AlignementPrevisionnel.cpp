#include "model/tables/TableAmb_AlignementPrevisionnel.h"

namespace vsm {

TCardinalDynArray TXiAlignementPrevisionnel::ListerParMatiere(uint32_t ANumeroMatiere) {
    TypeAlignementPrevisionnel cle{};
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiere->ChercherNumeros(cle);
}

} // namespace vsm
