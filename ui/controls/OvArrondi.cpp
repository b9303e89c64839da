#include "ui/controls/OvArrondi.h"

#include "core/objects/I_MessageSimple.h"

#include <algorithm>

namespace vsm {

namespace {
constexpr TColor cGrisBordure = TColor(0xB3B3B3); // the same grey in both byte orders
} // namespace

IArrondissable* Arrondissable(vcl::TCustomControl* AControl) { return dynamic_cast<IArrondissable*>(AControl); }

// ------------------------------------------------------------ ancestors

bool ChercherRayonParent(vcl::TCustomControl* AControl, int& AValeur) {
    for (vcl::TCustomControl* c = AControl ? AControl->Parent() : nullptr; c; c = c->Parent())
        if (IArrondissable* a = Arrondissable(c)) {
            AValeur = a->GetRayonCourbure();
            return true;
        }
    return false;
}

bool ChercherCoinsParent(vcl::TCustomControl* AControl, TCoinsArrondis& AValeur) {
    for (vcl::TCustomControl* c = AControl ? AControl->Parent() : nullptr; c; c = c->Parent())
        if (IArrondissable* a = Arrondissable(c)) {
            AValeur = a->GetCoinsArrondis();
            return true;
        }
    return false;
}

void PropagerRayon(vcl::TCustomControl* AControl, int AValeur) {
    if (!AControl)
        return;
    for (int i = 0; i < AControl->ControlCount(); ++i) {
        vcl::TCustomControl* enfant = AControl->Controls(i);
        if (IArrondissable* a = Arrondissable(enfant)) {
            if (a->GetParentRayonCourbure())
                a->SetRayonCourbure(AValeur);
        } else {
            PropagerRayon(enfant, AValeur);
        }
    }
}

void PropagerCoins(vcl::TCustomControl* AControl, TCoinsArrondis AValeur) {
    if (!AControl)
        return;
    for (int i = 0; i < AControl->ControlCount(); ++i) {
        vcl::TCustomControl* enfant = AControl->Controls(i);
        if (IArrondissable* a = Arrondissable(enfant)) {
            if (a->GetParentCoinsArrondis())
                a->SetCoinsArrondis(AValeur);
        } else {
            PropagerCoins(enfant, AValeur);
        }
    }
}

// ------------------------------------------------------------- outline

TOvCustomArrondi::TOvCustomArrondi(vcl::TCustomControl* AParent)
    : FCouleurBordure(std::make_unique<TOvCouleurActive>(AParent)), FParent(AParent) {
    FCouleurBordure->SetCouleurActive(cGrisBordure);
    FCouleurBordure->SetCouleurInactive(cGrisBordure);
}

TOvCustomArrondi::~TOvCustomArrondi() = default;

namespace {
bool EnLecture(vcl::TCustomControl* AControl) { return AControl && AControl->Loading(); }
void Invalider(vcl::TCustomControl* AControl) {
    if (AControl)
        AControl->Invalidate();
}
} // namespace

void TOvCustomArrondi::SetRayonCourbure(int AValeur) {
    if (AValeur == FRayonCourbure)
        return;
    if (FParentRayonCourbure && !EnLecture(FParent))
        FParentRayonCourbure = false;
    FRayonCourbure = AValeur;
    PropagerRayon(FParent, AValeur);
    FMAJregion = true;
    Invalider(FParent);
}

void TOvCustomArrondi::SetParentRayonCourbure(bool AValeur) {
    FParentRayonCourbure = AValeur;
    int rayon = 0;
    if (AValeur && !EnLecture(FParent) && ChercherRayonParent(FParent, rayon)) {
        FRayonCourbure = rayon;
        FMAJregion = true;
        Invalider(FParent);
    }
}

void TOvCustomArrondi::SetCoinsArrondis(TCoinsArrondis AValeur) {
    if (AValeur == FCoinsArrondis)
        return;
    TCoinsArrondis coinsParent;
    if (FParentCoinsArrondis && !EnLecture(FParent) && ChercherCoinsParent(FParent, coinsParent) &&
        !(coinsParent == AValeur))
        FParentCoinsArrondis = false;
    FCoinsArrondis = AValeur;
    PropagerCoins(FParent, AValeur);
    FMAJregion = true;
    Invalider(FParent);
}

void TOvCustomArrondi::SetParentCoinsArrondis(bool AValeur) {
    FParentCoinsArrondis = AValeur;
    TCoinsArrondis coins;
    if (AValeur && !EnLecture(FParent) && ChercherCoinsParent(FParent, coins)) {
        FCoinsArrondis = coins;
        FMAJregion = true;
        Invalider(FParent);
    }
}

void TOvCustomArrondi::SetBordure(bool AValeur) {
    if (AValeur == FBordure)
        return;
    FBordure = AValeur;
    FMAJregion = true;
    Invalider(FParent);
}

void TOvCustomArrondi::SetLargeurBordure(uint32_t AValeur) {
    if (AValeur == FLargeurBordure)
        return;
    FLargeurBordure = AValeur;
    FMAJregion = true;
    Invalider(FParent);
}

void TOvCustomArrondi::SetCouleurBordure(TOvCouleurActive*) { Invalider(FParent); }

void TOvCustomArrondi::InvalidateNC() {
    // Every control here has its frame inside its own window: repainting the
    // window repaints the frame.
    if (FParent && FParent->EstControleFenetre() && FParent->HandleAllocated())
        FParent->Invalidate();
}

void TOvCustomArrondi::CalculerRegion(vcl::TRegion& ARegion, const vcl::TRect& ARect, TCoinsArrondis ACoinsArrondis,
                                      int ARayonCourbure) {
    const int l = ARect.Left, t = ARect.Top, r = ARect.Right, b = ARect.Bottom;
    int rayon = ARayonCourbure;
    const int w = r - l, h = b - t;
    if (w < 2 * rayon || h < 2 * rayon)
        rayon = std::min(w, h);
    // The rounded shape reaches R and B inclusive; the squares that make a
    // corner square end at R and B.
    ARegion = vcl::TRegion::RectangleArrondi(l, t, r + 1, b + 1, 2 * rayon + 1, 2 * rayon + 1);
    if (ARegion.Vide())
        return;
    if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akHautGauche))
        ARegion.Unir(vcl::TRegion::Rectangle(l, t, l + rayon, t + rayon));
    if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akHautDroit))
        ARegion.Unir(vcl::TRegion::Rectangle(r - rayon, t, r, t + rayon));
    if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akBasGauche))
        ARegion.Unir(vcl::TRegion::Rectangle(l, b - rayon, l + rayon, b));
    if (!ACoinsArrondis.Contient(TCoinsArrondisKind::akBasDroit))
        ARegion.Unir(vcl::TRegion::Rectangle(r - rayon, b - rayon, r, b));
}

void TOvCustomArrondi::AppliquerArrondis(bool APourContour, vcl::TCanvas& ACanvas, vcl::TRegion& ARegion,
                                         const vcl::TRect& ARect, bool APaint) {
    (void)APaint; // the frame is always drawn through the paint's canvas here
    if (FWindowRgn)
        return;
    const TColor ancienne = ACanvas.Brush().Color;
    const vcl::TBrushStyle ancienStyle = ACanvas.Brush().Style;
    ACanvas.Brush().Color = FCouleurBordure ? FCouleurBordure->GetCouleur(FParent && FParent->Enabled()) : clBlack;
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    const bool fenetre = FParent && FParent->EstControleFenetre() && FParent->HandleAllocated();
    if (APourContour && fenetre) {
        if (FMAJregion) {
            CalculerRegion(ARegion, ARect, FCoinsArrondis, FRayonCourbure);
            FWindowRgn = true;
            FParent->SetWindowRgn(ARegion);
            FWindowRgn = false;
            FMAJregion = false;
            FParent->Invalidate();
        }
        if (FBordure && FLargeurBordure > 0) {
            const vcl::TRegion copie = FParent->WindowRgn();
            vcl::FrameRgn(ACanvas, copie, int(FLargeurBordure), int(FLargeurBordure));
        }
    } else {
        if (APourContour && FParent && !FParent->EstControleFenetre() && FParent->Designing())
            I_MessageSimple::AfficherMessage(true, QString::fromUtf16(cMessageContourNonFenetre), QString(), 0,
                                             uint8_t(1u << 3), nullptr, false, 0);
        if (FBordure && FLargeurBordure > 0 && fenetre) {
            if (FMAJregion) {
                CalculerRegion(ARegion, ARect, FCoinsArrondis, FRayonCourbure);
                FMAJregion = false;
            }
            vcl::FrameRgn(ACanvas, ARegion, int(FLargeurBordure), int(FLargeurBordure));
        }
    }
    ACanvas.Brush().Color = ancienne;
    ACanvas.Brush().Style = ancienStyle;
}

// ---------------------------------------------------------------- panel

TOvCustomPanelArrondi::TOvCustomPanelArrondi(vcl::TCustomControl* AOwner)
    : vcl::TCustomControl(AOwner), FArrondi(std::make_unique<TOvCustomArrondi>(this)) {
    Font().Name = QStringLiteral("Arial");
    Font().Height = -11; // 8 points
    Font().Style = vcl::TFontStyles();
    Font().Color = clBlack;
    FArrondi->SetLargeurBordure(1);
    FArrondi->SetMAJRegion(true);
}

TOvCustomPanelArrondi::~TOvCustomPanelArrondi() = default;

void TOvCustomPanelArrondi::Paint() {
    vcl::TCanvas& c = Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = Color;
    const vcl::TRect r = ClientRect();
    c.FillRect(r);
    if (!Caption.isEmpty()) {
        c.Brush().Style = vcl::TBrushStyle::bsClear;
        vcl::TRect rt = r;
        c.DrawText(rt, Caption, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
    }
    FArrondi->AppliquerArrondis(true, c, FRegion, r, true);
}

void TOvCustomPanelArrondi::Resize() {
    FArrondi->SetMAJRegion(true);
    vcl::TCustomControl::Resize();
}

} // namespace vsm
