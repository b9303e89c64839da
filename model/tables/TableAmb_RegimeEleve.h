#pragma once
// The board regimes with the meals they include. The three regimes every base
// has (half-board, day student, boarder) are ordinary articles: none is protected.

#include "model/tables/decl/ReferencesEleve.h"

namespace vsm {

class TXiRegimeEleve : public TXiRegimeEleve_Base {
public:
    using TXiRegimeEleve_Base::TXiRegimeEleve_Base;

    // The article whose long label equals ALibelle (case ignored); 0 when none.
    uint32_t GetNumeroParLibelleLong(const QString& ALibelle);
    // With ASansCasseNiAccents, the tolerant lookup (accents, case and outer
    // blanks ignored); otherwise the exact one. 0 when nothing matches.
    uint32_t GetNumeroParLibelleLongApproche(const QString& ALibelle, bool ASansCasseNiAccents);

    // Whether the regime includes the meal; False for a missing regime and for
    // a value beyond the byte that holds the set of meals.
    bool AvecRepas(uint32_t ANumero, TypeGenreRepasEleve ARepas) const;
    bool AvecRepasMidi(uint32_t ANumero) const { return AvecRepas(ANumero, RepasMidi); }
    bool AvecRepasSoir(uint32_t ANumero) const { return AvecRepas(ANumero, RepasSoir); }
    // The regime includes at least one meal.
    bool AvecRepasMidiOuSoir(uint32_t ANumero) const { return AvecRepasMidi(ANumero) || AvecRepasSoir(ANumero); }

    // Regime numbers in label order (case ignored): all of them, the boarding
    // ones, those with the midday meal, those with the evening meal.
    TCardinalDynArray GetNumerosParLibelle();
    TCardinalDynArray GetNumerosInternat();
    TCardinalDynArray GetNumerosAvecRepasMidi();
    TCardinalDynArray GetNumerosAvecRepasSoir();

private:
    template <class Filtre>
    TCardinalDynArray NumerosParLibelleSi(Filtre AFiltre);
};

} // namespace vsm
