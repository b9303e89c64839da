#include "model/tables/TableAmb_IndisponibiliteParticipantConseil.h"

#include "core/containers/ListeCardinal.h"

namespace vsm {

TCardinalDynArray TXiIndisponibiliteParticipantConseil::GetNumerosDeParticipant(uint32_t ANumeroParticipant,
                                                                               TypeParticipantConseil AGenre) const {
    TypeIndisponibiliteParticipantConseil cle;
    cle.GenreParticipant = AGenre;
    cle.NumeroParticipant = ANumeroParticipant;
    return FIndexGenreParticipantNumeroParticipant->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiIndisponibiliteParticipantConseil::GetNumerosDeSession(uint32_t ANumeroSession) const {
    TypeIndisponibiliteParticipantConseil cle;
    cle.NumeroSession = ANumeroSession;
    return FIndexNumeroSessionGenreParticipantNumeroParticipantPlaceFin->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiIndisponibiliteParticipantConseil::GetNumerosDeParticipantDansSession(
    uint32_t ANumeroParticipant, TypeParticipantConseil AGenre, uint32_t ANumeroSession) const {
    TypeListeCardinal trouvees;
    for (uint32_t n : GetNumerosDeParticipant(ANumeroParticipant, AGenre))
        if (ANumeroSession == 0 || Contenu(n)->NumeroSession == ANumeroSession)
            trouvees.Append(n);
    return trouvees.Items();
}

} // namespace vsm
