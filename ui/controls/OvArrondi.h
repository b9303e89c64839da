#pragma once
// Rounded outlines: the object a control owns to get rounded corners and a
// thin coloured border (radius, rounded corners, border flag, width and
// colours, following the nearest rounded ancestor or not), the contract that
// exposes those settings on any control delegating to such an object, and
// the plain rounded panel built on it.

#include "core/objects/ObjetInterfacable.h"
#include "platform/vcl/Controles.h"
#include "ui/controls/OvCouleurs.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace vsm {

enum class TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };

class TCoinsArrondis {
public:
    constexpr TCoinsArrondis() = default;
    constexpr TCoinsArrondis(std::initializer_list<TCoinsArrondisKind> ACoins) {
        for (TCoinsArrondisKind c : ACoins)
            FBits |= Bit(c);
    }
    constexpr bool Contient(TCoinsArrondisKind ACoin) const { return (FBits & Bit(ACoin)) != 0; }
    constexpr void Inclure(TCoinsArrondisKind ACoin) { FBits |= Bit(ACoin); }
    constexpr void Exclure(TCoinsArrondisKind ACoin) { FBits &= uint8_t(~Bit(ACoin)); }
    constexpr bool operator==(const TCoinsArrondis&) const = default;

private:
    static constexpr uint8_t Bit(TCoinsArrondisKind ACoin) { return uint8_t(1u << unsigned(ACoin)); }
    uint8_t FBits = 0;
};

// Every corner but the top left one.
inline constexpr TCoinsArrondis cCoinsArrondisDefaut{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                                     TCoinsArrondisKind::akBasDroit};

class TOvCustomArrondi;

// Implemented by the controls that delegate to an owned TOvCustomArrondi;
// found on a control with Arrondissable().
struct IArrondissable {
    static constexpr TGUID IID = "{0DFAF31E-B697-40A4-917B-A68180A263B6}"_guid;
    virtual ~IArrondissable() = default;
    virtual int GetRayonCourbure() = 0;
    virtual void SetRayonCourbure(int AValeur) = 0;
    virtual bool GetParentRayonCourbure() = 0;
    virtual void SetParentRayonCourbure(bool AValeur) = 0;
    virtual TCoinsArrondis GetCoinsArrondis() = 0;
    virtual void SetCoinsArrondis(TCoinsArrondis AValeur) = 0;
    virtual bool GetParentCoinsArrondis() = 0;
    virtual void SetParentCoinsArrondis(bool AValeur) = 0;
    virtual bool GetBordure() = 0;
    virtual void SetBordure(bool AValeur) = 0;
    virtual uint32_t GetLargeurBordure() = 0;
    virtual void SetLargeurBordure(uint32_t AValeur) = 0;
    virtual TOvCouleurActive* GetCouleurBordure() = 0;
    virtual void SetCouleurBordure(TOvCouleurActive* AValeur) = 0;
    virtual bool GetMAJRegion() = 0;
    virtual void SetMAJRegion(bool AValeur) = 0;
    virtual void AppliquerArrondis(bool APourContour, vcl::TCanvas& ACanvas, vcl::TRegion& ARegion,
                                   const vcl::TRect& ARect, bool APaint) = 0;
    virtual void InvalidateNC() = 0;
};

// The contract of a control, or null.
IArrondissable* Arrondissable(vcl::TCustomControl* AControl);

// The message shown when an outline is asked of a windowless control at
// design time.
inline constexpr const char16_t* cMessageContourNonFenetre =
    u"Le composant doit dériver de TwinControl pour que son contour soit arrondissable";

class TOvCustomArrondi {
public:
    explicit TOvCustomArrondi(vcl::TCustomControl* AParent);
    ~TOvCustomArrondi();
    TOvCustomArrondi(const TOvCustomArrondi&) = delete;
    TOvCustomArrondi& operator=(const TOvCustomArrondi&) = delete;

    int RayonCourbure() const { return FRayonCourbure; }
    void SetRayonCourbure(int AValeur);
    TCoinsArrondis CoinsArrondis() const { return FCoinsArrondis; }
    void SetCoinsArrondis(TCoinsArrondis AValeur);
    bool Bordure() const { return FBordure; }
    void SetBordure(bool AValeur);
    uint32_t LargeurBordure() const { return FLargeurBordure; }
    void SetLargeurBordure(uint32_t AValeur);
    TOvCouleurActive* CouleurBordure() const { return FCouleurBordure.get(); }
    // Changes nothing but repaints: the colours are set on CouleurBordure.
    void SetCouleurBordure(TOvCouleurActive* AValeur);
    bool ParentRayonCourbure() const { return FParentRayonCourbure; }
    void SetParentRayonCourbure(bool AValeur);
    bool ParentCoinsArrondis() const { return FParentCoinsArrondis; }
    void SetParentCoinsArrondis(bool AValeur);
    bool MAJRegion() const { return FMAJregion; }
    void SetMAJRegion(bool AValeur) { FMAJregion = AValeur; }

    vcl::TCustomControl* Parent() const { return FParent; }

    // Repaints the window's frame.
    void InvalidateNC();
    // Rounds the served control's window (APourContour) when the region is
    // due, and frames the region with the border colour when there is a
    // border. ARegion is the caller's region handle, rebuilt when due.
    void AppliquerArrondis(bool APourContour, vcl::TCanvas& ACanvas, vcl::TRegion& ARegion, const vcl::TRect& ARect,
                           bool APaint);

    // The region of ARect (right and bottom edges: see the implementation)
    // with the given corners rounded at radius ARayonCourbure.
    static void CalculerRegion(vcl::TRegion& ARegion, const vcl::TRect& ARect, TCoinsArrondis ACoinsArrondis,
                               int ARayonCourbure);

private:
    int FRayonCourbure = 8;
    TCoinsArrondis FCoinsArrondis = cCoinsArrondisDefaut;
    bool FBordure = false;
    uint32_t FLargeurBordure = 2;
    std::unique_ptr<TOvCouleurActive> FCouleurBordure;
    bool FParentRayonCourbure = true;
    bool FParentCoinsArrondis = true;
    bool FMAJregion = true;
    bool FWindowRgn = false;
    vcl::TCustomControl* FParent;
};

// The radius, or the corners, of the first ancestor of AControl that has an
// outline, whatever that ancestor's own "parent" flags.
bool ChercherRayonParent(vcl::TCustomControl* AControl, int& AValeur);
bool ChercherCoinsParent(vcl::TCustomControl* AControl, TCoinsArrondis& AValeur);
// Hands the value to the children that follow their parent; children without
// an outline are walked through.
void PropagerRayon(vcl::TCustomControl* AControl, int AValeur);
void PropagerCoins(vcl::TCustomControl* AControl, TCoinsArrondis AValeur);

// A control delegating the contract to its owned outline.
class TOvArrondissableDelegue : public IArrondissable {
public:
    int GetRayonCourbure() override { return Arrondi().RayonCourbure(); }
    void SetRayonCourbure(int AValeur) override { Arrondi().SetRayonCourbure(AValeur); }
    bool GetParentRayonCourbure() override { return Arrondi().ParentRayonCourbure(); }
    void SetParentRayonCourbure(bool AValeur) override { Arrondi().SetParentRayonCourbure(AValeur); }
    TCoinsArrondis GetCoinsArrondis() override { return Arrondi().CoinsArrondis(); }
    void SetCoinsArrondis(TCoinsArrondis AValeur) override { Arrondi().SetCoinsArrondis(AValeur); }
    bool GetParentCoinsArrondis() override { return Arrondi().ParentCoinsArrondis(); }
    void SetParentCoinsArrondis(bool AValeur) override { Arrondi().SetParentCoinsArrondis(AValeur); }
    bool GetBordure() override { return Arrondi().Bordure(); }
    void SetBordure(bool AValeur) override { Arrondi().SetBordure(AValeur); }
    uint32_t GetLargeurBordure() override { return Arrondi().LargeurBordure(); }
    void SetLargeurBordure(uint32_t AValeur) override { Arrondi().SetLargeurBordure(AValeur); }
    TOvCouleurActive* GetCouleurBordure() override { return Arrondi().CouleurBordure(); }
    void SetCouleurBordure(TOvCouleurActive* AValeur) override { Arrondi().SetCouleurBordure(AValeur); }
    bool GetMAJRegion() override { return Arrondi().MAJRegion(); }
    void SetMAJRegion(bool AValeur) override { Arrondi().SetMAJRegion(AValeur); }
    void AppliquerArrondis(bool APourContour, vcl::TCanvas& ACanvas, vcl::TRegion& ARegion, const vcl::TRect& ARect,
                           bool APaint) override {
        Arrondi().AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);
    }
    void InvalidateNC() override { Arrondi().InvalidateNC(); }

protected:
    virtual TOvCustomArrondi& Arrondi() = 0;
};

// The plain rounded panel.
class TOvCustomPanelArrondi : public vcl::TCustomControl, public TOvArrondissableDelegue {
public:
    explicit TOvCustomPanelArrondi(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomPanelArrondi() override;

    TOvCustomArrondi& Arrondi() override { return *FArrondi; }
    // Assigning the outline changes nothing: its settings are edited in place.
    void SetArrondi(TOvCustomArrondi*) {}

    QString Caption;
    TColor Color = clBtnFace;
    bool ParentColor = true;
    bool ParentFont = false;
    // The panel's region handle.
    const vcl::TRegion& Region() const { return FRegion; }

protected:
    void Paint() override;
    void Resize() override;

private:
    std::unique_ptr<TOvCustomArrondi> FArrondi;
    vcl::TRegion FRegion;
};

class TOvPanelArrondi : public TOvCustomPanelArrondi {
public:
    using TOvCustomPanelArrondi::TOvCustomPanelArrondi;
    bool AutoSize = false;
};

} // namespace vsm
