#pragma once
// The session places at which a participant of class councils is unavailable.

#include "model/tables/decl/ConseilsDeClasse.h"
#include "store/xi/BaseXi.h"

#include <bitset>

namespace vsm {

class TXiIndisponibiliteParticipantConseil;

// Session places 0 to cDernierePlaceIndisponibilite.
inline constexpr uint32_t cDernierePlaceIndisponibilite = 0x3FFF;
using TypeEnsemblePlacesIndisponibles = std::bitset<cDernierePlaceIndisponibilite + 1>;

class TRequetesIndisponibiliteParticipantConseil : public TRequetesXi {
public:
    TRequetesIndisponibiliteParticipantConseil(
        TBaseXi* ABase, TXiIndisponibiliteParticipantConseil* AXiIndisponibiliteParticipantConseil);

    // Adds the places of each of the participant's unavailabilities in the
    // session; the portion of one beyond the last place the set holds is left out.
    void AjouterIndisponibilites(uint32_t ASession, TypeParticipantConseil AGenreParticipant,
                                 uint32_t ANumeroParticipant, TypeEnsemblePlacesIndisponibles& APlaces) const;

private:
    TXiIndisponibiliteParticipantConseil* FXiIndisponibiliteParticipantConseil;
};

} // namespace vsm
