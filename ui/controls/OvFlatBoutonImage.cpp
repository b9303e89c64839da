#include "ui/controls/OvFlatBoutonImage.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvGraphicType.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QPainter>

namespace vsm {

TOvFlatBoutonImage::TOvFlatBoutonImage(vcl::TCustomControl* AOwner) : vcl::TCustomControl(AOwner) {
    SetBounds(Left(), Top(), 20, 20);
}

TOvFlatBoutonImage::~TOvFlatBoutonImage() = default;

void TOvFlatBoutonImage::AffecterImage(const vcl::TGraphic* AImage) {
    if (AImage) {
        if (!FBande)
            FBande = std::make_unique<vcl::TBitmap>();
        const auto* png = dynamic_cast<const TOvPngImage*>(AImage);
        if (png && FTransparent)
            png->InitTransparentBitmap(*FBande, FTransparentColor);
        else
            FBande->Assign(*AImage);
        SetBounds(Left(), Top(), AImage->Width() / 6, AImage->Height());
        FImageEtat.reset();
    } else {
        FBande.reset();
        FImageEtat.reset();
    }
    Reconstruire();
}

void TOvFlatBoutonImage::AffecterImageRessource(const QString& ANom) {
    std::unique_ptr<TOvPngImage> image = ChargerGraphiqueRessource<TOvPngImage>(ANom);
    AffecterImage(image.get());
}

void TOvFlatBoutonImage::AffecterImageRessourceBitmap(const QString& ANom) {
    std::unique_ptr<vcl::TBitmap> image = ChargerGraphiqueRessource<vcl::TBitmap>(ANom);
    AffecterImage(image.get());
}

void TOvFlatBoutonImage::ActualiserImage() {
    if (!FBande)
        return;
    // The strip is applied again from a copy: AffecterImage rewrites it.
    vcl::TBitmap copie;
    copie.Assign(*FBande);
    AffecterImage(&copie);
}

void TOvFlatBoutonImage::SetDown(bool AValeur) {
    if (FGroupIndex != 0 && AValeur) {
        if (!FEnfonce) {
            FEnfonce = true;
            Reconstruire();
            SignalerGroupe();
        }
    } else if (FEnfonce) {
        FEnfonce = false;
        Reconstruire();
    }
}

void TOvFlatBoutonImage::SetAllowAllUp(bool AValeur) {
    if (AValeur == FAllowAllUp)
        return;
    FAllowAllUp = AValeur;
    SignalerGroupe();
}

void TOvFlatBoutonImage::SetTransparentColor(TColor AValeur) {
    FTransparentColor = AValeur;
    FImageEtat.reset();
}

void TOvFlatBoutonImage::SetTransparent(bool AValeur) {
    if (AValeur == FTransparent)
        return;
    FTransparent = AValeur;
    FImageEtat.reset();
}

void TOvFlatBoutonImage::SetCaption(const QString& AValeur) {
    if (AValeur == FCaption)
        return;
    FCaption = AValeur;
    Reconstruire();
}

int TOvFlatBoutonImage::NumeroEtat() const {
    if (FInactif)
        return 1;
    if (FEnfonce && FSurvole)
        return 5;
    if (FEnfonce)
        return 3;
    if (FAppuye)
        return 2;
    if (FSurvole)
        return 4;
    return 0;
}

void TOvFlatBoutonImage::Reconstruire() {
    if (!FBande)
        return;
    if (!FImageEtat) {
        FImageEtat = std::make_unique<vcl::TBitmap>();
        FImageEtat->SetSize(Width(), Height());
        if (FTransparent) {
            FImageEtat->SetTransparent(true);
            FImageEtat->SetTransparentColor(FTransparentColor);
        }
    }
    const int w = FImageEtat->Width(), h = FImageEtat->Height();
    const int k = NumeroEtat();
    // A plain copy of frame k over the whole state picture.
    FImageEtat->SetImage(FBande->Image().copy(k * w, 0, w, h).convertToFormat(FImageEtat->Image().format()));
    if (!FCaption.isEmpty()) {
        vcl::TCanvas& c = FImageEtat->Canvas();
        c.SetFont(Font());
        c.Brush().Style = vcl::TBrushStyle::bsClear;
        const bool vide = RectangleCaption.Width() < 1 || RectangleCaption.Height() < 1;
        TOvEcrireTexte::AfficherChaineDansCanvas(c, vide ? vcl::TRect{0, 0, Width(), Height()} : RectangleCaption,
                                                 FCaption, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
    }
    if (!HintEnfonce.isEmpty() || !HintRelache.isEmpty())
        Hint = FEnfonce ? HintEnfonce : HintRelache;
    Invalidate();
}

void TOvFlatBoutonImage::SignalerGroupe() {
    vcl::TCustomControl* parent = Parent();
    if (FGroupIndex == 0 || !parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TOvFlatBoutonImage*>(parent->Controls(i)))
            b->BoutonDuGroupe(FGroupIndex, this);
}

void TOvFlatBoutonImage::BoutonDuGroupe(int AGroupIndex, TOvFlatBoutonImage* AExpediteur) {
    if (AGroupIndex != FGroupIndex || AExpediteur == this)
        return;
    if (AExpediteur->FEnfonce && FEnfonce) {
        FEnfonce = false;
        Reconstruire();
    }
    FAllowAllUp = AExpediteur->FAllowAllUp;
}

void TOvFlatBoutonImage::EnabledChanged() {
    FInactif = !Enabled();
    Reconstruire();
}

void TOvFlatBoutonImage::MouseEnter() {
    if (FInerte)
        return;
    FSurvole = true;
    Reconstruire();
    vcl::TCustomControl::MouseEnter();
}

void TOvFlatBoutonImage::MouseLeave() {
    if (FInerte)
        return;
    FSurvole = false;
    Reconstruire();
    vcl::TCustomControl::MouseLeave();
}

void TOvFlatBoutonImage::MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    // The platform's click follows a left press released over the control.
    FClicEnCours = AButton == vcl::TMouseButton::mbLeft && Enabled();
    if (FInerte)
        return;
    if (AButton == vcl::TMouseButton::mbLeft && Enabled() && !FEnfonce) {
        FAppuye = true;
        FSurvole = false;
        Reconstruire();
        FCapture = true;
    }
    vcl::TCustomControl::MouseDown(AButton, AShift, AX, AY);
}

void TOvFlatBoutonImage::MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) {
    vcl::TCustomControl::MouseUp(AButton, AShift, AX, AY);
    const bool clic = FClicEnCours && AButton == vcl::TMouseButton::mbLeft && AX >= 0 && AY >= 0 && AX < Width() &&
                      AY < Height();
    if (AButton == vcl::TMouseButton::mbLeft)
        FClicEnCours = false;
    if (!FInerte && FCapture) {
        FCapture = false;
        FAppuye = false;
        Reconstruire();
    }
    if (clic)
        Click();
}

void TOvFlatBoutonImage::Click() {
    if (FInerte)
        return;
    if (FGroupIndex == 0)
        FEnfonce = false;
    else if (!FEnfonce)
        FEnfonce = true;
    else if (FAllowAllUp)
        FEnfonce = false;
    Reconstruire();
    SignalerGroupe();
    vcl::TCustomControl::Click();
}

void TOvFlatBoutonImage::Paint() {
    vcl::TCanvas& c = Canvas();
    if (Designing()) {
        c.Pen().Style = vcl::TPenStyle::psDot;
        c.Pen().Color = clBlack;
        c.MoveTo(0, 0);
        c.LineTo(Width() - 1, 0);
        c.LineTo(Width() - 1, Height() - 1);
        c.LineTo(0, Height() - 1);
        c.LineTo(0, 0);
        c.Pen().Style = vcl::TPenStyle::psSolid;
    }
    if (!FImageEtat)
        Reconstruire();
    if (FImageEtat)
        if (QPainter* p = vcl::PeintreDe(c))
            FImageEtat->Draw(*p, 0, 0);
}

} // namespace vsm
