#pragma once

#include "core/objects/ClasseFinalisable.h"
#include "platform/rtl/Guid.h"

namespace vsm {

// New GUIDs (random, version 4) and their text forms.
class TOvFactoryGUID : public TClasseNonInstanciable {
public:
    // Raises EOSError when the system's random source fails.
    static TGUID CreateTGUID();
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    static QString CreateGUID();
    // 32 upper-case hexadecimal digits of the 16 bytes in memory order.
    static QString CreateGUIDHexa();
};

} // namespace vsm
