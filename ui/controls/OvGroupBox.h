#pragma once
// The program's group box: a container with its caption at the top left and
// a thin rounded outline whose top runs through the middle of the caption
// row. Disabling the box disables everything inside it (its activation
// transmitter); the skinned variant takes the outline colour and the caption
// font from the skin.
//
// The caption row and the border belong to the box's frame: the area left to
// the children is the window less BorderWidth on every side and the caption
// row at the top (AdjustClientRect). This layer's windows have no frame of
// their own for it, so the box draws its frame inside its window and the
// children are placed in that area.

#include "platform/vcl/Bidi.h"
#include "platform/vcl/Controles.h"
#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvCBRB.h"
#include "ui/controls/OvSkinnable.h"
#include "ui/controls/OvTransmetteurActivation.h"

#include <QtCore/QString>

#include <memory>

namespace vsm {

class TOvCustomGroupBox : public vcl::TCustomControl,
                          public ITransmetteurActivable,
                          public TOvArrondissableDelegue,
                          public ICouleurFond {
public:
    explicit TOvCustomGroupBox(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomGroupBox() override;

    TOvCustomArrondi& Arrondi() override { return *FArrondi; }
    // Writing the outline is ignored: its settings are edited in place.
    void SetArrondi(TOvCustomArrondi*) {}

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& AValeur);
    // The font was changed in place (Font()).
    void FontChanged() { Invalidate(); }
    TColor Color() const { return FColor; }
    // Clears ParentColor.
    void SetColor(TColor AValeur);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool AValeur);
    TColor CouleurFond() const override;
    vcl::TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(vcl::TBiDiMode AValeur);

    // The width kept free on every side; never less than the outline's width
    // plus three tenths of its radius (rounded, halves to even).
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int AValeur);

    // Whether enabling or disabling the box reaches its children.
    bool GestionActivation = true;
    void SetEnabled(bool AValeur) override;
    TColor CouleurTitreInactif() const { return FCouleurTitreInactif; }
    void SetCouleurTitreInactif(TColor AValeur);

    // ITransmetteurActivable.
    TNotifyEvent GetSurActivation() override {
        return FTransmetteur ? FTransmetteur->GetSurActivationB() : TNotifyEvent();
    }
    void SetSurActivation(TNotifyEvent AValeur) override {
        if (FTransmetteur)
            FTransmetteur->SetSurActivationB(std::move(AValeur));
    }
    void MAJActivationDesDescandants(bool AActivation) override {
        if (FTransmetteur)
            FTransmetteur->MAJActivationDesDescandants(AActivation);
    }

    // Height of "W" in the box's font: the caption row.
    int HauteurTitre() const;
    // The area left to the children: BorderWidth in from every side and
    // below the caption row.
    void AdjustClientRect(vcl::TRect& ARect) const;
    // The outline's rectangle: its top runs through the caption row; it ends
    // on the window's last column and row.
    vcl::TRect RectangleContour() const;
    // Draws the caption band, the outline and the caption on ACanvas (the
    // window's canvas, or a bitmap's of the window's size).
    void DessinerCadre(vcl::TCanvas& ACanvas);
    // The outline's region, as last computed.
    const vcl::TRegion& RegionContour() const { return FRegion; }

    void Invalidate() override;

protected:
    void Paint() override;
    void Resize() override;

private:
    std::unique_ptr<TOvCustomArrondi> FArrondi;
    std::unique_ptr<TOvTransmetteurActivation> FTransmetteur;
    vcl::TRegion FRegion;
    QString FCaption;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    vcl::TBiDiMode FBiDiMode = vcl::TBiDiMode::bdLeftToRight;
    int FBorderWidth = 10;
    TColor FCouleurTitreInactif;
};

class TOvGroupBox : public TOvCustomGroupBox {
public:
    using TOvCustomGroupBox::TOvCustomGroupBox;
};

class TOvSkinGroupBox : public TOvCustomGroupBox {
public:
    explicit TOvSkinGroupBox(vcl::TCustomControl* AOwner = nullptr);
    ~TOvSkinGroupBox() override;
    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }
    void SetOvSkinInformations(TOvCustomSkinnable*) {}
    // Takes the parent, then the skin when needed (outside loading, design
    // and destruction).
    void SetParent(vcl::TCustomControl* AParent);
    // The skinnable object received skin data.
    void InitialiserSkinData(TOvbsSkinData* ASkinData);

protected:
    void Paint() override;

private:
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
    bool FEnDestruction = false;
};

} // namespace vsm
