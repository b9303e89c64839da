#pragma once
// Sorted sets of values held by value: a count and a shared array, strictly
// ascending in the element order, so that membership is a binary search and
// union, intersection and difference are linear merges. Storage, growth,
// copy-on-write, positions and iterators follow the lists (ListeGenerique.h).
//
// The bodies live in EnsembleGenerique.cpp, instantiated there for Cardinal,
// Integer and String (EnsembleCardinal.h and its siblings).

#include "core/containers/ListeGenerique.h"

namespace vsm {

template <class T>
class TEnsembleGenerique : public TStockageListe<T> {
    using Stockage = TStockageListe<T>;
    using Stockage::FCount;
    using Stockage::FItems;
    using Stockage::Privatiser;

public:
    using Stockage::Count;
    using Stockage::Delete;
    using Stockage::Init;
    using typename Stockage::TParam;
    using typename Stockage::TypeTableau;
    // Keeps an element when true; a null filter keeps everything.
    using TypeMethodeFiltre = TEvenement<bool(TParam)>;

    TEnsembleGenerique() noexcept = default;
    TEnsembleGenerique(std::initializer_list<T> AValeurs) { AddNotSorted(AValeurs); }

    // Membership and search. Dichotomy answers true with the position of X, or
    // false with the position where X would be inserted.
    bool Dichotomy(TParam X, int32_t& AOuInserer, int32_t ABorneInf = 0) const;
    bool FindPos(TParam X, int32_t& APos) const { return Dichotomy(X, APos, 0); }
    bool Contains(TParam X) const;

    // Reading.
    TypeTableau GetItems(TypeMethodeFiltre AFiltre = {}) const { return GetItems(0, 0, AFiltre); }
    TypeTableau GetItems(int32_t ADebut, int32_t AApresFin, TypeMethodeFiltre AFiltre = {}) const;
    TEnsembleGenerique Extract(TypeMethodeFiltre AFiltre = {}) const { return Extract(0, 0, AFiltre); }
    TEnsembleGenerique Extract(int32_t ADebut, int32_t AApresFin, TypeMethodeFiltre AFiltre = {}) const;

    // Adding: Add(X) is true when X was not there; Add of a set or of values
    // answers how many elements were added.
    bool Add(TParam X);
    int32_t Add(const TEnsembleGenerique& AListe);
    int32_t Add(std::span<const T> AValeurs);
    int32_t Add(std::initializer_list<T> AValeurs) { return Add(Vue(AValeurs)); }
    void AddNotSorted(std::span<const T> AValeurs);
    void AddNotSorted(std::initializer_list<T> AValeurs) { AddNotSorted(Vue(AValeurs)); }
    void Assign(std::span<const T> AValeurs);
    void Assign(std::initializer_list<T> AValeurs) { Assign(Vue(AValeurs)); }

    // Removing.
    bool Remove(TParam X);
    int32_t Remove(const TEnsembleGenerique& AListe);
    int32_t Remove(std::span<const T> AValeurs);
    int32_t Remove(std::initializer_list<T> AValeurs) { return Remove(Vue(AValeurs)); }

    // Intersection.
    void Intersect(const TEnsembleGenerique& AListe);
    void Intersect(std::span<const T> AValeurs);
    void Intersect(std::initializer_list<T> AValeurs) { Intersect(Vue(AValeurs)); }
    bool Intersects(const TEnsembleGenerique& AListe) const;
    bool Intersects(std::span<const T> AValeurs) const;
    bool Intersects(std::initializer_list<T> AValeurs) const { return Intersects(Vue(AValeurs)); }

    // Comparing. <= is inclusion, < strict inclusion.
    bool IsEqual(std::span<const T> AValeurs) const;
    bool IsEqual(std::initializer_list<T> AValeurs) const { return IsEqual(Vue(AValeurs)); }
    bool operator==(const TEnsembleGenerique& AAutre) const;
    bool operator<=(const TEnsembleGenerique& AAutre) const { return EstInclusDans(AAutre); }
    bool operator<(const TEnsembleGenerique& AAutre) const { return FCount < AAutre.FCount && EstInclusDans(AAutre); }
    bool operator>=(const TEnsembleGenerique& AAutre) const { return AAutre.EstInclusDans(*this); }
    bool operator>(const TEnsembleGenerique& AAutre) const { return AAutre < *this; }
    // A total order on sets: the difference of the counts when they differ,
    // else -1 or 1 at the first differing element, 0 for equal sets.
    static int32_t CompareTotal(const TEnsembleGenerique& AEns1, const TEnsembleGenerique& AEns2);

    // Set algebra; the operands are unchanged.
    TEnsembleGenerique operator+(const TEnsembleGenerique& AAutre) const; // union
    TEnsembleGenerique operator-(const TEnsembleGenerique& AAutre) const; // difference
    TEnsembleGenerique operator*(const TEnsembleGenerique& AAutre) const; // intersection
    TEnsembleGenerique operator^(const TEnsembleGenerique& AAutre) const; // symmetric difference

private:
    template <class U>
    static std::span<const U> Vue(std::initializer_list<U> AValeurs) {
        return {AValeurs.begin(), AValeurs.size()};
    }
    bool EstInclusDans(const TEnsembleGenerique& AAutre) const;
    // A set gathered from unsorted values.
    static TEnsembleGenerique DepuisValeurs(std::span<const T> AValeurs);
    void InsererA(int32_t APos, T AValeur);
};

extern template class TEnsembleGenerique<uint32_t>;
extern template class TEnsembleGenerique<int32_t>;
extern template class TEnsembleGenerique<QString>;

} // namespace vsm
