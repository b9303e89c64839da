#include "model/tables/TableAmb_TravailAFaire.h"

namespace vsm {

bool TXiTravailAFaire_Base::EstAApprendre(uint32_t ANumero) const { return GetGenreTAF(ANumero) == G1_AApprendre; }

} // namespace vsm
