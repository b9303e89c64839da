#pragma once
// The skinnable contract: a skinned control has skin data or not yet, can be
// given some, and says whether it uses the skin's font. A control without
// skin data takes the nearest initialised ancestor's; a control that receives
// skin data hands it down to its descendants that have none, walking through
// plain controls.
//
// A control implements the contract by delegating it to a companion object
// (TOvCustomSkinnable for the program's own controls, TOvBSCustomSkinnable
// for its subclasses of the skin engine's controls) that it owns. Each
// companion registers the control it serves while it lives, so that the
// contract finds the companion of a control (SkinnableDe) and the skinnable
// descendants of a control from the parent links alone; the registration
// order stands for the order of the children.

#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Evenement.h"

namespace vsm::vcl {
class TCustomControl;
}
namespace vsm::skin {
class TbsControleSkin;
}

namespace vsm {

class TOvbsSkinData;

// Called when a control has received skin data.
using TEventInitSkinData = TEvenement<void(TOvbsSkinData* AOvbsSkinData)>;

struct ISkinnable : IInterface {
    static constexpr TGUID IID = "{ADFAF31E-B697-40A4-917B-A68180A263C9}"_guid;
    virtual TOvbsSkinData* GetOvSkinData() = 0;
    virtual void SetOvSkinData(TOvbsSkinData* ASkinData) = 0;
    virtual bool IsInitialized() = 0;
    virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
    virtual void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) = 0;
    virtual bool GetUseSkinFont() = 0;
    virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
    virtual void ResetSkinData(bool ATraiteControleFils) = 0;
};

// What both companions share: the served control, the event, the skin font
// flag, the registration.
class TOvSkinnableCompagnon : public TObjetInterfacable, public ISkinnable {
    VSM_INTERFACES(TObjetInterfacable, ISkinnable)
public:
    explicit TOvSkinnableCompagnon(vcl::TCustomControl* AControl);
    ~TOvSkinnableCompagnon() override;

    vcl::TCustomControl* Control() const { return FControl; }
    TEventInitSkinData GetOnInitialiseSkinData() override { return FOnInitialiseSkinData; }
    void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override { FOnInitialiseSkinData = AEvent; }
    bool GetUseSkinFont() override { return FUseSkinFont; }
    void SetUseSkinFont(bool AUseSkinFont) override { FUseSkinFont = AUseSkinFont; }

    // Looks for an initialised ancestor and takes its skin data; true when found.
    bool Init();
    void InitSiNecessaire();

    // The served control is being destroyed: the propagation walks through
    // it as through a plain control. Its destructor calls this first.
    void MarquerDestruction() { FEnDestruction = true; }
    bool EnDestruction() const { return FEnDestruction; }

protected:
    vcl::TCustomControl* FControl;
    TEventInitSkinData FOnInitialiseSkinData;
    bool FUseSkinFont = true;
    bool FEnDestruction = false;
};

// The companion of the program's own controls: it holds the skin data.
class TOvCustomSkinnable : public TOvSkinnableCompagnon {
public:
    explicit TOvCustomSkinnable(vcl::TCustomControl* AControl);

    TOvbsSkinData* GetOvSkinData() override { return FOvSkinData; }
    void SetOvSkinData(TOvbsSkinData* ASkinData) override;
    bool IsInitialized() override;
    void ResetSkinData(bool ATraiteControleFils) override;

private:
    TOvbsSkinData* FOvSkinData = nullptr; // not owned
};

// The companion of the program's subclasses of the engine's controls: the
// skin data is the engine control's own (the served control must also be a
// skin::TbsControleSkin; any other control has no skin data).
class TOvBSCustomSkinnable : public TOvSkinnableCompagnon {
public:
    explicit TOvBSCustomSkinnable(vcl::TCustomControl* AControl);

    // EInvalidCast when the engine control holds skin data of another class.
    TOvbsSkinData* GetOvSkinData() override;
    void SetOvSkinData(TOvbsSkinData* ASkinData) override;
    bool IsInitialized() override;
    void ResetSkinData(bool ATraiteControleFils) override;

private:
    skin::TbsControleSkin* ControleMoteur() const;
    void Ecrire(TOvbsSkinData* ASkinData);
};

// The companion serving a control, or none.
TOvSkinnableCompagnon* SkinnableDe(const vcl::TCustomControl* AControl);

class TOutilSkinnable {
public:
    TOutilSkinnable() = delete;
    // The control's own skin data when it is skinnable and initialised, else
    // the nearest initialised ancestor's.
    static bool ChercherSkinData(vcl::TCustomControl* AControl, TOvbsSkinData*& AObjetSkinData);
    static bool ChercherSkinDataParent(vcl::TCustomControl* AControl, TOvbsSkinData*& AObjetSkinData);
    // Hands skin data down to the descendants: an uninitialised skinnable
    // child (or any, when clearing) gets it and passes it on; an initialised
    // one keeps its own and is not descended into; plain controls (and
    // controls being destroyed) are walked through.
    static void PropagerSkinData(vcl::TCustomControl* AControl, TOvbsSkinData* ASkinData);
};

} // namespace vsm
