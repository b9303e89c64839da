#pragma once
// The plain pieces the skinned list is made of besides its skinned controls:
// a coloured panel without bevel (the scroll areas, the sort panel, the sort
// cursors and the free zone) and a label drawn on its colour.

#include "platform/rtl/Couleurs.h"
#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

namespace vsm {

// A panel without bevel: a coloured rectangle that holds other controls.
class TPanneauListe : public vcl::TCustomControl {
public:
    explicit TPanneauListe(vcl::TCustomControl* AOwner = nullptr) : vcl::TCustomControl(AOwner) {}
    TColor Color() const { return FColor; }
    void SetColor(TColor AValeur);
    std::function<void(TPanneauListe* ASender)> OnResize;
    int32_t NombrePeintures = 0;

protected:
    void Paint() override;
    void Resize() override;

private:
    TColor FColor = clBtnFace;
};

enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };

// A label: a caption drawn on its colour.
class TEtiquetteListe : public TPanneauListe {
public:
    using TPanneauListe::TPanneauListe;
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    TAlignment Alignment = TAlignment::taLeftJustify;
    TTextLayout Layout = TTextLayout::tlTop;
    bool WordWrap = false;
    bool AutoSize = false;

protected:
    void Paint() override;

private:
    QString FCaption;
};

} // namespace vsm
