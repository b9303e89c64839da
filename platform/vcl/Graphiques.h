#pragma once
// The drawing surface of the UI layer, shaped like the platform's device
// context: a canvas with a current font, brush and pen, over a QPainter on any
// paint device. Coordinates are device pixels; rectangles exclude their right
// and bottom edges, and a line excludes its last point, as on the platform.
// No QtGui header leaks out of here: core code may include this file.

#include "platform/rtl/Couleurs.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QPainter;
class QPaintDevice;

namespace vsm::vcl {

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    void Offset(int ADx, int ADy) {
        Left += ADx;
        Right += ADx;
        Top += ADy;
        Bottom += ADy;
    }
    bool operator==(const TRect&) const = default;
};

// ---------------------------------------------------------------- colours
// TColor, the system colours and ColorToRGB: platform/rtl/Couleurs.h.
} // namespace vsm::vcl
namespace vsm {
// The selection colours of the platform (system colour indices 13 and 14).
inline constexpr TColor clHighlight = TColor(0xFF00000Du);
inline constexpr TColor clHighlightText = TColor(0xFF00000Eu);
} // namespace vsm
namespace vsm::vcl {

// ------------------------------------------------------------------ fonts

// Description of a font, field for field the platform's.
inline constexpr int LF_FACESIZE = 32;
inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_BOLD = 700;
inline constexpr uint8_t DEFAULT_CHARSET = 1;
inline constexpr uint8_t OUT_DEFAULT_PRECIS = 0;
inline constexpr uint8_t CLIP_DEFAULT_PRECIS = 0;
inline constexpr uint8_t DEFAULT_QUALITY = 0;
inline constexpr uint8_t DEFAULT_PITCH = 0;
inline constexpr uint8_t FIXED_PITCH = 1;
inline constexpr uint8_t VARIABLE_PITCH = 2;

struct TLogFont {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0; // tenths of a degree, counter-clockwise
    int32_t lfOrientation = 0;
    int32_t lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    uint8_t lfCharSet = DEFAULT_CHARSET;
    uint8_t lfOutPrecision = OUT_DEFAULT_PRECIS;
    uint8_t lfClipPrecision = CLIP_DEFAULT_PRECIS;
    uint8_t lfQuality = DEFAULT_QUALITY;
    uint8_t lfPitchAndFamily = DEFAULT_PITCH; // pitch in the low two bits
    QString lfFaceName;                       // at most LF_FACESIZE - 1 characters
};

// A font the platform made from a description. Whoever holds the handle owns
// the font; a TFont that is given one takes it over.
using HFONT = std::unique_ptr<const TLogFont>;
HFONT CreateFontIndirect(const TLogFont& ADescription);

enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> AStyles) {
        for (TFontStyle s : AStyles)
            FBits |= Bit(s);
    }
    constexpr bool Contient(TFontStyle AStyle) const { return (FBits & Bit(AStyle)) != 0; }
    constexpr void Inclure(TFontStyle AStyle) { FBits |= Bit(AStyle); }
    constexpr void Exclure(TFontStyle AStyle) { FBits &= uint8_t(~Bit(AStyle)); }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    static constexpr uint8_t Bit(TFontStyle AStyle) { return uint8_t(1u << unsigned(AStyle)); }
    uint8_t FBits = 0;
};

enum class TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

// The font of a canvas.
// Height is in pixels, with the platform's sign convention: negative, the
// height of the characters (the em size); positive, the height of the
// character cell (ascent + descent); 0, the default height (11 pixels em).
// A fixed pitch is a wish: the named face is kept even when it is proportional.
struct TFont {
    QString Name = QStringLiteral("Liberation Sans");
    int Height = -11;
    TFontStyles Style;
    TColor Color = clWindowText;
    TFontPitch Pitch = TFontPitch::fpDefault;
    int32_t Escapement = 0; // tenths of a degree, counter-clockwise; non-zero: a turned font

    // The font becomes the one AHandle describes, and owns it from now on
    // (the colour is not part of a description and is kept).
    void SetHandle(HFONT AHandle);
    // The description of this font, as the platform would give it back.
    TLogFont Description() const;

    bool operator==(const TFont&) const = default;
};

// ----------------------------------------------------------- brush and pen

enum class TBrushStyle : uint8_t { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// How a pen combines with what is there: copy, or exclusive or (drawing
// the same line twice in XOR mode gives the pixels back).
enum class TPenMode : uint8_t { pmCopy, pmXor };
enum class TPenStyle : uint8_t { psSolid, psDot };

struct TPen {
    TColor Color = clBlack;
    // Lines are Width pixels thick, centred on the line as on the platform
    // (the extra pixels go (Width - 1) / 2 before it and the rest after).
    int Width = 1;
    TPenMode Mode = TPenMode::pmCopy;
    TPenStyle Style = TPenStyle::psSolid; // dotted: every other pixel along the line
};

// ------------------------------------------------------------------ canvas

// Background modes: whether a text is drawn over its own background box
// (opaque, in the brush colour) or straight on what is there (transparent).
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Formatting flags of DrawText.
inline constexpr uint32_t DT_LEFT = 0x0;
inline constexpr uint32_t DT_CENTER = 0x1;
inline constexpr uint32_t DT_RIGHT = 0x2;
inline constexpr uint32_t DT_VCENTER = 0x4; // single line only, as on the platform
inline constexpr uint32_t DT_BOTTOM = 0x8;  // single line only
inline constexpr uint32_t DT_WORDBREAK = 0x10;
inline constexpr uint32_t DT_SINGLELINE = 0x20;
inline constexpr uint32_t DT_NOCLIP = 0x100;
inline constexpr uint32_t DT_CALCRECT = 0x400;
inline constexpr uint32_t DT_NOPREFIX = 0x800;

// Options of ExtTextOut.
inline constexpr uint32_t ETO_OPAQUE = 0x2;
inline constexpr uint32_t ETO_CLIPPED = 0x4;

// One drawing call, as a canvas reports it to its recorder.
enum class TypeOperationDessin : uint8_t {
    odRemplissage, // FillRect: Rectangle, Couleur of the brush
    odLigne,       // LineTo: from Debut to Fin, Couleur of the pen
    odTexte,       // TextOut, TextRect, ExtTextOut: at Debut, Rectangle the clip (if Options has ETO_CLIPPED)
    odTexteFormate // DrawText: in Rectangle with the format in Options
};

struct TOperationDessin {
    TypeOperationDessin Type = TypeOperationDessin::odRemplissage;
    TRect Rectangle;
    TPoint Debut;
    TPoint Fin;
    QString Texte;
    uint32_t Options = 0;
    uint32_t Couleur = 0; // 0x00BBGGRR, resolved
    int ModeFond = OPAQUE;
    int Epaisseur = 1; // lines: the pen width
    TFont Police;      // texts only
};
using TEnregistreurDessin = std::function<void(const TOperationDessin&)>;

class TCanvas {
public:
    // Paints on ADevice through a painter of its own, for the canvas's life.
    explicit TCanvas(QPaintDevice& ADevice);
    // Paints through APainter, which must outlive the canvas.
    explicit TCanvas(QPainter& APainter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font();
    TBrush& Brush();
    TPen& Pen();
    // Replaces the font (the canvas keeps its own copy).
    void SetFont(const TFont& AFont);

    // The background mode. The brush sets it as on the platform: whenever its
    // style changed since it was last applied, a solid brush makes the mode
    // opaque and a clear one transparent, before anything is drawn or read.
    int GetBkMode();
    // Sets the mode (TRANSPARENT or OPAQUE); gives the former one.
    int SetBkMode(int AMode);

    // Fills ARect with the brush (nothing with a clear brush).
    void FillRect(const TRect& ARect);
    // Whether some of ARect lies in the clip region (of the paint in
    // progress); always true on a canvas that does not clip.
    bool RectVisible(const TRect& ARect) const;
    TPoint PenPos() const;
    void MoveTo(int AX, int AY);
    // A line in the pen colour from the pen position to (AX, AY), that point
    // excluded; the pen moves there.
    void LineTo(int AX, int AY);

    // The text with the top left corner of its first character cell at (AX,
    // AY), turned by the font's escapement around that point; the pen moves to
    // the end of the text.
    void TextOut(int AX, int AY, const QString& AText);
    // The text at (AX, AY), clipped to ARect, which is first filled with the
    // brush unless the brush is clear.
    void TextRect(const TRect& ARect, int AX, int AY, const QString& AText);
    // The platform's general text call: ETO_OPAQUE fills ARect with the brush
    // colour, ETO_CLIPPED clips to it.
    void ExtTextOut(int AX, int AY, uint32_t AOptions, const TRect* ARect, const QString& AText);
    // The text laid out in ARect by the DT_ flags; gives the height of the
    // text. With DT_CALCRECT nothing is drawn: ARect keeps its left and top
    // and gets the right and bottom of the laid-out text (the widest line, the
    // lines' total height).
    int DrawText(TRect& ARect, const QString& AText, uint32_t AFormat);
    // Width of the text on one line and height of a line, in the current font.
    int TextWidth(const QString& AText);
    int TextHeight(const QString& AText);

    // Every drawing call is reported to ARecorder (an empty one stops it),
    // the zero-length lines and empty texts included; a fill with a clear
    // brush draws nothing and is not reported.
    void PoserEnregistreur(TEnregistreurDessin ARecorder);

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};

} // namespace vsm::vcl
