#include "ui/lists/ControlesListe.h"

#include "platform/vcl/Images.h"

#include <algorithm>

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

TBarreDefilementListe::TBarreDefilementListe(vcl::TCustomControl* AOwner, bool AVertical)
    : vcl::TCustomControl(AOwner), FVertical(AVertical) {}

void TBarreDefilementListe::SetRange(int32_t AMin, int32_t AMax, int32_t APageSize) {
    FMin = AMin;
    FMax = std::max(AMin, AMax);
    FPageSize = std::clamp(APageSize, 0, FMax - FMin + 1);
    FPosition = std::clamp(FPosition, FMin, std::max(FMin, FMax - std::max(FPageSize, 1) + 1));
    Invalidate();
}

bool TBarreDefilementListe::SetPosition(int32_t AValeur) {
    AValeur = std::clamp(AValeur, FMin, std::max(FMin, FMax - std::max(FPageSize, 1) + 1));
    if (AValeur == FPosition)
        return true;
    if (SurAutoriserPosition && !SurAutoriserPosition())
        return false;
    FPosition = AValeur;
    Invalidate();
    if (OnChange)
        OnChange(this);
    return true;
}

void TBarreDefilementListe::Paint() {
    Canvas().Brush().Color = clBtnFace;
    Canvas().FillRect(ClientRect());
    const int32_t etendue = std::max(1, FMax - FMin + 1);
    const int32_t longueur = FVertical ? ClientHeight() : ClientWidth();
    const int32_t debut = int32_t(int64_t(FPosition - FMin) * longueur / etendue);
    const int32_t taille = std::max(4, int32_t(int64_t(std::max(FPageSize, 1)) * longueur / etendue));
    Canvas().Brush().Color = FEnabled ? clBtnShadow : clBtnFace;
    Canvas().FillRect(FVertical ? vcl::TRect{1, debut, ClientWidth() - 1, debut + taille}
                                : vcl::TRect{debut, 1, debut + taille, ClientHeight() - 1});
}

TBoutonImageListe::~TBoutonImageListe() = default;

void TBoutonImageListe::AffecterImage(const vcl::TBitmap* AImage) {
    if (!AImage) {
        FImage.reset();
    } else {
        FImage = std::make_unique<vcl::TBitmap>();
        FImage->Assign(*AImage);
    }
    Invalidate();
}

void TBoutonImageListe::Click() {
    if (!Enabled)
        return;
    if (GroupIndex != 0)
        Down = AllowAllUp ? !Down : true;
    Invalidate();
    vcl::TCustomControl::Click();
}

void TBoutonImageListe::Paint() {
    TPanneauListe::Paint();
    vcl::TRect r = ClientRect();
    Canvas().SetFont(Font());
    Canvas().SetBkMode(vcl::TRANSPARENT);
    if (!Caption.isEmpty())
        Canvas().DrawText(r, Caption, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
}

} // namespace vsm
