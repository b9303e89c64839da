#include "ui/controls/ListesInt64Double.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

using V64 = std::vector<int64_t>;
using VD = std::vector<double>;

constexpr int64_t cGrand = int64_t(1) << 40;

} // namespace

// The contract shared by both records, run for each element type.
template <class L>
class ListesNumeriques : public ::testing::Test {};
using TypesListes = ::testing::Types<TypeListeInt64, TypeListeDouble>;
TYPED_TEST_SUITE(ListesNumeriques, TypesListes);

TYPED_TEST(ListesNumeriques, CapaciteIndexEtBornes) {
    TypeParam l;
    for (int i = 1; i <= 8; ++i)
        l.Append(i);
    EXPECT_EQ(l.Capacity(), 8);
    l.Append(9);
    EXPECT_EQ(l.Capacity(), 12);

    EXPECT_EQ(l.GetValChecked(-1), 9);
    EXPECT_EQ(l.GetValChecked(0), 1);
    EXPECT_THROW(l.GetValChecked(l.Count()), ERangeError);
    EXPECT_THROW(l.GetValChecked(-10), ERangeError);
    try {
        l.GetValChecked(9);
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
    }
}

TYPED_TEST(ListesNumeriques, RecherchesEtSuppressions) {
    TypeParam l({1, 2, 3});
    EXPECT_EQ(l.IndexOf(7, 0), -4);
    EXPECT_EQ(l.LastIndexOf(7, 0), -4);

    TypeParam cinq({1, 2, 3, 4, 5});
    cinq.Delete(2, 0);
    EXPECT_TRUE(cinq.IsEqual({1, 2}));

    TypeParam r({4, 1, 4, 2, 4});
    EXPECT_EQ(r.RemoveOnce(4, true), 4);
    EXPECT_EQ(r.RemoveAll(4), 2);
    EXPECT_TRUE(r.IsEqual({1, 2}));
    EXPECT_LT(r.RemoveOnce(4, false), 0);
}

TYPED_TEST(ListesNumeriques, UneCopieNeSuitPasLOriginal) {
    TypeParam a({1, 2, 3});
    const TypeParam b = a;
    a.Append(4);
    a.Delete(0);
    a.SortInPlace();
    EXPECT_TRUE(b.IsEqual({1, 2, 3}));
    EXPECT_TRUE(a.IsEqual({2, 3, 4}));
}

TEST(ListeInt64, OrdreSigneSurSoixanteQuatreBits) {
    // Values that a 32-bit or an unsigned compare would misplace.
    TypeListeInt64 l({cGrand, -cGrand, 3, std::numeric_limits<int64_t>::min(), cGrand + 1, -1});
    const TIntegerDynArray index = l.GetSort();
    EXPECT_EQ(std::vector<int32_t>(index.begin(), index.end()), (std::vector<int32_t>{3, 1, 5, 2, 0, 4}));
    l.SortInPlace();
    EXPECT_EQ(Contenu(l), (V64{std::numeric_limits<int64_t>::min(), -cGrand, -1, 3, cGrand, cGrand + 1}));

    // Equality is on all 64 bits: the low halves alone would match.
    TypeListeInt64 m({cGrand + 5});
    EXPECT_FALSE(m.Contains(5));
    EXPECT_TRUE(m.Contains(cGrand + 5));

    TypeListeInt64 n({cGrand, 2});
    n.AddNoDup({cGrand + 1, 2, -cGrand, cGrand});
    EXPECT_EQ(Contenu(n), (V64{cGrand, 2, -cGrand, cGrand + 1}));
}

TEST(ListeDouble, EgaliteExacteSansTolerance) {
    TypeListeDouble l({0.1 + 0.2, 1.5});
    EXPECT_LT(l.IndexOf(0.3, 0), 0);
    EXPECT_EQ(l.IndexOf(0.1 + 0.2, 0), 0);
    // Zero and negative zero are numerically equal.
    TypeListeDouble z({-0.0});
    EXPECT_TRUE(z.Contains(0.0));
    // NaN equals nothing, not even itself.
    TypeListeDouble n({std::nan("")});
    EXPECT_FALSE(n.Contains(std::nan("")));
    EXPECT_EQ(n.RemoveAll(std::nan("")), 0);
}

TEST(ListeDouble, TriAvecMethodeEtValeursNonOrdonnables) {
    struct Decroissant {
        int32_t Comparer(double a, double b) { return a > b ? -1 : (a < b ? 1 : 0); }
    } decroissant;
    TypeListeDouble l({2.5, -1.25, 10.0, 0.5});
    l.SortInPlace(TypeListeDouble::TypeMethodeComparaisonListe(&decroissant, &Decroissant::Comparer));
    EXPECT_EQ(Contenu(l), (VD{10.0, 2.5, 0.5, -1.25}));

    // NaN compares neither below nor above anything: the sort still ends
    // inside the list and keeps every element.
    TypeListeDouble m;
    for (int i = 0; i < 200; ++i)
        m.Append(i % 7 == 0 ? std::nan("") : double((i * 37) % 101));
    m.SortInPlace();
    EXPECT_EQ(m.Count(), 200);
    int nan = 0;
    for (double x : m)
        nan += std::isnan(x) ? 1 : 0;
    EXPECT_EQ(nan, 29);
}
