#pragma once
// Associations: heap objects holding sorted (key, value) pairs, used as small
// in-memory indexes. A pair is written once into a slot and never moves; an
// index of slot numbers keeps the pairs in key order (by key, then value, when
// keys may repeat) and, with the inverse lookup, a second one keeps them in
// (value, key) order. A null value stands for "no value": it is what an absent
// key reads as, and storing it removes the pair.
//
// One template serves every (key, value) pair of types; each instantiation
// lives in a unit of its own (AssociationCardinalCardinal.h and its siblings)
// that gives its orders, its null value and its constructors. The bodies are
// in AssociationGeneriqueImpl.h, included only by those units.
//
// Walks (PremiereCle / CleSuivante and the like) keep their position in the
// association, so pairs are never added or removed while one runs: removals
// decided during a walk are queued with MarquerASupprimer and applied with
// AppliquerSuppressions afterwards.
//
// Ownership. With ALibererValeurs, a value that leaves the association is
// handed to LibererValeurAssociee once its last pair has gone: on removal, on
// Vider (and so on destruction) and when a key's value is replaced. Copying or
// merging between two associations that both own their values is refused, as
// both would then destroy the same objects.

#include "core/containers/DynArray.h"
#include "core/containers/ListeGenerique.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Evenement.h"

#include <cstdint>

namespace vsm {

template <class K, class V>
struct TCoupleAssociation {
    K Cle;
    V Valeur;
};

// Destroys one object owned by an object-valued association or mapping.
using TDestructeurObjet = void (*)(void* AObjet);

// The destructor of objects of class T, for the owning associations.
template <class T>
void DetruireObjet(void* AObjet) {
    delete static_cast<T*>(AObjet);
}

namespace detail {
// Slot-number index upkeep shared by every association: insert ASlot at APos
// of the first ACount entries (the capacity grows by 20 when full), remove the
// entry at APos of ACount entries (the ones after it move down).
void InsererEntreeIndex(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos, int32_t ASlot);
void RetirerEntreeIndex(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos);
// Raises EInvalidOperation: copying or merging two associations that both
// destroy their values.
[[noreturn]] void ErreurAssociationsProprietaires();
// Raises EArgumentException: an owning association without a way to destroy its objects.
[[noreturn]] void ErreurDestructeurManquant();

// Bisection over the first ACount positions for the leftmost one where
// AComparer(position) is 0 (AComparer answers the sign of item - entry): true
// and that position, or false and the insertion position.
template <class F>
bool BisectionGauche(int32_t ACount, F AComparer, int32_t& APos) {
    bool trouve = false;
    int32_t lo = 0;
    int32_t hi = ACount - 1;
    while (lo <= hi) {
        const int32_t mid = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        const int32_t c = AComparer(mid);
        if (c > 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0)
                trouve = true;
        }
    }
    APos = lo;
    return trouve;
}

// The same for any position where AComparer(position) is 0 (the first met).
template <class F>
bool BisectionExacte(int32_t ACount, F AComparer, int32_t& APos) {
    int32_t lo = 0;
    int32_t hi = ACount - 1;
    while (lo <= hi) {
        const int32_t mid = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        const int32_t c = AComparer(mid);
        if (c > 0) {
            lo = mid + 1;
        } else if (c == 0) {
            APos = mid;
            return true;
        } else {
            hi = mid - 1;
        }
    }
    APos = lo;
    return false;
}
} // namespace detail

// Ordre supplies the types and their orders:
//   using TypeCle = ...; using TypeValeur = ...;
//   static int32_t ComparerCles(K, K);       -1, 0 or 1
//   static int32_t ComparerValeurs(V, V);    -1, 0 or 1
//   static bool ValeursEgales(V, V);         recognises the null value and unchanged values
template <class Ordre>
class TAssociationGenerique : public TObjetInterfacable {
public:
    using TypeCle = typename Ordre::TypeCle;
    using TypeValeur = typename Ordre::TypeValeur;
    using TParamCle = detail::TParamElement<TypeCle>;
    using TParamValeur = detail::TParamElement<TypeValeur>;
    using TCouple = TCoupleAssociation<TypeCle, TypeValeur>;
    // Called on each pair with the caller's parameter; true stops the walk.
    using TypeRappel = TEvenement<bool(TParamCle, TParamValeur, int32_t)>;

    TAssociationGenerique(TParamValeur AValeurNulle, bool ACleUnique, bool ALibererValeurs, bool AAvecLookupInverse);
    // Empties the association. A class that overrides LibererValeurAssociee
    // calls Vider in its own destructor: the hook is no longer reachable here.
    ~TAssociationGenerique() override;

    static int32_t ComparerCles(TParamCle A, TParamCle B) { return Ordre::ComparerCles(A, B); }
    static int32_t ComparerValeurs(TParamValeur A, TParamValeur B) { return Ordre::ComparerValeurs(A, B); }

    // Settings, fixed at creation.
    const TypeValeur& ValeurNulle() const { return FValeurNulle; }
    bool CleUnique() const { return FCleUnique; }
    bool LibererValeurs() const { return FLibererValeurs; }
    bool AvecLookupInverse() const { return FAvecLookupInverse; }
    // Live pairs; slots in use (live pairs plus free slots); slot of the pair
    // at key position AIndice; room in the slot storage.
    int32_t NbAssocsIndexees() const { return FNbAssocsIndexees; }
    int32_t NbAssocs() const { return FNbAssocs; }
    int32_t EmplacementA(int32_t AIndice) const;
    int32_t CapaciteAssocs() const { return FAssocs.Length(); }

    // Removes every pair; capacities are kept.
    void Vider();
    // Replaces the content by a copy of the source's pairs.
    void Copier(const TAssociationGenerique& ASource);
    // Removes every pair of the key; answers how many went.
    int32_t SupprimerCle(TParamCle ACle);
    bool ContientCle(TParamCle ACle) const;
    // Number of distinct keys.
    int32_t NombreCles();
    // Key at position AIndice of the key order; EListError outside 0 .. pairs - 1.
    TypeCle CleA(int32_t AIndice) const;
    // Inverse lookup: the smallest key holding the value. False without the
    // inverse lookup.
    bool CleDeValeur(TParamValeur AValeur, TypeCle& ACle) const;

    // Walk over the distinct keys, in key order.
    bool PremiereCle(TypeCle& ACle);
    bool CleSuivante(TypeCle& ACle);
    // Walk over every pair, in key order (shares the key walk's position).
    bool PremierCouple(TypeCle& ACle, TypeValeur& AValeur);
    bool CoupleSuivant(TypeCle& ACle, TypeValeur& AValeur);
    // Walk over the distinct values, in value order (inverse lookup).
    bool PremiereValeur(TypeValeur& AValeur);
    bool ValeurSuivante(TypeValeur& AValeur);
    // Walk over the values of one key.
    bool PremiereValeurDeCle(TParamCle ACle, TypeValeur& AValeur);
    bool ValeurDeCleSuivante(TParamCle ACle, TypeValeur& AValeur);
    // Walk over the keys of one value (inverse lookup).
    bool PremiereCleDeValeur(TParamValeur AValeur, TypeCle& ACle);
    bool CleDeValeurSuivante(TParamValeur AValeur, TypeCle& ACle);
    // End the value walks, or the key walks, early.
    void FinParcoursValeurs();
    void FinParcoursCles();

    // Deferred removals: a pair, or every pair of a key when AValeur is the
    // null value. AppliquerSuppressions answers how many pairs went.
    void MarquerASupprimer(TParamCle ACle, TParamValeur AValeur);
    int32_t AppliquerSuppressions();

    // Calls ARappel on the pairs in key order, or in (value, key) order
    // (inverse lookup), until one answers true; answers whether one did.
    bool PourChaque(int32_t AParametre, TypeRappel ARappel);
    bool PourChaqueParValeur(int32_t AParametre, TypeRappel ARappel);
    // Adds the source's pairs; false at the first key whose value differs
    // (single association), the pairs added before it staying. False at once,
    // nothing added, when the null values differ.
    bool Fusionner(const TAssociationGenerique& ASource);

    // Release hook: called on a value that leaves an owning association.
    virtual void LibererValeurAssociee(TypeValeur& AValeur);

protected:
    // The `Valeur` property: the value of the key's first pair, the null
    // value when absent; storing the null value removes the key.
    TypeValeur GetValeur(TParamCle ACle) const;
    void SetValeur(TParamCle ACle, TParamValeur AValeur);
    // The `Associes` property: whether the pair exists; adds or removes it.
    // Removing with the null value removes every pair of the key.
    bool GetAssocies(TParamCle ACle, TParamValeur AValeur) const;
    void SetAssocies(TParamCle ACle, TParamValeur AValeur, bool AAssocier);

private:
    static bool ValeursEgales(TParamValeur A, TParamValeur B) { return Ordre::ValeursEgales(A, B); }
    const TCouple& CoupleCle(int32_t APos) const { return FAssocs[FIndexParCle[APos]]; }
    const TCouple& CoupleValeur(int32_t APos) const { return FAssocs[FIndexParValeur[APos]]; }

    bool ChercherCle(TParamCle ACle, int32_t& APos) const;
    bool ChercherValeur(TParamValeur AValeur, int32_t& APos) const;
    bool ChercherCouple(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const;
    bool ChercherCoupleParValeur(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const;
    void InsererIndexCle(int32_t APos, int32_t ASlot);
    void InsererIndexValeur(int32_t APos, int32_t ASlot);
    void RetirerIndexCle(int32_t APos);
    void RetirerIndexValeur(int32_t APos);
    void AjouterCouple(TParamCle ACle, TParamValeur AValeur, int32_t APos);
    void SupprimerA(int32_t APos);
    void ChangerValeurA(int32_t APos, TParamValeur AValeur);
    bool FusionnerCouple(TParamCle ACle, TParamValeur AValeur, int32_t AParametre);
    // Whether a live pair still holds the value.
    bool ValeurTenue(TParamValeur AValeur) const;
    // Hands a value that left the association to the hook, unless another pair holds it.
    void LibererSiOrpheline(TypeValeur& AValeur);
    // Rebuilds the value index from the key index.
    void ReconstruireIndexValeur();
    void VerifierProprietaires(const TAssociationGenerique& ASource) const;

    TDynArray<TCouple> FAssocs;
    TDynArray<TCouple> FASupprimer;
    TIntegerDynArray FTrous;
    TIntegerDynArray FIndexParCle;
    TIntegerDynArray FIndexParValeur;
    int32_t FNbAssocs = 0;
    int32_t FNbAssocsIndexees = 0;
    int32_t FCurseurCles = -1;
    int32_t FNbASupprimer = 0;
    int32_t FCurseurValeurs = -1;
    int32_t FCurseurValeursDeCle = -1;
    int32_t FCurseurClesDeValeur = -1;
    bool FCleUnique;
    bool FLibererValeurs;
    bool FAvecLookupInverse;
    TypeValeur FValeurNulle;
};

// The object-valued associations: values are object addresses, compared by
// address; when the association owns its objects, ADetruire destroys them.
template <class Base>
class TAssociationObjets : public Base {
public:
    TAssociationObjets(bool ACleUnique, bool ALibererObjets, bool AAvecLookupInverse, TDestructeurObjet ADetruire)
        : Base(nullptr, ACleUnique, ALibererObjets, AAvecLookupInverse), FDetruire(ADetruire) {
        if (ALibererObjets && !ADetruire)
            detail::ErreurDestructeurManquant();
    }
    ~TAssociationObjets() override { this->Vider(); }

    // Destroys the object (nothing for a null reference) and leaves the variable null.
    void LibererValeurAssociee(void*& AValeur) override {
        void* objet = AValeur;
        AValeur = nullptr;
        if (objet && FDetruire)
            FDetruire(objet);
    }

private:
    TDestructeurObjet FDetruire;
};

} // namespace vsm
