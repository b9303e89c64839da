#include "model/stored/NetTableAmb_PublicationSurInternet.h"

#include "model/tables/TableAmb_PublicationSurInternet.h"

namespace vsm {

void TNetPublicationSurInternet::CompleterLecture(const TypeNetPublicationSurInternet& ASource,
                                                  TypePublicationSurInternet& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.TypeVariable = TypeHttpVariable(uint8_t(ASource.TypeVariable & 0xFF));
}

void TNetPublicationSurInternet::CompleterEcriture(const TypePublicationSurInternet& ASource,
                                                   TypeNetPublicationSurInternet& ADestination, IPtr<IErreur>&,
                                                   uint8_t) {
    ADestination.TypeVariable = uint32_t(ASource.TypeVariable);
}

} // namespace vsm
