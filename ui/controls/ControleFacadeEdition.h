#pragma once
// The contract of a control that can host an in-place editor: it gives the
// rectangle, in its client coordinates, where the editor is placed for an
// edit kind (0 text, 2 hours and integers).

#include "core/objects/ObjetInterfacable.h"
#include "platform/vcl/Graphiques.h"

namespace vsm {

struct IControleFacadeEdition {
    virtual ~IControleFacadeEdition() = default;
    virtual vcl::TRect RectangleEdition(int AGenre) = 0;
};

} // namespace vsm
