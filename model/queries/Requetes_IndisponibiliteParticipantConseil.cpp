#include "model/queries/Requetes_IndisponibiliteParticipantConseil.h"

#include "model/tables/TableAmb_IndisponibiliteParticipantConseil.h"

#include <algorithm>

namespace vsm {

TRequetesIndisponibiliteParticipantConseil::TRequetesIndisponibiliteParticipantConseil(
    TBaseXi* ABase, TXiIndisponibiliteParticipantConseil* AXiIndisponibiliteParticipantConseil)
    : TRequetesXi(ABase), FXiIndisponibiliteParticipantConseil(AXiIndisponibiliteParticipantConseil) {}

void TRequetesIndisponibiliteParticipantConseil::AjouterIndisponibilites(
    uint32_t ASession, TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    TypeEnsemblePlacesIndisponibles& APlaces) const {
    // Session 0 would mean every session to the table's lookup: it designates none here.
    if (ASession == 0)
        return;
    for (uint32_t n : FXiIndisponibiliteParticipantConseil->GetNumerosDeParticipantDansSession(
             ANumeroParticipant, AGenreParticipant, ASession)) {
        const TypeIndisponibiliteParticipantConseil* i = FXiIndisponibiliteParticipantConseil->Contenu(n);
        if (!i)
            continue;
        const uint32_t fin = std::min(i->PlaceFin, cDernierePlaceIndisponibilite);
        for (uint32_t place = i->PlaceDebut; place <= fin; ++place)
            APlaces.set(place);
    }
}

} // namespace vsm
