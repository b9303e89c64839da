#pragma once
// The activation transmitter: makes a container's enabled state reach the
// controls inside it, down the tree, and lets the container announce its
// reactivation. Containers that own one expose it through
// ITransmetteurActivable, so that nested containers each handle their own
// subtree; they call MAJActivationDesDescandants from their enabled setter,
// after the platform's, when their own activation handling is on.

#include "core/objects/ObjetInterfacable.h"
#include "platform/vcl/Controles.h"

#include <vector>

namespace vsm {

struct ITransmetteurActivable {
    static constexpr TGUID IID = "{FA3FC292-502A-49F1-B424-7FA518C6347D}"_guid;
    virtual ~ITransmetteurActivable() = default;
    virtual vcl::TCustomControl::TNotifyEvent GetSurActivation() = 0;
    virtual void SetSurActivation(vcl::TCustomControl::TNotifyEvent AValeur) = 0;
    virtual void MAJActivationDesDescandants(bool AActivation) = 0;
};

// The contract of a control, or null.
ITransmetteurActivable* TransmetteurActivable(vcl::TCustomControl* AControl);

class TOvTransmetteurActivation {
public:
    explicit TOvTransmetteurActivation(vcl::TCustomControl* AParent);
    ~TOvTransmetteurActivation();
    TOvTransmetteurActivation(const TOvTransmetteurActivation&) = delete;
    TOvTransmetteurActivation& operator=(const TOvTransmetteurActivation&) = delete;

    vcl::TCustomControl* Proprietaire() const { return FProprietaire; }
    vcl::TCustomControl::TNotifyEvent GetSurActivationB() const { return FSurActivation; }
    void SetSurActivationB(vcl::TCustomControl::TNotifyEvent AValeur) { FSurActivation = std::move(AValeur); }

    // Gives the owner's descendants its state; on a reactivation fires
    // SurActivation with the owner as sender; repaints the owner.
    void MAJActivationDesDescandants(bool AActivation);

    // Sets Enabled on every child (through its own setter) and descends into
    // the children that do not handle their own subtree; excluded children
    // are neither changed nor descended into.
    static void TransmettreActivation(vcl::TCustomControl* AControl, bool AActivation);
    static void TransmettreActivation(vcl::TCustomControl* AControl, bool AActivation,
                                      const std::vector<vcl::TCustomControl*>& AExclus);

private:
    vcl::TCustomControl* FProprietaire;
    vcl::TCustomControl::TNotifyEvent FSurActivation;
};

} // namespace vsm
