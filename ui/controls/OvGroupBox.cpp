#include "ui/controls/OvGroupBox.h"

#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <algorithm>
#include <cmath>

namespace vsm {

using vcl::TRect;

TOvCustomGroupBox::TOvCustomGroupBox(vcl::TCustomControl* AOwner)
    : vcl::TCustomControl(AOwner), FArrondi(std::make_unique<TOvCustomArrondi>(this)),
      FTransmetteur(std::make_unique<TOvTransmetteurActivation>(this)) {
    const TJeuxCouleurs& jeu = JeuDeCouleurs(cJeuCouleursParDefaut);
    FCouleurTitreInactif = jeu.CouleurMoyen1;
    Font().Name = QStringLiteral("Arial");
    Font().Height = -11; // 8 points
    Font().Style = {};
    Font().Color = clBlack;
    FArrondi->CouleurBordure()->SetCouleurActive(jeu.CouleurMoyen1);
    FArrondi->CouleurBordure()->SetCouleurInactive(jeu.CouleurMoyen1);
    FArrondi->SetRayonCourbure(8);
    FArrondi->SetCoinsArrondis(cCoinsArrondisDefaut);
    FArrondi->SetParentRayonCourbure(true);
    FArrondi->SetParentCoinsArrondis(true);
    FArrondi->SetBordure(true);
    FArrondi->SetLargeurBordure(1);
    FArrondi->SetMAJRegion(true);
    SetBorderWidth(10);
}

TOvCustomGroupBox::~TOvCustomGroupBox() = default;

void TOvCustomGroupBox::SetCaption(const QString& AValeur) {
    if (AValeur == FCaption)
        return;
    FCaption = AValeur;
    Invalidate();
}

void TOvCustomGroupBox::SetColor(TColor AValeur) {
    FColor = AValeur;
    FParentColor = false;
    Invalidate();
}

void TOvCustomGroupBox::SetParentColor(bool AValeur) {
    FParentColor = AValeur;
    Invalidate();
}

TColor TOvCustomGroupBox::CouleurFond() const {
    if (FParentColor && Parent())
        return CouleurDeFond(Parent());
    return FColor;
}

void TOvCustomGroupBox::SetBiDiMode(vcl::TBiDiMode AValeur) {
    FBiDiMode = AValeur;
    Invalidate();
}

void TOvCustomGroupBox::SetBorderWidth(int AValeur) {
    int valeur = AValeur;
    if (FArrondi) {
        // The outline and its rounding must stay clear of the children.
        const int minimum = int(FArrondi->LargeurBordure()) + int(std::nearbyint(FArrondi->RayonCourbure() * 0.3));
        valeur = std::max(valeur, minimum);
    }
    if (valeur == FBorderWidth)
        return;
    FBorderWidth = valeur;
    Invalidate();
}

void TOvCustomGroupBox::SetEnabled(bool AValeur) {
    vcl::TCustomControl::SetEnabled(AValeur);
    if (GestionActivation && FTransmetteur)
        FTransmetteur->MAJActivationDesDescandants(AValeur);
}

void TOvCustomGroupBox::SetCouleurTitreInactif(TColor AValeur) {
    FCouleurTitreInactif = AValeur;
    if (!Enabled())
        Invalidate();
}

int TOvCustomGroupBox::HauteurTitre() const {
    return TOvRetaillageObjet::HauteurTexteSelonPolice(const_cast<TOvCustomGroupBox*>(this)->Font(),
                                                       QStringLiteral("W"));
}

void TOvCustomGroupBox::AdjustClientRect(TRect& ARect) const {
    ARect = {FBorderWidth, FBorderWidth + HauteurTitre(), Width() - FBorderWidth, Height() - FBorderWidth};
    if (ARect.Right < ARect.Left)
        ARect.Right = ARect.Left;
    if (ARect.Bottom < ARect.Top)
        ARect.Bottom = ARect.Top;
}

TRect TOvCustomGroupBox::RectangleContour() const {
    // The rounded shape reaches the rectangle's right and bottom edges
    // inclusive: ending them on the window's last column and row keeps those
    // two sides of the outline on screen.
    return {0, HauteurTitre() / 2 + 3, Width() - 1, Height() - 1};
}

void TOvCustomGroupBox::DessinerCadre(vcl::TCanvas& ACanvas) {
    const int th = HauteurTitre();
    const int w = Width();
    const TColor fond = CouleurFond();
    ACanvas.SetFont(Font());
    // The caption is black when enabled, whatever the font's colour.
    ACanvas.Font().Color = Enabled() ? clBlack : FCouleurTitreInactif;
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = fond;
    // The erase of the whole window, then the caption band.
    ACanvas.FillRect({0, 0, w, Height()});
    ACanvas.FillRect({0, 0, w, th + FBorderWidth});
    if (FArrondi)
        FArrondi->AppliquerArrondis(false, ACanvas, FRegion, RectangleContour(), true);
    if (FCaption.isEmpty())
        return;
    const int largeur = ACanvas.TextWidth(FCaption);
    const int x = vcl::UseRightToLeftAlignment(FBiDiMode) ? w - largeur : 0;
    // An opaque caption hides the outline behind it.
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    ACanvas.Brush().Color = fond;
    ACanvas.FillRect({x, 0, x + largeur, th});
    ACanvas.Brush().Style = vcl::TBrushStyle::bsClear;
    TRect r{x, 0, x + largeur, th};
    ACanvas.DrawText(r, FCaption, vcl::DT_SINGLELINE | vcl::DT_LEFT | vcl::DT_NOCLIP);
}

void TOvCustomGroupBox::Invalidate() {
    // The frame lies inside the window here: repainting the window is enough.
    vcl::TCustomControl::Invalidate();
}

void TOvCustomGroupBox::Paint() { DessinerCadre(Canvas()); }

void TOvCustomGroupBox::Resize() {
    if (FArrondi)
        FArrondi->SetMAJRegion(true);
    vcl::TCustomControl::Resize();
}

// ------------------------------------------------------------- skinned

TOvSkinGroupBox::TOvSkinGroupBox(vcl::TCustomControl* AOwner)
    : TOvCustomGroupBox(AOwner), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinGroupBox::InitialiserSkinData));
}

TOvSkinGroupBox::~TOvSkinGroupBox() {
    FEnDestruction = true;
    FSkinnable->MarquerDestruction();
}

void TOvSkinGroupBox::SetParent(vcl::TCustomControl* AParent) {
    vcl::TCustomControl::SetParent(AParent);
    if (!Loading() && !Designing() && !FEnDestruction)
        FSkinnable->InitSiNecessaire();
}

void TOvSkinGroupBox::InitialiserSkinData(TOvbsSkinData* ASkinData) {
    Arrondi().CouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
    if (FSkinnable->GetUseSkinFont()) {
        const vcl::TFont& p = ASkinData->GetPolice(cPoliceGroupe);
        vcl::TFont& f = Font();
        if (f.Name != p.Name)
            f.Name = p.Name;
        if (f.Height != p.Height)
            f.Height = p.Height;
        if (f.Color != p.Color)
            f.Color = p.Color;
        if (!(f.Style == p.Style))
            f.Style = p.Style;
        FontChanged();
    }
}

void TOvSkinGroupBox::Paint() {
    FSkinnable->InitSiNecessaire();
    TOvCustomGroupBox::Paint();
}

} // namespace vsm
