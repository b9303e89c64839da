#include "core/containers/MappingCardinalCardinal.h"
#include "core/containers/MappingCardinalEnsembleCardinal.h"
#include "core/containers/MappingCardinalInteger.h"
#include "core/containers/MappingCardinalListeCardinal.h"
#include "core/containers/MappingIntegerEnsembleInteger.h"
#include "core/containers/MappingIntegerInteger.h"
#include "core/containers/MappingStringCardinal.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

using VU = std::vector<uint32_t>;

template <class I>
auto Parcourir(I AIterateur) {
    std::vector<decltype(AIterateur.Current())> vus;
    while (AIterateur.MoveNext())
        vus.push_back(AIterateur.Current());
    return vus;
}

TMappingCardinalCardinal Mapping(bool AInverse, std::initializer_list<std::pair<uint32_t, uint32_t>> ACouples) {
    TMappingCardinalCardinal m;
    m.Init(AInverse);
    for (const auto& [k, v] : ACouples)
        m.SetValue(k, v);
    return m;
}

TEST(Mapping, AbsentKeysReadAsTheDefaultAndAnyValueIsStored) {
    TMappingCardinalCardinal m = Mapping(false, {});
    EXPECT_EQ(m.GetValue(4), 0u);
    uint32_t v = 7;
    EXPECT_FALSE(m.TryGetValue(4, v));
    m.SetValue(4, 0);
    EXPECT_TRUE(m.HasKey(4));
    EXPECT_TRUE(m.TryGetValue(4, v));
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.IndexOf(4), 0);
    EXPECT_EQ(m.IndexOf(5), -1);
    m.DelKey(5); // absent: nothing
    EXPECT_EQ(m.Count(), 1);
}

TEST(Mapping, ADeletedKeysSlotGoesToTheNextNewKey) {
    TMappingCardinalCardinal m = Mapping(false, {{1, 10}, {2, 20}, {3, 30}});
    const int32_t slot = m.IndexParCle[m.IndexOf(2)];
    m.DelKey(2);
    EXPECT_EQ(m.Count(), 2);
    EXPECT_FALSE(m.HasKey(2));
    m.SetValue(9, 90);
    EXPECT_EQ(m.IndexParCle[m.IndexOf(9)], slot);
    EXPECT_EQ(m.NbAssocs, 3);
}

TEST(Mapping, CopiesAndIteratorsKeepWhatTheySaw) {
    TMappingCardinalCardinal m = Mapping(true, {{1, 10}, {2, 20}, {3, 30}});
    const TMappingCardinalCardinal copie = m;
    auto clesAvant = m.Keys(false, false);
    auto valeursAvant = m.Values(true, false);
    m.SetValue(1, 99);
    m.DelKey(2);
    m.SetValue(4, 5);
    auto clesApres = m.Keys(false, false);

    EXPECT_EQ(copie.GetValue(1), 10u);
    EXPECT_TRUE(copie.HasKey(2));
    EXPECT_EQ(copie.Count(), 3);
    EXPECT_EQ(Parcourir(clesAvant), (VU{1, 2, 3}));
    EXPECT_EQ(Parcourir(valeursAvant), (VU{10, 20, 30}));
    EXPECT_EQ(Parcourir(clesApres), (VU{1, 3, 4}));
    EXPECT_EQ(Parcourir(m.Values(true, false)), (VU{5, 30, 99}));
    EXPECT_EQ(m.GetValue(1), 99u);
}

TEST(Mapping, WalkOrders) {
    struct TCas {
        bool Inverse;
        bool TriParValeur;
        bool Reverse;
        VU Cles;
    };
    const TCas cas[] = {
        {false, false, false, {1, 2, 3}}, {false, true, false, {1, 2, 3}}, // no value index: key order
        {true, true, false, {2, 3, 1}},   {true, true, true, {1, 3, 2}},
        {false, false, true, {3, 2, 1}},  {true, false, true, {3, 2, 1}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Inverse << c.TriParValeur << c.Reverse);
        const TMappingCardinalCardinal m = Mapping(c.Inverse, {{1, 20}, {2, 10}, {3, 10}});
        EXPECT_EQ(Parcourir(m.Keys(c.TriParValeur, c.Reverse)), c.Cles);
    }
    const TMappingCardinalCardinal vide = Mapping(true, {});
    EXPECT_TRUE(Parcourir(vide.Keys(false, false)).empty());
    EXPECT_TRUE(Parcourir(vide.Values(true, true)).empty());
}

TEST(Mapping, InverseLookup) {
    TMappingCardinalCardinal m = Mapping(true, {{1, 20}, {2, 10}, {3, 10}});
    EXPECT_EQ(Parcourir(m.Values(true, false)), (VU{10, 10, 20}));
    uint32_t cle = 0;
    EXPECT_TRUE(m.HasValue(10, cle));
    EXPECT_EQ(cle, 2u);
    EXPECT_FALSE(m.HasValue(15));
    EXPECT_EQ(m.KeyOfIndex(2, true), 1u);
    EXPECT_EQ(m.ValueOfIndex(0, true), 10u);
    EXPECT_EQ(m.KeyOfIndex(0, false), 1u);

    // A changed value moves in the value order.
    m.SetValue(2, 30);
    EXPECT_EQ(Parcourir(m.Keys(true, false)), (VU{3, 1, 2}));
    EXPECT_TRUE(m.HasValue(10, cle));
    EXPECT_EQ(cle, 3u);
    m.DelKey(3);
    EXPECT_FALSE(m.HasValue(10));

    // Without the value index, nothing is found by value.
    const TMappingCardinalCardinal sans = Mapping(false, {{1, 20}});
    EXPECT_FALSE(sans.HasValue(20, cle));
    EXPECT_EQ(sans.KeyOfIndex(0, true), 1u);
    EXPECT_THROW(sans.KeyOfIndex(1, false), EListError);
    EXPECT_THROW(sans.ValueOfIndex(-1, false), EListError);
}

TEST(Mapping, AssignClearAndInit) {
    TMappingCardinalCardinal source = Mapping(true, {{1, 1}, {2, 2}});
    TMappingCardinalCardinal cible = Mapping(false, {{7, 7}});
    cible.Assign(source);
    EXPECT_TRUE(cible.AvecLookupInverse);
    EXPECT_FALSE(cible.Assocs.MemeStockage(source.Assocs));
    source.SetValue(1, 100);
    EXPECT_EQ(cible.GetValue(1), 1u);
    EXPECT_FALSE(cible.HasKey(7));
    cible.Assign(cible);
    EXPECT_EQ(cible.Count(), 2);

    cible.Clear();
    EXPECT_TRUE(cible.AvecLookupInverse);
    EXPECT_EQ(cible.Count(), 0);
    cible.SetValue(3, 3);
    EXPECT_EQ(Parcourir(cible.Values(true, false)), (VU{3}));
    cible.Init(false);
    EXPECT_FALSE(cible.AvecLookupInverse);
}

TEST(Mapping, RangeForVisitsEveryKey) {
    const TMappingCardinalCardinal m = Mapping(false, {{5, 1}, {2, 1}, {9, 1}});
    VU cles;
    for (const uint32_t k : m.Keys(false, true))
        cles.push_back(k);
    EXPECT_EQ(cles, (VU{9, 5, 2}));
    int n = 0;
    for ([[maybe_unused]] const uint32_t v : Mapping(false, {}).Values(false, false))
        ++n;
    EXPECT_EQ(n, 0);
}

TEST(Mapping, SignedAndStringKeys) {
    TMappingIntegerInteger entiers;
    entiers.Init(true);
    for (int32_t k : {3, -1, 0})
        entiers.SetValue(k, -k);
    EXPECT_EQ(Parcourir(entiers.Keys(false, false)), (std::vector<int32_t>{-1, 0, 3}));
    EXPECT_EQ(Parcourir(entiers.Values(true, false)), (std::vector<int32_t>{-3, 0, 1}));

    TMappingCardinalInteger signees;
    signees.Init(true);
    signees.SetValue(1, -5);
    signees.SetValue(2, 5);
    EXPECT_EQ(Parcourir(signees.Keys(true, false)), (VU{1, 2}));

    TMappingStringCardinal chaines;
    chaines.Init(false);
    for (const char* s : {"a", "B", "ab", "A"})
        chaines.SetValue(QString::fromLatin1(s), 1);
    EXPECT_EQ(Parcourir(chaines.Keys(false, false)), (std::vector<QString>{"A", "B", "a", "ab"}));
}

TEST(Mapping, ListsAndSetsOfNumbers) {
    TMappingCardinalListeCardinal listes;
    listes.Init(false);
    TMappingCardinalEnsembleCardinal ensembles;
    ensembles.Init(false);
    TMappingIntegerEnsembleInteger ensemblesSignes;
    ensemblesSignes.Init(false);

    listes.AddTo(1, 5);
    listes.AddTo(1, 5);
    ensembles.AddTo(1, 5);
    ensembles.AddTo(1, 5);
    ensemblesSignes.AddTo(-1, -5);
    EXPECT_TRUE(listes.GetValue(1).IsEqual({5, 5}));
    EXPECT_TRUE(ensembles.GetValue(1).IsEqual({5}));
    EXPECT_TRUE(ensemblesSignes.Contains(-1, -5));

    const TMappingCardinalListeCardinal copie = listes; // shares the list until the next change
    listes.AddTo(1, 6);
    EXPECT_TRUE(copie.GetValue(1).IsEqual({5, 5}));
    EXPECT_EQ(listes.GetItems(1).Length(), 3);

    listes.RemoveOf(1, 5);
    ensembles.RemoveOf(1, 5);
    listes.RemoveOf(1, 6);
    listes.RemoveOf(2, 5); // absent: nothing
    EXPECT_TRUE(listes.HasKey(1));
    EXPECT_TRUE(ensembles.HasKey(1));
    EXPECT_FALSE(listes.HasKey(2));
    EXPECT_EQ(listes.GetItems(1).Length(), 0);
    EXPECT_EQ(ensembles.GetItems(1).Length(), 0);
    EXPECT_EQ(ensembles.GetItems(7).Length(), 0);
    EXPECT_FALSE(listes.Contains(1, 5));
    EXPECT_FALSE(ensembles.Contains(1, 5));
}

TEST(Mapping, CollectionValueOrders) {
    struct TCas {
        VU A;
        VU B;
        int32_t Attendu;
    };
    const auto liste = [](const VU& AValeurs) {
        TypeListeCardinal l;
        l.Append(std::span<const uint32_t>(AValeurs));
        return l;
    };
    const TCas cas[] = {
        {{9}, {1, 2}, -1}, {{1, 2}, {1, 3}, -1}, {{1, 3}, {1, 2}, 1}, {{2, 1}, {2, 1}, 0}, {{}, {}, 0},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(TMappingCardinalListeCardinal::ComparerValeurs(liste(c.A), liste(c.B)), c.Attendu);
    }
    EXPECT_EQ(TMappingCardinalEnsembleCardinal::ComparerValeurs(TypeEnsembleCardinal{0xFFFFFFFFu},
                                                                TypeEnsembleCardinal{1, 2}),
              -1);
    EXPECT_EQ(
        TMappingCardinalEnsembleCardinal::ComparerValeurs(TypeEnsembleCardinal{0xFFFFFFFFu}, TypeEnsembleCardinal{1}),
        1);
    EXPECT_EQ(TMappingIntegerEnsembleInteger::ComparerValeurs(TypeEnsembleInteger{-1}, TypeEnsembleInteger{1}), -1);
}

TEST(Mapping, GrowthStepsOfTen) {
    TMappingCardinalCardinal m = Mapping(true, {});
    for (uint32_t k = 0; k < 11; ++k)
        m.SetValue(k, k);
    EXPECT_EQ(m.Assocs.Length(), 20);
    EXPECT_EQ(m.IndexParCle.Length(), 20);
    EXPECT_EQ(m.IndexParValeur.Length(), 20);
    m.DelKey(3);
    EXPECT_EQ(m.Trous.Length(), 10);
    m.Clear();
    EXPECT_EQ(m.Trous.Length(), 0);
    EXPECT_EQ(m.Assocs.Length(), 20);
}

} // namespace
