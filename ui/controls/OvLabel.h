#pragma once
// The program's label: the platform label whose text keeps inner margins
// (Marges, in pixels, 0 on every side at first). Only drawing is narrowed to
// the margins: measuring ignores them, so an auto-sized label does not grow
// by its margins.

#include "platform/vcl/Etiquette.h"

#include <memory>

namespace vsm {

class TOvMarges {
public:
    explicit TOvMarges(vcl::TCustomControl* AOwner);

    int Top() const { return FTLBR[0]; }
    int Left() const { return FTLBR[1]; }
    int Bottom() const { return FTLBR[2]; }
    int Right() const { return FTLBR[3]; }
    // Each write stores the margin and repaints the owner.
    void SetTop(int AValeur) { SetMarge(0, AValeur); }
    void SetLeft(int AValeur) { SetMarge(1, AValeur); }
    void SetBottom(int AValeur) { SetMarge(2, AValeur); }
    void SetRight(int AValeur) { SetMarge(3, AValeur); }
    // The margin at AIndex: 0 top, 1 left, 2 bottom, 3 right.
    int GetMarge(int AIndex) const { return FTLBR[AIndex]; }
    void SetMarge(int AIndex, int AValeur);
    vcl::TCustomControl* GetOwner() const { return FOwner; }

private:
    vcl::TCustomControl* FOwner;
    int FTLBR[4] = {0, 0, 0, 0};
};

class TOvCustomLabel : public vcl::TCustomLabel {
public:
    // Starts with AutoSize off.
    explicit TOvCustomLabel(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomLabel() override;
    TOvMarges& Marges() { return *FMarges; }

protected:
    void DoDrawText(vcl::TRect& ARect, uint32_t AFlags) override;

private:
    std::unique_ptr<TOvMarges> FMarges;
};

class TOvLabel : public TOvCustomLabel {
public:
    using TOvCustomLabel::TOvCustomLabel;
};

} // namespace vsm
