#pragma once
// Ordered lists of values held by value: a count and a shared array whose
// length is the capacity. Copies share the array until one of them writes
// (copy-on-write). Positions are signed 32-bit; a negative start position
// counts from the end, and an end position of 0 means the end. A position
// outside the list raises EListError instead of touching foreign memory.
//
// The bodies live in ListeGenerique.cpp, instantiated there for the element
// types the program uses (see ListeCardinal.h and its siblings).

#include "core/containers/DynArray.h"
#include "platform/rtl/Evenement.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>

namespace vsm {

namespace detail {
// Elements are passed by value when they are numbers or addresses, by reference otherwise.
template <class T>
using TParamElement = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Position rules shared by lists and sets.
inline int32_t NormaliserDebut(int32_t APos, int32_t ACount) { return APos < 0 ? ACount + APos : APos; }
inline int32_t NormaliserFin(int32_t APos, int32_t ACount) { return APos <= 0 ? ACount + APos : APos; }
// Capacity after growth of a full container of ACount elements: 8, then 1.5 times.
inline int32_t CapaciteApresCroissance(int32_t ACount) { return ACount < 8 ? 8 : ACount + ACount / 2; }
// Raise EListError unless 0 <= APos < ACount (or <= ACount for AInclureFin).
void VerifierPosition(int32_t APos, int32_t ACount, bool AInclureFin = false);
// True when AVue lies inside the storage of ATableau: values taken from there
// are copied before the storage moves.
template <class T>
bool Chevauche(std::span<const T> AVue, const TDynArray<T>& ATableau) {
    if (AVue.empty() || ATableau.empty())
        return false;
    const std::less<const T*> avant;
    return avant(AVue.data(), ATableau.data() + ATableau.Length()) && avant(ATableau.data(), AVue.data() + AVue.size());
}
} // namespace detail

// Forward walk over a snapshot of a list or set: elements changed, added or
// removed after its creation are not seen. MoveNext tests, GetCurrent returns
// and advances; it is also a C++ iterator for range-for.
template <class T>
struct TIterateurTableauFwd {
    TDynArray<T> FItems;
    int32_t FLimIndex = 0;
    int32_t FIndexCourant = 0;

    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    T GetCurrent() { return FItems[FIndexCourant++]; }

    const T& operator*() const { return FItems[FIndexCourant]; }
    TIterateurTableauFwd& operator++() {
        ++FIndexCourant;
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return FIndexCourant == FLimIndex; }
};

// Backward walk over a snapshot: MoveNext steps back, GetCurrent reads.
template <class T>
struct TIterateurTableauRev {
    TDynArray<T> FItems;
    int32_t FIndexCourant = 0;

    bool MoveNext() {
        if (FIndexCourant == 0)
            return false;
        --FIndexCourant;
        return true;
    }
    T GetCurrent() const { return FItems[FIndexCourant]; }
    TIterateurTableauRev GetEnumerator() const { return *this; }

    // Range-for, last element first.
    struct TParcours {
        TDynArray<T> FItems;
        int32_t FIndex;
        const T& operator*() const { return FItems[FIndex - 1]; }
        TParcours& operator++() {
            --FIndex;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return FIndex == 0; }
    };
    TParcours begin() const { return {FItems, FIndexCourant}; }
    std::default_sentinel_t end() const { return {}; }
};

// The storage of lists and sets: a count and a shared array whose length is
// the capacity, with what reads it and removes from it the same way for both.
template <class T>
class TStockageListe {
public:
    using TypeElement = T;
    using TParam = detail::TParamElement<T>;
    using TypeTableau = TDynArray<T>;
    using TIterateurFwd = TIterateurTableauFwd<T>;
    using TIterateurRev = TIterateurTableauRev<T>;

    int32_t Count() const noexcept { return FCount; }
    int32_t Capacity() const noexcept { return FItems.Length(); }
    bool IsEmpty() const noexcept { return FCount == 0; }

    void Init() {
        FCount = 0;
        FItems = TypeTableau();
    }
    void Clear() noexcept { FCount = 0; }
    void Grow(int32_t ALength) {
        if (ALength < 0)
            ErreurIndexListe(ALength);
        FItems.SetLength(ALength);
        if (ALength < FCount)
            FCount = ALength;
    }

    T GetVal(int32_t N) const {
        detail::VerifierPosition(N, FCount);
        return FItems[N];
    }
    T operator[](int32_t N) const { return GetVal(N); }
    T GetValChecked(int32_t N) const {
        N = detail::NormaliserDebut(N, FCount);
        if (N < 0 || N >= FCount)
            ErreurVerificationEtendue();
        return FItems[N];
    }
    TypeTableau Items() const { return FItems.Copy(0, FCount); }
    // The storage itself, trimmed to the count and private to this container,
    // then shared with the caller: writes into it are seen by the container
    // (and by the copies made from it afterwards), never by earlier copies.
    TypeTableau _ItemsByRef() {
        if (FItems.Length() != FCount)
            FItems.SetLength(FCount);
        else
            Privatiser();
        return FItems;
    }
    TIterateurFwd GetEnumerator() const { return TIterateurFwd{FItems, FCount, 0}; }
    TIterateurRev Rev() const { return TIterateurRev{FItems, FCount}; }
    TIterateurFwd begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    T Delete(int32_t APos) {
        APos = detail::NormaliserDebut(APos, FCount);
        detail::VerifierPosition(APos, FCount);
        Privatiser();
        T* p = FItems.data();
        T valeur = std::move(p[APos]);
        std::move(p + APos + 1, p + FCount, p + APos);
        p[FCount - 1] = T();
        --FCount;
        return valeur;
    }
    void Delete(int32_t ADebut, int32_t AApresFin) {
        ADebut = detail::NormaliserDebut(ADebut, FCount);
        AApresFin = detail::NormaliserFin(AApresFin, FCount);
        if (ADebut >= AApresFin)
            return;
        if (ADebut < 0)
            ErreurIndexListe(ADebut);
        if (AApresFin > FCount)
            ErreurIndexListe(AApresFin);
        Privatiser();
        T* p = FItems.data();
        std::move(p + AApresFin, p + FCount, p + ADebut);
        const int32_t n = AApresFin - ADebut;
        std::fill(p + FCount - n, p + FCount, T());
        FCount -= n;
    }

protected:
    TStockageListe() noexcept = default;
    // Makes the storage private before a write.
    void Privatiser() {
        if (FItems.RefCount() > 1)
            FItems = FItems.Copy();
    }

    int32_t FCount = 0;
    TypeTableau FItems;
};

template <class T>
class TListeGenerique : public TStockageListe<T> {
    using Stockage = TStockageListe<T>;
    using Stockage::FCount;
    using Stockage::FItems;
    using Stockage::Privatiser;

public:
    using Stockage::Count;
    using Stockage::Delete;
    using Stockage::GetVal;
    using Stockage::Init;
    using typename Stockage::TParam;
    using typename Stockage::TypeTableau;
    // Negative when X sorts before Y, 0 when equal, positive after. A null
    // callback means the element type's default order.
    using TypeMethodeComparaisonListe = TEvenement<int32_t(TParam, TParam)>;

    TListeGenerique() noexcept = default;
    TListeGenerique(std::initializer_list<T> AValeurs) { Append(AValeurs); }

    // Creation and bulk state.
    void Assign(const TListeGenerique& AListe);
    void Assign(std::span<const T> AValeurs);
    void Assign(std::initializer_list<T> AValeurs) { Assign(Vue(AValeurs)); }
    void SetItems(const TypeTableau& ASource);

    // Reading.
    void SetValChecked(int32_t N, TParam X) requires(!std::is_pointer_v<T>);

    // Searching: a failed search answers -(Count + 1).
    int32_t IndexOf(TParam X, int32_t ADebut = 0) const;
    int32_t LastIndexOf(TParam X, int32_t AApresFin = 0) const;
    bool Contains(TParam X) const { return IndexOf(X, 0) >= 0; }
    bool Find(TParam X, int32_t& AIndex) const;

    // Comparing.
    bool IsEqual(std::span<const T> AValeurs) const;
    bool IsEqual(std::initializer_list<T> AValeurs) const { return IsEqual(Vue(AValeurs)); }
    bool operator==(const TListeGenerique& AAutre) const;
    TListeGenerique operator+(const TListeGenerique& AAutre) const;

    // Adding. Append answers the position of the new element.
    int32_t Append(TParam X);
    void Append(std::span<const T> AValeurs);
    void Append(std::initializer_list<T> AValeurs) { Append(Vue(AValeurs)); }
    void Append(const TListeGenerique& AListe);
    // Appends, in ascending default order, the values not in the list yet;
    // each new value is appended once even when repeated in AValeurs.
    void AddNoDup(std::span<const T> AValeurs);
    void AddNoDup(std::initializer_list<T> AValeurs) { AddNoDup(Vue(AValeurs)); }
    void Insert(int32_t APos, TParam X);
    void Insert(int32_t APos, std::span<const T> AValeurs);
    void Insert(int32_t APos, std::initializer_list<T> AValeurs) { Insert(APos, Vue(AValeurs)); }
    void Insert(int32_t APos, const TListeGenerique& AListe);

    // Moving and removing.
    void MovePos(int32_t APos1, int32_t APos2);
    // Removes the elements at the given positions, in any order; a repeated
    // position counts once.
    void Delete(std::span<const int32_t> APositions);
    void Delete(std::initializer_list<int32_t> APositions) { Delete(Vue(APositions)); }
    int32_t RemoveOnce(TParam X, bool AFromEnd = false);
    void RemoveEvery(std::span<const T> AValeurs, bool AFromEnd = false);
    void RemoveEvery(std::initializer_list<T> AValeurs, bool AFromEnd = false) { RemoveEvery(Vue(AValeurs), AFromEnd); }
    int32_t RemoveAll(TParam X);

    // Sorting (not stable).
    void SortInPlace(TypeMethodeComparaisonListe AComp = {});
    TIntegerDynArray GetSort(TypeMethodeComparaisonListe AComp = {}) const;
    void ApplyIndex(std::span<const int32_t> AIndex);
    void ApplyIndex(std::initializer_list<int32_t> AIndex) { ApplyIndex(Vue(AIndex)); }

    // Strings only: the elements joined, the separator put before an element
    // only when the text built so far is not empty.
    QString Joindre(const QString& ASeparateur) const requires std::same_as<T, QString>;
    QString JoindreAvecVirgules() const requires std::same_as<T, QString> {
        if constexpr (std::is_same_v<T, QString>) // clang instantiates this body for every T
            return Joindre(QStringLiteral(", "));
        else
            return QString();
    }

private:
    template <class U>
    static std::span<const U> Vue(std::initializer_list<U> AValeurs) {
        return {AValeurs.begin(), AValeurs.size()};
    }
    // Makes room for one more element (growth rule when full, else private storage).
    void PreparerAjout();
};

extern template class TListeGenerique<uint32_t>;
extern template class TListeGenerique<int32_t>;
extern template class TListeGenerique<QString>;
extern template class TListeGenerique<void*>;

} // namespace vsm
