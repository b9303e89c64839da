#pragma once
// The weightings: a fraction by which a course's duration is multiplied
// wherever weighted hours are counted. The table keeps the number of its
// default weighting (which can be neither modified nor deleted) and a set of
// protected predefined weightings (which can be changed but not deleted); both
// follow the table's transactions and are forgotten when the table is emptied.

#include "core/calendar/Duree.h"
#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Modalites.h"
#include "store/xi/OutilsXi.h"

namespace vsm {

class TXiPonderation : public TXiAvecNumerosConserves<TXiPonderation_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // Numerateur / Denominateur; 0 when the denominator is 0.
    static double ValeurDe(const TypePonderation& AArticle);
    // 1 for a missing weighting.
    double GetValeur(uint32_t ANumero) const;
    // ADuree times the weighting's value; ADuree itself for a missing weighting.
    void DureePonderee(TypeDuree ADuree, uint32_t ANumero, TypeDuree& ADureePonderee) const;

    // The default weighting, 0 while none is recorded.
    uint32_t NumeroPonderationParDefaut() const { return NumeroConserve(0); }
    void SetNumeroPonderationParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }
    void ProtegerArticle(uint32_t ANumero) { FProtegees.Add(ANumero); }
    bool EstProtegee(uint32_t ANumero) const { return FProtegees.Contains(ANumero); }

    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

    // The order of the index by value: ascending value, two values equal
    // within max(1e-12 x the smaller magnitude, 1e-12) comparing equal.
    int32_t ComparerValeurs(const TypePonderation& A, const TypePonderation& B, int32_t ANiveau) override;

private:
    TEnsembleNumerosArticles FProtegees{this};
};

} // namespace vsm
