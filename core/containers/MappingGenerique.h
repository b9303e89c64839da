#pragma once
// Mappings: the value-type sibling of the associations. A mapping is a struct
// mapping unique keys to values, kept in key order by binary search, with an
// optional second index in (value, key) order. There is no null value: any
// value can be stored, and an absent key reads as the value type's default.
//
// Its four arrays are shared between copies and copied on the first write
// (every write to an array first makes it private), so a mapping is passed
// and returned by value cheaply, copies never see each other's changes, and
// an iterator walks the pairs as they were when it was created.
//
// One template serves every (key, value) pair of types; each instantiation
// lives in a unit of its own (MappingCardinalCardinal.h and its siblings) that
// also declares the unit's names (_TEMPLATE_MAPPING, _TAB_ASSOCS and the
// iterators). The bodies are in MappingGeneriqueImpl.h.

#include "core/containers/AssociationGenerique.h"
#include "core/containers/DynArray.h"
#include "core/containers/ListeGenerique.h"

#include <cstdint>
#include <iterator>

namespace vsm {

template <class Ordre>
struct TMappingGenerique;

namespace detail {
// Shared-array index upkeep of the mappings: the array is made private before
// it changes; a full array grows by 10 entries.
void InsererEntreeIndexMapping(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos, int32_t ASlot);
void RetirerEntreeIndexMapping(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos);
// Replaces a shared array by a private copy of the whole array.
template <class T>
void RendrePrive(TDynArray<T>& ATableau) {
    if (ATableau.RefCount() > 1)
        ATableau = ATableau.Copy();
}

// Collection-valued mappings: Ordre names the element type and how an element
// is added to and removed from a value.
template <class Ordre>
concept OrdreCollection = requires {
    typename Ordre::TypeElement;
};
// The element type of a collection-valued mapping; a placeholder otherwise.
struct TPasDElement {};
template <class Ordre>
struct TElementDe {
    using type = TPasDElement;
};
template <OrdreCollection Ordre>
struct TElementDe<Ordre> {
    using type = typename Ordre::TypeElement;
};
} // namespace detail

// Walk over a snapshot of a mapping: its key index (or its value index) and
// its slots as they were at creation. MoveNext steps, then Current reads.
template <class Ordre>
class TIterateurMappingGenerique {
public:
    using TCouple = TCoupleAssociation<typename Ordre::TypeCle, typename Ordre::TypeValeur>;

    // In (value, key) order when ATriParValeur and the mapping keeps its value
    // index, in key order otherwise; AReverse walks from the end.
    TIterateurMappingGenerique(const TMappingGenerique<Ordre>& AMapping, bool ATriParValeur, bool AReverse);

    bool MoveNext() {
        if (FIndexCourant == FLimIndex)
            return false;
        FIndexCourant += FReverse ? -1 : 1;
        return true;
    }

protected:
    const TCouple& CoupleCourant() const { return FAssocs[FIndex[FIndexCourant]]; }

    // Range-for: advances with MoveNext, reads with Current.
    template <class I>
    struct TParcours {
        I* FIterateur;
        bool FFini;
        decltype(auto) operator*() const { return FIterateur->Current(); }
        TParcours& operator++() {
            FFini = !FIterateur->MoveNext();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return FFini; }
    };

private:
    TIntegerDynArray FIndex;
    int32_t FLimIndex;
    int32_t FIndexCourant;
    bool FReverse;
    TDynArray<TCouple> FAssocs;
};

// The keys of a mapping.
template <class Ordre>
class TIterateurMappingClefGenerique : public TIterateurMappingGenerique<Ordre> {
public:
    using TIterateurMappingGenerique<Ordre>::TIterateurMappingGenerique;
    TIterateurMappingClefGenerique& GetEnumerator() { return *this; }
    typename Ordre::TypeCle Current() const { return this->CoupleCourant().Cle; }

    using TParcours = typename TIterateurMappingGenerique<Ordre>::template TParcours<TIterateurMappingClefGenerique>;
    TParcours begin() { return TParcours{this, !this->MoveNext()}; }
    std::default_sentinel_t end() const { return {}; }
};

// The values of a mapping.
template <class Ordre>
class TIterateurMappingValeurGenerique : public TIterateurMappingGenerique<Ordre> {
public:
    using TIterateurMappingGenerique<Ordre>::TIterateurMappingGenerique;
    TIterateurMappingValeurGenerique& GetEnumerator() { return *this; }
    typename Ordre::TypeValeur Current() const { return this->CoupleCourant().Valeur; }

    using TParcours = typename TIterateurMappingGenerique<Ordre>::template TParcours<TIterateurMappingValeurGenerique>;
    TParcours begin() { return TParcours{this, !this->MoveNext()}; }
    std::default_sentinel_t end() const { return {}; }
};

// Ordre supplies the types and their orders:
//   using TypeCle = ...; using TypeValeur = ...;
//   static int32_t ComparerCles(K, K);       -1, 0 or 1
//   static int32_t ComparerValeurs(V, V);    -1, 0 or 1
// and, for values that are collections of numbers:
//   using TypeElement = ...;
//   static void AjouterElement(V&, E); static void RetirerElement(V&, E);
template <class Ordre>
struct TMappingGenerique {
    using TypeCle = typename Ordre::TypeCle;
    using TypeValeur = typename Ordre::TypeValeur;
    using TParamCle = detail::TParamElement<TypeCle>;
    using TParamValeur = detail::TParamElement<TypeValeur>;
    using TCouple = TCoupleAssociation<TypeCle, TypeValeur>;
    using TypeTabAssocs = TDynArray<TCouple>;
    using TIterateurMapping = TIterateurMappingGenerique<Ordre>;
    using TIterateurMappingClef = TIterateurMappingClefGenerique<Ordre>;
    using TIterateurMappingValeur = TIterateurMappingValeurGenerique<Ordre>;
    using TypeElement = typename detail::TElementDe<Ordre>::type;
    using TParamElt = detail::TParamElement<TypeElement>;

    // Slot storage; stack of free slots; live slots in key order; live slots
    // in (value, key) order, kept only with the inverse lookup.
    TypeTabAssocs Assocs;
    TIntegerDynArray Trous;
    TIntegerDynArray IndexParCle;
    TIntegerDynArray IndexParValeur;
    // Slots in use (live pairs plus free slots); live pairs.
    int32_t NbAssocs = 0;
    int32_t NbAssocsIndexees = 0;
    bool AvecLookupInverse = false;

    static int32_t ComparerCles(TParamCle A, TParamCle B) { return Ordre::ComparerCles(A, B); }
    static int32_t ComparerValeurs(TParamValeur A, TParamValeur B) { return Ordre::ComparerValeurs(A, B); }

    void Init(bool AAvecLookupInverse);
    // Empties the mapping; the inverse-lookup setting stays.
    void Clear();
    // Becomes a private copy of the source, its setting included.
    void Assign(const TMappingGenerique& ASource);

    void SetValue(TParamCle ACle, TParamValeur AValeur);
    // The key's value; the type's default when absent.
    TypeValeur GetValue(TParamCle ACle) const;
    bool TryGetValue(TParamCle ACle, TypeValeur& AValeur) const;
    void DelKey(TParamCle ACle);
    bool HasKey(TParamCle ACle) const;
    // Position in key order, -1 when absent.
    int32_t IndexOf(TParamCle ACle) const;
    int32_t Count() const { return NbAssocsIndexees; }
    // The pair at a position of the key order, or of the (value, key) order
    // when AParValeur and the value index is kept. EListError outside
    // 0 .. Count() - 1.
    TypeCle KeyOfIndex(int32_t AIndice, bool AParValeur) const;
    TypeValeur ValueOfIndex(int32_t AIndice, bool AParValeur) const;
    // Inverse lookup: whether a pair holds the value, and then the smallest
    // key holding it. False without the inverse lookup.
    bool HasValue(TParamValeur AValeur, TypeCle& ACle) const;
    bool HasValue(TParamValeur AValeur) const;
    // New iterators over the pairs as they are now.
    TIterateurMappingClef Keys(bool ATriParValeur, bool AReverse) const { return {*this, ATriParValeur, AReverse}; }
    TIterateurMappingValeur Values(bool ATriParValeur, bool AReverse) const { return {*this, ATriParValeur, AReverse}; }

    // Collection-valued mappings. AddTo creates the key with a one-element
    // collection when absent; RemoveOf keeps the key, even with an empty
    // collection; GetItems answers a copy of the elements, empty when absent.
    void AddTo(TParamCle ACle, TParamElt AValeur) requires detail::OrdreCollection<Ordre>;
    void RemoveOf(TParamCle ACle, TParamElt AValeur) requires detail::OrdreCollection<Ordre>;
    TDynArray<TypeElement> GetItems(TParamCle ACle) const requires detail::OrdreCollection<Ordre>;
    bool Contains(TParamCle ACle, TParamElt AValeur) const requires detail::OrdreCollection<Ordre>;

private:
    const TCouple& CoupleCle(int32_t APos) const { return Assocs[IndexParCle[APos]]; }
    const TCouple& CoupleValeur(int32_t APos) const { return Assocs[IndexParValeur[APos]]; }
    bool ChercherCle(TParamCle ACle, int32_t& APos) const;
    bool ChercherValeur(TParamValeur AValeur, int32_t& APos) const;
    bool ChercherCouple(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const;
    bool ChercherCoupleParValeur(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const;
    void AjouterCouple(TParamCle ACle, TParamValeur AValeur, int32_t APos);
    // Stores a new value for the pair at key position APos.
    void RemplacerA(int32_t APos, TypeValeur AValeur);
};

template <class Ordre>
TIterateurMappingGenerique<Ordre>::TIterateurMappingGenerique(const TMappingGenerique<Ordre>& AMapping,
                                                              bool ATriParValeur, bool AReverse)
    : FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
      FLimIndex(AReverse ? 0 : AMapping.NbAssocsIndexees - 1), FIndexCourant(AReverse ? AMapping.NbAssocsIndexees : -1),
      FReverse(AReverse), FAssocs(AMapping.Assocs) {}

} // namespace vsm
