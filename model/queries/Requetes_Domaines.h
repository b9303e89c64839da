#pragma once
// Week domains against the school's calendar: the weeks in which no day is a
// school day (cached until invalidated), the extension of a domain to the
// calendar periods it touches, the weeks of closed periods by calendar, the
// periods that follow the fortnights, and the redistribution of the two
// fortnights when the school year moves.
//
// Weeks count from the year's calendar start: the day number d of a date is
// its nearest whole number of days since that start, its week d div 7 + 1 and
// its grid column d mod 7. Every result stays within weeks 1 to 52.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/EnsembleCardinal.h"
#include "store/xi/BaseXi.h"

#include <vector>

namespace vsm {

class TParametresAnnee;
class TParametresConfiguration;
class TParametresGrille;
class TXiCalendrier;
class TXiJourFerie;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

class TRequetesDomaines : public TRequetesXi {
public:
    TRequetesDomaines(TBaseXi* ABase, TXiCalendrier* AXiCalendrier, TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                      TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelations, TXiJourFerie* AXiJourFerie,
                      TParametresAnnee& AParametresAnnee, TParametresGrille& AParametresGrille,
                      TParametresConfiguration& AParametresConfiguration);

    // The weeks without any school day, computed from the year settings on
    // first use and after InvaliderDomaineAnnee.
    void GetDomaineAnnee(TypeDomaine& ADomaine);
    // Whether the cached weeks were up to date; they are stale afterwards.
    bool InvaliderDomaineAnnee();
    // Caches the weeks without school for these dates.
    void CalculerDomaineAnnee(TDateTime ADateDebutAnnee, TDateTime ADebutCalendrier, TDateTime ADateFinAnnee,
                              TDateTime AFinCalendrier);
    // The weeks without school for these dates, with the current holidays and
    // open days; the cache is left alone. Weeks after the calendar's last one
    // are always in it.
    void DomaineSemainesSansCours(TypeDomaine& ADomaine, TDateTime ADateDebutAnnee, TDateTime ADebutCalendrier,
                                  TDateTime ADateFinAnnee, TDateTime AFinCalendrier);
    // The weeks of ADomaine that have a school day.
    int32_t NombreSemainesOuvertes(const TypeDomaine& ADomaine);

    // The union of the periods (of calendar ACalendrier; 0: of every
    // calendar) whose weeks meet ADomaine; the full year when that covers the
    // calendar's weeks, or when the calendar has a single period.
    void EtendreAuxPeriodes(const TypeDomaine& ADomaine, uint32_t ACalendrier, TypeDomaine& AResultat);
    // EtendreAuxPeriodes, less the weeks of closed periods when asked (for
    // every calendar: the weeks closed in all of them).
    void GetDomaineHorsPeriodesCloturees(uint32_t ACalendrier, const TypeDomaine& ADomaine, bool ASansPeriodesCloturees,
                                         TypeDomaine& AResultat);
    // Recomputes the closed weeks of each calendar, by rank.
    void CalculerPeriodesCloturees();

    // The two fortnights rebuilt after the school year moved by ADecalage
    // weeks (positive: it starts later), keeping the shares AGardeQZ1 and
    // AGardeQZ2 of the old fortnights.
    void RepartirQuinzaines(int32_t ADecalage, const TypeDomaine& ASemainesSansCours,
                            const TypeDomainesFrequences& ADomainesFrequences, const TypeDomaine& AAncienQZ1,
                            const TypeDomaine& AAncienQZ2, const TypeDomaine& AGardeQZ1, const TypeDomaine& AGardeQZ2,
                            TypeDomaine& ANouveauQZ1, TypeDomaine& ANouveauQZ2);

    // Whether the period lies within the first or within the second fortnight.
    bool EstPeriodeDeQuinzaine(uint32_t APeriode);
    // False when the set is empty.
    bool GetPeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);
    void GetDomainePeriodesDeQuinzaine(uint32_t ACalendrier, TypeDomaine& ADomaine);
    // Whether the period lies within the weeks without school.
    bool EstPeriodeFermee(uint32_t APeriode);
    bool GetPeriodesFermees(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);

private:
    enum class TypeModePeriodes { Garder, Retirer };
    // The periods of a calendar's relations, ascending; the year period is
    // dropped from several in the Retirer mode.
    TCardinalDynArray PeriodesDuCalendrier(uint32_t ACalendrier, TypeModePeriodes AMode);
    // Those of the calendar, or every period for 0.
    TCardinalDynArray PeriodesCandidates(uint32_t ACalendrier);
    TypeDomaine DomaineDePeriode(uint32_t APeriode, bool& AExiste);
    // The position (from 1) of the calendar in rank order; 0 when absent.
    uint32_t PositionDuCalendrier(uint32_t ACalendrier);

    TXiCalendrier* FXiCalendrier;
    TXiPeriodeCalendrier* FXiPeriodeCalendrier;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelations;
    TXiJourFerie* FXiJourFerie;
    TParametresAnnee& FParametresAnnee;
    TParametresGrille& FParametresGrille;
    TParametresConfiguration& FParametresConfiguration;

    TypeDomaine FDomaineAnnee;
    bool FDomaineAnneeAJour = false;
    // Entry 0: every calendar together; entry i: the i-th calendar by rank.
    // One entry per calendar, so that a third calendar has weeks of its own.
    std::vector<TypeDomaine> FClotureesParCalendrier = std::vector<TypeDomaine>(3);
};

} // namespace vsm
