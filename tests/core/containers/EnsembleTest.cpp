#include "core/containers/EnsembleCardinal.h"
#include "core/containers/EnsembleInteger.h"
#include "core/containers/EnsembleString.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

using E = TypeEnsembleCardinal;
using V = std::vector<uint32_t>;

template <class S>
std::vector<typename S::TypeElement> Contenu(const S& AEnsemble) {
    std::vector<typename S::TypeElement> v;
    for (auto x : AEnsemble)
        v.push_back(x);
    return v;
}

struct FiltrePair {
    bool Garder(uint32_t x) { return x % 2 == 0; }
};

} // namespace

TEST(EnsembleCardinal, AddAndSearch) {
    E s{1, 3};
    EXPECT_TRUE(s.Add(5));
    EXPECT_FALSE(s.Add(3));
    EXPECT_EQ(Contenu(s), (V{1, 3, 5}));

    struct Cas {
        uint32_t x;
        bool trouve;
        int32_t pos;
    };
    for (const Cas& c : std::vector<Cas>{{4, false, 2}, {0, false, 0}, {9, false, 3}, {3, true, 1}, {1, true, 0}}) {
        int32_t pos = -7;
        EXPECT_EQ(s.FindPos(c.x, pos), c.trouve) << c.x;
        EXPECT_EQ(pos, c.pos) << c.x;
    }
    EXPECT_FALSE(E().Contains(0));

    E t;
    t.AddNotSorted({3, 1, 3, 2});
    EXPECT_EQ(Contenu(t), (V{1, 2, 3}));
    EXPECT_EQ(t.Add({7, 2, 7, 0}), 2);
    EXPECT_EQ(Contenu(t), (V{0, 1, 2, 3, 7}));
    EXPECT_EQ(t.Add(t), 0) << "a set added to itself adds nothing";

    E u;
    u.Assign({5, 4, 5});
    EXPECT_EQ(Contenu(u), (V{4, 5}));
    EXPECT_EQ(u.Capacity(), 3);

    // Ascending arrivals grow like lists.
    E g;
    std::vector<int32_t> capacites;
    for (uint32_t i = 0; i < 13; ++i) {
        g.Add(i);
        if (capacites.empty() || capacites.back() != g.Capacity())
            capacites.push_back(g.Capacity());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{8, 12, 18}));
}

TEST(EnsembleCardinal, ElementOrderPerType) {
    E c{4294967295u, 0, 7};
    EXPECT_EQ(c.GetVal(2), 4294967295u);
    TypeEnsembleInteger i{0, -1, 5};
    EXPECT_EQ(Contenu(i), (std::vector<int32_t>{-1, 0, 5}));
    TypeEnsembleString s{QStringLiteral("ab"), QStringLiteral("AB"), QStringLiteral("a"), QStringLiteral("B")};
    EXPECT_EQ(Contenu(s), (std::vector<QString>{QStringLiteral("AB"), QStringLiteral("B"), QStringLiteral("a"),
                                                QStringLiteral("ab")}));
    EXPECT_TRUE(s.Contains(QStringLiteral("ab")));
    EXPECT_FALSE(s.Contains(QStringLiteral("Ab")));
}

TEST(EnsembleCardinal, Algebra) {
    const E a{1, 2};
    const E b{2, 3};
    struct Cas {
        const char* nom;
        E resultat;
        V attendu;
        int32_t capacite;
    };
    for (const Cas& c : std::vector<Cas>{{"union", a + b, {1, 2, 3}, 4},
                                         {"difference", a - b, {1}, 2},
                                         {"intersection", a * b, {2}, 2},
                                         {"symmetric difference", a ^ b, {1, 3}, 4},
                                         {"empty union", E() + E(), {}, 0},
                                         {"minus empty", a - E(), {1, 2}, 2}}) {
        EXPECT_EQ(Contenu(c.resultat), c.attendu) << c.nom;
        EXPECT_EQ(c.resultat.Capacity(), c.capacite) << c.nom;
    }
    EXPECT_EQ(Contenu(a), (V{1, 2})) << "operands unchanged";

    EXPECT_TRUE((a <= E{1, 2, 3}));
    EXPECT_FALSE(a < a);
    EXPECT_TRUE(a <= a);
    EXPECT_FALSE((E{1, 4} <= E{1, 2, 3}));
    EXPECT_TRUE((E{1, 2, 3} > a));
    EXPECT_TRUE((E{1, 2, 3} >= a));
    EXPECT_TRUE((a == E{2, 1}));
    EXPECT_TRUE(a != b);

    EXPECT_EQ(E::CompareTotal(E{1, 2, 3}, E{5}), 2);
    EXPECT_EQ(E::CompareTotal(E{1, 4}, E{1, 3}), 1);
    EXPECT_EQ(E::CompareTotal(E{1, 3}, E{1, 4}), -1);
    EXPECT_EQ(E::CompareTotal(E{2}, E{2}), 0);

    E m{1, 2, 3, 4};
    EXPECT_EQ(m.Remove(E{2, 4, 9}), 2);
    EXPECT_EQ(Contenu(m), (V{1, 3}));
    EXPECT_TRUE(m.Remove(3u));
    EXPECT_FALSE(m.Remove(3u));
    EXPECT_EQ(m.Remove({1, 1}), 1);
    EXPECT_TRUE(m.IsEmpty());

    E n{1, 2, 3, 4};
    n.Intersect({4, 2, 8});
    EXPECT_EQ(Contenu(n), (V{2, 4}));
    EXPECT_TRUE(n.Intersects(E{0, 4}));
    EXPECT_FALSE(n.Intersects(E{0, 3, 5}));
    EXPECT_TRUE(n.Intersects({9, 2}));
    EXPECT_FALSE(E().Intersects(E{1}));
}

TEST(EnsembleCardinal, FiltersPositionsAndChecks) {
    const E s{1, 2, 3, 4};
    const TCardinalDynArray sansPremier = s.GetItems(1, 0);
    EXPECT_EQ(V(sansPremier.begin(), sansPremier.end()), (V{2, 3, 4}));
    FiltrePair filtre;
    const E pairs = s.Extract(E::TypeMethodeFiltre(&filtre, &FiltrePair::Garder));
    EXPECT_EQ(Contenu(pairs), (V{2, 4}));
    EXPECT_EQ(pairs.Capacity(), 2);
    EXPECT_EQ(s.GetItems(3, 1).Length(), 0);

    E d{1, 2, 3, 4, 5};
    EXPECT_EQ(d.Delete(-1), 5u) << "removes the greatest";
    d.Delete(0, 2);
    EXPECT_EQ(Contenu(d), (V{3, 4}));
    EXPECT_EQ(d.GetValChecked(-1), 4u);
    EXPECT_THROW(d.GetValChecked(2), ERangeError);
    EXPECT_THROW(d.GetVal(2), EListError);
    EXPECT_THROW(d.Delete(2), EListError);
    EXPECT_THROW(d.Delete(-3, 0), EListError);
    EXPECT_THROW(s.GetItems(0, 9), EListError);
    int32_t pos;
    EXPECT_THROW(d.Dichotomy(3, pos, 3), EListError);
    EXPECT_EQ(Contenu(d), (V{3, 4}));

    // Copy-on-write: a copy never sees later changes.
    E original{1, 2, 3};
    E copie = original;
    copie.Add(0u);
    copie.Delete(-1);
    EXPECT_EQ(Contenu(original), (V{1, 2, 3}));
    auto it = original.Rev();
    original.Add(9u);
    V inverse;
    while (it.MoveNext())
        inverse.push_back(it.GetCurrent());
    EXPECT_EQ(inverse, (V{3, 2, 1}));
    V parRev;
    for (uint32_t x : original.Rev())
        parRev.push_back(x);
    EXPECT_EQ(parRev, (V{9, 3, 2, 1}));
}
