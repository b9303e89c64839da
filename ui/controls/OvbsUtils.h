#pragma once
// Drawing and text services shared by the skinned controls: text measuring,
// a parent's background under a control, gradients, hatching, text in a
// rectangle, truncation, ampersand doubling, canvas saving, the screen
// rectangle of a control, glyph-and-caption layout and drawing, dotted focus
// frames and window regions with rounded or chipped corners.

#include "core/objects/ObjetInterfacable.h"
#include "platform/vcl/Graphiques.h"

#include <QtCore/QString>
#include <QtGui/QRegion>

#include <cstdint>
#include <vector>

namespace vsm::vcl {
class TBitmap;
class TCustomControl;
} // namespace vsm::vcl

namespace vsm {

class TOvRetaillageObjet {
public:
    TOvRetaillageObjet() = delete;
    // Width and height of the text in that font, measured off screen.
    static int LargeurTexteSelonPolice(const vcl::TFont& AFont, const QString& ATexte);
    static int HauteurTexteSelonPolice(const vcl::TFont& AFont, const QString& ATexte);
};

class TOvDessinerObjet {
public:
    TOvDessinerObjet() = delete;
    // Paints the parent's background (and, with APaint, the parent's own
    // painting) under AControl into ACanvas, whose origin is the control's
    // top left corner. Nothing without a parent, or when the canvas's painter
    // is not known (PeintreDe, Images.h).
    static void DoTrans(vcl::TCanvas& ACanvas, vcl::TCustomControl* AControl, bool APaint);
    // A gradient over ACount + 1 vertices of the rectangle's size, drawn from
    // the canvas's origin (only the size of ARect is used).
    static void DrawGradient(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int ACount,
                             const std::vector<TColor>& AColors, bool AHorizontal);
    // Diagonal hatching on a bitmap; ERangeError for a negative row or column.
    static void DessinerHachures(vcl::TBitmap& ABitmap, const vcl::TRect& ARect, uint32_t AEspacement,
                                 uint32_t AEpaisseur, TColor ACouleur);
};

class TOvEcrireTexte {
public:
    TOvEcrireTexte() = delete;
    static void AfficherChaineDansCanvas(vcl::TCanvas& ACanvas, vcl::TRect ARect, const QString& AText,
                                         uint32_t AFormat);
    static QString DoublerEperluette(const QString& ACaption);
    // Shortens AChaine, with AStrAAjouterSiDepassement at its end, until it
    // is narrower than ATaille; unchanged when it fits or when nothing fits.
    static void Truncate(QString& AChaine, vcl::TCanvas* ACanvas, int ATaille,
                         const QString& AStrAAjouterSiDepassement);
};

struct IRestaureCanvas : IInterface {
    static constexpr TGUID IID = "{6B1E3A52-8F0D-4C7E-9A51-2D4C8E7F1B36}"_guid;
    virtual void Restaure(vcl::TCanvas& ACanvas) = 0;
};

// The font, pen and brush of a canvas, and the state of its device.
class TOvSauvegardeCanvas : public TObjetInterfacable, public IRestaureCanvas {
    VSM_INTERFACES(TObjetInterfacable, IRestaureCanvas)
public:
    explicit TOvSauvegardeCanvas(vcl::TCanvas& ACanvas);
    void Restaure(vcl::TCanvas& ACanvas) override;

private:
    vcl::TFont FFont;
    vcl::TPen FPen;
    vcl::TBrush FBrush;
    int FSaveDC = 0; // 1 when the device's state was saved
};

// The control's bounds in screen coordinates (unchanged without a parent).
void RectangleEcranControle(vcl::TCustomControl* AControl, vcl::TRect& ARect);
// The skinned button's parent background: DoTrans, with the parent's own
// painting when AAvecMessage.
void DessinerFondParent(vcl::TCanvas& ACanvas, vcl::TCustomControl* AControl, bool AAvecMessage);

// Glyph places: 0 left of the caption, 1 right, 2 above, 3 below.
inline constexpr int cGlypheGauche = 0;
inline constexpr int cGlypheDroite = 1;
inline constexpr int cGlypheHaut = 2;
inline constexpr int cGlypheBas = 3;

// Positions of a glyph and of a caption in ARect; AMargin -1 centres the pair.
void CalculerDispositionGlyphe(int ALayout, const vcl::TRect& ARect, int ALargeurGlyphe, vcl::TPoint& APosGlyphe,
                               vcl::TPoint& APosTexte, int AMargin, int ASpacing, int AHauteurTexte, int ALargeurTexte,
                               int AHauteurGlyphe);
// Draws glyph AGlyphNumero (from 1) of the ANumGlyphs laid side by side in
// AGlyph (none: no glyph), transparently, and the caption beside it.
void DessinerGlypheEtTexte(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int AMargin, bool APressed, int AGlyphNumero,
                           int ANumGlyphs, const vcl::TBitmap* AGlyph, const QString& ACaption, int ALayout,
                           int ASpacing);

// A dotted frame: every other pixel of the perimeter, clockwise from the top
// left corner, column Right and row Bottom included.
void DessinerCadrePointille(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, TColor AColor, bool APhase);
// The next perimeter pixel clockwise; false when back at the top left corner.
bool PointSuivantCadre(const vcl::TRect& ARect, vcl::TPoint& APoint);

// Window regions: kind 0 rounded corners, kind 1 chipped corners, any other
// the full rectangle of the control.
QRegion CreerRegionControle(vcl::TCustomControl* AControl, int AKind);
// The same for a control of that size.
QRegion CreerRegionControle(int AWidth, int AHeight, int AKind);

} // namespace vsm
