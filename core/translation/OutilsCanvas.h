#pragma once
// Text drawing for the cells of lists, grids, headers and printouts: text in a
// cell with margins and drawing flags, centred and word-wrapped text, the
// embossed look of disabled items, turned and vertical text, diagonal
// hatching. The routines keep no state; they change the canvas's font, brush
// and background mode only where each says so. Their flags are the canvas's
// DT_ flags.

#include "platform/vcl/Graphiques.h"

#include <QtCore/QString>

namespace vsm {

// A text with the colour to draw it in.
struct TypeChaineEtCouleur {
    QString Chaine;
    TColor Couleur = clBlack;
};

// A new font handle: AFont turned by AAngle degrees (counter-clockwise). The
// canvas font given it owns it.
vcl::HFONT CreerPoliceInclinee(const vcl::TFont& AFont, int AAngle);

// The text (at most 255 characters) with the canvas font turned by AAngle,
// from (left + AHorizontal, bottom - AMargeBas), clipped to ARect. The brush
// is left clear and the canvas font turned.
void EcrireTexteIncline(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int AHorizontal, const QString& ATexte,
                        int AAngle, int AMargeBas);

// Fills ARect, then writes the text centred and word-wrapped in it: in the
// font colour when ANormal, else embossed (the font colour is then left at the
// button-shadow colour).
void EcrireTexteCentreMultiLignes(vcl::TCanvas& ACanvas, vcl::TRect ARect, const QString& ATexte, bool ANormal);

// Fills ARect, then writes the text upwards from its lower left corner,
// clipped to it; the canvas font is left turned by 90 degrees.
void EcrireTexteVertical(vcl::TCanvas& ACanvas, vcl::TRect ARect, const QString& ATexte, bool ANormal);

// Fills ARect, then writes the text by EcrireTexte inside the horizontal
// margins on both sides and the top margin.
void EcrireTexteDansCellule(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int AMargeHorizontale, uint32_t AFlags,
                            const QString& ATexte, int AMargeHaut);
// The same without filling.
void EcrireTexteDansCelluleSansFond(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int AMargeHorizontale,
                                    uint32_t AFlags, const QString& ATexte, int AMargeHaut);

// The text in ARect by the flags, no prefix processing, on one line unless
// word break is asked. A centred text too wide for the rectangle keeps 3
// pixels from its edges and, on one line, starts at the left.
void EcrireTexte(vcl::TCanvas& ACanvas, vcl::TRect ARect, const QString& ATexte, uint32_t AFlags);

// Lines at 45 degrees going down to the left, every APas pixels along the top
// then the right edge, alternately in the two colours from the first on.
void HachurerRectangle(vcl::TCanvas& ACanvas, const vcl::TRect& ARect, int APas, TColor ACouleur1,
                       TColor ACouleur2);

// The text at (AX, AY) turned by AAngle degrees; the canvas font is given back
// afterwards, the background mode is left transparent.
void EcrireTexteAvecAngle(vcl::TCanvas& ACanvas, const QString& ATexte, int AX, int AAngle, int AY);

} // namespace vsm
