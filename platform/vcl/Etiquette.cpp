#include "platform/vcl/Etiquette.h"

namespace vsm::vcl {

TCustomLabel::TCustomLabel(TCustomControl* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetCaption(const QString& AValeur) {
    if (AValeur == FCaption)
        return;
    FCaption = AValeur;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetAlignment(TAlignment AValeur) {
    if (AValeur == FAlignment)
        return;
    FAlignment = AValeur;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout AValeur) {
    if (AValeur == FLayout)
        return;
    FLayout = AValeur;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool AValeur) {
    if (AValeur == FAutoSize)
        return;
    FAutoSize = AValeur;
    AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool AValeur) {
    if (AValeur == FWordWrap)
        return;
    FWordWrap = AValeur;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool AValeur) {
    if (AValeur == FTransparent)
        return;
    FTransparent = AValeur;
    Invalidate();
}

void TCustomLabel::SetColor(TColor AValeur) {
    if (AValeur == FColor)
        return;
    FColor = AValeur;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool AValeur) {
    if (AValeur == FShowAccelChar)
        return;
    FShowAccelChar = AValeur;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::FontChanged() {
    AdjustBounds();
    Invalidate();
}

QString TCustomLabel::TexteAffiche() const {
    if (FCaption.isEmpty() || (FShowAccelChar && FCaption == QStringLiteral("&")))
        return FCaption + QLatin1Char(' ');
    return FCaption;
}

uint32_t TCustomLabel::FormatTexte() const {
    uint32_t f = 0;
    switch (FAlignment) {
    case TAlignment::taLeftJustify:
        f |= DT_LEFT;
        break;
    case TAlignment::taRightJustify:
        f |= DT_RIGHT;
        break;
    case TAlignment::taCenter:
        f |= DT_CENTER;
        break;
    }
    if (FWordWrap)
        f |= DT_WORDBREAK;
    if (!FShowAccelChar)
        f |= DT_NOPREFIX;
    return f;
}

void TCustomLabel::DoDrawText(TRect& ARect, uint32_t AFlags) {
    TCanvas& c = Canvas();
    c.SetFont(Font());
    if (!Enabled())
        c.Font().Color = clBtnShadow;
    c.Brush().Style = TBrushStyle::bsClear;
    c.DrawText(ARect, TexteAffiche(), AFlags);
}

void TCustomLabel::Paint() {
    TCanvas& c = Canvas();
    const TRect client = ClientRect();
    if (!FTransparent) {
        c.Brush().Style = TBrushStyle::bsSolid;
        c.Brush().Color = FColor;
        c.FillRect(client);
    }
    TRect r = client;
    const uint32_t format = FormatTexte();
    if (FLayout != TTextLayout::tlTop) {
        TRect mesure = client;
        DoDrawText(mesure, format | DT_CALCRECT);
        const int libre = client.Height() - mesure.Height();
        r.Top += FLayout == TTextLayout::tlBottom ? libre : libre / 2;
    }
    DoDrawText(r, format);
}

void TCustomLabel::AdjustBounds() {
    if (!FAutoSize || Loading())
        return;
    TRect r{0, 0, FWordWrap ? ClientWidth() : 0, 0};
    DoDrawText(r, FormatTexte() | DT_CALCRECT);
    int gauche = Left();
    if (FAlignment == TAlignment::taRightJustify && !FWordWrap)
        gauche += Width() - r.Width();
    SetBounds(gauche, Top(), r.Width(), r.Height());
}

} // namespace vsm::vcl
