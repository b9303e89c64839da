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
#include <memory>

namespace vsm {

class TOvbsSkinScrollBar : public skin::TbsSkinScrollBar {
public:
    explicit TOvbsSkinScrollBar(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinScrollBar() override;
    TOvBSCustomSkinnable& Skinnable() { return FSkin; }
    // The part of the skin picture drawn when disabled ("DisabledRect"; the
    // normal part when the skin has none), and its eight stretch parameters
    // ("DisabledStretch": left, top, right, bottom ends of a horizontal bar,
    // then of a vertical one).
    const vcl::TRect& RectImageInactive() const { return FRectImageInactive; }
    const std::array<int, 8>& EtirementsInactifs() const { return FEtirements; }

protected:
    void GetSkinData() override;
    void DrawSkin(vcl::TCanvas& ACanvas) override;
    void CreateControlRegion() override;
    void EraseBackground() override;

private:
    TOvBSCustomSkinnable FSkin;
    vcl::TRect FRectImageInactive;
    std::array<int, 8> FEtirements{};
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
