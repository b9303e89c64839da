#pragma once
// Emptying a popup menu, and notify events that forward to a closure.
//
// CreerForwardNotifyEvent turns a closure taking a sender into an ordinary
// notify event. The closure is kept by a TForwardNotifyEvent that the owner
// keeps (TPossesseurForwards, a member of the component whose life the
// closure follows); once the owner is gone the event does nothing, rather
// than calling into a freed closure.

#include "platform/vcl/Controles.h"

#include <functional>
#include <memory>
#include <vector>

namespace vsm {

namespace vcl {
class TMenuPopup;
}

// Removes every item of the menu, the first one each time, until none is left.
void ViderMenu(vcl::TMenuPopup& AMenu);

class TForwardNotifyEvent {
public:
    using TProc = std::function<void(vcl::TCustomControl* ASender)>;
    explicit TForwardNotifyEvent(TProc AProc) : FProc(std::move(AProc)) {}
    // Calls the closure with ASender unchanged.
    void Declencher(vcl::TCustomControl* ASender) const {
        if (FProc)
            FProc(ASender);
    }

private:
    TProc FProc;
};

// The forwarding objects a component owns; they are freed with it.
class TPossesseurForwards {
public:
    TForwardNotifyEvent* Ajouter(TForwardNotifyEvent::TProc AProc);
    std::weak_ptr<TForwardNotifyEvent> Lien(const TForwardNotifyEvent* AObjet) const;
    int Count() const { return int(FObjets.size()); }

private:
    std::vector<std::shared_ptr<TForwardNotifyEvent>> FObjets;
};

// Makes a TForwardNotifyEvent owned by AOwner holding AProc, and gives in
// AEvent a notify event that calls AProc with its sender.
void CreerForwardNotifyEvent(TPossesseurForwards& AOwner, TForwardNotifyEvent::TProc AProc,
                             vcl::TCustomControl::TNotifyEvent& AEvent);

} // namespace vsm
