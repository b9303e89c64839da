#include "model/stored/NetTableAmb_ClasseHistorique.h"

#include "store/xi/ExceptionsNet.h"

namespace vsm {

void TNetClasseHistoriqueTEVAvant20_0_0::CompleterLecture(const TypeNetClasseHistoriqueTEVAvant20_0_0&,
                                                          TypeClasseHistorique&, IPtr<IErreur>&, uint8_t) {
    throw EExceptionLectureFichier();
}

} // namespace vsm
