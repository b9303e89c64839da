#include "model/tables/TableAmb_MEFGEP.h"

namespace vsm {

TCardinalDynArray TXiMEFGEP::GetNumerosParMEFStat4(uint32_t ANumeroMEFStat4) {
    TypeMEFGEP cle;
    cle.NumeroMEFStat4 = ANumeroMEFStat4;
    return IndexNumeroMEFStat4()->ChercherNumeros(cle);
}

} // namespace vsm
