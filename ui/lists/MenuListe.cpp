#include "ui/lists/MenuListe.h"

namespace vsm {

TElementMenu::~TElementMenu() = default;

TElementMenu* TElementMenu::Add(std::unique_ptr<TElementMenu> AItem) {
    AItem->FParent = this;
    FEnfants.push_back(std::move(AItem));
    return FEnfants.back().get();
}

void TElementMenu::Clear() { FEnfants.clear(); }

void TMenuSurgissantListe::Popup(int AX, int AY) {
    DernierPointOuverture = {AX, AY};
    ++NombreOuvertures;
    if (OnInitBeforePopup)
        OnInitBeforePopup(this);
    vcl::TPopupMenu::Popup(AX, AY);
}

} // namespace vsm
