#pragma once
// The program's plain container panel: its background colour comes from the
// skin (CouleurLight), it announces when it receives skin data, relays its
// enabled state to its descendants on request, and offers hooks around
// resizing and painting. TOvSkinPanelTransparent paints its parent's
// background over itself instead.

#include "platform/vcl/Controles.h"
#include "ui/controls/OvSkinnable.h"
#include "ui/controls/OvTransmetteurActivation.h"

#include <functional>
#include <memory>

namespace vsm {

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// An event whose sender is the skin data that was received.
using TEvenementPostInitSkinData = std::function<void(TOvbsSkinData* ASender)>;

class TOvCustomSkinPanel : public vcl::TCustomControl, public ITransmetteurActivable {
public:
    explicit TOvCustomSkinPanel(vcl::TCustomControl* AOwner = nullptr);
    ~TOvCustomSkinPanel() override;

    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }

    // The panel's look.
    TColor Color = clBtnFace;
    QString Caption;
    int BorderWidth = 0;
    TBevelCut BevelOuter = TBevelCut::bvRaised;
    TBevelCut BevelInner = TBevelCut::bvNone;
    int BevelWidth = 1;
    vcl::TBorderStyle BorderStyle = vcl::TBorderStyle::bsNone;
    // The width of the borders and bevels on each side.
    int LargeurBordures() const;

    // Relay the enabled state to the descendants.
    bool GestionActivation = false;

    TNotifyEvent OnPreResize;
    TNotifyEvent OnPostResize;
    TEvenementPostInitSkinData OnPostInitSkinData;
    TNotifyEvent OnPaint;
    TNotifyEvent OnShowingChanged;

    // Enabled state: with GestionActivation the descendants follow.
    void SetEnabled(bool AValeur) override;
    // Takes the parent, then its skin when needed (outside loading, design
    // and destruction).
    void SetParent(vcl::TCustomControl* AParent);
    // The panel was shown or hidden.
    void ShowingChanged();

    // ITransmetteurActivable.
    TNotifyEvent GetSurActivation() override { return FTransmetteur->GetSurActivationB(); }
    void SetSurActivation(TNotifyEvent AValeur) override { FTransmetteur->SetSurActivationB(std::move(AValeur)); }
    void MAJActivationDesDescandants(bool AActivation) override {
        FTransmetteur->MAJActivationDesDescandants(AActivation);
    }

    // The panel received skin data: takes its CouleurLight, then
    // OnPostInitSkinData with the skin data as sender.
    virtual void InitialiserSkinData(TOvbsSkinData* ASkinData);
    virtual void AvantRedimensionnement();
    virtual void ApresRedimensionnement();

protected:
    // The background is erased (the skin is taken when needed), the panel
    // painted, then OnPaint.
    void Paint() override;
    // The panel's own painting: background, bevels and caption.
    void PeindrePanneau();
    void Resize() override;

private:
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
    std::unique_ptr<TOvTransmetteurActivation> FTransmetteur;
    bool FEnDestruction = false;
};

class TOvSkinPanel : public TOvCustomSkinPanel {
public:
    using TOvCustomSkinPanel::TOvCustomSkinPanel;
};

class TOvSkinPanelTransparent : public TOvSkinPanel {
public:
    using TOvSkinPanel::TOvSkinPanel;
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);

protected:
    void Paint() override;

private:
    bool FTransparent = true;
};

} // namespace vsm
