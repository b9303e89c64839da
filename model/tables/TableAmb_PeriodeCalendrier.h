#pragma once
// The calendar periods: named sets of weeks of the school year. One of them,
// the full year, is built in; the table keeps its number and keeps it from
// change and deletion.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/PeriodesCalendrier.h"

#include <span>

namespace vsm {

// The colour of a new period.
inline constexpr TColor CouleurPeriodeCalendrierParDefaut = 0x000066CC;

class TXiPeriodeCalendrier : public TXiAvecNumerosConserves<TXiPeriodeCalendrier_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The period of exactly these weeks and this label (case ignored); 0 when none.
    uint32_t ChercherParDomaineEtLibelle(const TypeDomaine& ADomaine, const QString& ALibelle);
    // The union of the weeks of the given periods; absent numbers are skipped.
    void GetDomaineDesPeriodes(std::span<const uint32_t> ANumeros, TypeDomaine& ADomaine) const;

    // The full-year period, 0 until the base hands it over.
    uint32_t NumeroAnneeComplete() const { return NumeroConserve(0); }
    void SetNumeroAnneeComplete(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstModifiable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }
    // A user period, open, in the default colour.
    void InitialiserArticleVide(TypePeriodeCalendrier& AArticle) override;

protected:
    // The full year once at most, any number of example periods, user periods left out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypePeriodeCalendrier& AArticle) override;
};

} // namespace vsm
