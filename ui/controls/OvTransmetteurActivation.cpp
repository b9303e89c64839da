#include "ui/controls/OvTransmetteurActivation.h"

#include <algorithm>

namespace vsm {

ITransmetteurActivable* TransmetteurActivable(vcl::TCustomControl* AControl) {
    return dynamic_cast<ITransmetteurActivable*>(AControl);
}

TOvTransmetteurActivation::TOvTransmetteurActivation(vcl::TCustomControl* AParent) : FProprietaire(AParent) {}

TOvTransmetteurActivation::~TOvTransmetteurActivation() { FProprietaire = nullptr; }

void TOvTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
    if (!FProprietaire)
        return;
    TransmettreActivation(FProprietaire, AActivation);
    if (AActivation && FSurActivation)
        FSurActivation(FProprietaire);
    FProprietaire->Invalidate();
}

void TOvTransmetteurActivation::TransmettreActivation(vcl::TCustomControl* AControl, bool AActivation) {
    TransmettreActivation(AControl, AActivation, {});
}

void TOvTransmetteurActivation::TransmettreActivation(vcl::TCustomControl* AControl, bool AActivation,
                                                      const std::vector<vcl::TCustomControl*>& AExclus) {
    // Only a windowed control holds others.
    if (!AControl || !AControl->EstControleFenetre())
        return;
    // A copy: an enabled setter may add or remove controls.
    std::vector<vcl::TCustomControl*> enfants;
    for (int i = 0; i < AControl->ControlCount(); ++i)
        enfants.push_back(AControl->Controls(i));
    for (vcl::TCustomControl* enfant : enfants) {
        if (std::find(AExclus.begin(), AExclus.end(), enfant) != AExclus.end())
            continue;
        enfant->SetEnabled(AActivation);
        if (!TransmetteurActivable(enfant))
            TransmettreActivation(enfant, AActivation);
    }
}

} // namespace vsm
