#include "model/stored/NetTableAmb_Departement.h"

#include "model/tables/TableAmb_Departement.h"

namespace vsm {

void TNetDepartementKORAvantAmberon::CompleterLecture(const TypeNetDepartementKORAvantAmberon& ASource,
                                                      TypeDepartement& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Code = TXiDepartement::NormaliserCode(QString(ASource.Numero));
}

} // namespace vsm
