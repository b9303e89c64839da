#pragma once
// What a control asks of the form it lies in: the form's modal result and
// the notice that the focus moved (the form's default button is decided
// again). The form is the outermost parent of the control, when it offers
// this contract.

#include "platform/vcl/Controles.h"

namespace vsm::vcl {

// Modal results, as the platform numbers them.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

class IFormeParente {
public:
    virtual ~IFormeParente() = default;
    virtual TModalResult ModalResult() const = 0;
    virtual void SetModalResult(TModalResult AValeur) = 0;
    // The focus moved to AActif (CM_FOCUSCHANGED); the base tells every
    // control of the form.
    virtual void FocusChanged(TCustomControl* AActif) = 0;
};

// The outermost parent of AControle when it is a form, else null.
inline IFormeParente* GetParentForm(TCustomControl* AControle) {
    if (!AControle)
        return nullptr;
    TCustomControl* c = AControle;
    while (c->Parent())
        c = c->Parent();
    return dynamic_cast<IFormeParente*>(c);
}

} // namespace vsm::vcl
