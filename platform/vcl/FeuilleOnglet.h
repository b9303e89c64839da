#pragma once
// The mark of a tab sheet: a control that stands for the platform's tab sheet
// (or a descendant of it) derives from this class too, so that controls that
// paint their parent's background behind them can tell a sheet apart (a sheet
// has no look of its own: what shows through is the sheet's own parent).

#include "platform/vcl/Controles.h"

namespace vsm::vcl {

class IFeuilleOnglet {
public:
    virtual ~IFeuilleOnglet() = default;
};

inline bool EstFeuilleOnglet(const TCustomControl* AControle) {
    return dynamic_cast<const IFeuilleOnglet*>(AControle) != nullptr;
}

} // namespace vsm::vcl
