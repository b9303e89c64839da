#pragma once
// The plain pieces the skinned list is made of: a coloured panel, a label, a
// skinned scroll bar and a flat image button. Each keeps only what the list
// reads and writes, and draws a plain look; the skinned controls of the same
// names replace them once they sit under the lists.

#include "platform/rtl/Couleurs.h"
#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace vsm::vcl {
class TBitmap;
}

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

// A scroll bar measured in pixels of the list: Min .. Max with a page of
// PageSize; the position stays within Min .. Max - PageSize + 1.
class TBarreDefilementListe : public vcl::TCustomControl {
public:
    TBarreDefilementListe(vcl::TCustomControl* AOwner, bool AVertical);
    bool Vertical() const { return FVertical; }
    // The skin element the bar is drawn from.
    QString SkinDataName;
    int32_t Min() const { return FMin; }
    int32_t Max() const { return FMax; }
    int32_t PageSize() const { return FPageSize; }
    int32_t Position() const { return FPosition; }
    // Range without moving the thumb by itself (the position is clamped).
    void SetRange(int32_t AMin, int32_t AMax, int32_t APageSize);
    // A change of position, asked first of SurAutoriserPosition; false when refused.
    bool SetPosition(int32_t AValeur);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AValeur) { FEnabled = AValeur; }

    // Whether the position may change now; not assigned, it may.
    std::function<bool()> SurAutoriserPosition;
    // After the position changed.
    std::function<void(TBarreDefilementListe* ASender)> OnChange;
    // An arrow or a page click (code 0 up/left, 1 down/right, 2 page up/left, 3 page down/right).
    std::function<void(TBarreDefilementListe* ASender, int ACode)> OnScroll;

    // User actions, as the platform bar reports them.
    void Cliquer(int ACode) {
        if (OnScroll)
            OnScroll(this, ACode);
    }

protected:
    void Paint() override;

private:
    bool FVertical;
    bool FEnabled = true;
    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FPageSize = 0;
    int32_t FPosition = 0;
};

// A flat button whose picture is a strip of six states.
class TBoutonImageListe : public TPanneauListe {
public:
    using TPanneauListe::TPanneauListe;
    ~TBoutonImageListe() override;
    void AffecterImage(const vcl::TBitmap* AImage);
    const vcl::TBitmap* Image() const { return FImage.get(); }
    QString Caption;
    bool Down = false;
    int32_t GroupIndex = 0;
    bool AllowAllUp = false;
    bool Enabled = true;
    int32_t Tag = 0;
    // Presses the button: a grouped button stays down (or comes up when all
    // may be up), then OnClick.
    void Click() override;

protected:
    void Paint() override;

private:
    std::unique_ptr<vcl::TBitmap> FImage;
};

} // namespace vsm
