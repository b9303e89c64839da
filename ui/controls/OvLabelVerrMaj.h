#pragma once
// A small windowless label placed beside a password field: a warning picture
// and the text "La touche Verr. Maj. est active", shown while caps lock is on
// and hidden otherwise. It watches the key by polling twice a second, so it
// needs neither the keyboard focus nor a keyboard hook. It sizes itself to
// picture and text at every paint.

#include "platform/vcl/Bidi.h"
#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <memory>

namespace vsm::vcl {
class TBitmap;
}

namespace vsm {

class TOvPngImage;

inline constexpr const char16_t* cTexteVerrMajActive = u"La touche Verr. Maj. est active";

class TOvLabelVerrMaj : public vcl::TCustomControl {
public:
    // In the designer (an owner that is designing) no timer is made.
    explicit TOvLabelVerrMaj(vcl::TCustomControl* AOwner = nullptr);
    ~TOvLabelVerrMaj() override;

    bool EstControleFenetre() const override { return false; }

    // Shown exactly while the caps-lock key's state word is above 0: caps
    // lock on and the key not held down.
    void MettreAJourVisibilite();

    TColor Color() const { return FColor; }
    // Clears ParentColor.
    void SetColor(TColor AValeur);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool AValeur);
    // The colour behind picture and text now.
    TColor CouleurFond() const;
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool AValeur) { FParentFont = AValeur; }
    vcl::TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(vcl::TBiDiMode AValeur);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool AValeur) { FAutoSize = AValeur; }

    const TOvPngImage& Image() const { return *FImage; }
    // The polling timer, or none in the designer.
    vcl::TTimer* Minuterie() const { return FMinuterie.get(); }

    // The label's painting into ABitmap: sizes the control to picture and
    // text and draws them (nothing at all while Width or Height is 0).
    void Dessiner(vcl::TBitmap& ABitmap);
    // Where the last painting put the picture and the text.
    const vcl::TRect& RectangleImage() const { return FRectImage; }
    const vcl::TRect& RectangleTexte() const { return FRectTexte; }

protected:
    void Paint() override;

private:
    std::unique_ptr<TOvPngImage> FImage;
    std::unique_ptr<vcl::TTimer> FMinuterie;
    TColor FColor = clWindow;
    bool FParentColor = true;
    bool FParentFont = false;
    bool FAutoSize = false;
    vcl::TBiDiMode FBiDiMode = vcl::TBiDiMode::bdLeftToRight;
    vcl::TRect FRectImage;
    vcl::TRect FRectTexte;
};

} // namespace vsm
