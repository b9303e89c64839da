#include "core/containers/ListeCardinal.h"
#include "core/containers/ListeInteger.h"
#include "core/containers/ListeObjet.h"
#include "core/containers/ListeString.h"
#include "core/containers/TypesUtiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

template <class L>
std::vector<typename L::TypeElement> Contenu(const L& AListe) {
    std::vector<typename L::TypeElement> v;
    for (auto x : AListe)
        v.push_back(x);
    return v;
}

using V = std::vector<uint32_t>;

TypeListeCardinal ListeDe(std::initializer_list<uint32_t> AValeurs) { return TypeListeCardinal(AValeurs); }

} // namespace

TEST(ListeCardinal, GrowthSteps) {
    TypeListeCardinal l;
    std::vector<int32_t> capacites;
    for (uint32_t i = 0; i < 28; ++i) {
        l.Append(i);
        if (capacites.empty() || capacites.back() != l.Capacity())
            capacites.push_back(l.Capacity());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{8, 12, 18, 27, 40}));

    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 40) << "Clear keeps the storage";
    l.Init();
    EXPECT_EQ(l.Capacity(), 0);

    // Multi-value insertion grows to the exact size.
    TypeListeCardinal m{1, 2, 3, 4, 5, 6, 7, 8};
    m.Insert(1, {10, 11, 12});
    EXPECT_EQ(m.Capacity(), 11);
    EXPECT_EQ(Contenu(m), (V{1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8}));

    m.Grow(3);
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(m.Capacity(), 3);
}

TEST(ListeCardinal, SearchAnswersMinusCountPlusOneWhenAbsent) {
    TypeListeCardinal vide;
    EXPECT_EQ(vide.IndexOf(4), -1);
    const auto l = ListeDe({7, 4, 9, 4, 2});
    EXPECT_EQ(l.IndexOf(3), -6);
    EXPECT_EQ(l.LastIndexOf(3), -6);
    EXPECT_EQ(l.IndexOf(4), 1);
    EXPECT_EQ(l.IndexOf(4, 2), 3);
    EXPECT_EQ(l.IndexOf(4, -2), 3) << "negative start counts from the end";
    EXPECT_EQ(l.LastIndexOf(4, 0), 3) << "0 is the end";
    EXPECT_EQ(l.LastIndexOf(2, -1), -6) << "-1 skips the last element";
    EXPECT_EQ(l.LastIndexOf(4, 3), 1);
    int32_t pos = 0;
    EXPECT_TRUE(l.Find(9, pos));
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(l.Find(8, pos));
    EXPECT_EQ(pos, -6);
    EXPECT_TRUE(l.Contains(2));
}

TEST(ListeCardinal, DeleteRanges) {
    struct Cas {
        int32_t debut, apresFin;
        V attendu;
    };
    for (const Cas& c : std::vector<Cas>{{0, 0, {}},
                                         {2, 0, {1, 2}},
                                         {-2, 0, {1, 2, 3}},
                                         {1, 3, {1, 4, 5}},
                                         {3, 3, {1, 2, 3, 4, 5}},
                                         {4, 2, {1, 2, 3, 4, 5}}}) {
        auto l = ListeDe({1, 2, 3, 4, 5});
        l.Delete(c.debut, c.apresFin);
        EXPECT_EQ(Contenu(l), c.attendu) << c.debut << ".." << c.apresFin;
        EXPECT_EQ(l.Capacity(), 8);
    }
    auto l = ListeDe({1, 2, 3});
    EXPECT_EQ(l.Delete(-1), 3u);
    EXPECT_EQ(l.Delete(0), 1u);
    EXPECT_EQ(Contenu(l), V{2});
}

TEST(ListeCardinal, DeletePositionsInAnyOrder) {
    // Unsorted or repeated positions are all honoured.
    auto l = ListeDe({10, 11, 12, 13, 14});
    l.Delete({3, 1});
    EXPECT_EQ(Contenu(l), (V{10, 12, 14}));
    l.Delete({2, 2, 0});
    EXPECT_EQ(Contenu(l), V{12});
    l.Delete(std::span<const int32_t>());
    EXPECT_EQ(Contenu(l), V{12});
}

TEST(ListeCardinal, OutOfRangePositionsRaiseListError) {
    auto l = ListeDe({1, 2, 3});
    const auto avant = Contenu(l);
    EXPECT_THROW(l.GetVal(3), EListError);
    EXPECT_THROW(l.GetVal(-1), EListError);
    EXPECT_THROW(l.Insert(4, 9u), EListError);
    EXPECT_THROW(l.Insert(-4, 9u), EListError);
    EXPECT_THROW(l.Delete(3), EListError);
    EXPECT_THROW(l.Delete(-5, 0), EListError);
    EXPECT_THROW(l.Delete(0, 7), EListError);
    EXPECT_THROW(l.Delete({0, 5}), EListError);
    EXPECT_THROW(l.MovePos(0, 3), EListError);
    EXPECT_THROW(l.ApplyIndex({0, 3}), EListError);
    EXPECT_THROW(l.IndexOf(1, -4), EListError);
    EXPECT_THROW(l.LastIndexOf(1, 4), EListError);
    EXPECT_EQ(Contenu(l), avant) << "a refused operation changes nothing";
    try {
        l.GetVal(7);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Index de liste hors limites (7)"));
    }
    l.Insert(3, 4u);
    EXPECT_EQ(Contenu(l), (V{1, 2, 3, 4})) << "inserting at the end is allowed";
}

TEST(ListeCardinal, CheckedAccess) {
    auto l = ListeDe({5, 6, 7});
    EXPECT_EQ(l.GetValChecked(-1), 7u);
    EXPECT_EQ(l.GetValChecked(0), 5u);
    try {
        l.GetValChecked(3);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
    }
    EXPECT_THROW(l.SetValChecked(-4, 1), ERangeError);
    l.SetValChecked(-2, 9);
    EXPECT_EQ(Contenu(l), (V{5, 9, 7}));
}

TEST(ListeCardinal, CopyOnWrite) {
    auto a = ListeDe({1, 2, 3});
    TypeListeCardinal b = a;
    b.Append(7);
    EXPECT_EQ(Contenu(a), (V{1, 2, 3}));
    EXPECT_EQ(Contenu(b), (V{1, 2, 3, 7}));

    // Every writing operation detaches first.
    struct Ecriture {
        const char* nom;
        void (*f)(TypeListeCardinal&);
    };
    const Ecriture ecritures[] = {
        {"SetValChecked", [](TypeListeCardinal& l) { l.SetValChecked(0, 99); }},
        {"Insert", [](TypeListeCardinal& l) { l.Insert(0, 99u); }},
        {"Insert values",
         [](TypeListeCardinal& l) {
             l.Insert(1, {98, 99});
         }},
        {"Delete", [](TypeListeCardinal& l) { l.Delete(0); }},
        {"Delete range", [](TypeListeCardinal& l) { l.Delete(0, 2); }},
        {"MovePos", [](TypeListeCardinal& l) { l.MovePos(0, 2); }},
        {"SortInPlace", [](TypeListeCardinal& l) { l.SortInPlace(); }},
        {"RemoveOnce", [](TypeListeCardinal& l) { l.RemoveOnce(3); }},
        {"Append", [](TypeListeCardinal& l) { l.Append(99); }},
    };
    for (const auto& e : ecritures) {
        TypeListeCardinal original = ListeDe({3, 1, 2});
        original.Grow(10); // spare room, so that no write needs to grow
        TypeListeCardinal copie = original;
        e.f(copie);
        EXPECT_EQ(Contenu(original), (V{3, 1, 2})) << e.nom;
    }

    // An iterator works on a snapshot.
    auto c = ListeDe({1, 2});
    auto it = c.GetEnumerator();
    c.Append(3);
    c.SetValChecked(0, 50);
    std::vector<uint32_t> vus;
    while (it.MoveNext())
        vus.push_back(it.GetCurrent());
    EXPECT_EQ(vus, (V{1, 2}));

    // Range-for over a list being changed sees the snapshot too.
    auto d = ListeDe({1, 2, 3});
    std::vector<uint32_t> parcourus;
    for (uint32_t x : d) {
        parcourus.push_back(x);
        d.Append(x);
    }
    EXPECT_EQ(parcourus, (V{1, 2, 3}));
    EXPECT_EQ(Contenu(d), (V{1, 2, 3, 1, 2, 3}));
}

TEST(ListeCardinal, ItemsByRefSharesStorage) {
    auto a = ListeDe({1, 2, 3});
    EXPECT_EQ(a.Capacity(), 8);
    TCardinalDynArray partage = a._ItemsByRef();
    EXPECT_EQ(a.Capacity(), 3) << "trimmed to the count";
    partage[0] = 42;
    EXPECT_EQ(a.GetVal(0), 42u) << "the list sees writes through the array";
    a.Append(4); // a write now goes to private storage
    partage[1] = 43;
    EXPECT_EQ(a.GetVal(1), 2u);

    // A copy made before never sees writes through the array handed out later.
    auto b = ListeDe({1, 2});
    b._ItemsByRef();
    const TypeListeCardinal avant = b; // shares the trimmed storage
    TCardinalDynArray ecrit = b._ItemsByRef();
    ecrit[0] = 99;
    EXPECT_EQ(avant.GetVal(0), 1u);
    EXPECT_EQ(b.GetVal(0), 99u);

    TCardinalDynArray items = a.Items();
    items[0] = 0;
    EXPECT_EQ(a.GetVal(0), 42u) << "Items is a copy";
    EXPECT_EQ(items.Length(), 4);
}

TEST(ListeCardinal, AddingAndComparing) {
    auto l = ListeDe({1, 2});
    l.Append(l);
    EXPECT_EQ(Contenu(l), (V{1, 2, 1, 2})) << "appending a list to itself doubles it";

    // New values are appended once, in ascending order, even when repeated in the input.
    auto m = ListeDe({3});
    m.AddNoDup({5, 3, 5});
    EXPECT_EQ(Contenu(m), (V{3, 5}));
    auto n = ListeDe({9, 1});
    n.AddNoDup({2, 1});
    EXPECT_EQ(Contenu(n), (V{9, 1, 2}));

    const auto somme = ListeDe({1, 2}) + ListeDe({3});
    EXPECT_EQ(Contenu(somme), (V{1, 2, 3}));
    EXPECT_EQ(somme.Capacity(), 3);

    auto x = ListeDe({1, 2, 3});
    auto y = ListeDe({1, 2, 3});
    y.Grow(20);
    EXPECT_TRUE(x == y) << "capacity does not matter";
    y.Append(4);
    EXPECT_TRUE(x != y);
    EXPECT_TRUE(x.IsEqual({1, 2, 3}));
    EXPECT_FALSE(x.IsEqual({1, 2}));

    auto p = ListeDe({1, 2, 3, 4});
    p.MovePos(0, 3);
    EXPECT_EQ(Contenu(p), (V{2, 3, 4, 1}));
    p.MovePos(3, 1);
    EXPECT_EQ(Contenu(p), (V{2, 1, 3, 4}));
}

TEST(ListeCardinal, Removing) {
    auto l = ListeDe({4, 1, 4, 2, 4});
    EXPECT_EQ(l.RemoveOnce(4, true), 4);
    EXPECT_EQ(l.RemoveOnce(4), 0);
    EXPECT_EQ(Contenu(l), (V{1, 4, 2}));
    EXPECT_EQ(l.RemoveOnce(8), -4);
    l.Append({4, 4});
    l.RemoveEvery({4, 2, 7});
    EXPECT_EQ(Contenu(l), (V{1, 4, 4}));
    EXPECT_EQ(l.RemoveAll(4), 2);
    EXPECT_EQ(Contenu(l), V{1});
    EXPECT_EQ(l.RemoveAll(4), 0);
}

TEST(ListeCardinal, Sorting) {
    auto l = ListeDe({4294967295u, 1});
    l.SortInPlace();
    EXPECT_EQ(Contenu(l), (V{1, 4294967295u}));

    TypeListeInteger i{-1, 1, -5};
    i.SortInPlace();
    EXPECT_EQ(Contenu(i), (std::vector<int32_t>{-5, -1, 1}));

    auto g = ListeDe({30, 10, 20});
    const TIntegerDynArray index = g.GetSort();
    EXPECT_EQ(std::vector<int32_t>(index.begin(), index.end()), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(Contenu(g), (V{30, 10, 20}));
    g.ApplyIndex(std::span<const int32_t>(index.data(), index.size()));
    EXPECT_EQ(Contenu(g), (V{10, 20, 30}));
    EXPECT_EQ(TypeListeCardinal().GetSort().Length(), 0);

    // A callback decides the order.
    struct Decroissant {
        int32_t Comparer(uint32_t a, uint32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
    } decroissant;
    auto d = ListeDe({3, 9, 1, 9, 4});
    d.SortInPlace(TypeListeCardinal::TypeMethodeComparaisonListe(&decroissant, &Decroissant::Comparer));
    EXPECT_EQ(Contenu(d), (V{9, 9, 4, 3, 1}));

    // Large inputs, sorted and reversed, stay correct (and shallow).
    TypeListeCardinal grande;
    for (uint32_t k = 0; k < 100000; ++k)
        grande.Append(100000 - k);
    grande.SortInPlace();
    for (int32_t k = 1; k < grande.Count(); ++k)
        ASSERT_LE(grande.GetVal(k - 1), grande.GetVal(k));
}

TEST(ListeString, OrdinalOrderAndJoin) {
    TypeListeString l{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("B"), QString(QChar(0xFF01)),
                      QString::fromUcs4(U"\U0001F600")};
    l.SortInPlace();
    // Code unit order: a surrogate (0xD83D) sorts before U+FF01.
    EXPECT_EQ(Contenu(l), (std::vector<QString>{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("ab"),
                                                QString::fromUcs4(U"\U0001F600"), QString(QChar(0xFF01))}));
    EXPECT_EQ(l.IndexOf(QStringLiteral("A")), -6) << "case-sensitive";

    TypeListeString j{QString(), QStringLiteral("a"), QString(), QStringLiteral("b")};
    EXPECT_EQ(j.JoindreAvecVirgules(), QStringLiteral("a, , b"));
    EXPECT_EQ(j.Joindre(QStringLiteral("/")), QStringLiteral("a//b"));

    // Removed and overwritten slots release their strings.
    TypeListeString k{QStringLiteral("x"), QStringLiteral("y")};
    k.Delete(0);
    k.SetValChecked(0, QStringLiteral("z"));
    EXPECT_EQ(Contenu(k), std::vector<QString>{QStringLiteral("z")});
    // Appending an element of the list to itself across a growth.
    TypeListeString m;
    for (int n = 0; n < 8; ++n)
        m.Append(QString::number(n));
    m.Append(m.GetVal(0));
    EXPECT_EQ(m.GetVal(8), QStringLiteral("0"));
}

TEST(ListeObjet, ReferencesByAddress) {
    int a = 0, b = 0;
    TypeListeObjet l;
    l.Append(&b);
    l.Append(&a);
    l.Append(&b);
    EXPECT_EQ(l.IndexOf(&b), 0);
    EXPECT_EQ(l.RemoveAll(&b), 2);
    EXPECT_EQ(l.GetVal(0), static_cast<void*>(&a));
}

TEST(TypesUtiles, Conversions) {
    EXPECT_EQ(CardinauxEnTexte(std::span<const uint32_t>()), QString());
    EXPECT_EQ(CardinauxEnTexte({4294967295u}), QStringLiteral("4294967295"));
    EXPECT_EQ(CardinauxEnTexte({1, 2, 30}), QStringLiteral("1, 2, 30"));
    const TCardinalDynArray t = VersCardinalDynArray({3, 4});
    EXPECT_EQ(t.Length(), 2);
    EXPECT_EQ(t[1], 4u);
    TypeByteSet s;
    s.Include(200);
    EXPECT_TRUE(s.Contains(200));
    EXPECT_FALSE(s.Contains(201));
}
