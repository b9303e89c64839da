#include "ui/controls/OvMenusEvenements.h"

#include "platform/vcl/Menus.h"

namespace vsm {

void ViderMenu(vcl::TMenuPopup& AMenu) {
    while (AMenu.Items().Count() > 0)
        AMenu.Items().Delete(0);
}

TForwardNotifyEvent* TPossesseurForwards::Ajouter(TForwardNotifyEvent::TProc AProc) {
    FObjets.push_back(std::make_shared<TForwardNotifyEvent>(std::move(AProc)));
    return FObjets.back().get();
}

std::weak_ptr<TForwardNotifyEvent> TPossesseurForwards::Lien(const TForwardNotifyEvent* AObjet) const {
    for (const auto& o : FObjets)
        if (o.get() == AObjet)
            return o;
    return {};
}

void CreerForwardNotifyEvent(TPossesseurForwards& AOwner, TForwardNotifyEvent::TProc AProc,
                             vcl::TCustomControl::TNotifyEvent& AEvent) {
    std::weak_ptr<TForwardNotifyEvent> lien = AOwner.Lien(AOwner.Ajouter(std::move(AProc)));
    AEvent = [lien](vcl::TCustomControl* ASender) {
        if (auto objet = lien.lock())
            objet->Declencher(ASender);
    };
}

} // namespace vsm
