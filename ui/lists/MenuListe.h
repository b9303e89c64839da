#pragma once
// The smallest popup menu the lists need: menu items with their children and
// the look the list gives its skinned popup menus. The skinned popup menu of
// the controls draws these; until it sits under the lists, this class only
// keeps the items and the colours and fires its events when it pops up.

#include "platform/rtl/Couleurs.h"
#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vsm {

// The pictures of a menu's items, by number.
struct TListeImagesMenu {
    int32_t Largeur = 16;
    int32_t Hauteur = 16;
    // Only the number of pictures matters to the lists.
    int32_t Nombre = 0;
};

class TElementMenu {
public:
    TElementMenu() = default;
    ~TElementMenu();
    TElementMenu(const TElementMenu&) = delete;
    TElementMenu& operator=(const TElementMenu&) = delete;

    QString Caption;
    std::function<void(TElementMenu* ASender)> OnClick;
    int32_t ImageIndex = -1;
    bool Visible = true;
    bool Enabled = true;
    int32_t Tag = 0;
    // The pictures of the item's children, owned (none when absent).
    std::unique_ptr<TListeImagesMenu> SubMenuImages;

    TElementMenu* Parent() const { return FParent; }
    int32_t Count() const { return int32_t(FEnfants.size()); }
    TElementMenu* Items(int32_t AIndex) const { return FEnfants[size_t(AIndex)].get(); }
    // Takes ownership; the item is appended.
    TElementMenu* Add(std::unique_ptr<TElementMenu> AItem);
    // Frees every child.
    void Clear();
    bool EstSeparateur() const { return Caption == QStringLiteral("-"); }
    // What a choice of the item does.
    void Click() {
        if (OnClick)
            OnClick(this);
    }

private:
    TElementMenu* FParent = nullptr;
    std::vector<std::unique_ptr<TElementMenu>> FEnfants;
};

class TMenuSurgissantListe : public vcl::TPopupMenu {
public:
    TMenuSurgissantListe() { FItems = std::make_unique<TElementMenu>(); }
    // The root item, whose children are the menu.
    TElementMenu& Items() { return *FItems; }
    // Items the menu creates and owns for its users until they are added.
    std::unique_ptr<TElementMenu> CreerElement() { return std::make_unique<TElementMenu>(); }

    TListeImagesMenu* Images = nullptr; // not owned
    int32_t MenuItemHeight = 0;
    int32_t SeparatorHeight = 0;
    bool Degrade = false;
    TColor Color = clBtnFace;
    TColor EndGradientColor = clBtnFace;
    int32_t BarWidth = 0;
    TColor BarColor = clBtnFace;
    TColor SelectedColor = clHighlight;
    TColor SeparatorColor = clBtnShadow;
    TColor SelectedBorderColor = clHighlight;

    // Before the menu opens, before OnPopup.
    std::function<void(TMenuSurgissantListe* ASender)> OnInitBeforePopup;
    // The point where the menu last opened (screen coordinates).
    vcl::TPoint DernierPointOuverture{-1, -1};
    int32_t NombreOuvertures = 0;

    void Popup(int AX, int AY) override;

private:
    std::unique_ptr<TElementMenu> FItems;
};

} // namespace vsm
