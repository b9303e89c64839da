#include "ui/controls/Fantome.h"

#include "core/translation/OutilsCanvas.h"

#include <algorithm>

namespace vsm {

using vcl::TCanvas;
using vcl::TPoint;
using vcl::TRect;

namespace {
constexpr TColor Jaune = 0x00FFFF;
constexpr TColor Rouge = 0x0000FF;
} // namespace

TFantome::TFantome(vcl::TCustomControl* AOwner) : vcl::TCustomControl(AOwner) {
    SetVisible(false);
    SetBounds(0, 0, 132, 23);
    Font().Name = QStringLiteral("System");
    Font().Height = 13;
    Color = clBtnFace;
    FormCreate();
}

void TFantome::CreateParams(vcl::TCreateParams& AParams) {
    vcl::TCustomControl::CreateParams(AParams);
    AParams.Style |= vcl::WS_POPUP;
    AParams.ExStyle |= vcl::WS_EX_TOPMOST | vcl::WS_EX_TOOLWINDOW;
}

void TFantome::FormCreate() {
    NouveauStyle = false;
    PointeADroite = false;
    RegionARefaire = true;
}

void TFantome::FormResize() {
    if (NouveauStyle)
        RegionARefaire = true;
}

void TFantome::PeindreTexteSimple(TCanvas& ACanvas) {
    uint32_t drapeaux = vcl::DT_VCENTER;
    if (Width() >= ACanvas.TextWidth(Caption) + 2)
        drapeaux |= vcl::DT_CENTER;
    EcrireTexte(ACanvas, ClientRect(), Caption, drapeaux);
}

void TFantome::FormPaint() {
    TCanvas& c = Canvas();
    c.Brush().Color = Color;
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.FillRect(ClientRect());
    c.SetFont(Font());
    if (!NouveauStyle) {
        PeindreClassique(c);
        return;
    }
    if (MultiLigne3D || Bulle) {
        TRect mesure{0, 0, ClientWidth(), 0};
        c.DrawText(mesure, Caption, vcl::DT_CALCRECT | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
        const int tw = mesure.Right + 6;
        const int th = mesure.Bottom + 4;
        const int w = tw + 21, h = th + 5;
        if (w != Width() || h != Height()) {
            const int gauche = PointeADroite ? Left() + Width() - w : Left();
            const int haut = AncreEnBas ? Top() + Height() - h : Top();
            SetBounds(gauche, haut, w, h);
        }
        const int m = PointeADroite ? 11 : 16;
        TRect texte{m, 1, tw + m, th};
        c.SetBkMode(vcl::TRANSPARENT);
        c.DrawText(texte, Caption, vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    } else {
        PeindreTexteSimple(c);
    }
    if (RegionARefaire) {
        RegionARefaire = false;
        RefaireRegion();
    }
    // The region's outline, one black pixel wide.
    const vcl::TRegion& region = WindowRgn();
    const TRect b = region.Limites();
    c.Brush().Color = clBlack;
    for (int y = b.Top; y < b.Bottom; ++y) {
        for (int x = b.Left; x < b.Right; ++x) {
            if (!region.Contient({x, y}))
                continue;
            const bool bord = !region.Contient({x - 1, y}) || !region.Contient({x + 1, y}) ||
                              !region.Contient({x, y - 1}) || !region.Contient({x, y + 1});
            if (bord)
                c.FillRect({x, y, x + 1, y + 1});
        }
    }
    c.Brush().Color = Color;
}

void TFantome::PeindreClassique(TCanvas& ACanvas) {
    if (MultiLigne3D || Bulle) {
        TRect mesure{0, 0, ClientWidth(), 0};
        ACanvas.DrawText(mesure, Caption, vcl::DT_CALCRECT | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
        const int w = mesure.Right + 6, h = mesure.Bottom + 4;
        if (w != Width() || h != Height())
            SetBounds(Left(), Top(), w, h);
        TRect texte{3, 1, mesure.Right + 3, mesure.Bottom + 1};
        ACanvas.SetBkMode(vcl::TRANSPARENT);
        ACanvas.DrawText(texte, Caption, vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
        const int d = ClientWidth() - 1, b = ClientHeight() - 1;
        ACanvas.Pen().Width = 1;
        ACanvas.Pen().Color = MultiLigne3D ? clWhite : Font().Color;
        ACanvas.MoveTo(0, b);
        ACanvas.LineTo(0, 0);
        ACanvas.LineTo(d, 0);
        ACanvas.Pen().Color = Font().Color;
        ACanvas.LineTo(d, b);
        ACanvas.LineTo(-1, b);
        return;
    }
    PeindreTexteSimple(ACanvas);
    if (!SansCadre) {
        const int d = ClientWidth() - 1, b = ClientHeight() - 1;
        ACanvas.Pen().Width = 1;
        ACanvas.Pen().Color = Font().Color;
        ACanvas.MoveTo(0, 0);
        ACanvas.LineTo(d, 0);
        ACanvas.LineTo(d, b);
        ACanvas.LineTo(0, b);
        ACanvas.LineTo(0, 0);
    }
}

void TFantome::RefaireRegion() {
    const int w = Width(), h = Height();
    const int r = (w < 16 || h < 16) ? std::min(w, h) : 16;
    vcl::TRegion region;
    if (!Bulle) {
        region = vcl::TRegion::RectangleArrondi(0, 0, w + 1, h + 1, r, r);
    } else if (PointeADroite) {
        region = vcl::TRegion::RectangleArrondi(0, 0, w - 4, h - 4, r, r);
        region.Unir(vcl::TRegion::Polygone({{w - 5, h - 13}, {w, h}, {w - 13, h - 5}}));
    } else {
        region = vcl::TRegion::RectangleArrondi(5, 0, w + 1, h - 4, r, r);
        region.Unir(vcl::TRegion::Polygone({{5, h - 13}, {0, h}, {13, h - 5}}));
    }
    SetWindowRgn(region);
}

// ------------------------------------------------------------- routines

void CreerFantome(std::unique_ptr<TFantome>& AFantome, int ABas, int AHaut, const vcl::TFont& AFont,
                  bool ANouveauStyle) {
    AFantome = std::make_unique<TFantome>();
    TFantome& f = *AFantome;
    f.Caption = QStringLiteral("Sélection");
    f.Color = ANouveauStyle ? clWhite : Jaune;
    f.MultiLigne3D = false;
    f.Bulle = false;
    f.SansCadre = false;
    f.SetHeight(ABas - AHaut);
    f.Font() = AFont;
    f.Font().Color = clBlack;
    f.NouveauStyle = ANouveauStyle;
}

void DeplacerFantome(TFantome& AFantome, TPoint AEcran, TPoint ACible, int ALargeurCible, int AHauteurCible) {
    PlacerFantome(AFantome, AEcran, false);
    const bool dedans = ACible.X >= 0 && ACible.Y >= 0 && ACible.X < ALargeurCible && ACible.Y < AHauteurCible;
    AFantome.Color = dedans ? Jaune : Rouge;
    AFantome.Font().Color = dedans ? clBlack : clWhite;
    AFantome.Invalidate();
}

int LargeurMaxLignes(TCanvas* ACanvas, const QString& ATexte) {
    if (!ACanvas)
        return 0;
    int largeur = 0;
    for (const QString& ligne : ATexte.split(QStringLiteral("\r\n")))
        largeur = std::max(largeur, ACanvas->TextWidth(ligne));
    return largeur;
}

void PlacerFantome(TFantome& AFantome, TPoint AEcran, bool AAjuster) {
    TFantome& f = AFantome;
    int gauche, haut;
    int largeur = f.Width();
    const int hauteur = f.Height();
    if (f.NouveauStyle) {
        const TRect m = vcl::MoniteurProche(AEcran);
        if (f.Bulle)
            AEcran.Y += 5;
        if (AEcran.X < m.Left)
            gauche = m.Left + 3;
        else if (AEcran.X <= m.Right - largeur - 3 || AAjuster)
            gauche = AEcran.X;
        else
            gauche = m.Right - largeur - 3;
        if (f.SansCadre) {
            if (AEcran.Y < m.Top)
                haut = m.Top + 3;
            else if (AEcran.Y > m.Bottom - hauteur - 3)
                haut = m.Bottom - hauteur - 3;
            else
                haut = AEcran.Y;
        } else {
            const int d = hauteur * 3 / 4;
            if (AEcran.Y < m.Top)
                haut = m.Top + d;
            else if (AEcran.Y > m.Bottom - hauteur - d)
                haut = m.Bottom - hauteur - d;
            else
                haut = AEcran.Y - d;
        }
        largeur = LargeurMaxLignes(&f.Canvas(), f.Caption) + 26;
        if (AAjuster) {
            if (gauche + largeur > m.Right - 3) {
                f.PointeADroite = true;
                gauche -= largeur;
            } else {
                f.PointeADroite = false;
            }
            gauche = std::max(gauche, m.Left + 3);
            if (haut + hauteur > m.Bottom - 3)
                haut = m.Bottom - 3 - hauteur;
            haut = std::max(haut, m.Top + 3);
        }
    } else {
        const TRect b = vcl::RectangleBureau();
        if (AEcran.X < b.Left)
            gauche = b.Left + 3;
        else if (AEcran.X > b.Right - largeur - 3)
            gauche = b.Right - largeur - 3;
        else
            gauche = AEcran.X + 3;
        if (f.SansCadre) {
            if (AEcran.Y < b.Top)
                haut = b.Top + 3;
            else if (AEcran.Y > b.Bottom - hauteur - 3)
                haut = b.Bottom - hauteur - 3;
            else
                haut = AEcran.Y + 3;
        } else {
            const int d = hauteur * 3 / 4;
            if (AEcran.Y < b.Top)
                haut = b.Top + d;
            else if (AEcran.Y > b.Bottom - hauteur - d)
                haut = b.Bottom - hauteur - d;
            else
                haut = AEcran.Y - d;
        }
        largeur = f.Canvas().TextWidth(f.Caption) + 10;
        if (AAjuster) {
            gauche = std::clamp(gauche, b.Left + 3, std::max(b.Left + 3, b.Right - 3 - largeur));
            haut = std::clamp(haut, b.Top + 3, std::max(b.Top + 3, b.Bottom - 3 - hauteur));
        }
    }
    f.SetBounds(gauche, haut, largeur, hauteur);
}

void LibererFantome(std::unique_ptr<TFantome>& AFantome) {
    if (!AFantome)
        return;
    AFantome->Hide();
    AFantome.reset();
}

} // namespace vsm
