#pragma once
// The bodies of the mapping template. Include this only in the .cpp of a unit
// that instantiates a mapping (MappingCardinalCardinal.cpp and its siblings).

#include "core/containers/MappingGenerique.h"

#include <utility>

namespace vsm {

template <class Ordre>
void TMappingGenerique<Ordre>::Init(bool AAvecLookupInverse) {
    AvecLookupInverse = AAvecLookupInverse;
    Clear();
}

template <class Ordre>
void TMappingGenerique<Ordre>::Clear() {
    Trous = TIntegerDynArray();
    NbAssocs = 0;
    NbAssocsIndexees = 0;
}

template <class Ordre>
void TMappingGenerique<Ordre>::Assign(const TMappingGenerique& ASource) {
    const TMappingGenerique source = ASource; // the source may be this mapping
    AvecLookupInverse = source.AvecLookupInverse;
    Clear();
    Assocs = source.Assocs.Copy();
    Trous = source.Trous.Copy();
    IndexParCle = source.IndexParCle.Copy();
    IndexParValeur = source.IndexParValeur.Copy();
    NbAssocs = source.NbAssocs;
    NbAssocsIndexees = source.NbAssocsIndexees;
}

// Searches: whether the item was found, and the position of the hit or the
// position where the item would be inserted.

template <class Ordre>
bool TMappingGenerique<Ordre>::ChercherCle(TParamCle ACle, int32_t& APos) const {
    return detail::BisectionExacte(
        NbAssocsIndexees, [&](int32_t APosition) { return ComparerCles(ACle, CoupleCle(APosition).Cle); }, APos);
}

template <class Ordre>
bool TMappingGenerique<Ordre>::ChercherValeur(TParamValeur AValeur, int32_t& APos) const {
    // The smallest key holding the value.
    return detail::BisectionGauche(
        NbAssocsIndexees, [&](int32_t APosition) { return ComparerValeurs(AValeur, CoupleValeur(APosition).Valeur); },
        APos);
}

template <class Ordre>
bool TMappingGenerique<Ordre>::ChercherCouple(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const {
    return detail::BisectionExacte(
        NbAssocsIndexees,
        [&](int32_t APosition) {
            const TCouple& couple = CoupleCle(APosition);
            const int32_t c = ComparerCles(ACle, couple.Cle);
            return c != 0 ? c : ComparerValeurs(AValeur, couple.Valeur);
        },
        APos);
}

template <class Ordre>
bool TMappingGenerique<Ordre>::ChercherCoupleParValeur(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const {
    return detail::BisectionExacte(
        NbAssocsIndexees,
        [&](int32_t APosition) {
            const TCouple& couple = CoupleValeur(APosition);
            const int32_t c = ComparerValeurs(AValeur, couple.Valeur);
            return c != 0 ? c : ComparerCles(ACle, couple.Cle);
        },
        APos);
}

// Changes.

template <class Ordre>
void TMappingGenerique<Ordre>::AjouterCouple(TParamCle ACle, TParamValeur AValeur, int32_t APos) {
    TCouple couple{ACle, AValeur}; // the arguments may live in the storage about to change
    const int32_t trous = NbAssocs - NbAssocsIndexees;
    int32_t slot;
    if (trous > 0) {
        detail::RendrePrive(Assocs);
        slot = Trous[trous - 1];
    } else {
        if (NbAssocs == Assocs.Length())
            Assocs.SetLength(NbAssocs + 10);
        else
            detail::RendrePrive(Assocs);
        slot = NbAssocs++;
    }
    int32_t posValeur = 0;
    if (AvecLookupInverse)
        ChercherCoupleParValeur(couple.Cle, couple.Valeur, posValeur);
    Assocs[slot] = std::move(couple);
    detail::InsererEntreeIndexMapping(IndexParCle, NbAssocsIndexees, APos, slot);
    ++NbAssocsIndexees;
    if (AvecLookupInverse)
        detail::InsererEntreeIndexMapping(IndexParValeur, NbAssocsIndexees - 1, posValeur, slot);
}

template <class Ordre>
void TMappingGenerique<Ordre>::RemplacerA(int32_t APos, TypeValeur AValeur) {
    detail::RendrePrive(Assocs);
    const int32_t slot = IndexParCle[APos];
    if (AvecLookupInverse) {
        // The pair moves in the value order: it leaves both indexes and comes back.
        int32_t posValeur = -1;
        ChercherCoupleParValeur(Assocs[slot].Cle, Assocs[slot].Valeur, posValeur);
        detail::RetirerEntreeIndexMapping(IndexParCle, NbAssocsIndexees, APos);
        --NbAssocsIndexees;
        detail::RetirerEntreeIndexMapping(IndexParValeur, NbAssocsIndexees + 1, posValeur);
        const TypeCle cle = Assocs[slot].Cle;
        int32_t posCle;
        ChercherCouple(cle, AValeur, posCle);
        ChercherCoupleParValeur(cle, AValeur, posValeur);
        detail::InsererEntreeIndexMapping(IndexParCle, NbAssocsIndexees, posCle, slot);
        ++NbAssocsIndexees;
        detail::InsererEntreeIndexMapping(IndexParValeur, NbAssocsIndexees - 1, posValeur, slot);
    }
    Assocs[slot].Valeur = std::move(AValeur);
}

template <class Ordre>
void TMappingGenerique<Ordre>::SetValue(TParamCle ACle, TParamValeur AValeur) {
    int32_t pos;
    if (ChercherCle(ACle, pos))
        RemplacerA(pos, AValeur);
    else
        AjouterCouple(ACle, AValeur, pos);
}

template <class Ordre>
void TMappingGenerique<Ordre>::DelKey(TParamCle ACle) {
    int32_t pos;
    if (!ChercherCle(ACle, pos))
        return;
    const int32_t slot = IndexParCle[pos];
    int32_t posValeur = -1;
    if (AvecLookupInverse)
        ChercherCoupleParValeur(Assocs[slot].Cle, Assocs[slot].Valeur, posValeur);
    detail::RetirerEntreeIndexMapping(IndexParCle, NbAssocsIndexees, pos);
    --NbAssocsIndexees;
    if (AvecLookupInverse)
        detail::RetirerEntreeIndexMapping(IndexParValeur, NbAssocsIndexees + 1, posValeur);
    detail::RendrePrive(Assocs);
    Assocs[slot].Valeur = TypeValeur(); // a list or set value lets its storage go
    const int32_t h = NbAssocs - NbAssocsIndexees - 1;
    if (h < Trous.Length())
        detail::RendrePrive(Trous);
    else
        Trous.SetLength(h + 10);
    Trous[h] = slot;
}

// Reads.

template <class Ordre>
typename TMappingGenerique<Ordre>::TypeValeur TMappingGenerique<Ordre>::GetValue(TParamCle ACle) const {
    int32_t pos;
    if (ChercherCle(ACle, pos))
        return CoupleCle(pos).Valeur;
    return TypeValeur();
}

template <class Ordre>
bool TMappingGenerique<Ordre>::TryGetValue(TParamCle ACle, TypeValeur& AValeur) const {
    int32_t pos;
    if (!ChercherCle(ACle, pos))
        return false;
    AValeur = CoupleCle(pos).Valeur;
    return true;
}

template <class Ordre>
bool TMappingGenerique<Ordre>::HasKey(TParamCle ACle) const {
    int32_t pos;
    return ChercherCle(ACle, pos);
}

template <class Ordre>
int32_t TMappingGenerique<Ordre>::IndexOf(TParamCle ACle) const {
    int32_t pos;
    return ChercherCle(ACle, pos) ? pos : -1;
}

template <class Ordre>
typename TMappingGenerique<Ordre>::TypeCle TMappingGenerique<Ordre>::KeyOfIndex(int32_t AIndice,
                                                                                bool AParValeur) const {
    detail::VerifierPosition(AIndice, NbAssocsIndexees);
    return AParValeur && AvecLookupInverse ? CoupleValeur(AIndice).Cle : CoupleCle(AIndice).Cle;
}

template <class Ordre>
typename TMappingGenerique<Ordre>::TypeValeur TMappingGenerique<Ordre>::ValueOfIndex(int32_t AIndice,
                                                                                     bool AParValeur) const {
    detail::VerifierPosition(AIndice, NbAssocsIndexees);
    return AParValeur && AvecLookupInverse ? CoupleValeur(AIndice).Valeur : CoupleCle(AIndice).Valeur;
}

template <class Ordre>
bool TMappingGenerique<Ordre>::HasValue(TParamValeur AValeur, TypeCle& ACle) const {
    int32_t pos;
    if (!AvecLookupInverse || !ChercherValeur(AValeur, pos))
        return false;
    ACle = CoupleValeur(pos).Cle;
    return true;
}

template <class Ordre>
bool TMappingGenerique<Ordre>::HasValue(TParamValeur AValeur) const {
    int32_t pos;
    return AvecLookupInverse && ChercherValeur(AValeur, pos);
}

// Collection-valued operations: the key's collection is copied (sharing its
// storage until the change), changed, and stored back.

template <class Ordre>
void TMappingGenerique<Ordre>::AddTo(TParamCle ACle, TParamElt AValeur) requires detail::OrdreCollection<Ordre> {
    // The guards repeat the constraint for compilers that instantiate
    // constrained members in explicit instantiations (clang 14).
    if constexpr (detail::OrdreCollection<Ordre>) {
        int32_t pos;
        if (ChercherCle(ACle, pos)) {
            TypeValeur collection = CoupleCle(pos).Valeur;
            Ordre::AjouterElement(collection, AValeur);
            RemplacerA(pos, std::move(collection));
        } else {
            TypeValeur collection;
            Ordre::AjouterElement(collection, AValeur);
            AjouterCouple(ACle, collection, pos);
        }
    }
}

template <class Ordre>
void TMappingGenerique<Ordre>::RemoveOf(TParamCle ACle, TParamElt AValeur) requires detail::OrdreCollection<Ordre> {
    if constexpr (detail::OrdreCollection<Ordre>) {
        int32_t pos;
        if (!ChercherCle(ACle, pos))
            return;
        TypeValeur collection = CoupleCle(pos).Valeur;
        Ordre::RetirerElement(collection, AValeur);
        RemplacerA(pos, std::move(collection));
    }
}

template <class Ordre>
TDynArray<typename TMappingGenerique<Ordre>::TypeElement>
TMappingGenerique<Ordre>::GetItems(TParamCle ACle) const requires detail::OrdreCollection<Ordre> {
    if constexpr (detail::OrdreCollection<Ordre>) {
        int32_t pos;
        if (ChercherCle(ACle, pos))
            return CoupleCle(pos).Valeur.Items();
    }
    return {};
}

template <class Ordre>
bool TMappingGenerique<Ordre>::Contains(TParamCle ACle,
                                        TParamElt AValeur) const requires detail::OrdreCollection<Ordre> {
    if constexpr (detail::OrdreCollection<Ordre>) {
        int32_t pos;
        return ChercherCle(ACle, pos) && CoupleCle(pos).Valeur.Contains(AValeur);
    }
    return false;
}

} // namespace vsm
