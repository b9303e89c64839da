#include "model/tables/TableAmb_DatesSession.h"

#include <algorithm>

namespace vsm {

TCardinalDynArray TXiDatesSession::GetNumerosDatesDeSession(uint32_t ANumeroSession) {
    TypeDatesSession cle;
    cle.NumeroSession = ANumeroSession;
    return FIndexNumeroSessionDateDebut->ChercherNumeros(cle, 1);
}

void TXiDatesSession::GetIntervalleSession(uint32_t ANumeroSession, TypeIntervalDateTime& AIntervalle) {
    AIntervalle.Vider();
    for (uint32_t n : GetNumerosDatesDeSession(ANumeroSession)) {
        TypeDatesSession dates;
        if (!LireArticleSiExiste(n, dates))
            continue;
        AIntervalle.DateDebut =
            AIntervalle.DateDebut == 0 ? dates.DateDebut : std::min(AIntervalle.DateDebut, dates.DateDebut);
        AIntervalle.DateFin = AIntervalle.DateFin == 0 ? dates.DateFin : std::max(AIntervalle.DateFin, dates.DateFin);
    }
}

} // namespace vsm
