#pragma once
// The spans of places of a council session at which a participant (teacher,
// student, guardian or staff member, each in the table of its kind) cannot
// attend a council.

#include "model/tables/decl/ConseilsDeClasse.h"

namespace vsm {

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
public:
    using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;

    // The participant's unavailabilities in every session, by number.
    TCardinalDynArray GetNumerosDeParticipant(uint32_t ANumeroParticipant, TypeParticipantConseil AGenre) const;
    // The session's unavailabilities by kind, participant, then last place.
    TCardinalDynArray GetNumerosDeSession(uint32_t ANumeroSession) const;
    // The participant's unavailabilities in that session; in every session when ANumeroSession is 0.
    TCardinalDynArray GetNumerosDeParticipantDansSession(uint32_t ANumeroParticipant, TypeParticipantConseil AGenre,
                                                         uint32_t ANumeroSession) const;
};

} // namespace vsm
