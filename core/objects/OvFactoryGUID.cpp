#include "core/objects/OvFactoryGUID.h"

#include "platform/rtl/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace vsm {

TGUID TOvFactoryGUID::CreateTGUID() {
    uint8_t octets[16];
    std::size_t lus = 0;
    while (lus < sizeof(octets)) {
        const ssize_t n = ::getrandom(octets + lus, sizeof(octets) - lus, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            RaiseLastOSError(errno, QStringLiteral("getrandom"));
        }
        lus += std::size_t(n);
    }
    octets[6] = uint8_t((octets[6] & 0x0F) | 0x40); // version 4
    octets[8] = uint8_t((octets[8] & 0x3F) | 0x80); // variant 1
    TGUID g;
    g.D1 = (uint32_t(octets[0]) << 24) | (uint32_t(octets[1]) << 16) | (uint32_t(octets[2]) << 8) | octets[3];
    g.D2 = uint16_t((octets[4] << 8) | octets[5]);
    g.D3 = uint16_t((octets[6] << 8) | octets[7]);
    std::memcpy(g.D4, octets + 8, 8);
    return g;
}

QString TOvFactoryGUID::CreateGUID() { return CreateTGUID().ToString(); }

QString TOvFactoryGUID::CreateGUIDHexa() { return CreateTGUID().ToHexa(); }

} // namespace vsm
