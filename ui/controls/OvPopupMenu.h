#pragma once
// Popup menus drawn by the program: items of fixed height, a coloured bar on
// the reading side, an optional horizontal gradient, selected items filled
// and framed, a title style for inert items, custom text, colour and style
// per item through events, a flat menu window with a rounded region and a
// placement that keeps the menu on its monitor. TMenuUtilitaires holds the
// drawing primitives shared with the main menu; TOvSkinPopupMenu takes its
// colours from the skin of the control it pops up for.

#include "platform/vcl/Menus.h"

#include <QtCore/QString>

#include <functional>

namespace vsm {

class TMenuUtilitaires {
public:
    TMenuUtilitaires() = delete;
    // Sets both events on the item and on all its descendants.
    static void Menu_SetItemEvent(vcl::TMenuItem* AMenuItem, const vcl::TMenuDrawItemEvent& ADrawItemEvent,
                                  const vcl::TMenuMeasureItemEvent& AMeasureItemEvent);
    static void Menu_DrawBackGround(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, TColor AColor);
    static void Menu_DrawBorder(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, TColor AColor);
    // The separator line across the middle of the item, beside the bar.
    static void Menu_DrawLineItem(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, TColor ALineColor, int ABarWidth,
                                  bool AL2R);
    // The system's menu font, in the menu-text colour.
    static void Menu_GetSystemFont(vcl::TFont& AFont);
    // Menu positions of the last and first visible children; 0 when none.
    static int GetLastVisibleMenuIndex(const vcl::TMenuItem* AMenuItem);
    static int GetFirstVisibleMenuIndex(const vcl::TMenuItem* AMenuItem);
    // Whether the item is the last visible one of its column.
    static bool IsLastMenuVisible(const vcl::TMenuItem* AMenuItem);
};

// Menu animations of the platform; only the menu without animation is used.
enum class TMenuAnimations : uint8_t { maNone, maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop };

using TypeFunctionQueryText = std::function<QString(vcl::TMenuItem* ASender)>;
using TypeFunctionQueryColor = std::function<TColor(vcl::TMenuItem* ASender)>;
using TypeFunctionQueryFontStyle = std::function<vcl::TFontStyles(vcl::TMenuItem* ASender)>;

class TOvPopupMenu : public vcl::TMenuPopup {
public:
    explicit TOvPopupMenu(vcl::TCustomControl* AOwner = nullptr);
    ~TOvPopupMenu() override;

    // Always owner-drawn: writing is ignored.
    bool OwnerDraw() const override { return true; }
    void SetOwnerDraw(bool) override {}

    int MenuItemHeight = 21;
    int SeparatorHeight = 21;
    int BarWidth = 20;
    TColor BarColor = clBtnFace;
    TColor Color = 0x008000;
    TColor EndGradientColor = 0x000000;
    TColor SeparatorColor = 0x0000FF;
    TColor CheckedColor = 0x000000;
    TColor SelectedBorderColor = 0xFF00FF;
    TColor SelectedColor = 0xFF0000;
    TColor SelectedFontColor = 0xFFFFFF;
    TColor FontColor = 0x000000;
    TColor BorderColor = 0xFFFF00;
    bool FlatMenu = true;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 9;
    uint8_t FontCharset = vcl::DEFAULT_CHARSET;
    bool UseSystemFont = true;
    int RayonCourbure = 8;
    bool Degrade = true;
    bool PositionnementLikeBarMenu = false;
    TMenuAnimations MenuAnimation() const { return TMenuAnimations::maNone; }
    // Only maNone is accepted.
    void SetMenuAnimation(TMenuAnimations) {}
    vcl::TFont& FontMenuTitre() { return FFontMenuTitre; }

    std::function<void(TOvPopupMenu* ASender)> OnPopupClosed;
    std::function<void(TOvPopupMenu* ASender)> OnInitBeforePopup;
    TypeFunctionQueryText OnCustomText;
    TypeFunctionQueryColor OnCustomFontColorNonSelected;
    TypeFunctionQueryFontStyle OnCustomStyleColorNonSelected;

    void Popup(int AX, int AY) override;
    // After the menu was read: every item gets the drawing events.
    void Loaded() { AttacherEvenements(); }
    void AttacherEvenements();
    bool PopupEnCours() const { return FPopupEnCours; }

    // The item handlers.
    void DessinerElement(vcl::TMenuItem* AItem, vcl::TCanvas& ACanvas, vcl::TRect ARect, bool ASelected);
    void MesurerElement(vcl::TMenuItem* AItem, vcl::TCanvas& ACanvas, int& AWidth, int& AHeight);

    // A title item: no click handler, not a separator, no sub-item.
    static bool EstTitre(const vcl::TMenuItem* AItem);
    static bool EstSeparateur(const vcl::TMenuItem* AItem);

    // Where a menu AWidth wide opened at APoint on AMoniteur starts.
    static int AbscisseSurMoniteur(vcl::TPoint APoint, int AWidth, vcl::TPopupAlignment AAlignment,
                                   const vcl::TRect& AMoniteur);

protected:
    virtual void SignalerFermeture();
    void ItemInsere(vcl::TMenuItem* AItem) override;
    void MenuChanged() override;
    void AjusterFenetre(vcl::TFenetreMenu& AFenetre) override;

private:
    vcl::TMenuDrawItemEvent EvenementDessin();
    vcl::TMenuMeasureItemEvent EvenementMesure();
    bool LectureAGauche() const;
    void AppliquerFond();

    vcl::TFont FFontMenuTitre;
    bool FPopupEnCours = false;
    bool FPlacementEnAttente = false;
};

// A popup menu coloured from the skin of the control it pops up for.
class TOvSkinPopupMenu : public TOvPopupMenu {
public:
    using TOvPopupMenu::TOvPopupMenu;
    void Popup(int AX, int AY) override;
};

} // namespace vsm
