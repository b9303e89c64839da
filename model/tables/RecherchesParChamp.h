#pragma once
// Lookups through an index whose first field is a number: the articles whose
// first field holds a value, and one number field collected from each.

#include "store/xi/XiClientServeur.h"

#include <span>
#include <vector>

namespace vsm {

// The articles whose first index field AChamp equals AValeur, in index order.
template <class T>
TCardinalDynArray NumerosParPremierChamp(TIndexComparaison<T>* AIndex, uint32_t T::*AChamp, uint32_t AValeur) {
    T cle{};
    cle.*AChamp = AValeur;
    return AIndex->ChercherNumeros(cle, 1);
}

// The field ACollecte of those articles, in index order, repeats kept.
template <class T>
TCardinalDynArray ChampParPremierChamp(TIndexComparaison<T>* AIndex, uint32_t T::*AChamp, uint32_t AValeur,
                                       uint32_t T::*ACollecte) {
    T cle{};
    cle.*AChamp = AValeur;
    std::vector<uint32_t> r;
    for (const auto* a : AIndex->ChercherArticles(cle, 1))
        r.push_back(a->Contenu.*ACollecte);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

// The article whose two first index fields hold A and B; 0 when none.
template <class T>
uint32_t NumeroParCouple(TIndexComparaison<T>* AIndex, uint32_t T::*AChampA, uint32_t A, uint32_t T::*AChampB,
                         uint32_t B) {
    T cle{};
    cle.*AChampA = A;
    cle.*AChampB = B;
    return AIndex->ChercherPremier(cle, 2);
}

} // namespace vsm
