#include "core/calendar/ListeIntervalDateTime.h"

#include "core/containers/ListeGeneriqueImpl.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

namespace {

TIntervalDatetimeDynArray EnTableau(const std::vector<TypeIntervalDateTime>& AIntervalles) {
    return TIntervalDatetimeDynArray(std::span<const TypeIntervalDateTime>(AIntervalles));
}

double Jour(TDateTime ADate) { return std::trunc(ADate); }

} // namespace

TIntervalDatetimeDynArray FusionnerIntervalles(const TIntervalDatetimeDynArray& AIntervalles) {
    if (AIntervalles.Length() < 2)
        return AIntervalles.Copy();
    std::vector<TypeIntervalDateTime> tries(AIntervalles.begin(), AIntervalles.end());
    std::sort(tries.begin(), tries.end());
    std::vector<TypeIntervalDateTime> resultat;
    TypeIntervalDateTime courant = tries[0];
    for (size_t i = 1; i < tries.size(); ++i) {
        const TypeIntervalDateTime& suivant = tries[i];
        if (suivant.DateDebut - 1 <= courant.DateFin) {
            courant.DateFin = std::max(courant.DateFin, suivant.DateFin);
        } else {
            resultat.push_back(courant);
            courant = suivant;
        }
    }
    resultat.push_back(courant);
    return EnTableau(resultat);
}

TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B) {
    if (A.empty() || B.empty())
        return {};
    const TIntervalDatetimeDynArray a = FusionnerIntervalles(A);
    const TIntervalDatetimeDynArray b = FusionnerIntervalles(B);
    std::vector<TypeIntervalDateTime> resultat;
    int32_t i = 0, j = 0;
    while (i < a.Length() && j < b.Length()) {
        const TypeIntervalDateTime x = a[i];
        bool fini = false;
        while (j < b.Length() && !fini) {
            const TypeIntervalDateTime y = b[j];
            if (x.DateFin >= y.DateDebut && x.DateDebut <= y.DateFin)
                resultat.push_back({std::max(x.DateDebut, y.DateDebut), std::min(x.DateFin, y.DateFin)});
            const bool avancerA = x.DateFin <= y.DateFin;
            if (y.DateFin <= x.DateFin)
                ++j;
            if (avancerA) {
                ++i;
                fini = true;
            }
        }
    }
    return FusionnerIntervalles(EnTableau(resultat));
}

TIntervalDatetimeDynArray DifferenceIntervalles(const TIntervalDatetimeDynArray& A,
                                                const TIntervalDatetimeDynArray& B) {
    if (A.empty() || B.empty())
        return A.Copy();
    const TIntervalDatetimeDynArray a = FusionnerIntervalles(A);
    const TIntervalDatetimeDynArray b = FusionnerIntervalles(B);
    std::vector<TypeIntervalDateTime> resultat;
    // A start after its end (spans of B that do not fall on whole days) is no span at all.
    const auto emettre = [&](TDateTime ADebut, TDateTime AFin) {
        if (ADebut <= AFin)
            resultat.push_back({ADebut, AFin});
    };
    int32_t j = 0;
    for (const TypeIntervalDateTime& x : a) {
        TDateTime debut = x.DateDebut;
        bool fini = false;
        while (!fini && j < b.Length()) {
            const TypeIntervalDateTime y = b[j];
            if (y.DateDebut > x.DateFin) {
                emettre(debut, x.DateFin);
                fini = true;
                break;
            }
            if (y.DateDebut > x.DateDebut)
                emettre(debut, Jour(y.DateDebut) - 1);
            else if (y.DateDebut == x.DateDebut)
                debut = y.DateDebut + 1;
            if (y.DateFin >= x.DateFin)
                fini = true;
            else if (y.DateFin > x.DateDebut)
                debut = Jour(y.DateFin) + 1;
            if (y.DateFin < x.DateFin)
                ++j;
        }
        if (!fini)
            emettre(debut, x.DateFin);
    }
    return FusionnerIntervalles(EnTableau(resultat));
}

// Element order of the list: by start only.
int32_t ComparerElements(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
    return A < B ? -1 : (B < A ? 1 : 0);
}
bool Inferieur(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) { return A < B; }

template class TListeGenerique<TypeIntervalDateTime>;

} // namespace vsm
