#include "model/stored/NetTableAmb_PublicationSurInternet.h"

#include "model/tables/TableAmb_PublicationSurInternet.h"

namespace vsm {

void TNetPublicationSurInternet::CompleterLecture(const TypeNetPublicationSurInternet& ASource,
                                                  TypePublicationSurInternet& ADestination, IPtr<IErreur>& AErreur,
                                                  uint8_t) {
    const uint8_t octet = uint8_t(ASource.TypeVariable & 0xFF);
    if (octet <= uint8_t(TypeHttpJSON))
        ADestination.TypeVariable = TypeHttpVariable(octet);
    else
        AjouterErreurLecture(*this, u"TNetPublicationSurInternet", QStringLiteral("Valeur hors limites"), AErreur);
}

void TNetPublicationSurInternet::CompleterEcriture(const TypePublicationSurInternet& ASource,
                                                   TypeNetPublicationSurInternet& ADestination, IPtr<IErreur>&,
                                                   uint8_t) {
    ADestination.TypeVariable = uint32_t(ASource.TypeVariable);
}

} // namespace vsm
