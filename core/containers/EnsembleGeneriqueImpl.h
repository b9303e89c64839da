#pragma once
// The bodies of the sorted-set template. Include this only in the .cpp that
// instantiates a set for an element type of its own; that type supplies
// ComparerElements and Inferieur overloads in namespace vsm (found by
// argument-dependent lookup), like those of OrdreElements.h.

#include "core/containers/EnsembleGenerique.h"
#include "core/containers/OrdreElements.h"

#include <algorithm>
#include <vector>

namespace vsm {

using detail::ComparerElements;
using detail::Inferieur;

template <class T>
bool TEnsembleGenerique<T>::Dichotomy(TParam X, int32_t& AOuInserer, int32_t ABorneInf) const {
    detail::VerifierPosition(ABorneInf, FCount, true);
    const T* p = FItems.data();
    int32_t lo = ABorneInf;
    int32_t hi = FCount - 1;
    while (lo <= hi) {
        const int32_t mid = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        const int32_t c = ComparerElements(X, p[mid]);
        if (c > 0) {
            lo = mid + 1;
        } else if (c == 0) {
            AOuInserer = mid;
            return true;
        } else {
            hi = mid - 1;
        }
    }
    AOuInserer = lo;
    return false;
}

template <class T>
bool TEnsembleGenerique<T>::Contains(TParam X) const {
    int32_t pos;
    return FCount != 0 && Dichotomy(X, pos, 0);
}

template <class T>
typename TEnsembleGenerique<T>::TypeTableau TEnsembleGenerique<T>::GetItems(int32_t ADebut, int32_t AApresFin,
                                                                            TypeMethodeFiltre AFiltre) const {
    ADebut = detail::NormaliserDebut(ADebut, FCount);
    AApresFin = detail::NormaliserFin(AApresFin, FCount);
    if (ADebut >= AApresFin)
        return {};
    if (ADebut < 0)
        ErreurIndexListe(ADebut);
    if (AApresFin > FCount)
        ErreurIndexListe(AApresFin);
    if (!AFiltre)
        return FItems.Copy(ADebut, AApresFin - ADebut);
    TypeTableau resultat(AApresFin - ADebut);
    int32_t n = 0;
    for (int32_t i = ADebut; i < AApresFin; ++i)
        if (AFiltre(FItems[i]))
            resultat[n++] = FItems[i];
    resultat.SetLength(n);
    return resultat;
}

template <class T>
TEnsembleGenerique<T> TEnsembleGenerique<T>::Extract(int32_t ADebut, int32_t AApresFin,
                                                     TypeMethodeFiltre AFiltre) const {
    TEnsembleGenerique resultat;
    resultat.FItems = GetItems(ADebut, AApresFin, AFiltre);
    resultat.FCount = resultat.FItems.Length();
    return resultat;
}

template <class T>
void TEnsembleGenerique<T>::InsererA(int32_t APos, T AValeur) {
    if (FCount == FItems.Length())
        FItems.SetLength(detail::CapaciteApresCroissance(FCount));
    else
        Privatiser();
    T* p = FItems.data();
    std::move_backward(p + APos, p + FCount, p + FCount + 1);
    p[APos] = std::move(AValeur);
    ++FCount;
}

template <class T>
bool TEnsembleGenerique<T>::Add(TParam X) {
    // Values arriving in ascending order go to the end without a search.
    if (FCount == 0 || ComparerElements(X, FItems[FCount - 1]) > 0) {
        InsererA(FCount, X);
        return true;
    }
    int32_t pos;
    if (Dichotomy(X, pos, 0))
        return false;
    InsererA(pos, X);
    return true;
}

template <class T>
int32_t TEnsembleGenerique<T>::Add(const TEnsembleGenerique& AListe) {
    if (AListe.FCount == 0)
        return 0;
    const int32_t avant = FCount;
    *this = *this + AListe;
    return FCount - avant;
}

template <class T>
TEnsembleGenerique<T> TEnsembleGenerique<T>::DepuisValeurs(std::span<const T> AValeurs) {
    // Same contents as adding the values one by one, without the quadratic moves.
    std::vector<T> valeurs(AValeurs.begin(), AValeurs.end());
    std::sort(valeurs.begin(), valeurs.end(), [](const T& a, const T& b) { return Inferieur(a, b); });
    valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
    TEnsembleGenerique resultat;
    resultat.FItems = TypeTableau(std::span<const T>(valeurs.data(), valeurs.size()));
    resultat.FCount = resultat.FItems.Length();
    return resultat;
}

template <class T>
int32_t TEnsembleGenerique<T>::Add(std::span<const T> AValeurs) {
    return Add(DepuisValeurs(AValeurs));
}

template <class T>
void TEnsembleGenerique<T>::AddNotSorted(std::span<const T> AValeurs) {
    if (detail::Chevauche(AValeurs, FItems)) {
        const TypeTableau copie(AValeurs);
        AddNotSorted(std::span<const T>(copie.data(), copie.size()));
        return;
    }
    for (const T& v : AValeurs)
        Add(v);
}

template <class T>
void TEnsembleGenerique<T>::Assign(std::span<const T> AValeurs) {
    if (detail::Chevauche(AValeurs, FItems)) {
        const TypeTableau copie(AValeurs);
        Assign(std::span<const T>(copie.data(), copie.size()));
        return;
    }
    FCount = 0;
    FItems.SetLength(int32_t(AValeurs.size()));
    for (const T& v : AValeurs)
        Add(v);
}

template <class T>
bool TEnsembleGenerique<T>::Remove(TParam X) {
    int32_t pos;
    if (FCount == 0 || !FindPos(X, pos))
        return false;
    Delete(pos);
    return true;
}

template <class T>
int32_t TEnsembleGenerique<T>::Remove(const TEnsembleGenerique& AListe) {
    const int32_t avant = FCount;
    if (FCount == 0 || AListe.FCount == 0)
        return 0;
    *this = *this - AListe;
    return avant - FCount;
}

template <class T>
int32_t TEnsembleGenerique<T>::Remove(std::span<const T> AValeurs) {
    return Remove(DepuisValeurs(AValeurs));
}

template <class T>
void TEnsembleGenerique<T>::Intersect(const TEnsembleGenerique& AListe) {
    *this = *this * AListe;
}

template <class T>
void TEnsembleGenerique<T>::Intersect(std::span<const T> AValeurs) {
    Intersect(DepuisValeurs(AValeurs));
}

template <class T>
bool TEnsembleGenerique<T>::Intersects(const TEnsembleGenerique& AListe) const {
    if (FCount == 0)
        return false;
    // Both are ascending: each search starts where the previous one ended.
    int32_t borne = 0;
    for (int32_t i = 0; i < AListe.FCount && borne < FCount; ++i) {
        if (Dichotomy(AListe.FItems[i], borne, borne))
            return true;
    }
    return false;
}

template <class T>
bool TEnsembleGenerique<T>::Intersects(std::span<const T> AValeurs) const {
    for (const T& v : AValeurs)
        if (Contains(v))
            return true;
    return false;
}

template <class T>
bool TEnsembleGenerique<T>::IsEqual(std::span<const T> AValeurs) const {
    return std::size_t(FCount) == AValeurs.size() && std::equal(AValeurs.begin(), AValeurs.end(), FItems.data());
}

template <class T>
bool TEnsembleGenerique<T>::operator==(const TEnsembleGenerique& AAutre) const {
    return FCount == AAutre.FCount && std::equal(FItems.data(), FItems.data() + FCount, AAutre.FItems.data());
}

template <class T>
bool TEnsembleGenerique<T>::EstInclusDans(const TEnsembleGenerique& AAutre) const {
    if (FCount > AAutre.FCount)
        return false;
    int32_t borne = 0;
    for (int32_t i = 0; i < FCount; ++i)
        if (!AAutre.Dichotomy(FItems[i], borne, borne))
            return false;
    return true;
}

template <class T>
int32_t TEnsembleGenerique<T>::CompareTotal(const TEnsembleGenerique& AEns1, const TEnsembleGenerique& AEns2) {
    if (AEns1.FCount != AEns2.FCount)
        return AEns1.FCount - AEns2.FCount;
    for (int32_t i = 0; i < AEns1.FCount; ++i) {
        const int32_t c = ComparerElements(AEns1.FItems[i], AEns2.FItems[i]);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

template <class T>
TEnsembleGenerique<T> TEnsembleGenerique<T>::operator+(const TEnsembleGenerique& AAutre) const {
    TEnsembleGenerique r;
    r.FItems.SetLength(FCount + AAutre.FCount);
    const T* a = FItems.data();
    const T* b = AAutre.FItems.data();
    T* out = r.FItems.data();
    int32_t i = 0, j = 0, k = 0;
    while (i < FCount && j < AAutre.FCount) {
        const int32_t c = ComparerElements(a[i], b[j]);
        if (c < 0) {
            out[k++] = a[i++];
        } else if (c > 0) {
            out[k++] = b[j++];
        } else {
            out[k++] = a[i++];
            ++j;
        }
    }
    while (i < FCount)
        out[k++] = a[i++];
    while (j < AAutre.FCount)
        out[k++] = b[j++];
    r.FCount = k;
    return r;
}

template <class T>
TEnsembleGenerique<T> TEnsembleGenerique<T>::operator-(const TEnsembleGenerique& AAutre) const {
    TEnsembleGenerique r;
    r.FItems.SetLength(FCount);
    T* out = r.FItems.data();
    int32_t k = 0;
    int32_t borne = 0;
    for (int32_t i = 0; i < FCount; ++i) {
        if (!AAutre.Dichotomy(FItems[i], borne, borne))
            out[k++] = FItems[i];
    }
    r.FCount = k;
    return r;
}

template <class T>
TEnsembleGenerique<T> TEnsembleGenerique<T>::operator*(const TEnsembleGenerique& AAutre) const {
    TEnsembleGenerique r;
    r.FItems.SetLength(std::max(FCount, AAutre.FCount));
    const T* a = FItems.data();
    const T* b = AAutre.FItems.data();
    T* out = r.FItems.data();
    int32_t i = 0, j = 0, k = 0;
    while (i < FCount && j < AAutre.FCount) {
        const int32_t c = ComparerElements(a[i], b[j]);
        if (c == 0) {
            out[k++] = a[i++];
            ++j;
        } else if (c > 0) {
            ++j;
        } else {
            ++i;
        }
    }
    r.FCount = k;
    return r;
}

template <class T>
TEnsembleGenerique<T> TEnsembleGenerique<T>::operator^(const TEnsembleGenerique& AAutre) const {
    TEnsembleGenerique r;
    r.FItems.SetLength(FCount + AAutre.FCount);
    const T* a = FItems.data();
    const T* b = AAutre.FItems.data();
    T* out = r.FItems.data();
    int32_t i = 0, j = 0, k = 0;
    while (i < FCount && j < AAutre.FCount) {
        const int32_t c = ComparerElements(a[i], b[j]);
        if (c < 0) {
            out[k++] = a[i++];
        } else if (c > 0) {
            out[k++] = b[j++];
        } else {
            ++i;
            ++j;
        }
    }
    while (i < FCount)
        out[k++] = a[i++];
    while (j < AAutre.FCount)
        out[k++] = b[j++];
    r.FCount = k;
    return r;
}

} // namespace vsm
