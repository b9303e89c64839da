#pragma once
// The program's frames: a reusable panel of controls placed inside forms or
// other frames. A frame class builds its controls in its own constructor
// (what the form resource holds elsewhere); a class that builds none keeps
// the size 320 x 240. TOvSkinFrame, the base of the screen frames, adds the
// skin (its colour is the skin's CouleurLight) and lifecycle events.

#include "platform/vcl/Controles.h"
#include "ui/controls/OvSkinnable.h"

#include <functional>
#include <memory>

namespace vsm {

class TOvCustomFrame : public vcl::TCustomControl {
public:
    explicit TOvCustomFrame(vcl::TCustomControl* AOwner = nullptr);
    TColor Color = clBtnFace;
    // Whether the frame's class built its controls; false for TOvFrame
    // itself and at design time. The base builds nothing.
    virtual bool ChargerDepuisRessource() { return false; }

protected:
    // The frame paints its background only (no grid, no border).
    void Paint() override;
};

class TOvFrame : public TOvCustomFrame {
public:
    using TOvCustomFrame::TOvCustomFrame;
};

using TFrameEvent = std::function<void()>;
using TEvenementPostInitSkinData = std::function<void(TOvbsSkinData* ASender)>;

class TOvSkinFrame : public TOvFrame {
public:
    // ASkinData, when given, is applied at once; AOnCreate fires at the end
    // of the construction.
    explicit TOvSkinFrame(vcl::TCustomControl* AOwner = nullptr, TOvbsSkinData* ASkinData = nullptr,
                          TFrameEvent AOnCreate = {});
    // OnDestroy fires first.
    ~TOvSkinFrame() override;

    TOvCustomSkinnable& OvSkinInformations() { return *FSkinnable; }

    TFrameEvent OnCreate;
    TFrameEvent OnDestroy;
    TFrameEvent OnLoaded;
    TFrameEvent OnShowingChanged;
    TEvenementPostInitSkinData OnPostInitSkinData;

    // Loading from the stored form ended: OnLoaded.
    void Loaded();
    // The frame was shown or hidden: OnShowingChanged.
    void ShowingChanged();
    // Takes the parent, then the skin of the nearest skinned parent when
    // needed (outside loading, design and destruction).
    void SetParent(vcl::TCustomControl* AParent);

protected:
    void Paint() override;

private:
    void InitialiserSkinData(TOvbsSkinData* ASkinData);
    std::unique_ptr<TOvCustomSkinnable> FSkinnable;
    bool FEnDestruction = false;
};

} // namespace vsm
