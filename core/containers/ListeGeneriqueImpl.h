#pragma once
// The bodies of the ordered-list template. Include this only in the .cpp that
// instantiates a list for an element type of its own; that type supplies
// ComparerElements and Inferieur overloads in namespace vsm (found by
// argument-dependent lookup), like those of OrdreElements.h.

#include "core/containers/ListeGenerique.h"
#include "core/containers/OrdreElements.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vsm {

namespace detail {

// Quick sort over positions L..R. ACmp(i, j) compares the elements at two
// positions, ASwap(i, j) exchanges them. The pivot is followed by its position
// and read again at every comparison. The smaller side is sorted by recursion
// and the larger one by the loop, so the depth stays logarithmic.
template <class Cmp, class Swap>
void TriRapide(int32_t L, int32_t R, Cmp&& ACmp, Swap&& ASwap) {
    while (L < R) {
        int32_t I = L;
        int32_t J = R;
        int32_t P = int32_t((uint32_t(L) + uint32_t(R)) >> 1);
        do {
            while (ACmp(I, P) < 0)
                ++I;
            while (ACmp(J, P) > 0)
                --J;
            if (I <= J) {
                if (I != J)
                    ASwap(I, J);
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        if (J - L < R - I) {
            if (L < J)
                TriRapide(L, J, ACmp, ASwap);
            L = I;
        } else {
            if (I < R)
                TriRapide(I, R, ACmp, ASwap);
            R = J;
        }
    }
}

} // namespace detail

using detail::ComparerElements;
using detail::Inferieur;

template <class T>
void TListeGenerique<T>::PreparerAjout() {
    if (FCount == FItems.Length())
        FItems.SetLength(detail::CapaciteApresCroissance(FCount));
    else
        Privatiser();
}

template <class T>
void TListeGenerique<T>::Assign(const TListeGenerique& AListe) {
    FItems = AListe.FItems.Copy();
    FCount = AListe.FCount;
}

template <class T>
void TListeGenerique<T>::Assign(std::span<const T> AValeurs) {
    if (detail::Chevauche(AValeurs, FItems)) {
        const TypeTableau copie(AValeurs);
        Assign(std::span<const T>(copie.data(), copie.size()));
        return;
    }
    Init();
    Append(AValeurs);
}

template <class T>
void TListeGenerique<T>::SetItems(const TypeTableau& ASource) {
    FItems = ASource.Copy();
    FCount = ASource.Length();
}

template <class T>
void TListeGenerique<T>::SetValChecked(int32_t N, TParam X) requires(!std::is_pointer_v<T>) {
    N = detail::NormaliserDebut(N, FCount);
    if (N < 0 || N >= FCount)
        ErreurVerificationEtendue();
    T valeur = X;
    Privatiser();
    FItems[N] = std::move(valeur);
}

template <class T>
int32_t TListeGenerique<T>::IndexOf(TParam X, int32_t ADebut) const {
    ADebut = detail::NormaliserDebut(ADebut, FCount);
    if (ADebut < 0)
        ErreurIndexListe(ADebut);
    const T* p = FItems.data();
    for (int32_t i = ADebut; i < FCount; ++i)
        if (p[i] == X)
            return i;
    return -(FCount + 1);
}

template <class T>
int32_t TListeGenerique<T>::LastIndexOf(TParam X, int32_t AApresFin) const {
    AApresFin = detail::NormaliserFin(AApresFin, FCount);
    if (AApresFin > FCount)
        ErreurIndexListe(AApresFin);
    const T* p = FItems.data();
    for (int32_t i = AApresFin - 1; i >= 0; --i)
        if (p[i] == X)
            return i;
    return -(FCount + 1);
}

template <class T>
bool TListeGenerique<T>::Find(TParam X, int32_t& AIndex) const {
    AIndex = IndexOf(X, 0);
    return AIndex >= 0;
}

template <class T>
bool TListeGenerique<T>::IsEqual(std::span<const T> AValeurs) const {
    return std::size_t(FCount) == AValeurs.size() && std::equal(AValeurs.begin(), AValeurs.end(), FItems.data());
}

template <class T>
bool TListeGenerique<T>::operator==(const TListeGenerique& AAutre) const {
    return FCount == AAutre.FCount && std::equal(FItems.data(), FItems.data() + FCount, AAutre.FItems.data());
}

template <class T>
TListeGenerique<T> TListeGenerique<T>::operator+(const TListeGenerique& AAutre) const {
    TListeGenerique resultat;
    const int32_t total = FCount + AAutre.FCount;
    if (total == 0)
        return resultat;
    resultat.FItems.SetLength(total);
    T* dest = resultat.FItems.data();
    std::copy_n(FItems.data(), FCount, dest);
    std::copy_n(AAutre.FItems.data(), AAutre.FCount, dest + FCount);
    resultat.FCount = total;
    return resultat;
}

template <class T>
int32_t TListeGenerique<T>::Append(TParam X) {
    T valeur = X; // X may live in the storage that is about to move
    PreparerAjout();
    FItems[FCount] = std::move(valeur);
    return FCount++;
}

template <class T>
void TListeGenerique<T>::Append(std::span<const T> AValeurs) {
    if (detail::Chevauche(AValeurs, FItems)) {
        const TypeTableau copie(AValeurs);
        Append(std::span<const T>(copie.data(), copie.size()));
        return;
    }
    for (const T& v : AValeurs)
        Append(v);
}

template <class T>
void TListeGenerique<T>::Append(const TListeGenerique& AListe) {
    const TypeTableau valeurs = AListe.Items();
    Append(std::span<const T>(valeurs.data(), valeurs.size()));
}

template <class T>
void TListeGenerique<T>::AddNoDup(std::span<const T> AValeurs) {
    if (AValeurs.empty())
        return;
    std::vector<T> existants(FItems.data(), FItems.data() + FCount);
    std::sort(existants.begin(), existants.end(), [](const T& a, const T& b) { return Inferieur(a, b); });
    std::vector<T> nouveaux(AValeurs.begin(), AValeurs.end());
    std::sort(nouveaux.begin(), nouveaux.end(), [](const T& a, const T& b) { return Inferieur(a, b); });
    nouveaux.erase(std::unique(nouveaux.begin(), nouveaux.end()), nouveaux.end());
    std::size_t i = 0;
    for (const T& v : nouveaux) {
        while (i < existants.size() && Inferieur(existants[i], v))
            ++i;
        if (i == existants.size() || !(existants[i] == v))
            Append(v);
    }
}

template <class T>
void TListeGenerique<T>::Insert(int32_t APos, TParam X) {
    APos = detail::NormaliserDebut(APos, FCount);
    detail::VerifierPosition(APos, FCount, true);
    T valeur = X;
    PreparerAjout();
    T* p = FItems.data();
    std::move_backward(p + APos, p + FCount, p + FCount + 1);
    p[APos] = std::move(valeur);
    ++FCount;
}

template <class T>
void TListeGenerique<T>::Insert(int32_t APos, std::span<const T> AValeurs) {
    APos = detail::NormaliserDebut(APos, FCount);
    detail::VerifierPosition(APos, FCount, true);
    if (AValeurs.empty())
        return;
    if (detail::Chevauche(AValeurs, FItems)) {
        const TypeTableau copie(AValeurs);
        Insert(APos, std::span<const T>(copie.data(), copie.size()));
        return;
    }
    const int32_t n = int32_t(AValeurs.size());
    if (FCount + n > FItems.Length())
        FItems.SetLength(FCount + n);
    else
        Privatiser();
    T* p = FItems.data();
    std::move_backward(p + APos, p + FCount, p + FCount + n);
    std::copy(AValeurs.begin(), AValeurs.end(), p + APos);
    FCount += n;
}

template <class T>
void TListeGenerique<T>::Insert(int32_t APos, const TListeGenerique& AListe) {
    const TypeTableau valeurs = AListe.Items();
    Insert(APos, std::span<const T>(valeurs.data(), valeurs.size()));
}

template <class T>
void TListeGenerique<T>::MovePos(int32_t APos1, int32_t APos2) {
    detail::VerifierPosition(APos1, FCount);
    detail::VerifierPosition(APos2, FCount);
    if (APos1 == APos2)
        return;
    Privatiser();
    T* p = FItems.data();
    if (APos1 < APos2)
        std::rotate(p + APos1, p + APos1 + 1, p + APos2 + 1);
    else
        std::rotate(p + APos2, p + APos1, p + APos1 + 1);
}

template <class T>
void TListeGenerique<T>::Delete(std::span<const int32_t> APositions) {
    if (APositions.empty())
        return;
    std::vector<int32_t> positions(APositions.begin(), APositions.end());
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.front() < 0)
        ErreurIndexListe(positions.front());
    if (positions.back() >= FCount)
        ErreurIndexListe(positions.back());
    TListeGenerique resultat;
    std::size_t i = 0;
    for (int32_t j = 0; j < FCount; ++j) {
        if (i < positions.size() && j == positions[i])
            ++i;
        else
            resultat.Append(FItems[j]);
    }
    *this = std::move(resultat);
}

template <class T>
int32_t TListeGenerique<T>::RemoveOnce(TParam X, bool AFromEnd) {
    const int32_t pos = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
    if (pos >= 0)
        Delete(pos);
    return pos;
}

template <class T>
void TListeGenerique<T>::RemoveEvery(std::span<const T> AValeurs, bool AFromEnd) {
    if (detail::Chevauche(AValeurs, FItems)) {
        const TypeTableau copie(AValeurs);
        RemoveEvery(std::span<const T>(copie.data(), copie.size()), AFromEnd);
        return;
    }
    for (const T& v : AValeurs)
        RemoveOnce(v, AFromEnd);
}

template <class T>
int32_t TListeGenerique<T>::RemoveAll(TParam X) {
    const T valeur = X;
    TListeGenerique resultat;
    int32_t retires = 0;
    for (int32_t i = 0; i < FCount; ++i) {
        if (FItems[i] == valeur)
            ++retires;
        else
            resultat.Append(FItems[i]);
    }
    *this = std::move(resultat);
    return retires;
}

template <class T>
void TListeGenerique<T>::SortInPlace(TypeMethodeComparaisonListe AComp) {
    if (FCount <= 1)
        return;
    Privatiser();
    T* p = FItems.data();
    const auto echanger = [p](int32_t i, int32_t j) { std::swap(p[i], p[j]); };
    if (AComp)
        detail::TriRapide(
            0, FCount - 1, [&](int32_t i, int32_t j) { return AComp(p[i], p[j]); }, echanger);
    else
        detail::TriRapide(
            0, FCount - 1, [p](int32_t i, int32_t j) { return ComparerElements(p[i], p[j]); }, echanger);
}

template <class T>
TIntegerDynArray TListeGenerique<T>::GetSort(TypeMethodeComparaisonListe AComp) const {
    TIntegerDynArray index(FCount);
    for (int32_t i = 0; i < FCount; ++i)
        index[i] = i;
    if (FCount <= 1)
        return index;
    const T* p = FItems.data();
    int32_t* x = index.data();
    const auto echanger = [x](int32_t i, int32_t j) { std::swap(x[i], x[j]); };
    if (AComp)
        detail::TriRapide(
            0, FCount - 1, [&](int32_t i, int32_t j) { return AComp(p[x[i]], p[x[j]]); }, echanger);
    else
        detail::TriRapide(
            0, FCount - 1, [p, x](int32_t i, int32_t j) { return ComparerElements(p[x[i]], p[x[j]]); }, echanger);
    return index;
}

template <class T>
void TListeGenerique<T>::ApplyIndex(std::span<const int32_t> AIndex) {
    for (const int32_t i : AIndex)
        detail::VerifierPosition(i, FCount);
    TListeGenerique resultat;
    for (const int32_t i : AIndex)
        resultat.Append(FItems[i]);
    *this = std::move(resultat);
}

template <class T>
QString TListeGenerique<T>::Joindre(const QString& ASeparateur) const requires std::same_as<T, QString> {
    QString texte;
    for (int32_t i = 0; i < FCount; ++i) {
        if (!texte.isEmpty())
            texte += ASeparateur;
        if constexpr (std::is_same_v<T, QString>) // clang instantiates this body for every T
            texte += FItems[i];
    }
    return texte;
}

} // namespace vsm
