#include "ui/controls/OvLabelVerrMaj.h"

#include "platform/vcl/EtatTouches.h"
#include "platform/vcl/Images.h"
#include "ui/controls/OvCBRB.h"
#include "ui/controls/OvGraphicType.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace vsm {

using vcl::TRect;

TOvLabelVerrMaj::TOvLabelVerrMaj(vcl::TCustomControl* AOwner)
    : vcl::TCustomControl(AOwner), FImage(ChargerGraphiqueRessource<TOvPngImage>(QStringLiteral("AttentionPetit"))) {
    FAutoSize = false;
    FParentColor = true;
    FParentFont = false;
    Font().Name = QStringLiteral("Arial");
    Font().Height = -11; // 8 points
    Font().Style = {};
    Font().Color = TColor(0x0000FF); // red
    MettreAJourVisibilite();
    if (!(AOwner && AOwner->Designing())) {
        FMinuterie = std::make_unique<vcl::TTimer>();
        FMinuterie->SetEnabled(true);
        FMinuterie->SetInterval(500);
        FMinuterie->OnTimer = [this](vcl::TTimer*) { MettreAJourVisibilite(); };
    }
}

TOvLabelVerrMaj::~TOvLabelVerrMaj() {
    FMinuterie.reset();
    FImage.reset();
}

void TOvLabelVerrMaj::MettreAJourVisibilite() {
    // Negative while the key is held down (high bit), 1 while it is on.
    const bool visible = vcl::GetKeyState(vcl::VK_CAPITAL) > 0;
    if (visible != Visible())
        SetVisible(visible);
}

void TOvLabelVerrMaj::SetColor(TColor AValeur) {
    FColor = AValeur;
    FParentColor = false;
    Invalidate();
}

void TOvLabelVerrMaj::SetParentColor(bool AValeur) {
    FParentColor = AValeur;
    Invalidate();
}

TColor TOvLabelVerrMaj::CouleurFond() const {
    if (FParentColor && Parent())
        return CouleurDeFond(Parent());
    return FColor;
}

void TOvLabelVerrMaj::SetBiDiMode(vcl::TBiDiMode AValeur) {
    FBiDiMode = AValeur;
    Invalidate();
}

void TOvLabelVerrMaj::Dessiner(vcl::TBitmap& ABitmap) {
    if (Width() <= 0 || Height() <= 0)
        return;
    const QString texte = QString::fromUtf16(cTexteVerrMajActive);
    vcl::TCanvas& c = ABitmap.Canvas();
    c.SetFont(Font());
    const int th = c.TextHeight(QStringLiteral("W"));
    const int tw = c.TextWidth(texte);
    const int pw = FImage->Width();
    const int ph = FImage->Height();
    // The label takes the size of picture and text, whatever AutoSize says.
    SetBounds(Left(), Top(), pw + tw + 2, std::max(ph, th));
    const int w = Width(), h = Height();
    ABitmap.SetSize(w, h);
    const int milieu = h - th / 2;
    uint32_t alignement = vcl::DT_LEFT;
    if (vcl::UseRightToLeftAlignment(FBiDiMode)) {
        FRectImage = {w - pw - 2, milieu - ph / 2, w - 1, milieu + ph / 2};
        FRectTexte = {std::max(0, FRectImage.Left - tw), h - th, FRectImage.Left, h};
        alignement = vcl::DT_RIGHT;
    } else {
        FRectImage = {0, milieu - ph / 2, pw + 2, milieu + ph / 2};
        FRectTexte = {FRectImage.Right, h - th, FRectImage.Right + tw, h};
    }
    if (ABitmap.Width() <= 0)
        return;
    vcl::TCanvas& cb = ABitmap.Canvas();
    cb.SetFont(Font());
    cb.Brush().Style = vcl::TBrushStyle::bsSolid;
    cb.Brush().Color = CouleurFond();
    cb.FillRect({0, 0, w, h});
    if (QPainter* p = vcl::PeintreDe(cb))
        FImage->Draw(*p, FRectImage.Left, FRectImage.Top);
    cb.Brush().Style = vcl::TBrushStyle::bsClear;
    TRect r = FRectTexte;
    cb.DrawText(r, texte, vcl::DT_SINGLELINE | vcl::DT_BOTTOM | alignement);
}

void TOvLabelVerrMaj::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    vcl::TBitmap bitmap;
    bitmap.SetSize(Width(), Height());
    Dessiner(bitmap);
    if (QPainter* p = vcl::PeintreDe(Canvas()))
        bitmap.Draw(*p, 0, 0);
}

} // namespace vsm
