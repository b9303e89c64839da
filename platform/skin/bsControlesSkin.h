#pragma once
// The skin engine's control classes the program derives from: a custom skin
// control (a windowed control with skin data and the description of its kind
// of control), and the scroll bar, gauge, panel, list view and slider built
// on it. Each reads its description when it gets skin data: the picture it
// draws from ("Picture", the name of one of the skin's pictures), the rectangle of
// that picture it uses ("SkinRect", "l,t,r,b") and its own entries. Without
// a skin or a description a control draws a plain look of its own.

#include "platform/skin/bsSkinData.h"
#include "platform/vcl/Controles.h"

namespace vsm::vcl {
class TBitmap;
}

namespace vsm::skin {

// A rectangle written "l,t,r,b" in a description; empty when absent or bad.
vcl::TRect LireRectangle(const TbsDataSkinControl* ADescription, const QString& ANom);
// A whole number of a description, ADefaut when absent or bad.
int LireEntier(const TbsDataSkinControl* ADescription, const QString& ANom, int ADefaut);

class TbsSkinControl : public vcl::TCustomControl, public TbsControleSkin {
public:
    explicit TbsSkinControl(vcl::TCustomControl* AOwner = nullptr);
    ~TbsSkinControl() override;
    TFamilleControleSkin FamilleSkin() const override { return TFamilleControleSkin::fcControleSkin; }
    void SetSkinData(TbsSkinData* AValeur) override;

    // The control's description in its skin, or null.
    const TbsDataSkinControl* Description() const;
    // The picture the control draws from (the skin's, or a copy the control
    // made), or null; the rectangle of it the control uses.
    vcl::TBitmap* Picture() const { return FPicture; }
    const vcl::TRect& SkinRect() const { return FSkinRect; }

    TColor Color = clBtnFace;

protected:
    // Reads the description again.
    virtual void GetSkinData();
    // The window region of the control.
    virtual void CreateControlRegion() {}
    // Before each paint: the background is erased.
    virtual void EraseBackground();
    // Draws the control (the base: its background colour, or its skin part
    // stretched over the control).
    virtual void DrawSkin(vcl::TCanvas& ACanvas);
    void Paint() override;
    void Resize() override;

    vcl::TBitmap* FPicture = nullptr;
    vcl::TRect FSkinRect;
};

enum class TScrollBarKind : uint8_t { sbHorizontal, sbVertical };

class TbsSkinScrollBar : public TbsSkinControl {
public:
    explicit TbsSkinScrollBar(vcl::TCustomControl* AOwner = nullptr);
    TScrollBarKind Kind = TScrollBarKind::sbHorizontal;
    int Min = 0;
    int Max = 100;
    int Position = 0;

protected:
    // Draws the skin picture's part ARect stretched across the control,
    // keeping the ends given by the stretch parameters (left, right for a
    // horizontal bar; top, bottom for a vertical one).
    void DrawStretched(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int ADebut, int AFin);
};

class TbsSkinGauge : public TbsSkinControl {
public:
    explicit TbsSkinGauge(vcl::TCustomControl* AOwner = nullptr);
    int MinValue = 0;
    int MaxValue = 100;
    int Value = 0;
    // The progress part of the skin picture ("ProgressRect").
    const vcl::TRect& ProgressRect() const { return FProgressRect; }

protected:
    void GetSkinData() override;
    void DrawSkin(vcl::TCanvas& ACanvas) override;
    vcl::TRect FProgressRect;
};

class TbsSkinPanel : public TbsSkinControl {
public:
    using TbsSkinControl::TbsSkinControl;
    QString Caption;
};

class TbsSkinListView : public TbsSkinControl {
public:
    using TbsSkinControl::TbsSkinControl;
    TFamilleControleSkin FamilleSkin() const override { return TFamilleControleSkin::fcListView; }
};

class TbsSkinSlider : public TbsSkinControl {
public:
    using TbsSkinControl::TbsSkinControl;
    int MinValue = 0;
    int MaxValue = 100;
    int Value = 0;
};

} // namespace vsm::skin
