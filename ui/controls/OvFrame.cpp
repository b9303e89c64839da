#include "ui/controls/OvFrame.h"

#include "ui/controls/OvbsSkinData.h"

namespace vsm {

TOvCustomFrame::TOvCustomFrame(vcl::TCustomControl* AOwner) : vcl::TCustomControl(AOwner) {
    // The size of a frame whose class builds nothing; a class that builds
    // its controls sets its own size in its constructor.
    if (!ChargerDepuisRessource())
        SetBounds(0, 0, 320, 240);
}

void TOvCustomFrame::Paint() {
    vcl::TCanvas& c = Canvas();
    c.Brush().Style = vcl::TBrushStyle::bsSolid;
    c.Brush().Color = Color;
    c.FillRect(ClientRect());
}

TOvSkinFrame::TOvSkinFrame(vcl::TCustomControl* AOwner, TOvbsSkinData* ASkinData, TFrameEvent AOnCreate)
    : TOvFrame(AOwner), OnCreate(std::move(AOnCreate)), FSkinnable(std::make_unique<TOvCustomSkinnable>(this)) {
    FSkinnable->SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinFrame::InitialiserSkinData));
    if (ASkinData)
        FSkinnable->SetOvSkinData(ASkinData);
    if (OnCreate)
        OnCreate();
}

TOvSkinFrame::~TOvSkinFrame() {
    FEnDestruction = true;
    if (OnDestroy)
        OnDestroy();
    FSkinnable->MarquerDestruction();
    FSkinnable.reset();
}

void TOvSkinFrame::Loaded() {
    SetLoading(false);
    if (OnLoaded)
        OnLoaded();
}

void TOvSkinFrame::ShowingChanged() {
    if (OnShowingChanged)
        OnShowingChanged();
}

void TOvSkinFrame::SetParent(vcl::TCustomControl* AParent) {
    vcl::TCustomControl::SetParent(AParent);
    if (!Loading() && !Designing() && !FEnDestruction)
        FSkinnable->InitSiNecessaire();
}

void TOvSkinFrame::InitialiserSkinData(TOvbsSkinData* ASkinData) {
    Color = ASkinData->SkinJeuxCouleurs().CouleurLight;
    Invalidate();
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

void TOvSkinFrame::Paint() {
    FSkinnable->InitSiNecessaire();
    TOvFrame::Paint();
}

} // namespace vsm
