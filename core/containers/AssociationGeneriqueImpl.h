#pragma once
// The bodies of the association template. Include this only in the .cpp of a
// unit that instantiates an association (AssociationCardinalCardinal.cpp and
// its siblings).

#include "core/containers/AssociationGenerique.h"

#include <algorithm>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace vsm {

template <class Ordre>
TAssociationGenerique<Ordre>::TAssociationGenerique(TParamValeur AValeurNulle, bool ACleUnique, bool ALibererValeurs,
                                                    bool AAvecLookupInverse)
    : TObjetInterfacable(), FCleUnique(ACleUnique), FLibererValeurs(ALibererValeurs),
      FAvecLookupInverse(AAvecLookupInverse), FValeurNulle(AValeurNulle) {}

template <class Ordre>
TAssociationGenerique<Ordre>::~TAssociationGenerique() {
    Vider();
}

template <class Ordre>
void TAssociationGenerique<Ordre>::LibererValeurAssociee(TypeValeur&) {}

template <class Ordre>
int32_t TAssociationGenerique<Ordre>::EmplacementA(int32_t AIndice) const {
    detail::VerifierPosition(AIndice, FNbAssocsIndexees);
    return FIndexParCle[AIndice];
}

// Searches. Each answers whether it found the item and the position of the
// hit, or the position where the item would be inserted.

template <class Ordre>
bool TAssociationGenerique<Ordre>::ChercherCle(TParamCle ACle, int32_t& APos) const {
    bool trouve = false;
    int32_t lo = 0;
    int32_t hi = FNbAssocsIndexees - 1;
    while (lo <= hi) {
        const int32_t mid = int32_t((uint32_t(lo) + uint32_t(hi)) >> 1);
        const int32_t c = ComparerCles(ACle, CoupleCle(mid).Cle);
        if (c > 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                trouve = true;
                if (FCleUnique)
                    lo = mid;
                // Otherwise on to the left: the first pair of the key.
            }
        }
    }
    APos = lo;
    return trouve;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::ChercherValeur(TParamValeur AValeur, int32_t& APos) const {
    // The smallest key holding the value.
    return detail::BisectionGauche(
        FNbAssocsIndexees, [&](int32_t APosition) { return ComparerValeurs(AValeur, CoupleValeur(APosition).Valeur); },
        APos);
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::ChercherCouple(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const {
    return detail::BisectionExacte(
        FNbAssocsIndexees,
        [&](int32_t APosition) {
            const TCouple& couple = CoupleCle(APosition);
            const int32_t c = ComparerCles(ACle, couple.Cle);
            return c != 0 ? c : ComparerValeurs(AValeur, couple.Valeur);
        },
        APos);
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::ChercherCoupleParValeur(TParamCle ACle, TParamValeur AValeur, int32_t& APos) const {
    return detail::BisectionExacte(
        FNbAssocsIndexees,
        [&](int32_t APosition) {
            const TCouple& couple = CoupleValeur(APosition);
            const int32_t c = ComparerValeurs(AValeur, couple.Valeur);
            return c != 0 ? c : ComparerCles(ACle, couple.Cle);
        },
        APos);
}

// Index upkeep: both indexes share the one count, so the key index always
// changes first.

template <class Ordre>
void TAssociationGenerique<Ordre>::InsererIndexCle(int32_t APos, int32_t ASlot) {
    detail::InsererEntreeIndex(FIndexParCle, FNbAssocsIndexees, APos, ASlot);
    ++FNbAssocsIndexees;
}

template <class Ordre>
void TAssociationGenerique<Ordre>::InsererIndexValeur(int32_t APos, int32_t ASlot) {
    detail::InsererEntreeIndex(FIndexParValeur, FNbAssocsIndexees - 1, APos, ASlot);
}

template <class Ordre>
void TAssociationGenerique<Ordre>::RetirerIndexCle(int32_t APos) {
    detail::RetirerEntreeIndex(FIndexParCle, FNbAssocsIndexees, APos);
    --FNbAssocsIndexees;
}

template <class Ordre>
void TAssociationGenerique<Ordre>::RetirerIndexValeur(int32_t APos) {
    detail::RetirerEntreeIndex(FIndexParValeur, FNbAssocsIndexees + 1, APos);
}

template <class Ordre>
void TAssociationGenerique<Ordre>::AjouterCouple(TParamCle ACle, TParamValeur AValeur, int32_t APos) {
    // Copies first: the arguments may live in the slot storage about to grow.
    TCouple couple{ACle, AValeur};
    const int32_t trous = FNbAssocs - FNbAssocsIndexees;
    int32_t slot;
    if (trous > 0) {
        slot = FTrous[trous - 1]; // the most recently freed slot
    } else {
        if (FNbAssocs == FAssocs.Length())
            FAssocs.SetLength(FNbAssocs + 20);
        slot = FNbAssocs++;
    }
    int32_t posValeur = 0;
    if (FAvecLookupInverse)
        ChercherCoupleParValeur(couple.Cle, couple.Valeur, posValeur);
    FAssocs[slot] = std::move(couple);
    InsererIndexCle(APos, slot);
    if (FAvecLookupInverse)
        InsererIndexValeur(posValeur, slot);
}

template <class Ordre>
void TAssociationGenerique<Ordre>::SupprimerA(int32_t APos) {
    const int32_t slot = FIndexParCle[APos];
    int32_t posValeur = -1;
    if (FAvecLookupInverse)
        ChercherCoupleParValeur(FAssocs[slot].Cle, FAssocs[slot].Valeur, posValeur);
    RetirerIndexCle(APos);
    if (FAvecLookupInverse)
        RetirerIndexValeur(posValeur);
    TypeValeur ancienne = std::exchange(FAssocs[slot].Valeur, FValeurNulle);
    const int32_t h = FNbAssocs - FNbAssocsIndexees - 1;
    if (h >= FTrous.Length())
        FTrous.SetLength(h + 20);
    FTrous[h] = slot;
    if (FLibererValeurs)
        LibererSiOrpheline(ancienne);
}

template <class Ordre>
void TAssociationGenerique<Ordre>::ChangerValeurA(int32_t APos, TParamValeur AValeur) {
    const TypeValeur nouvelle = AValeur; // AValeur may live in the slot storage
    const int32_t slot = FIndexParCle[APos];
    if (!FCleUnique) {
        // The key already holds the new value in another pair: the changed
        // pair would repeat it, so it goes instead.
        int32_t pos;
        if (ChercherCouple(FAssocs[slot].Cle, nouvelle, pos)) {
            SupprimerA(APos);
            return;
        }
    }
    if (FCleUnique && !FAvecLookupInverse) {
        // The key order does not depend on the value.
        TypeValeur ancienne = std::exchange(FAssocs[slot].Valeur, nouvelle);
        if (FLibererValeurs)
            LibererSiOrpheline(ancienne);
        return;
    }
    int32_t posValeur = -1;
    if (FAvecLookupInverse)
        ChercherCoupleParValeur(FAssocs[slot].Cle, FAssocs[slot].Valeur, posValeur);
    RetirerIndexCle(APos);
    if (FAvecLookupInverse)
        RetirerIndexValeur(posValeur);
    const TypeCle cle = FAssocs[slot].Cle;
    int32_t posCle;
    ChercherCouple(cle, nouvelle, posCle);
    if (FAvecLookupInverse)
        ChercherCoupleParValeur(cle, nouvelle, posValeur);
    InsererIndexCle(posCle, slot);
    if (FAvecLookupInverse)
        InsererIndexValeur(posValeur, slot);
    TypeValeur ancienne = std::exchange(FAssocs[slot].Valeur, nouvelle);
    if (FLibererValeurs)
        LibererSiOrpheline(ancienne);
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::ValeurTenue(TParamValeur AValeur) const {
    if (FAvecLookupInverse) {
        int32_t pos;
        return ChercherValeur(AValeur, pos);
    }
    for (int32_t i = 0; i < FNbAssocsIndexees; ++i)
        if (ValeursEgales(CoupleCle(i).Valeur, AValeur))
            return true;
    return false;
}

template <class Ordre>
void TAssociationGenerique<Ordre>::LibererSiOrpheline(TypeValeur& AValeur) {
    if (!ValeursEgales(AValeur, FValeurNulle) && !ValeurTenue(AValeur))
        LibererValeurAssociee(AValeur);
}

// Properties.

template <class Ordre>
typename TAssociationGenerique<Ordre>::TypeValeur TAssociationGenerique<Ordre>::GetValeur(TParamCle ACle) const {
    int32_t pos;
    if (ChercherCle(ACle, pos))
        return CoupleCle(pos).Valeur;
    return FValeurNulle;
}

template <class Ordre>
void TAssociationGenerique<Ordre>::SetValeur(TParamCle ACle, TParamValeur AValeur) {
    int32_t pos;
    const bool trouve = ChercherCle(ACle, pos);
    if (ValeursEgales(AValeur, FValeurNulle)) {
        if (trouve)
            SupprimerA(pos);
    } else if (!trouve) {
        AjouterCouple(ACle, AValeur, pos);
    } else if (!ValeursEgales(CoupleCle(pos).Valeur, AValeur)) {
        ChangerValeurA(pos, AValeur);
    }
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::GetAssocies(TParamCle ACle, TParamValeur AValeur) const {
    int32_t pos;
    return ChercherCouple(ACle, AValeur, pos);
}

template <class Ordre>
void TAssociationGenerique<Ordre>::SetAssocies(TParamCle ACle, TParamValeur AValeur, bool AAssocier) {
    if (ValeursEgales(AValeur, FValeurNulle)) {
        SupprimerCle(ACle);
        return;
    }
    int32_t pos;
    const bool trouve = ChercherCouple(ACle, AValeur, pos);
    if (AAssocier && !trouve)
        AjouterCouple(ACle, AValeur, pos);
    else if (trouve && !AAssocier)
        SupprimerA(pos);
}

// Whole content.

template <class Ordre>
void TAssociationGenerique<Ordre>::Vider() {
    if (FLibererValeurs) {
        // Each distinct value once, however many pairs hold it. The counts go
        // to 0 first, so a hook that looks at the association finds it empty.
        const int32_t n = FNbAssocsIndexees;
        FNbAssocsIndexees = 0;
        FNbAssocs = 0;
        if (FAvecLookupInverse) {
            for (int32_t i = 0; i < n; ++i) {
                TypeValeur& valeur = FAssocs[FIndexParValeur[i]].Valeur;
                if (i + 1 < n && ValeursEgales(valeur, FAssocs[FIndexParValeur[i + 1]].Valeur)) {
                    valeur = FValeurNulle;
                    continue;
                }
                TypeValeur aLiberer = std::exchange(valeur, FValeurNulle);
                if (!ValeursEgales(aLiberer, FValeurNulle))
                    LibererValeurAssociee(aLiberer);
            }
        } else {
            // Without the value index, the values already handed over are
            // remembered (owned values are object addresses).
            [[maybe_unused]] std::unordered_set<const void*> liberees;
            for (int32_t i = 0; i < n; ++i) {
                TypeValeur aLiberer = std::exchange(FAssocs[FIndexParCle[i]].Valeur, FValeurNulle);
                if (ValeursEgales(aLiberer, FValeurNulle))
                    continue;
                if constexpr (std::is_pointer_v<TypeValeur>)
                    if (!liberees.insert(aLiberer).second)
                        continue;
                LibererValeurAssociee(aLiberer);
            }
        }
    }
    FNbAssocsIndexees = 0;
    FNbAssocs = 0;
    for (int32_t i = 0; i < FNbASupprimer; ++i)
        FASupprimer[i] = TCouple{};
    FNbASupprimer = 0;
    FCurseurCles = -1;
    FCurseurValeurs = -1;
    FCurseurValeursDeCle = -1;
    FCurseurClesDeValeur = -1;
}

template <class Ordre>
void TAssociationGenerique<Ordre>::VerifierProprietaires(const TAssociationGenerique& ASource) const {
    if (&ASource != this && FLibererValeurs && ASource.FLibererValeurs)
        detail::ErreurAssociationsProprietaires();
}

template <class Ordre>
void TAssociationGenerique<Ordre>::Copier(const TAssociationGenerique& ASource) {
    if (&ASource == this)
        return;
    VerifierProprietaires(ASource);
    Vider();
    FAssocs = ASource.FAssocs.Copy();
    FTrous = ASource.FTrous.Copy();
    FIndexParCle = ASource.FIndexParCle.Copy();
    FIndexParValeur = ASource.FIndexParValeur.Copy();
    FNbAssocs = ASource.FNbAssocs;
    FNbAssocsIndexees = ASource.FNbAssocsIndexees;
    if (FAvecLookupInverse && !ASource.FAvecLookupInverse)
        ReconstruireIndexValeur();
}

template <class Ordre>
void TAssociationGenerique<Ordre>::ReconstruireIndexValeur() {
    FIndexParValeur = FIndexParCle.Copy(0, FNbAssocsIndexees);
    if (FIndexParValeur.Length() < FIndexParCle.Length())
        FIndexParValeur.SetLength(FIndexParCle.Length());
    int32_t* debut = FIndexParValeur.data();
    std::stable_sort(debut, debut + FNbAssocsIndexees, [this](int32_t a, int32_t b) {
        const int32_t c = ComparerValeurs(FAssocs[a].Valeur, FAssocs[b].Valeur);
        return c != 0 ? c < 0 : ComparerCles(FAssocs[a].Cle, FAssocs[b].Cle) < 0;
    });
}

template <class Ordre>
int32_t TAssociationGenerique<Ordre>::SupprimerCle(TParamCle ACle) {
    const TypeCle cle = ACle; // ACle may live in a slot that is about to be freed
    int32_t pos;
    if (!ChercherCle(cle, pos))
        return 0;
    int32_t n = 0;
    while (pos < FNbAssocsIndexees && ComparerCles(CoupleCle(pos).Cle, cle) == 0) {
        SupprimerA(pos);
        ++n;
    }
    return n;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::ContientCle(TParamCle ACle) const {
    int32_t pos;
    return ChercherCle(ACle, pos);
}

template <class Ordre>
int32_t TAssociationGenerique<Ordre>::NombreCles() {
    if (FCleUnique)
        return FNbAssocsIndexees;
    // The same count as a key walk, which it ends.
    int32_t n = 0;
    for (int32_t i = 0; i < FNbAssocsIndexees; ++i)
        if (i == 0 || ComparerCles(CoupleCle(i).Cle, CoupleCle(i - 1).Cle) != 0)
            ++n;
    FCurseurCles = -1;
    return n;
}

template <class Ordre>
typename TAssociationGenerique<Ordre>::TypeCle TAssociationGenerique<Ordre>::CleA(int32_t AIndice) const {
    detail::VerifierPosition(AIndice, FNbAssocsIndexees);
    return CoupleCle(AIndice).Cle;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::CleDeValeur(TParamValeur AValeur, TypeCle& ACle) const {
    if (!FAvecLookupInverse)
        return false;
    int32_t pos;
    if (!ChercherValeur(AValeur, pos))
        return false;
    ACle = CoupleValeur(pos).Cle;
    return true;
}

// Walks. A next step on an idle walk answers false.

template <class Ordre>
bool TAssociationGenerique<Ordre>::PremiereCle(TypeCle& ACle) {
    if (FNbAssocsIndexees == 0) {
        FCurseurCles = -1;
        return false;
    }
    FCurseurCles = 0;
    ACle = CoupleCle(0).Cle;
    return true;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::CleSuivante(TypeCle& ACle) {
    if (FCurseurCles < 0)
        return false;
    ++FCurseurCles;
    if (!FCleUnique)
        while (FCurseurCles < FNbAssocsIndexees && ComparerCles(CoupleCle(FCurseurCles).Cle, ACle) == 0)
            ++FCurseurCles;
    if (FCurseurCles < FNbAssocsIndexees) {
        ACle = CoupleCle(FCurseurCles).Cle;
        return true;
    }
    FCurseurCles = -1;
    return false;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::PremierCouple(TypeCle& ACle, TypeValeur& AValeur) {
    if (FNbAssocsIndexees == 0) {
        FCurseurCles = -1;
        return false;
    }
    FCurseurCles = 0;
    ACle = CoupleCle(0).Cle;
    AValeur = CoupleCle(0).Valeur;
    return true;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::CoupleSuivant(TypeCle& ACle, TypeValeur& AValeur) {
    if (FCurseurCles < 0)
        return false;
    if (++FCurseurCles < FNbAssocsIndexees) {
        ACle = CoupleCle(FCurseurCles).Cle;
        AValeur = CoupleCle(FCurseurCles).Valeur;
        return true;
    }
    FCurseurCles = -1;
    return false;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::PremiereValeur(TypeValeur& AValeur) {
    if (FNbAssocsIndexees == 0 || !FAvecLookupInverse) {
        FCurseurValeurs = -1;
        return false;
    }
    FCurseurValeurs = 0;
    AValeur = CoupleValeur(0).Valeur;
    return true;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::ValeurSuivante(TypeValeur& AValeur) {
    if (FCurseurValeurs < 0 || FCurseurValeurs >= FNbAssocsIndexees || !FAvecLookupInverse) {
        FCurseurValeurs = -1;
        return false;
    }
    const TypeValeur courante = CoupleValeur(FCurseurValeurs).Valeur;
    do
        ++FCurseurValeurs;
    while (FCurseurValeurs < FNbAssocsIndexees && ValeursEgales(CoupleValeur(FCurseurValeurs).Valeur, courante));
    if (FCurseurValeurs < FNbAssocsIndexees) {
        AValeur = CoupleValeur(FCurseurValeurs).Valeur;
        return true;
    }
    FCurseurValeurs = -1;
    return false;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::PremiereValeurDeCle(TParamCle ACle, TypeValeur& AValeur) {
    int32_t pos;
    if (!ChercherCle(ACle, pos)) {
        FCurseurValeursDeCle = -1;
        return false;
    }
    FCurseurValeursDeCle = pos;
    AValeur = CoupleCle(pos).Valeur;
    return true;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::ValeurDeCleSuivante(TParamCle ACle, TypeValeur& AValeur) {
    if (FCurseurValeursDeCle < 0)
        return false;
    ++FCurseurValeursDeCle;
    if (FCurseurValeursDeCle < FNbAssocsIndexees && ComparerCles(CoupleCle(FCurseurValeursDeCle).Cle, ACle) == 0) {
        AValeur = CoupleCle(FCurseurValeursDeCle).Valeur;
        return true;
    }
    FCurseurValeursDeCle = -1;
    return false;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::PremiereCleDeValeur(TParamValeur AValeur, TypeCle& ACle) {
    int32_t pos;
    if (!FAvecLookupInverse || !ChercherValeur(AValeur, pos)) {
        FCurseurClesDeValeur = -1;
        return false;
    }
    FCurseurClesDeValeur = pos;
    ACle = CoupleValeur(pos).Cle;
    return true;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::CleDeValeurSuivante(TParamValeur AValeur, TypeCle& ACle) {
    if (FCurseurClesDeValeur < 0 || !FAvecLookupInverse)
        return false;
    ++FCurseurClesDeValeur;
    if (FCurseurClesDeValeur < FNbAssocsIndexees && ValeursEgales(CoupleValeur(FCurseurClesDeValeur).Valeur, AValeur)) {
        ACle = CoupleValeur(FCurseurClesDeValeur).Cle;
        return true;
    }
    FCurseurClesDeValeur = -1;
    return false;
}

template <class Ordre>
void TAssociationGenerique<Ordre>::FinParcoursValeurs() {
    FCurseurValeurs = -1;
    FCurseurValeursDeCle = -1;
}

template <class Ordre>
void TAssociationGenerique<Ordre>::FinParcoursCles() {
    FCurseurCles = -1;
    FCurseurClesDeValeur = -1;
}

// Deferred removals.

template <class Ordre>
void TAssociationGenerique<Ordre>::MarquerASupprimer(TParamCle ACle, TParamValeur AValeur) {
    TCouple couple{ACle, AValeur};
    if (FNbASupprimer >= FASupprimer.Length())
        FASupprimer.SetLength(FNbASupprimer + 20);
    FASupprimer[FNbASupprimer++] = std::move(couple);
}

template <class Ordre>
int32_t TAssociationGenerique<Ordre>::AppliquerSuppressions() {
    int32_t total = 0;
    // A release hook may queue more removals: they wait for the next call.
    const int32_t n = std::exchange(FNbASupprimer, 0);
    const TDynArray<TCouple> file = std::exchange(FASupprimer, TDynArray<TCouple>());
    for (int32_t i = 0; i < n; ++i) {
        const TCouple& couple = file[i];
        if (ValeursEgales(couple.Valeur, FValeurNulle)) {
            total += SupprimerCle(couple.Cle);
        } else {
            int32_t pos;
            if (ChercherCouple(couple.Cle, couple.Valeur, pos)) {
                SupprimerA(pos);
                ++total;
            }
        }
    }
    for (int32_t i = 0; i < n; ++i)
        file[i] = TCouple{};
    if (FNbASupprimer == 0)
        FASupprimer = file; // the queue keeps its capacity
    return total;
}

// Visits and merge. The number of pairs is read once; pairs are passed as
// copies, so a callback may change the association without pulling the
// storage from under them.

template <class Ordre>
bool TAssociationGenerique<Ordre>::PourChaque(int32_t AParametre, TypeRappel ARappel) {
    const int32_t n = FNbAssocsIndexees;
    for (int32_t i = 0; i < n && i < FNbAssocsIndexees; ++i) {
        const TCouple couple = CoupleCle(i);
        if (ARappel(couple.Cle, couple.Valeur, AParametre))
            return true;
    }
    return false;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::PourChaqueParValeur(int32_t AParametre, TypeRappel ARappel) {
    if (!FAvecLookupInverse)
        return false;
    const int32_t n = FNbAssocsIndexees;
    for (int32_t i = 0; i < n && i < FNbAssocsIndexees; ++i) {
        const TCouple couple = CoupleValeur(i);
        if (ARappel(couple.Cle, couple.Valeur, AParametre))
            return true;
    }
    return false;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::FusionnerCouple(TParamCle ACle, TParamValeur AValeur, int32_t) {
    if (!FCleUnique) {
        SetAssocies(ACle, AValeur, true);
        return false;
    }
    int32_t pos;
    if (ChercherCle(ACle, pos))
        return !ValeursEgales(CoupleCle(pos).Valeur, AValeur);
    AjouterCouple(ACle, AValeur, pos);
    return false;
}

template <class Ordre>
bool TAssociationGenerique<Ordre>::Fusionner(const TAssociationGenerique& ASource) {
    if (!ValeursEgales(ASource.FValeurNulle, FValeurNulle))
        return false;
    VerifierProprietaires(ASource);
    const int32_t n = ASource.FNbAssocsIndexees;
    for (int32_t i = 0; i < n && i < ASource.FNbAssocsIndexees; ++i) {
        const TCouple couple = ASource.CoupleCle(i);
        if (FusionnerCouple(couple.Cle, couple.Valeur, 0))
            return false;
    }
    return true;
}

} // namespace vsm
