#pragma once
// Which week rhythm (alternance) applies in which period of which calendar.
// One relation is built in, the empty one (the empty rhythm over the full
// year, no calendar), which stands for "none" and may not be deleted.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/PeriodesCalendrier.h"

namespace vsm {

// The answer of GetAlternanceDePeriode when no single rhythm can be told.
inline constexpr uint32_t AlternanceIndeterminee = 0x7FFFFFFF;

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TXiAvecNumerosConserves<TXiRelationAlternancePeriodeCalendrierCalendrier_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // One relation; 0 when none.
    uint32_t ChercherParAlternanceCalendrierPeriode(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode);
    uint32_t ChercherParAlternancePeriodeCalendrier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
        return ChercherParAlternanceCalendrierPeriode(AAlternance, ACalendrier, APeriode);
    }
    // The first relation of that origin; 0 for user relations, which are not indexed.
    uint32_t GetNumeroRelationParOrigine(TypeOrigineCreationRAPCC AOrigine);

    // Relations of an alternance, by calendar then period.
    TCardinalDynArray GetNumerosDAlternance(uint32_t AAlternance);
    // Relations of an alternance in a calendar, by period.
    TCardinalDynArray GetNumerosDAlternanceEtCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
    uint32_t NombreRelationsDAlternanceEtCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
    // Relations of a calendar, by period.
    TCardinalDynArray GetNumerosDeCalendrier(uint32_t ACalendrier);
    TCardinalDynArray GetNumerosDeCalendrierEtPeriode(uint32_t APeriode, uint32_t ACalendrier);
    // Relations of a period, by calendar.
    TCardinalDynArray GetNumerosDePeriode(uint32_t APeriode);
    bool ExisteRelationPeriodeCalendrier(uint32_t APeriode, uint32_t ACalendrier);

    // The union of the weeks of the periods of the alternance's relations.
    // EExceptionArticleInexistant when a relation or period is missing.
    void GetDomaineDAlternance(uint32_t AAlternance, TypeDomaine& ADomaine);
    // The periods of the calendar's relations, ascending. AMode 0 adds the
    // full-year period when there are several, 1 adds it always, any other
    // mode never.
    TCardinalDynArray GetPeriodesDuCalendrier(uint32_t ACalendrier, int32_t AMode);
    uint32_t NombrePeriodesDuCalendrier(uint32_t ACalendrier, int32_t AMode) {
        return uint32_t(GetPeriodesDuCalendrier(ACalendrier, AMode).size());
    }
    // The calendars of the period's relations, ascending.
    TCardinalDynArray GetCalendriersDePeriode(uint32_t APeriode);
    // The periods of the calendar that no other calendar uses, ascending.
    TCardinalDynArray GetPeriodesPropresAuCalendrier(uint32_t ACalendrier);
    // The alternances related to the period in the calendar whose only
    // relation in that calendar is this one, in relation order.
    TCardinalDynArray GetAlternancesAPeriodeUnique(uint32_t APeriode, uint32_t ACalendrier);
    // The one alternance of the period in the calendar; the every-week
    // alternance when the period has the same ones as the full year without
    // calendar; otherwise AlternanceIndeterminee.
    uint32_t GetAlternanceDePeriode(uint32_t APeriode, uint32_t ACalendrier);

    // The empty relation, 0 until the base hands it over.
    uint32_t NumeroRelationVide() const { return NumeroConserve(0); }
    void SetNumeroRelationVide(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    // Every relation may be modified; the empty one may not be deleted.
    bool EstModifiable(uint32_t) override { return true; }
    bool EstSupprimable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }
    // A user relation of the empty alternance over the full year, without calendar.
    void InitialiserArticleVide(TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle) override;

protected:
    // The empty relation once at most, built-in and example ones shared, user relations left out.
    TypeModeIndexation
    DeclIndexOrigineCreation(const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle) override;
};

} // namespace vsm
