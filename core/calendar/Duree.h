#pragma once
// Durations: a day count in a double, so that a duration adds straight to a
// date-time (one minute = 1/1440, one hundredth of an hour = 1/2400). Two
// durations are equal when they differ by at most
// max(1e-12 x the smaller magnitude, 1e-12); every comparison follows that rule.

#include "core/meta/TypeInfo.h"
#include "core/objects/ClasseFinalisable.h"

#include <cstdint>

namespace vsm {

struct TypeDuree {
    double FValeur = 0;

    TypeDuree() = default;
    explicit TypeDuree(double ADuree) : FValeur(ADuree) {}
    explicit operator double() const { return FValeur; }

    bool EstInfinie() const;
    bool EstNAN() const;
    // -1, 0 or 1, tolerant.
    int32_t ComparerAvec(TypeDuree ADuree) const { return ComparerAvec(ADuree.FValeur); }
    int32_t ComparerAvec(double ADuree) const;
    void Inc(TypeDuree ADuree) { FValeur += ADuree.FValeur; }
    void Dec(TypeDuree ADuree) { FValeur -= ADuree.FValeur; }

    friend TypeDuree operator+(TypeDuree A, TypeDuree B) { return TypeDuree(A.FValeur + B.FValeur); }
    friend TypeDuree operator-(TypeDuree A, TypeDuree B) { return TypeDuree(A.FValeur - B.FValeur); }
    friend TypeDuree operator-(TypeDuree A) { return TypeDuree(-A.FValeur); }
    friend TypeDuree operator*(TypeDuree A, double X) { return TypeDuree(A.FValeur * X); }
    friend TypeDuree operator*(double X, TypeDuree A) { return TypeDuree(X * A.FValeur); }
    // The ratio of two durations.
    friend double operator/(TypeDuree A, TypeDuree B) { return A.FValeur / B.FValeur; }
    friend TypeDuree operator/(TypeDuree A, double X) { return TypeDuree(A.FValeur / X); }
    friend TypeDuree operator/(double X, TypeDuree A) { return TypeDuree(X / A.FValeur); }
    // The whole part of A / B (tolerant); 2147483647 when B is exactly 0.
    static int32_t Div(TypeDuree A, TypeDuree B);
    // A date-time moved by the duration.
    friend double operator+(double ADate, TypeDuree A) { return ADate + A.FValeur; }

    friend bool operator==(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) == 0; }
    friend bool operator!=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) != 0; }
    friend bool operator<(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) < 0; }
    friend bool operator<=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) <= 0; }
    friend bool operator>(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) > 0; }
    friend bool operator>=(TypeDuree A, TypeDuree B) { return A.ComparerAvec(B) >= 0; }
    friend bool operator==(TypeDuree A, double B) { return A.ComparerAvec(B) == 0; }
    friend bool operator!=(TypeDuree A, double B) { return A.ComparerAvec(B) != 0; }
    friend bool operator<(TypeDuree A, double B) { return A.ComparerAvec(B) < 0; }
    friend bool operator<=(TypeDuree A, double B) { return A.ComparerAvec(B) <= 0; }
    friend bool operator>(TypeDuree A, double B) { return A.ComparerAvec(B) > 0; }
    friend bool operator>=(TypeDuree A, double B) { return A.ComparerAvec(B) >= 0; }
    friend bool operator==(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) == 0; }
    friend bool operator!=(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) != 0; }
    friend bool operator<(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) < 0; }
    friend bool operator<=(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) <= 0; }
    friend bool operator>(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) > 0; }
    friend bool operator>=(double A, TypeDuree B) { return TypeDuree(A).ComparerAvec(B) >= 0; }
};
static_assert(sizeof(TypeDuree) == 8);

// Units per day.
inline constexpr int32_t MinutesParJour = 1440;
inline constexpr int32_t CentiemesParJour = 2400;
inline constexpr int32_t SecondesParJour = 86400;

// u x d.
double DureeEnNombreReel(TypeDuree ADuree, double AUnitesParJour);
// u x d to the nearest integer, halves upward.
int32_t DureeEnNombre(TypeDuree ADuree, double AUnitesParJour);
TypeDuree DureeDepuisNombreReel(double ANombre, double AUnitesParJour);
TypeDuree DureeDepuisNombre(int32_t ANombre, double AUnitesParJour);
// Whole minutes shown as whole hundredths of an hour: each block of three
// minutes (five hundredths) maps onto itself, 0, 1, 2, 3 minutes becoming 0,
// 2, 3, 5 hundredths. NaN and values too large for the 32-bit counts pass unchanged.
TypeDuree AjusterMinutesEnCentiemes(TypeDuree ADuree);
// The inverse mapping.
TypeDuree AjusterCentiemesEnMinutes(TypeDuree ADuree);
// Whole hundredths of an hour after the mapping.
int32_t DureeEnCentiemes(TypeDuree ADuree);

// 0 for bit-identical values (two equal NaN included), else the tolerant three-way comparison.
int32_t ComparerDurees(const void* A, const void* B);

class TComparerDuree : public TClasseNonInstanciable {
public:
    static constexpr TComparateur_ GetComparateur() { return &ComparerDurees; }
};

namespace detail {
inline constexpr TChampType ChampsTypeDuree[] = {{"FValeur", 0, &TypeInfoDouble}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeDuree{.Kind = tkRecord,
                                             .Nom = "TypeDuree",
                                             .Taille = 8,
                                             .Champs = detail::ChampsTypeDuree,
                                             .DefaultComparer = TComparerDuree::GetComparateur()};

} // namespace vsm
