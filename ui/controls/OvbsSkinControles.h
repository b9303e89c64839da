#pragma once
// Thin subclasses of the skin engine's controls that make them members of
// the skinnable contract and adjust their look: a scroll bar with a picture
// of its own when disabled, a progress gauge in a chosen colour, a panel, a
// panel offering an edit rectangle, a list view and a slider. Each takes its
// skin lazily (at the first background erase) through its companion.

#include "platform/skin/bsControlesSkin.h"
#include "ui/controls/ControleFacadeEdition.h"
#include "ui/controls/OvSkinnable.h"

#include <array>
#include <functional>
#include <memory>

namespace vsm {

class TOvbsSkinScrollBar : public skin::TbsSkinScrollBar {
public:
    explicit TOvbsSkinScrollBar(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinScrollBar() override;
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }
    // The rectangle of the skin picture drawn when disabled ("DisabledRect"; the
    // normal part when the skin has none), and its eight stretch parameters
    // ("DisabledStretch": left, top, right, bottom ends of a horizontal bar,
    // then of a vertical one).
    const vcl::TRect& RectImageInactive() const { return FRectImageInactive; }
    const std::array<int, 8>& EtirementsInactifs() const { return FEtirements; }

    // The range and the page: the position stays within Min .. Max -
    // PageSize + 1. Min, Max and Position are written through SetRange and
    // SetPosition; writing the fields directly skips the checks below.
    int PageSize = 0;
    bool Vertical() const { return Kind == skin::TScrollBarKind::sbVertical; }
    // Sets the kind and the matching skin element ("hscrollbar", "vscrollbar").
    void SetVertical(bool AValeur);
    // Takes a new range and page; the position is only clamped, without
    // asking and without OnChange.
    void SetRange(int AMin, int AMax, int APageSize);
    // Moves the thumb: asks SurRequeteChangementPosition first and stays put
    // when refused (false); OnChange follows a change.
    bool SetPosition(int AValeur);
    // The last position the thumb may take.
    int PositionMaximale() const;

    // Whether the position may change now; not assigned, it may.
    std::function<bool(TOvbsSkinScrollBar* ASender)> SurRequeteChangementPosition;
    // After the position changed (by the thumb or by SetPosition).
    TNotifyEvent OnChange;
    // An arrow or a page click: 0 up or left, 1 down or right, 2 page up or
    // left, 3 page down or right. The bar itself does not move: its owner
    // scrolls and sets the position.
    std::function<void(TOvbsSkinScrollBar* ASender, int ACode)> OnScroll;
    // The user's click on an arrow or the track, as the mouse gives it.
    void Defiler(int ACode);
    // The thumb and the arrows, in client coordinates along the bar.
    int LongueurFleche() const;
    vcl::TRect RectanglePouce() const;

protected:
    void GetSkinData() override;
    void DrawSkin(vcl::TCanvas& ACanvas) override;
    void CreateControlRegion() override;
    void EraseBackground() override;
    void MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void MouseMove(vcl::TShiftState AShift, int AX, int AY) override;
    void MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;

private:
    // The track between the arrows (start, length) along the bar.
    void Piste(int& ADebut, int& ALongueur) const;
    void DessinerSansSkin(vcl::TCanvas& ACanvas);

    TOvBSCustomSkinnable FSkin;
    vcl::TRect FRectImageInactive;
    std::array<int, 8> FEtirements{};
    bool FGlissePouce = false;
    int FPrisePouce = 0;
};

class TOvbsSkinGauge : public skin::TbsSkinGauge {
public:
    explicit TOvbsSkinGauge(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinGauge() override;
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }
    // The colour of the progress part.
    TColor OvCouleur() const { return FOvCouleur; }
    void SetOvCouleur(TColor AValeur);
    // The colour the skin's progress part is drawn in.
    TColor CouleurDominante() const { return FCouleurDominante; }

protected:
    void GetSkinData() override;
    void CreateControlRegion() override;
    void EraseBackground() override;

private:
    TOvBSCustomSkinnable FSkin;
    TColor FOvCouleur;
    TColor FCouleurDominante;
    // The gauge's own copy of the skin picture, and the picture it was made from.
    std::unique_ptr<vcl::TBitmap> FCopie;
    const vcl::TBitmap* FSourceCopie = nullptr;
};

class TOvbsSkinPanel : public skin::TbsSkinPanel {
public:
    explicit TOvbsSkinPanel(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinPanel() override;
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

protected:
    void CreateControlRegion() override;
    void EraseBackground() override;

private:
    TOvBSCustomSkinnable FSkin;
};

class TOvbsSkinPanelEdit : public TOvbsSkinPanel, public IControleFacadeEdition {
public:
    explicit TOvbsSkinPanelEdit(vcl::TCustomControl* AOwner = nullptr);
    // The client rectangle inset by 2 pixels left and right, 1 top and bottom.
    vcl::TRect RectangleEdition(int AGenre) override;
};

class TOvbsSkinListView : public skin::TbsSkinListView {
public:
    explicit TOvbsSkinListView(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinListView() override;
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

protected:
    void EraseBackground() override;

private:
    TOvBSCustomSkinnable FSkin;
};

class TOvbsSkinSlider : public skin::TbsSkinSlider {
public:
    explicit TOvbsSkinSlider(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinSlider() override;
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

protected:
    void EraseBackground() override;

private:
    // The skin step: the description read again, the background in the
    // skin's lightest colour.
    void EtapeSkin(TOvbsSkinData* ASkinData);
    TOvBSCustomSkinnable FSkin;
};

} // namespace vsm
