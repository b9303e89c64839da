#pragma once
// Coefficient sets of a class for a grading period. The official periods share
// one key, the number of "Trimestre 1": the lookups by class and period
// normalise the period first, so the sets a class has for the official
// periods apply to each of them. The default set is not an article: it is
// number 0.

#include "model/tables/decl/JeuxCoefficients.h"

#include <QtCore/QString>

namespace vsm {

class TXiJeuCoefficient : public TXiJeuCoefficient_Base {
public:
    using TXiJeuCoefficient_Base::TXiJeuCoefficient_Base;

    // The label of the default set for the official periods.
    static QString LibelleJeuStandard() { return QStringLiteral("Standard"); }

    // A class's sets, by period key then label.
    TCardinalDynArray GetNumerosJeuxDeClasse(uint32_t ANumeroClasse) const;
    // The sets of a period key, by number.
    TCardinalDynArray GetNumerosJeuxDePeriode(uint32_t ANumeroPeriodeNotation) const;
    // A class's sets for a period (normalised), by label.
    TCardinalDynArray GetJeuxDeClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriodeNotation) const;
    uint32_t NombreJeuxDeClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriodeNotation) const;
    // The 1-based rank, among every set in class, period and label order, of
    // the first set of that class and (normalised) period; 0 when it has none.
    uint32_t GetRangPremierJeu(uint32_t ANumeroClasse, uint32_t ANumeroPeriodeNotation) const;
    // A set's label (empty when absent). For the default set (0): "Standard"
    // with an official period or 0, else the label of the period.
    QString GetLibelleJeu(uint32_t ANumeroJeu, uint32_t ANumeroPeriodeNotation) const;

private:
    uint32_t PeriodeNormalisee(uint32_t ANumeroPeriodeNotation) const;
};

} // namespace vsm
