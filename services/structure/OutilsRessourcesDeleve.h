#pragma once
// The date handling shared by the membership changes of students.
//
// Membership dates are whole days, both bounds inclusive; the open end is
// TXiRelationRessourceEleve::cDateFinOuverte and 0 opens a removal window
// back to the start of the school year. A change is given either between two
// dates or on a domain of weeks, which runs the change week by week.
//
// Each operation here writes through the record service of memberships,
// found on the proxy list of the service that owns these tools.
// Main thread only.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <functional>

namespace vsm {

class TBaseXiAmb;
class TServiceBaseTransactionnel;

// Whether a change takes the student out of a resource or puts him into one.
enum class TypeSensChangementRessource : uint8_t { Retrait, Affectation };

// The day of a date, without its time; the open end stays the open end.
TDateTime JourAppartenance(TDateTime ADate);

class TOutilsRessourcesDeleve {
public:
    // AService opens the transactions and holds the proxy list; neither it
    // nor the base is owned.
    TOutilsRessourcesDeleve(TServiceBaseTransactionnel* AService, TBaseXiAmb* ABase);

    // Brings the two dates of a change into their working form. Both lose
    // their time of day. A removal starting on or before the year's first
    // day starts at 0, one ending on or after its last day ends open. An
    // assignment starts no earlier than the student's entry and the year's
    // first day, and ends no later than the year's last day and the exit of a
    // student who left before. A start then after the end raises
    // EErreurDatesIncoherentes; the dates are then as they were.
    void NormaliserDates(uint32_t ANumeroEleve, TypeSensChangementRessource ASens, TDateTime& ADebut,
                         TDateTime& AFin) const;

    // Runs AEntreLesDates on the first and last day (inside the year) of each
    // week of ADomaine in increasing order, all inside one transaction, and
    // stops after the week that reaches the year's last day. A failing week
    // cancels everything unless AIgnorerEchecSemaine, in which case that week
    // alone is left out.
    void SurLeDomaine(const TypeDomaine& ADomaine,
                      const std::function<void(TDateTime ADebut, TDateTime AFin)>& AEntreLesDates,
                      bool AIgnorerEchecSemaine = false) const;

    // Joins the student's stays of that kind in that resource that meet
    // [ADebut - 1, AFin + 1] where one ends the day before the next starts:
    // the earlier stay is deleted and the later one starts where it started.
    void FusionnerRelationsContigues(uint32_t ANumeroEleve, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                     TDateTime ADebut, TDateTime AFin) const;

    // Gives the relation the start ADate, in a transaction of its own. With
    // ACascade, for a class stay, the student's class-part stays that meet
    // the class stay and start before ADate get the same start first. A start
    // that would fall after a stay's end raises EErreurDatesIncoherentes and
    // changes nothing.
    void ModifierDebutRelation(uint32_t ANumeroRelation, bool ACascade, TDateTime ADate) const;

private:
    TServiceBaseTransactionnel* FService;
    TBaseXiAmb* FBase;
};

} // namespace vsm
