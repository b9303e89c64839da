#pragma once
// The server's extension. This single-station program registers none: callers
// of GetServeur test the answer.

#include "platform/rtl/Interface.h"

namespace vsm {

struct IServeur : IInterface {
    static constexpr TGUID IID = "{4BB83311-72B8-4400-A065-56720087C40D}"_guid;
    // The server's operations belong to the server program, not to this one.
};

// The registered server, or none.
void GetServeur(IPtr<IServeur>& AServeur);

} // namespace vsm
