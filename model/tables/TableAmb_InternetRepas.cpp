#include "model/tables/TableAmb_InternetRepas.h"

namespace vsm {

uint32_t TXiInternetRepas_Base::GetNumeroParDate(TDateTime ADate) const {
    TypeInternetRepas cle;
    cle.Date = ADate;
    return FIndexDate->ChercherPremier(cle);
}

} // namespace vsm
