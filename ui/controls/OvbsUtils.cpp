#include "ui/controls/OvbsUtils.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Controles.h"
#include "platform/vcl/Images.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace vsm {

using vcl::TCanvas;
using vcl::TPoint;
using vcl::TRect;

// ------------------------------------------------------------ measuring

namespace {

template <class F>
int Mesurer(const vcl::TFont& AFont, F AMesure) {
    QImage surface(1, 1, QImage::Format_RGB32);
    TCanvas canvas(surface);
    canvas.SetFont(AFont);
    return AMesure(canvas);
}

} // namespace

int TOvRetaillageObjet::LargeurTexteSelonPolice(const vcl::TFont& AFont, const QString& ATexte) {
    return Mesurer(AFont, [&](TCanvas& c) { return c.TextWidth(ATexte); });
}

int TOvRetaillageObjet::HauteurTexteSelonPolice(const vcl::TFont& AFont, const QString& ATexte) {
    return Mesurer(AFont, [&](TCanvas& c) { return c.TextHeight(ATexte); });
}

// -------------------------------------------------------------- drawing

namespace {

// A parent's painting may reach a child that paints its parent again.
bool GFondEnCours = false;

void PeindreFondParent(TCanvas& ACanvas, vcl::TCustomControl* AControl, bool APeinture) {
    if (!AControl || !AControl->Parent() || GFondEnCours)
        return;
    QPainter* p = vcl::PeintreDe(ACanvas);
    if (!p)
        return;
    vcl::TCustomControl* parent = AControl->Parent();
    GFondEnCours = true;
    p->save();
    try {
        p->translate(-AControl->Left(), -AControl->Top());
        p->setClipRect(QRect(0, 0, parent->ClientWidth(), parent->ClientHeight()), Qt::IntersectClip);
        QWidget* fenetre = parent->Widget();
        // The erase: the parent's window background.
        p->fillRect(QRect(0, 0, parent->ClientWidth(), parent->ClientHeight()),
                    fenetre->palette().brush(fenetre->backgroundRole()));
        if (APeinture) {
            // The parent's own painting, its child windows left out: the
            // client area is the viewport, the window's only child that
            // draws.
            for (QWidget* vue : fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!vue->isHidden() && vue->geometry().topLeft() == QPoint(0, 0) &&
                    vue->width() == parent->ClientWidth())
                    vue->render(p, QPoint(0, 0), QRegion(), QWidget::RenderFlags());
            }
        }
    } catch (...) {
        p->restore();
        GFondEnCours = false;
        throw;
    }
    p->restore();
    GFondEnCours = false;
}

} // namespace

void TOvDessinerObjet::DoTrans(TCanvas& ACanvas, vcl::TCustomControl* AControl, bool APaint) {
    PeindreFondParent(ACanvas, AControl, APaint);
}

void DessinerFondParent(TCanvas& ACanvas, vcl::TCustomControl* AControl, bool AAvecMessage) {
    PeindreFondParent(ACanvas, AControl, AAvecMessage);
}

void TOvDessinerObjet::DrawGradient(TCanvas& ACanvas, const TRect& ARect, int ACount,
                                    const std::vector<TColor>& AColors, bool AHorizontal) {
    if (ACount <= 0 || int(AColors.size()) < ACount + 1)
        return;
    const int largeur = ARect.Width();
    const int hauteur = ARect.Height();
    if (largeur <= 0 || hauteur <= 0)
        return;
    auto sommet = [&](int i) {
        return AHorizontal ? int(std::nearbyint(double(i) * largeur / ACount))
                           : int(std::nearbyint(double(hauteur) / ACount * i));
    };
    const TColor ancienne = ACanvas.Brush().Color;
    const vcl::TBrushStyle ancienStyle = ACanvas.Brush().Style;
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    for (int i = 0; i < ACount; ++i) {
        const int debut = sommet(i);
        const int fin = sommet(i + 1);
        const uint32_t c0 = ColorToRGB(AColors[size_t(i)]);
        const uint32_t c1 = ColorToRGB(AColors[size_t(i) + 1]);
        // Channels on 16 bits, interpolated along the rectangle, as the
        // system's gradient fill does.
        for (int k = debut; k < fin; ++k) {
            uint32_t couleur = 0;
            for (int canal = 0; canal < 3; ++canal) {
                const int64_t a = int64_t(c0 >> (8 * canal) & 0xFF) << 8;
                const int64_t b = int64_t(c1 >> (8 * canal) & 0xFF) << 8;
                const int64_t v = a + (b - a) * (k - debut) / std::max(1, fin - debut);
                couleur |= uint32_t(v >> 8 & 0xFF) << (8 * canal);
            }
            ACanvas.Brush().Color = TColor(couleur);
            if (AHorizontal)
                ACanvas.FillRect({k, 0, k + 1, hauteur});
            else
                ACanvas.FillRect({0, k, largeur, k + 1});
        }
    }
    ACanvas.Brush().Color = ancienne;
    ACanvas.Brush().Style = ancienStyle;
}

void TOvDessinerObjet::DessinerHachures(vcl::TBitmap& ABitmap, const TRect& ARect, uint32_t AEspacement,
                                        uint32_t AEpaisseur, TColor ACouleur) {
    if (ARect.Left < 0 || ARect.Top < 0)
        throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));
    TCanvas& c = ABitmap.Canvas();
    const TColor ancienne = c.Brush().Color;
    c.Brush().Color = ACouleur;
    for (int y = ARect.Top; y < ARect.Bottom; ++y) {
        const auto r = uint32_t(y - ARect.Top);
        // A painted run first, of (r + 1) mod (spacing + 1) pixels, then
        // thickness unpainted, spacing painted, and so on.
        uint32_t reste = (r + 1) % (AEspacement + 1);
        bool peint = true;
        for (int x = ARect.Left; x <= ARect.Right - 1; ++x) {
            while (reste == 0) {
                peint = !peint;
                reste = peint ? AEspacement : AEpaisseur;
                if (AEspacement == 0 && AEpaisseur == 0)
                    break;
            }
            if (reste == 0)
                break;
            if (peint)
                c.FillRect({x, y, x + 1, y + 1});
            --reste;
        }
    }
    c.Brush().Color = ancienne;
}

// ----------------------------------------------------------------- text

void TOvEcrireTexte::AfficherChaineDansCanvas(TCanvas& ACanvas, TRect ARect, const QString& AText, uint32_t AFormat) {
    const int ancienMode = ACanvas.SetBkMode(vcl::TRANSPARENT);
    if ((AFormat & vcl::DT_CENTER) && ACanvas.TextWidth(AText) + 4 > ARect.Width() + 1) {
        ARect.Left += 3;
        ARect.Right -= 3;
        AFormat &= ~vcl::DT_CENTER;
    }
    if (!(AFormat & vcl::DT_WORDBREAK))
        AFormat |= vcl::DT_SINGLELINE;
    ACanvas.DrawText(ARect, AText, AFormat | vcl::DT_NOPREFIX);
    ACanvas.SetBkMode(ancienMode);
}

QString TOvEcrireTexte::DoublerEperluette(const QString& ACaption) {
    QString r = ACaption;
    return r.replace(u'&', QStringLiteral("&&"));
}

void TOvEcrireTexte::Truncate(QString& AChaine, TCanvas* ACanvas, int ATaille,
                              const QString& AStrAAjouterSiDepassement) {
    if (AChaine.isEmpty() || !ACanvas)
        return;
    if (ATaille <= 0) {
        AChaine.clear();
        return;
    }
    QString garde = AChaine;
    QString candidat = AChaine;
    while (ACanvas->TextWidth(candidat) >= ATaille && !garde.isEmpty()) {
        garde.chop(1);
        candidat = garde + AStrAAjouterSiDepassement;
    }
    if (!garde.isEmpty())
        AChaine = candidat;
}

// ------------------------------------------------------- canvas saving

TOvSauvegardeCanvas::TOvSauvegardeCanvas(TCanvas& ACanvas)
    : FFont(ACanvas.Font()), FPen(ACanvas.Pen()), FBrush(ACanvas.Brush()) {
    if (QPainter* p = vcl::PeintreDe(ACanvas)) {
        p->save();
        FSaveDC = 1;
    }
}

void TOvSauvegardeCanvas::Restaure(TCanvas& ACanvas) {
    if (FSaveDC != 0) {
        if (QPainter* p = vcl::PeintreDe(ACanvas))
            p->restore();
        FSaveDC = 0;
    }
    ACanvas.SetFont(FFont);
    ACanvas.Pen() = FPen;
    ACanvas.Brush() = FBrush;
}

// ------------------------------------------------------------ controls

void RectangleEcranControle(vcl::TCustomControl* AControl, TRect& ARect) {
    if (!AControl)
        return;
    ARect = {AControl->Left(), AControl->Top(), AControl->Left() + AControl->Width(),
             AControl->Top() + AControl->Height()};
    if (vcl::TCustomControl* parent = AControl->Parent()) {
        const TPoint a = parent->ClientToScreen({ARect.Left, ARect.Top});
        const TPoint b = parent->ClientToScreen({ARect.Right, ARect.Bottom});
        ARect = {a.X, a.Y, b.X, b.Y};
    }
}

// -------------------------------------------------- glyph and caption

void CalculerDispositionGlyphe(int ALayout, const TRect& ARect, int ALargeurGlyphe, TPoint& APosGlyphe,
                               TPoint& APosTexte, int AMargin, int ASpacing, int AHauteurTexte, int ALargeurTexte,
                               int AHauteurGlyphe) {
    const int cx = ARect.Left + ARect.Width() / 2;
    const int cy = ARect.Top + ARect.Height() / 2;
    const int gw = ALargeurGlyphe, gh = AHauteurGlyphe, tw = ALargeurTexte, th = AHauteurTexte;
    const bool horizontal = ALayout == cGlypheGauche || ALayout == cGlypheDroite;
    if (horizontal) {
        APosGlyphe.Y = cy - gh / 2;
        APosTexte.Y = cy - th / 2;
    } else {
        APosGlyphe.X = cx - gw / 2;
        APosTexte.X = cx - tw / 2;
    }
    if (AMargin == -1) {
        if (horizontal) {
            const int u = (gw + tw + ASpacing) / 2;
            if (ALayout == cGlypheGauche) {
                APosGlyphe.X = cx - u;
                APosTexte.X = cx + u - tw;
            } else {
                APosTexte.X = cx - u;
                APosGlyphe.X = cx + u - gw;
            }
        } else {
            const int v = (th + gh + ASpacing) / 2;
            if (ALayout == cGlypheHaut) {
                APosGlyphe.Y = cy - v;
                APosTexte.Y = cy + v - th;
            } else {
                APosTexte.Y = cy - v;
                APosGlyphe.Y = cy + v - gh;
            }
        }
        return;
    }
    switch (ALayout) {
    case cGlypheGauche:
        APosGlyphe.X = ARect.Left + AMargin;
        APosTexte.X = APosGlyphe.X + gw + ASpacing;
        break;
    case cGlypheDroite:
        APosGlyphe.X = ARect.Right - gw - AMargin;
        APosTexte.X = APosGlyphe.X - ASpacing - tw;
        break;
    case cGlypheHaut:
        APosGlyphe.Y = ARect.Top + AMargin;
        APosTexte.Y = APosGlyphe.Y + gh + ASpacing;
        break;
    default:
        APosGlyphe.Y = ARect.Bottom - gh - AMargin;
        APosTexte.Y = APosGlyphe.Y - ASpacing - th;
        break;
    }
}

namespace {

// Part of a bitmap drawn on any canvas, by runs of one colour, leaving out
// the bitmap's transparent colour.
void DessinerPartieTransparente(TCanvas& ACanvas, int AX, int AY, const vcl::TBitmap& ABitmap, int ASourceX,
                                int ALargeur) {
    const QImage& image = ABitmap.Image();
    const uint32_t t = ColorToRGB(ABitmap.TransparentColor());
    const QRgb transparente = qRgb(int(t & 0xFF), int(t >> 8 & 0xFF), int(t >> 16 & 0xFF)) & 0xFFFFFF;
    const TColor ancienne = ACanvas.Brush().Color;
    const vcl::TBrushStyle ancienStyle = ACanvas.Brush().Style;
    ACanvas.Brush().Style = vcl::TBrushStyle::bsSolid;
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < ALargeur) {
            const QRgb p = image.pixel(ASourceX + x, y) & 0xFFFFFF;
            int fin = x + 1;
            while (fin < ALargeur && (image.pixel(ASourceX + fin, y) & 0xFFFFFF) == p)
                ++fin;
            if (p != transparente) {
                ACanvas.Brush().Color = TColor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
                ACanvas.FillRect({AX + x, AY + y, AX + fin, AY + y + 1});
            }
            x = fin;
        }
    }
    ACanvas.Brush().Color = ancienne;
    ACanvas.Brush().Style = ancienStyle;
}

} // namespace

void DessinerGlypheEtTexte(TCanvas& ACanvas, const TRect& ARect, int AMargin, bool APressed, int AGlyphNumero,
                           int ANumGlyphs, const vcl::TBitmap* AGlyph, const QString& ACaption, int ALayout,
                           int ASpacing) {
    const bool avecGlyphe = AGlyph && !AGlyph->Empty() && ANumGlyphs > 0;
    const int gw = avecGlyphe ? AGlyph->Width() / ANumGlyphs : 0;
    const int gh = avecGlyphe ? AGlyph->Height() : 0;
    TRect mesure{0, 0, ARect.Width(), 0};
    ACanvas.DrawText(mesure, ACaption, vcl::DT_CALCRECT);
    const int tw = mesure.Width();
    const int th = mesure.Height();

    ACanvas.Brush().Style = vcl::TBrushStyle::bsClear;
    TPoint g, t;
    CalculerDispositionGlyphe(ALayout, ARect, gw, g, t, AMargin, ASpacing, th, tw, gh);
    if (APressed) {
        g = {g.X + 1, g.Y + 1};
        t = {t.X + 1, t.Y + 1};
    }
    TRect texte{t.X, t.Y, t.X + tw + 2, t.Y + th};
    ACanvas.DrawText(texte, ACaption, vcl::DT_CENTER);
    if (avecGlyphe && AGlyphNumero >= 1 && AGlyphNumero <= ANumGlyphs)
        DessinerPartieTransparente(ACanvas, g.X, g.Y, *AGlyph, (AGlyphNumero - 1) * gw, gw);
}

// --------------------------------------------------------- dotted frame

bool PointSuivantCadre(const TRect& ARect, TPoint& APoint) {
    if (APoint.Y == ARect.Top && APoint.X < ARect.Right)
        ++APoint.X;
    else if (APoint.X == ARect.Right && APoint.Y < ARect.Bottom)
        ++APoint.Y;
    else if (APoint.Y == ARect.Bottom && APoint.X > ARect.Left)
        --APoint.X;
    else if (APoint.X == ARect.Left && APoint.Y > ARect.Top)
        --APoint.Y;
    return !(APoint.X == ARect.Left && APoint.Y == ARect.Top);
}

void DessinerCadrePointille(TCanvas& ACanvas, const TRect& ARect, TColor AColor, bool APhase) {
    if (ARect.Width() <= 0 || ARect.Height() <= 0)
        return;
    const vcl::TPen ancien = ACanvas.Pen();
    ACanvas.Pen().Color = AColor;
    TPoint p{ARect.Left, ARect.Top};
    bool dessiner = APhase;
    do {
        if (dessiner) {
            ACanvas.MoveTo(p.X, p.Y);
            ACanvas.LineTo(p.X + 1, p.Y);
        }
        dessiner = !dessiner;
    } while (PointSuivantCadre(ARect, p));
    ACanvas.Pen() = ancien;
}

// -------------------------------------------------------------- regions

QRegion CreerRegionControle(int AWidth, int AHeight, int AKind) {
    const int W = AWidth, H = AHeight;
    if (AKind == 0) {
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(0, 0, W + 1, H + 1), 2.5, 2.5);
        return QRegion(chemin.toFillPolygon().toPolygon());
    }
    QRegion r(0, 0, std::max(0, W), std::max(0, H));
    if (AKind != 1)
        return r;
    const int coupes[10][4] = {
        {0, 0, 2, 1},     {0, 1, 1, 2},     {0, H - 2, 1, H - 1},     {0, H - 1, 2, H},         {W - 3, 0, W, 1},
        {W - 2, 0, W, 2}, {W - 1, 0, W, 3}, {W - 1, H - 3, W, H - 2}, {W - 2, H - 2, W, H - 1}, {W - 3, H - 1, W, H}};
    for (const auto& c : coupes)
        if (c[2] > c[0] && c[3] > c[1])
            r -= QRegion(c[0], c[1], c[2] - c[0], c[3] - c[1]);
    return r;
}

QRegion CreerRegionControle(vcl::TCustomControl* AControl, int AKind) {
    if (!AControl)
        return QRegion();
    return CreerRegionControle(AControl->Width(), AControl->Height(), AKind);
}

} // namespace vsm
