#pragma once
// The platform's custom label: a windowless control that shows its caption
// with DrawText, aligned and laid out in its client area, optionally wrapped,
// transparent or on its own colour, and that sizes itself to its text while
// AutoSize is on. Descendants change how the text is drawn through DoDrawText,
// which also measures it (DT_CALCRECT) when the label sizes itself.

#include "platform/vcl/Controles.h"

#include <QtCore/QString>

namespace vsm::vcl {

enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TCustomControl {
public:
    explicit TCustomLabel(TCustomControl* AOwner = nullptr);
    bool EstControleFenetre() const override { return false; }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment AValeur);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout AValeur);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValeur);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool AValeur);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);
    TColor Color() const { return FColor; }
    void SetColor(TColor AValeur);
    // "&" marks the accelerator character (shown underlined) unless cleared.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool AValeur);
    // The font was changed in place (Font()): sized and drawn again.
    void FontChanged();

    // Sizes the label to its text when AutoSize is on (not while loading):
    // the left edge stays, or the right edge for a right-justified label.
    void AdjustBounds();
    // The flags the label draws its text with (alignment, wrapping, prefix).
    uint32_t FormatTexte() const;

protected:
    // Draws the caption in ARect with AFlags on Canvas(); with DT_CALCRECT
    // only measures it (ARect gets the text's extent).
    virtual void DoDrawText(TRect& ARect, uint32_t AFlags);
    void Paint() override;
    void EnabledChanged() override { Invalidate(); }

private:
    // The text that is drawn: an empty caption measures as one blank.
    QString TexteAffiche() const;

    QString FCaption;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FTransparent = false;
    TColor FColor = clBtnFace;
    bool FShowAccelChar = true;
};

} // namespace vsm::vcl
