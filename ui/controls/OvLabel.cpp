#include "ui/controls/OvLabel.h"

#include <algorithm>

namespace vsm {

TOvMarges::TOvMarges(vcl::TCustomControl* AOwner) : FOwner(AOwner) {}

void TOvMarges::SetMarge(int AIndex, int AValeur) {
    FTLBR[AIndex] = AValeur;
    if (FOwner)
        FOwner->Invalidate();
}

TOvCustomLabel::TOvCustomLabel(vcl::TCustomControl* AOwner)
    : vcl::TCustomLabel(AOwner), FMarges(std::make_unique<TOvMarges>(this)) {
    SetAutoSize(false);
}

TOvCustomLabel::~TOvCustomLabel() = default;

void TOvCustomLabel::DoDrawText(vcl::TRect& ARect, uint32_t AFlags) {
    if (AFlags & vcl::DT_CALCRECT) {
        vcl::TCustomLabel::DoDrawText(ARect, AFlags);
        return;
    }
    vcl::TRect r = ARect;
    r.Top = std::max(ARect.Top, FMarges->Top());
    r.Bottom = std::min(ARect.Bottom, ClientHeight() - FMarges->Bottom());
    r.Left = std::max(ARect.Left, FMarges->Left());
    r.Right = std::min(ARect.Right, ClientWidth() - FMarges->Right());
    vcl::TCustomLabel::DoDrawText(r, AFlags);
}

} // namespace vsm
