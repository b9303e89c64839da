#pragma once
// Parent-teacher meetings: which sessions concern a student, which students
// a session concerns for a class, how many guardians attend a student's
// meetings, and whether a guardian's other children have meetings.

#include "core/calendar/Domaine.h"
#include "core/containers/DynArray.h"
#include "store/xi/BaseXi.h"

#include <cstdint>

namespace vsm {

class TRequetesEleve;
class TXiPeriodeCalendrier;
class TXiRelationClasseSessionRencontre;
class TXiRelationEleveResponsable;
class TXiRelationRencontreResponsable;
class TXiRencontre;
class TXiSessionRencontre;

class TRequetesRencontres : public TRequetesXi {
public:
    TRequetesRencontres(TBaseXi* ABase, TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                        TXiRencontre* AXiRencontre, TXiSessionRencontre* AXiSessionRencontre,
                        TXiRelationRencontreResponsable* AXiRelationRencontreResponsable,
                        TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                        TXiRelationClasseSessionRencontre* AXiRelationClasseSessionRencontre,
                        TRequetesEleve* ARequetesEleve);

    // The weeks of the session's calendar period; empty when either is missing.
    void GetDomaineSessionRencontre(uint32_t ASession, TypeDomaine& ADomaine) const;
    // The stored choice (a TypeGenreChoixClasseRencontre), 0 for a missing
    // session. With AResoudre, "according to context" becomes "all" when the
    // session's calendar period is not the whole year, "at the date" otherwise.
    uint8_t GetChoixClasseRencontre(uint32_t ASession, bool AResoudre) const;
    // The class's students over the session's weeks (only those belonging to
    // it on the session's day when the resolved choice says so). Ascending.
    void GetElevesDeClassePourSession(uint32_t ANumeroClasse, uint32_t ASession, TCardinalDynArray& AEleves) const;
    // The sessions from today on to which the student's class at their day is
    // invited, or in which he has a meeting. Ascending.
    void GetSessionsAVenirDeLEleve(uint32_t ANumeroEleve, TCardinalDynArray& ASessions) const;
    // Another child of whom the person is first or second legal guardian has
    // a meeting in the session.
    bool AutreEnfantARencontre(uint32_t ANumeroResponsable, uint32_t ANumeroEleve, uint32_t ASession) const;
    // For a student with two legal guardians: one of his meetings in the
    // session has more than one guardian attending, or exactly one.
    bool EstRencontreAvecLesDeuxResponsables(uint32_t ANumeroEleve, uint32_t ASession) const;
    bool EstRencontreAvecUnSeulResponsable(uint32_t ANumeroEleve, uint32_t ASession) const;

private:
    TCardinalDynArray RencontresDEleveDansSession(uint32_t AEleve, uint32_t ASession) const;
    template <class Test>
    bool ExisteRencontreAvecNombreResponsables(uint32_t AEleve, uint32_t ASession, Test ATest) const;

    TXiRelationEleveResponsable* FXiRelationEleveResponsable;
    TXiRencontre* FXiRencontre;
    TXiSessionRencontre* FXiSessionRencontre;
    TXiRelationRencontreResponsable* FXiRelationRencontreResponsable;
    TXiPeriodeCalendrier* FXiPeriodeCalendrier;
    TXiRelationClasseSessionRencontre* FXiRelationClasseSessionRencontre;
    TRequetesEleve* FRequetesEleve;
};

} // namespace vsm
