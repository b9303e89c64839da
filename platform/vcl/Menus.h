#pragma once
// Menus of the UI layer, shaped like the component library's: menu items in
// a tree (caption, enabled, visible, checked, default, break, shortcut text,
// image, click, owner-draw and measure events), an image list, and the popup
// menu that holds a tree of items and shows it.
//
// A popup menu is shown by the menu displayer: the default one opens a
// window of the layer that measures and draws the items through their events
// (or plainly when they have none) and runs until an item is chosen or the
// menu is dismissed; tests install their own displayer and choose an item.
// Main thread only.

#include "platform/vcl/Controles.h"
#include "platform/vcl/Graphiques.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace vsm::vcl {

class TBitmap;
class TMenuItem;
class TMenuPopup;

// Pictures of one size, drawn by number.
class TImageList {
public:
    TImageList(int AWidth = 16, int AHeight = 16);
    ~TImageList();
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }
    // Adds a copy of the picture; gives its number.
    int Add(const TBitmap& AImage);
    // Draws picture AIndex at (AX, AY), transparently, greyed when disabled.
    // Nothing for a number out of range or on a canvas without painter.
    void Draw(TCanvas& ACanvas, int AX, int AY, int AIndex, bool AEnabled = true) const;

private:
    int FWidth;
    int FHeight;
    std::vector<std::unique_ptr<TBitmap>> FImages;
};

using TMenuNotifyEvent = std::function<void(TMenuItem* ASender)>;
using TMenuDrawItemEvent = std::function<void(TMenuItem* ASender, TCanvas& ACanvas, TRect ARect, bool ASelected)>;
using TMenuMeasureItemEvent = std::function<void(TMenuItem* ASender, TCanvas& ACanvas, int& AWidth, int& AHeight)>;

enum class TMenuBreak : uint8_t { mbNone, mbBreak, mbBarBreak };

class TMenuItem {
public:
    TMenuItem();
    ~TMenuItem();
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    QString Caption;
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    bool Default = false;
    TMenuBreak Break = TMenuBreak::mbNone;
    // The shortcut as shown at the right of the caption.
    QString ShortCutText;
    // Number of the picture in the menu's image list, -1 for none.
    int ImageIndex = -1;
    // The pictures of the item's children (not owned; none: the menu's).
    TImageList* SubMenuImages = nullptr;
    int Tag = 0;
    // The item's own picture (used when the menu has no image list or the
    // item no picture number); may be empty.
    TBitmap& Bitmap();
    bool HasBitmap() const;

    TMenuNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;
    TMenuMeasureItemEvent OnMeasureItem;

    // Children, owned.
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int AIndex) const { return FItems.at(size_t(AIndex)).get(); }
    TMenuItem* Parent() const { return FParent; }
    // The position among the parent's children (-1 for a root).
    int MenuIndex() const;
    // The menu the item belongs to, or none.
    TMenuPopup* Menu() const;
    void Add(std::unique_ptr<TMenuItem> AItem);
    // A new child with that caption.
    TMenuItem* Add(const QString& ACaption);
    void Insert(int AIndex, std::unique_ptr<TMenuItem> AItem);
    void Delete(int AIndex);
    void Clear();
    // Fires OnClick when enabled.
    void Click();

private:
    friend class TMenuPopup;
    std::vector<std::unique_ptr<TMenuItem>> FItems;
    TMenuItem* FParent = nullptr;
    TMenuPopup* FMenu = nullptr; // roots only
    std::unique_ptr<TBitmap> FBitmap;
};

enum class TPopupAlignment : uint8_t { paLeft, paRight, paCenter };

// The window a popup menu is shown in, as the menu may adjust it before it
// is shown: its bounds in screen coordinates and its region (empty: all).
struct TFenetreMenu {
    TRect Limites;
    TRegion Region;
    bool Bordure = true;
};

class TMenuPopup : public TPopupMenu {
public:
    // AOwner: the control the menu belongs to, or none.
    explicit TMenuPopup(TCustomControl* AOwner = nullptr);
    ~TMenuPopup() override;

    TCustomControl* Owner() const { return FOwner; }
    TMenuItem& Items() { return FItems; }
    TImageList* Images = nullptr;
    TPopupAlignment Alignment = TPopupAlignment::paLeft;
    // The menu reads right to left.
    bool BiDiModeDroiteAGauche = false;
    // Whether the items are drawn by their events.
    virtual bool OwnerDraw() const { return FOwnerDraw; }
    virtual void SetOwnerDraw(bool AValeur) { FOwnerDraw = AValeur; }
    // The background of the menu's window.
    TColor CouleurFond = clBtnFace;
    // The screen point of the popup in progress.
    TPoint PointPopup() const { return FPointPopup; }

    // Fires OnPopup, shows the items and clicks the chosen one.
    void Popup(int AX, int AY) override;

    // An item was added to the tree (anywhere under Items).
    virtual void ItemInsere(TMenuItem*) {}
    // The tree or an item changed.
    virtual void MenuChanged() {}
    // Called once the menu's window is measured, before it shows.
    virtual void AjusterFenetre(TFenetreMenu&) {}

    // The displayer: shows the menu at the screen point and gives the chosen
    // item, or none.
    using TAfficheurMenu = std::function<TMenuItem*(TMenuPopup& AMenu, TPoint APoint)>;
    // Installs a displayer (empty: the default one); gives the former.
    static TAfficheurMenu PoserAfficheur(TAfficheurMenu AAfficheur);

    // For the displayer: the item's height and width as its events measure
    // them (the plain ones without events), and its drawing.
    void Mesurer(TMenuItem* AItem, TCanvas& ACanvas, int& AWidth, int& AHeight);
    void Dessiner(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected);

private:
    TCustomControl* FOwner;
    TMenuItem FItems;
    bool FOwnerDraw = false;
    TPoint FPointPopup;
};

} // namespace vsm::vcl
