#pragma once
// The small picture button: drawn entirely from a horizontal strip of six
// equal frames (normal, disabled, pressed, down, hot, down and hot), sized to
// one frame, optionally transparent in one colour, with an optional caption
// written over the picture, acting as a toggle inside a group of buttons of
// the same parent, and with a hint that may follow its down state.
//
// It stands for a windowless control of the platform (EstControleFenetre is
// false) though it draws in a window of its own here.

#include "platform/vcl/Controles.h"

#include <QtCore/QString>

#include <memory>

namespace vsm::vcl {
class TBitmap;
class TGraphic;
} // namespace vsm::vcl

namespace vsm {

class TOvFlatBoutonImage : public vcl::TCustomControl {
public:
    explicit TOvFlatBoutonImage(vcl::TCustomControl* AOwner = nullptr);
    ~TOvFlatBoutonImage() override;

    bool EstControleFenetre() const override { return false; }

    // The strip of six frames (none: no picture). The button takes one
    // frame's size.
    void AffecterImage(const vcl::TGraphic* AImage);
    // A PNG picture, or a bitmap, of the program's resources.
    void AffecterImageRessource(const QString& ANom);
    void AffecterImageRessourceBitmap(const QString& ANom);
    // Applies the current strip again.
    void ActualiserImage();

    bool EstEnfonce() const { return FEnfonce; }
    bool EstSurvole() const { return FSurvole; }
    bool EstAppuye() const { return FAppuye; }
    void SetDown(bool AValeur);

    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int AValeur) { FGroupIndex = AValeur; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool AValeur);
    TColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(TColor AValeur);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    // Where the caption goes; an empty rectangle means the client area.
    vcl::TRect RectangleCaption;
    // Copies the font; the caption shows it at the next state change.
    void SetFont(const vcl::TFont& AFont) { Font() = AFont; }
    // An inert button ignores the mouse.
    bool Inerte() const { return FInerte; }
    void SetInerte(bool AValeur) { FInerte = AValeur; }
    // A number the owner gives the button.
    int Tag = 0;
    // When either is set, the hint follows the down state.
    QString HintEnfonce;
    QString HintRelache;

    // The frame of the current state (0 to 5).
    int NumeroEtat() const;
    // The picture of the current state, or null.
    const vcl::TBitmap* ImageEtat() const { return FImageEtat.get(); }
    const vcl::TBitmap* Bande() const { return FBande.get(); }

protected:
    void Paint() override;
    void EnabledChanged() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;
    void Click() override;

private:
    void Reconstruire();
    void SignalerGroupe();
    // The button-pressed message of a button of the group.
    void BoutonDuGroupe(int AGroupIndex, TOvFlatBoutonImage* AExpediteur);

    std::unique_ptr<vcl::TBitmap> FBande;
    std::unique_ptr<vcl::TBitmap> FImageEtat;
    bool FInactif = false;
    bool FAppuye = false;
    bool FEnfonce = false;
    bool FSurvole = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    TColor FTransparentColor = TColor(0xFF00FF);
    bool FTransparent = true;
    bool FCapture = false;
    bool FClicEnCours = false;
    QString FCaption;
    bool FInerte = false;
};

} // namespace vsm
