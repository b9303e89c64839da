#include "ui/lists/ControlesListe.h"

namespace vsm {

void TPanneauListe::SetColor(TColor AValeur) {
    if (FColor == AValeur)
        return;
    FColor = AValeur;
    Invalidate();
}

void TPanneauListe::Paint() {
    ++NombrePeintures;
    Canvas().Brush().Color = FColor;
    Canvas().FillRect(ClientRect());
}

void TPanneauListe::Resize() {
    if (OnResize)
        OnResize(this);
}

void TEtiquetteListe::SetCaption(const QString& AValeur) {
    if (FCaption == AValeur)
        return;
    FCaption = AValeur;
    Invalidate();
}

void TEtiquetteListe::Paint() {
    TPanneauListe::Paint();
    vcl::TRect r = ClientRect();
    uint32_t format = vcl::DT_NOPREFIX;
    if (Alignment == TAlignment::taCenter)
        format |= vcl::DT_CENTER;
    else if (Alignment == TAlignment::taRightJustify)
        format |= vcl::DT_RIGHT;
    if (WordWrap)
        format |= vcl::DT_WORDBREAK;
    else if (Layout == TTextLayout::tlCenter)
        format |= vcl::DT_SINGLELINE | vcl::DT_VCENTER;
    Canvas().SetFont(Font());
    Canvas().SetBkMode(vcl::TRANSPARENT);
    Canvas().DrawText(r, FCaption, format);
}

} // namespace vsm
