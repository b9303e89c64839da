#include "core/containers/AssociationCardinalCardinal.h"
#include "core/containers/AssociationCardinalEnsembleCardinal.h"
#include "core/containers/AssociationCardinalObjet.h"
#include "core/containers/AssociationStringCardinal.h"
#include "core/containers/AssociationStringObject.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vsm;

namespace {

constexpr uint32_t Nulle = 0;

// Objects whose destructions are recorded, so that a missing or a second
// destruction shows (the sanitizer build also catches the second one).
struct TObjetSuivi {
    explicit TObjetSuivi(int AId) : Id(AId) {}
    ~TObjetSuivi() { Detruits().push_back(Id); }
    static std::vector<int>& Detruits() {
        static std::vector<int> detruits;
        return detruits;
    }
    int Id;
};

class AssociationObjets : public ::testing::Test {
protected:
    void SetUp() override { TObjetSuivi::Detruits().clear(); }
    static std::vector<int> Detruits() { return TObjetSuivi::Detruits(); }
    static TObjetSuivi* Nouveau(int AId) { return new TObjetSuivi(AId); }
};

template <class A>
std::vector<std::pair<uint32_t, uint32_t>> Couples(A& AAssoc) {
    std::vector<std::pair<uint32_t, uint32_t>> resultat;
    uint32_t cle = 0;
    uint32_t valeur = 0;
    for (bool ok = AAssoc.PremierCouple(cle, valeur); ok; ok = AAssoc.CoupleSuivant(cle, valeur))
        resultat.emplace_back(cle, valeur);
    return resultat;
}

using VC = std::vector<std::pair<uint32_t, uint32_t>>;
using VU = std::vector<uint32_t>;

// Single association, numbers to numbers.

TEST(Association, AbsentKeysReadAsTheNullValueAndStoringItRemoves) {
    TAssociationCardinalCardinal a(99, false);
    EXPECT_EQ(a.GetValeur(1), 99u);
    a.SetValeur(1, 99);
    EXPECT_FALSE(a.ContientCle(1));
    EXPECT_EQ(a.NbAssocsIndexees(), 0);

    a.SetValeur(1, 10);
    a.SetValeur(2, 0); // 0 is an ordinary value here
    EXPECT_EQ(a.GetValeur(1), 10u);
    EXPECT_EQ(a.GetValeur(2), 0u);
    a.SetValeur(1, 99);
    EXPECT_FALSE(a.ContientCle(1));
    EXPECT_EQ(Couples(a), (VC{{2, 0}}));
}

TEST(Association, ChangingAValueKeepsTheSlotAndTheOrder) {
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        TAssociationCardinalCardinal a(Nulle, inverse);
        for (uint32_t k : {5u, 1u, 3u})
            a.SetValeur(k, k * 10);
        const int32_t slot = a.EmplacementA(1); // key 3
        a.SetValeur(3, 30);                     // the same value: nothing happens
        a.SetValeur(3, 7);
        EXPECT_EQ(a.EmplacementA(1), slot);
        EXPECT_EQ(a.NbAssocs(), 3);
        EXPECT_EQ(Couples(a), (VC{{1, 10}, {3, 7}, {5, 50}}));
        uint32_t cle = 0;
        if (inverse) {
            EXPECT_TRUE(a.CleDeValeur(7, cle));
            EXPECT_EQ(cle, 3u);
            EXPECT_FALSE(a.CleDeValeur(30, cle));
        } else {
            EXPECT_FALSE(a.CleDeValeur(7, cle)); // no value index to search
        }
    }
}

TEST(Association, FreedSlotsAreReusedLastFreedFirst) {
    TAssociationCardinalCardinal a(Nulle, true);
    for (uint32_t k = 1; k <= 4; ++k)
        a.SetValeur(k, k);
    a.SetValeur(2, Nulle); // frees slot 1
    a.SetValeur(4, Nulle); // frees slot 3
    EXPECT_EQ(a.NbAssocs(), 4);
    a.SetValeur(10, 1);
    EXPECT_EQ(a.EmplacementA(a.NbAssocsIndexees() - 1), 3);
    a.SetValeur(11, 1);
    EXPECT_EQ(a.EmplacementA(a.NbAssocsIndexees() - 1), 1);
    a.SetValeur(12, 1);
    EXPECT_EQ(a.EmplacementA(a.NbAssocsIndexees() - 1), 4);
    EXPECT_EQ(a.NbAssocs(), 5);
    // The value index followed: the keys of value 1 in key order.
    std::vector<uint32_t> cles;
    uint32_t cle = 0;
    for (bool ok = a.PremiereCleDeValeur(1, cle); ok; ok = a.CleDeValeurSuivante(1, cle))
        cles.push_back(cle);
    EXPECT_EQ(cles, (VU{1, 10, 11, 12}));
}

TEST(Association, EmptyingKeepsCapacityAndCopiesAreIndependent) {
    TAssociationCardinalCardinal a(Nulle, true);
    for (uint32_t k = 1; k <= 25; ++k)
        a.SetValeur(k, 100 - k);
    const int32_t capacite = a.CapaciteAssocs();
    EXPECT_EQ(capacite, 40);

    TAssociationCardinalCardinal b(Nulle, true);
    b.SetValeur(500, 1);
    b.Copier(a);
    b.Copier(b); // copying onto itself changes nothing
    a.SetValeur(1, 1);
    a.Vider();
    EXPECT_EQ(a.NbAssocsIndexees(), 0);
    EXPECT_EQ(a.CapaciteAssocs(), capacite);
    EXPECT_EQ(b.NbAssocsIndexees(), 25);
    EXPECT_EQ(b.GetValeur(1), 99u);
    EXPECT_FALSE(b.ContientCle(500));
    uint32_t cle = 0;
    EXPECT_TRUE(b.CleDeValeur(75, cle));
    EXPECT_EQ(cle, 25u);
}

TEST(Association, CopyFromAnInstanceWithoutValueIndexRebuildsIt) {
    TAssociationCardinalCardinal source(Nulle, false);
    for (uint32_t k : {4u, 2u, 9u})
        source.SetValeur(k, 100 - k);
    TAssociationCardinalCardinal cible(Nulle, true);
    cible.Copier(source);
    uint32_t v = 0;
    std::vector<uint32_t> valeurs;
    for (bool ok = cible.PremiereValeur(v); ok; ok = cible.ValeurSuivante(v))
        valeurs.push_back(v);
    EXPECT_EQ(valeurs, (VU{91, 96, 98}));
}

TEST(Association, PositionsOutsideTheKeysAreRefused) {
    TAssociationCardinalCardinal a(Nulle, false);
    a.SetValeur(1, 1);
    EXPECT_EQ(a.CleA(0), 1u);
    EXPECT_THROW(a.CleA(1), EListError);
    EXPECT_THROW(a.CleA(-1), EListError);
}

// Multi association.

TEST(MultiAssociation, PairsWalksAndCounts) {
    TMultiAssociationCardinalCardinal a(Nulle, true);
    a.SetAssocies(2, 10, true);
    a.SetAssocies(1, 20, true);
    a.SetAssocies(1, 10, true);
    a.SetAssocies(1, 10, true); // already there
    EXPECT_EQ(a.NbAssocsIndexees(), 3);
    EXPECT_EQ(a.NombreCles(), 2);
    EXPECT_TRUE(a.GetAssocies(1, 20));
    EXPECT_FALSE(a.GetAssocies(2, 20));

    uint32_t cle = 0;
    uint32_t valeur = 0;
    VU cles;
    for (bool ok = a.PremiereCle(cle); ok; ok = a.CleSuivante(cle))
        cles.push_back(cle);
    EXPECT_EQ(cles, (VU{1, 2}));
    EXPECT_EQ(Couples(a), (VC{{1, 10}, {1, 20}, {2, 10}}));

    VU valeurs;
    for (bool ok = a.PremiereValeur(valeur); ok; ok = a.ValeurSuivante(valeur))
        valeurs.push_back(valeur);
    EXPECT_EQ(valeurs, (VU{10, 20}));

    VU clesDe10;
    for (bool ok = a.PremiereCleDeValeur(10, cle); ok; ok = a.CleDeValeurSuivante(10, cle))
        clesDe10.push_back(cle);
    EXPECT_EQ(clesDe10, (VU{1, 2}));

    VU valeursDe1;
    for (bool ok = a.PremiereValeurDeCle(1, valeur); ok; ok = a.ValeurDeCleSuivante(1, valeur))
        valeursDe1.push_back(valeur);
    EXPECT_EQ(valeursDe1, (VU{10, 20}));
    EXPECT_FALSE(a.PremiereValeurDeCle(7, valeur));

    EXPECT_TRUE(a.CleDeValeur(10, cle));
    EXPECT_EQ(cle, 1u);

    a.SetAssocies(1, 20, false);
    EXPECT_EQ(Couples(a), (VC{{1, 10}, {2, 10}}));
    a.SetAssocies(1, 10, true);
    a.SetAssocies(1, 30, true);
    a.SetAssocies(1, Nulle, false); // every pair of the key
    EXPECT_EQ(Couples(a), (VC{{2, 10}}));
}

TEST(MultiAssociation, EndingAWalkEarlyLeavesItIdle) {
    TMultiAssociationCardinalCardinal a(Nulle, true);
    a.SetAssocies(1, 1, true);
    a.SetAssocies(2, 2, true);
    uint32_t cle = 0;
    uint32_t valeur = 0;
    ASSERT_TRUE(a.PremiereCle(cle));
    ASSERT_TRUE(a.PremiereValeur(valeur));
    a.FinParcoursCles();
    a.FinParcoursValeurs();
    EXPECT_FALSE(a.CleSuivante(cle));
    EXPECT_FALSE(a.ValeurSuivante(valeur));
    TMultiAssociationCardinalCardinal vide(Nulle, true);
    EXPECT_FALSE(vide.PremiereCle(cle));
    EXPECT_FALSE(vide.PremierCouple(cle, valeur));
    EXPECT_FALSE(vide.PremiereValeur(valeur));
    EXPECT_EQ(vide.NombreCles(), 0);
}

TEST(MultiAssociation, RemovalsDecidedDuringAWalkAreAppliedAfterIt) {
    TMultiAssociationCardinalCardinal a(Nulle, false);
    for (const auto& [k, v] : VC{{1, 10}, {1, 11}, {3, 30}, {4, 40}, {4, 41}})
        a.SetAssocies(k, v, true);
    uint32_t cle = 0;
    uint32_t valeur = 0;
    for (bool ok = a.PremierCouple(cle, valeur); ok; ok = a.CoupleSuivant(cle, valeur))
        if (valeur % 10 == 0)
            a.MarquerASupprimer(cle, valeur);
    EXPECT_EQ(a.NbAssocsIndexees(), 5);
    EXPECT_EQ(a.AppliquerSuppressions(), 3);
    EXPECT_EQ(Couples(a), (VC{{1, 11}, {4, 41}}));

    // A whole key (null value), and a pair that no longer exists.
    a.SetAssocies(1, 12, true);
    a.MarquerASupprimer(1, Nulle);
    a.MarquerASupprimer(2, 20);
    EXPECT_EQ(a.AppliquerSuppressions(), 2);
    EXPECT_EQ(a.AppliquerSuppressions(), 0);
    EXPECT_EQ(Couples(a), (VC{{4, 41}}));
}

// Visits and merges.

TEST(Association, VisitsStopAtTheFirstTrueAnswer) {
    struct TVisiteur {
        std::vector<std::pair<QString, uint32_t>> Vus;
        QString Arret;
        bool Visiter(const QString& ACle, uint32_t AValeur, int32_t AParametre) {
            Vus.emplace_back(ACle, AValeur + uint32_t(AParametre));
            return ACle == Arret;
        }
    };
    TAssociationStringCardinal a(Nulle, true);
    TVisiteur visiteur;
    EXPECT_FALSE(a.PourChaque(0, {&visiteur, &TVisiteur::Visiter}));
    EXPECT_TRUE(visiteur.Vus.empty());

    a.SetValeur(QStringLiteral("Nom"), 3);
    a.SetValeur(QStringLiteral("Classe"), 1);
    a.SetValeur(QStringLiteral("Age"), 2);
    EXPECT_FALSE(a.PourChaqueParValeur(100, {&visiteur, &TVisiteur::Visiter}));
    const std::vector<std::pair<QString, uint32_t>> parValeur{
        {QStringLiteral("Classe"), 101}, {QStringLiteral("Age"), 102}, {QStringLiteral("Nom"), 103}};
    EXPECT_EQ(visiteur.Vus, parValeur);

    visiteur.Vus.clear();
    visiteur.Arret = QStringLiteral("Classe");
    EXPECT_TRUE(a.PourChaque(0, {&visiteur, &TVisiteur::Visiter}));
    EXPECT_EQ(visiteur.Vus.size(), 2u); // Age, then Classe
}

TEST(Association, MergeStopsAtTheFirstConflict) {
    TAssociationCardinalCardinal source(Nulle, false);
    source.SetValeur(1, 100);
    source.SetValeur(2, 200);
    source.SetValeur(3, 300);

    TAssociationCardinalCardinal autreNulle(5, false);
    autreNulle.SetValeur(9, 9);
    EXPECT_FALSE(autreNulle.Fusionner(source));
    EXPECT_EQ(Couples(autreNulle), (VC{{9, 9}}));

    TAssociationCardinalCardinal cible(Nulle, false);
    cible.SetValeur(2, 222);
    EXPECT_FALSE(cible.Fusionner(source));
    EXPECT_EQ(Couples(cible), (VC{{1, 100}, {2, 222}}));

    TAssociationCardinalCardinal accord(Nulle, false);
    accord.SetValeur(2, 200);
    EXPECT_TRUE(accord.Fusionner(source));
    EXPECT_EQ(Couples(accord), (VC{{1, 100}, {2, 200}, {3, 300}}));

    TMultiAssociationCardinalCardinal multi(Nulle, false);
    TMultiAssociationCardinalCardinal autreMulti(Nulle, false);
    multi.SetAssocies(2, 222, true);
    autreMulti.SetAssocies(2, 200, true);
    autreMulti.SetAssocies(2, 222, true);
    EXPECT_TRUE(multi.Fusionner(autreMulti));
    EXPECT_EQ(Couples(multi), (VC{{2, 200}, {2, 222}}));
}

// Keys and values of other types.

TEST(Association, StringKeysFollowTheCodeUnits) {
    TAssociationStringCardinal a(Nulle, false);
    for (const char* s : {"a", "B", "ab", "", "A"})
        a.SetValeur(QString::fromLatin1(s), 1);
    QStringList ordre;
    for (int32_t i = 0; i < a.NbAssocsIndexees(); ++i)
        ordre << a.CleA(i);
    EXPECT_EQ(ordre, (QStringList{"", "A", "B", "a", "ab"}));
    EXPECT_FALSE(a.ContientCle(QStringLiteral("AB")));
}

TEST(Association, NumberSetsHaveNoOrderButStillStore) {
    TAssociationCardinalEnsembleCardinal a;
    a.SetValeur(2, TypeEnsembleCardinal{5, 6});
    a.SetValeur(1, TypeEnsembleCardinal{7});
    a.SetValeur(1, TypeEnsembleCardinal{7}); // unchanged
    a.SetValeur(3, TypeEnsembleCardinal{});  // the null value: nothing stored
    EXPECT_EQ(a.NbAssocsIndexees(), 2);
    EXPECT_TRUE(a.GetValeur(2) == (TypeEnsembleCardinal{5, 6}));
    EXPECT_TRUE(a.GetValeur(3).IsEmpty());

    a.SetValeur(2, TypeEnsembleCardinal{8});
    uint32_t cle = 0;
    TypeEnsembleCardinal valeur;
    std::vector<uint32_t> cles;
    for (bool ok = a.PremierCouple(cle, valeur); ok; ok = a.CoupleSuivant(cle, valeur))
        cles.push_back(cle);
    EXPECT_EQ(cles, (VU{1, 2}));
    EXPECT_TRUE(a.GetValeur(2) == (TypeEnsembleCardinal{8}));
    a.SetValeur(2, TypeEnsembleCardinal{});
    EXPECT_FALSE(a.ContientCle(2));
}

// Owned objects.

TEST_F(AssociationObjets, ObjectsGoWhenTheirLastPairGoes) {
    TMultiAssociationCardinalObjet a(true, true, DetruireObjet<TObjetSuivi>);
    TObjetSuivi* x = Nouveau(1);
    TObjetSuivi* y = Nouveau(2);
    a.SetAssocies(1, x, true);
    a.SetAssocies(2, x, true);
    a.SetAssocies(3, y, true);
    a.SetAssocies(1, x, false);
    EXPECT_TRUE(Detruits().empty());
    a.SetAssocies(2, x, false);
    EXPECT_EQ(Detruits(), (std::vector<int>{1}));

    TObjetSuivi* z = Nouveau(3);
    a.SetAssocies(4, z, true);
    a.SetAssocies(5, z, true);
    a.Vider();
    EXPECT_EQ(Detruits(), (std::vector<int>{1, 2, 3}));
}

TEST_F(AssociationObjets, ObjectsGoOnceEvenWithoutTheValueIndex) {
    {
        TMultiAssociationCardinalObjet a(true, false, DetruireObjet<TObjetSuivi>);
        TObjetSuivi* x = Nouveau(1);
        a.SetAssocies(1, x, true);
        a.SetAssocies(2, x, true);
        a.SetAssocies(3, Nouveau(2), true);
        a.SupprimerCle(1);
        EXPECT_TRUE(Detruits().empty());
        a.SetAssocies(4, x, true);
    } // destroying the association empties it
    EXPECT_EQ(Detruits(), (std::vector<int>{1, 2}));
}

TEST_F(AssociationObjets, ReplacingAValueReleasesTheOldOne) {
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        TObjetSuivi::Detruits().clear();
        TAssociationStringObject a(true, inverse, DetruireObjet<TObjetSuivi>);
        TObjetSuivi* partage = Nouveau(3);
        a.SetValeur(QStringLiteral("x"), Nouveau(1));
        a.SetValeur(QStringLiteral("x"), Nouveau(2));
        EXPECT_EQ(Detruits(), (std::vector<int>{1}));
        a.SetValeur(QStringLiteral("y"), partage);
        a.SetValeur(QStringLiteral("z"), partage);
        a.SetValeur(QStringLiteral("y"), a.GetValeur(QStringLiteral("x")));
        EXPECT_EQ(Detruits(), (std::vector<int>{1})); // "z" still holds 3
        a.SetValeur(QStringLiteral("z"), nullptr);
        EXPECT_EQ(Detruits(), (std::vector<int>{1, 3}));
        a.Vider();
        EXPECT_EQ(Detruits(), (std::vector<int>{1, 3, 2}));
    }
}

TEST_F(AssociationObjets, NonOwningAssociationsLeaveObjectsAlone) {
    TObjetSuivi x(1);
    {
        TAssociationCardinalObjet a(false, false);
        a.SetValeur(1, &x);
        a.SetValeur(1, nullptr);
        a.SetValeur(2, &x);
    }
    EXPECT_TRUE(Detruits().empty());
}

TEST_F(AssociationObjets, CopyOrMergeBetweenTwoOwnersIsRefused) {
    {
        TAssociationCardinalObjet a(true, false, DetruireObjet<TObjetSuivi>);
        TAssociationCardinalObjet b(true, false, DetruireObjet<TObjetSuivi>);
        TAssociationCardinalObjet index(false, false);
        a.SetValeur(1, Nouveau(1));
        b.SetValeur(2, Nouveau(2));
        EXPECT_THROW(b.Copier(a), EInvalidOperation);
        EXPECT_THROW(b.Fusionner(a), EInvalidOperation);
        EXPECT_EQ(b.NbAssocsIndexees(), 1);
        EXPECT_TRUE(b.ContientCle(2));

        // A plain index may take copies of an owner's references.
        index.Copier(a);
        EXPECT_TRUE(index.Fusionner(b));
        EXPECT_EQ(index.NbAssocsIndexees(), 2);
        EXPECT_TRUE(Detruits().empty());
    }
    EXPECT_EQ(Detruits().size(), 2u); // each object once
}

TEST_F(AssociationObjets, AnOwnerNeedsADestructor) {
    EXPECT_THROW(TAssociationStringObject(true, false), EArgumentException);
    EXPECT_NO_THROW(TAssociationStringObject(false, true));
}

} // namespace
