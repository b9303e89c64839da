#include "ui/controls/OvSkinPanel.h"

#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

namespace vsm {

namespace {

void Biseau(vcl::TCanvas& ACanvas, vcl::TRect& ARect, TBevelCut ACoupe, int ALargeur) {
    if (ACoupe == TBevelCut::bvNone)
        return;
    if (ACoupe != TBevelCut::bvSpace) {
        const TColor haut = ACoupe == TBevelCut::bvRaised ? clBtnHighlight : clBtnShadow;
        const TColor bas = ACoupe == TBevelCut::bvRaised ? clBtnShadow : clBtnHighlight;
        for (int i = 0; i < ALargeur; ++i) {
            const vcl::TRect r{ARect.Left + i, ARect.Top + i, ARect.Right - i, ARect.Bottom - i};
            ACanvas.Pen().Color = haut;
            ACanvas.MoveTo(r.Left, r.Bottom - 1);
            ACanvas.LineTo(r.Left, r.Top);
            ACanvas.LineTo(r.Right - 1, r.Top);
            ACanvas.Pen().Color = bas;
            ACanvas.LineTo(r.Right - 1, r.Bottom - 1);
            ACanvas.LineTo(r.Left, r.Bottom - 1);
        }
    }
    ARect.Left += ALargeur;
    ARect.Top += ALargeur;
    ARect.Right -= ALargeur;
    ARect.Bottom -= ALargeur;
}

} // namespace

TOvCustomSkinPanel::TOvCustomSkinPanel(vcl::TCustomControl* AOwner)
    : vcl::TCustomControl(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)),
      FTransmetteur(std::make_unique<TOvTransmetteurActivation>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomSkinPanel::InitialiserSkinData));
}

TOvCustomSkinPanel::~TOvCustomSkinPanel() {
    FEnDestruction = true;
    FSkinnable->MarquerDestruction();
}

int TOvCustomSkinPanel::LargeurBordures() const {
    int l = BorderWidth;
    if (BevelOuter != TBevelCut::bvNone)
        l += BevelWidth;
    if (BevelInner != TBevelCut::bvNone)
        l += BevelWidth;
    if (BorderStyle == vcl::TBorderStyle::bsSingle)
        l += 1;
    return l;
}

void TOvCustomSkinPanel::SetEnabled(bool AValeur) {
    vcl::TCustomControl::SetEnabled(AValeur);
    if (GestionActivation)
        FTransmetteur->MAJActivationDesDescandants(AValeur);
}

void TOvCustomSkinPanel::SetParent(vcl::TCustomControl* AParent) {
    vcl::TCustomControl::SetParent(AParent);
    if (!Loading() && !Designing() && !FEnDestruction)
        FSkinnable->InitSiNecessaire();
}

void TOvCustomSkinPanel::ShowingChanged() {
    if (OnShowingChanged)
        OnShowingChanged(this);
}

void TOvCustomSkinPanel::InitialiserSkinData(TOvbsSkinData* ASkinData) {
    Color = ASkinData->SkinJeuxCouleurs().CouleurLight;
    Invalidate();
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

void TOvCustomSkinPanel::AvantRedimensionnement() {
    if (OnPreResize)
        OnPreResize(this);
}

void TOvCustomSkinPanel::ApresRedimensionnement() {
    if (OnPostResize)
        OnPostResize(this);
}

void TOvCustomSkinPanel::Resize() {
    if (!Loading())
        AvantRedimensionnement();
    vcl::TCustomControl::Resize();
    if (!Loading())
        ApresRedimensionnement();
}

void TOvCustomSkinPanel::PeindrePanneau() {
    vcl::TCanvas& c = Canvas();
    vcl::TRect r = ClientRect();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = Color;
    c.FillRect(r);
    if (BorderStyle == vcl::TBorderStyle::bsSingle) {
        c.Brush().Color = clBlack;
        vcl::FrameRgn(c, vcl::TRegion::Rectangle(r.Left, r.Top, r.Right, r.Bottom), 1, 1);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    Biseau(c, r, BevelOuter, BevelWidth);
    r = {r.Left + BorderWidth, r.Top + BorderWidth, r.Right - BorderWidth, r.Bottom - BorderWidth};
    Biseau(c, r, BevelInner, BevelWidth);
    if (!Caption.isEmpty()) {
        c.SetFont(Font());
        c.Brush().Style = vcl::TBrushStyle::bsClear;
        c.DrawText(r, Caption, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
    }
}

void TOvCustomSkinPanel::Paint() {
    FSkinnable->InitSiNecessaire();
    PeindrePanneau();
    if (OnPaint)
        OnPaint(this);
}

void TOvSkinPanelTransparent::SetTransparent(bool AValeur) {
    FTransparent = AValeur;
    Invalidate();
}

void TOvSkinPanelTransparent::Paint() {
    TOvSkinPanel::Paint();
    if (FTransparent)
        TOvDessinerObjet::DoTrans(Canvas(), this, true);
}

} // namespace vsm
