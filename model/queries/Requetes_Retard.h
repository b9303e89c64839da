#pragma once
// Student lateness: a student's lateness between two dates, every lateness
// between two dates, the reasons in use, and the date and time, course and
// subject of one lateness.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TXiMotifRetard;
class TXiRetard;

class TRequetesRetard : public TRequetesXi {
public:
    TRequetesRetard(TBaseXi* ABase, TXiRetard* AXiRetard, TParametresAnnee* AParametresAnnee,
                    TParametresGrille* AParametresGrille, TRequetesCoursDEleve* ARequetesCoursDEleve,
                    TRequetesPlaces* ARequetesPlaces, TXiMotifRetard* AXiMotifRetard);

    // The student's lateness from the first place of the start date's day to
    // the last place of the end date's day, by place; settled ones left out
    // with ASansRegles.
    void RetardsDEleve(uint32_t AEleve, bool ASansRegles, TDateTime ADateDebut, TDateTime ADateFin,
                       TCardinalDynArray& ARetards);
    uint32_t NombreRetardsDEleve(uint32_t AEleve, bool ASansRegles, TDateTime ADateDebut, TDateTime ADateFin);
    // Every lateness within the same bounds, ascending.
    void RetardsEntreDates(TCardinalDynArray& ARetards, TDateTime ADateDebut, TDateTime ADateFin);
    bool ExisteRetardSansMotif();
    bool ExisteRetardDeMotif(uint32_t AMotif);
    // Ascending: 0 with AAvecSansMotif when a lateness has no reason, then the
    // reasons that some lateness has.
    void MotifsRetardUtilises(bool AAvecSansMotif, TCardinalDynArray& AMotifs);
    uint32_t NombreMotifsRetardUtilises(bool AAvecSansMotif);
    // An existing reason that no lateness has.
    bool EstMotifRetardSupprimable(uint32_t AMotif);
    // The start of the lateness's place; 0 when it does not exist.
    TDateTime DateHeureRetard(uint32_t ARetard);
    // The student's course at the lateness's place; 0 when none.
    uint32_t CoursDuRetard(uint32_t ARetard);
    // The subject the student follows in that course the week of the lateness.
    uint32_t MatiereDuRetard(uint32_t ARetard);
    // The earliest and latest dates of the lateness places (InitMinMax when none).
    void BornesDesRetards(TypeDatePeriode& APeriode);

private:
    void BornesPlaces(TDateTime ADateDebut, TDateTime ADateFin, uint32_t& APremiere, uint32_t& ADerniere);

    TXiRetard* FXiRetard;
    TParametresAnnee* FParametresAnnee;
    TParametresGrille* FParametresGrille;
    TRequetesCoursDEleve* FRequetesCoursDEleve;
    TRequetesPlaces* FRequetesPlaces;
    TXiMotifRetard* FXiMotifRetard;
};

} // namespace vsm
