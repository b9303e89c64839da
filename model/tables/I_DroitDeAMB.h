#pragma once
// The rights of the connected user, registered by the application; its
// operations belong to the rights services.

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

struct IDroitDeAMB : IInterface {
    static constexpr TGUID IID = "{15FAB81D-2093-48B3-AB5A-7FEC8968431E}"_guid;
};

namespace I_DroitDeAMB {
// The registered rights; null when none (and off the main thread).
IPtr<IDroitDeAMB> GetDroitDeAMB();
} // namespace I_DroitDeAMB

} // namespace vsm
