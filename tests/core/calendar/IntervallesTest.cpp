#include "core/calendar/ListeIntervalDateTime.h"
#include "core/calendar/Type_PlaceEtDuree.h"

#include "TestsCalendrier.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

using TSpans = std::vector<std::pair<double, double>>;

TIntervalDatetimeDynArray Tableau(const TSpans& ASpans) {
    TIntervalDatetimeDynArray t(int32_t(ASpans.size()));
    for (size_t i = 0; i < ASpans.size(); ++i)
        t[int32_t(i)].Initialiser(ASpans[i].first, ASpans[i].second);
    return t;
}

TSpans Spans(const TIntervalDatetimeDynArray& A) {
    TSpans s;
    for (const auto& i : A)
        s.emplace_back(i.DateDebut, i.DateFin);
    return s;
}

} // namespace

TEST(Intervalles, Predicates) {
    EXPECT_TRUE(EstDansIntervalle(1, 1, 5));
    EXPECT_TRUE(EstDansIntervalle(5, 1, 5));
    EXPECT_FALSE(EstStrictementDansIntervalle(1, 1, 5));
    EXPECT_FALSE(EstStrictementDansIntervalle(5, 1, 5));
    EXPECT_TRUE(EstStrictementDansIntervalle(3, 1, 5));
    EXPECT_TRUE(IntervallesSeChevauchent(1, 5, 5, 9));
    EXPECT_FALSE(IntervallesSeChevauchent(1, 5, 5.5, 9));
    EXPECT_TRUE(ChevaucheUnDesIntervalles(Tableau({{1, 2}, {8, 9}}), {9, 12}));
    EXPECT_FALSE(ChevaucheUnDesIntervalles(Tableau({}), {9, 12}));
    EXPECT_TRUE(TableauxIntervallesEgaux(Tableau({{1, 2}}), Tableau({{1, 2}})));
    EXPECT_FALSE(TableauxIntervallesEgaux(Tableau({{1, 2}}), Tableau({{1, 3}})));
    EXPECT_FALSE(TableauxIntervallesEgaux(Tableau({{1, 2}}), Tableau({})));
    TypeIntervalDateTime a{3, 9}, b{4, 1};
    EXPECT_TRUE(a < b);
    a.Vider();
    EXPECT_EQ(a, (TypeIntervalDateTime{0, 0}));
}

TEST(Intervalles, Texts) {
    const TypeIntervalDateTime deux{EncodeDate(2012, 9, 5), EncodeDate(2012, 10, 20)};
    EXPECT_EQ(IntervalleEnChaine(deux, true), QStringLiteral("du 05/09/12 au 20/10/12"));
    EXPECT_EQ(IntervalleEnChaine(deux, false), QStringLiteral("du 05/09 au 20/10"));
    EXPECT_EQ(IntervalleEnChaine({deux.DateDebut, deux.DateDebut}, true), QStringLiteral("le 05/09/12"));
}

TEST(Intervalles, MergeIntersectSubtract) {
    EXPECT_EQ(Spans(FusionnerIntervalles(Tableau({{10, 12}, {1, 3}, {4, 6}}))), (TSpans{{1, 6}, {10, 12}}));
    EXPECT_EQ(Spans(FusionnerIntervalles(Tableau({{9, 2}}))), (TSpans{{9, 2}}));
    EXPECT_EQ(Spans(FusionnerIntervalles(Tableau({{1, 10}, {12, 20}}))), (TSpans{{1, 10}, {12, 20}}));
    EXPECT_EQ(Spans(FusionnerIntervalles(Tableau({{1, 10}, {2, 3}, {11, 20}}))), (TSpans{{1, 20}}));

    EXPECT_EQ(Spans(IntersectionIntervalles(Tableau({{1, 10}}), Tableau({{3, 4}, {8, 15}}))),
              (TSpans{{3, 4}, {8, 10}}));
    EXPECT_EQ(Spans(IntersectionIntervalles(Tableau({{1, 3}, {5, 9}}), Tableau({{2, 6}}))), (TSpans{{2, 3}, {5, 6}}));
    EXPECT_TRUE(IntersectionIntervalles(Tableau({{1, 10}}), Tableau({})).empty());
    EXPECT_TRUE(IntersectionIntervalles(Tableau({{1, 2}}), Tableau({{5, 6}})).empty());

    struct {
        TSpans b, attendu;
    } difference[] = {{{{3, 4}}, {{1, 2}, {5, 10}}},
                      {{{1, 10}}, {}},
                      {{{0, 20}}, {}},
                      {{{12, 15}}, {{1, 10}}},
                      {{{-5, -1}, {3, 3}, {6, 7}}, {{1, 2}, {4, 5}, {8, 10}}},
                      {{{0, 2}}, {{3, 10}}},
                      {{{9, 15}}, {{1, 8}}},
                      {{{1.5, 1.75}}, {{2, 10}}}};
    for (const auto& c : difference)
        EXPECT_EQ(Spans(DifferenceIntervalles(Tableau({{1, 10}}), Tableau(c.b))), c.attendu);
    EXPECT_EQ(Spans(DifferenceIntervalles(Tableau({{1, 3}, {6, 9}}), Tableau({{2, 7}}))), (TSpans{{1, 1}, {8, 9}}));
    // An empty B leaves A as it is, not normalised.
    EXPECT_EQ(Spans(DifferenceIntervalles(Tableau({{5, 6}, {1, 2}}), Tableau({}))), (TSpans{{5, 6}, {1, 2}}));
}

TEST(PlaceEtDuree, EqualityOrderAndFrequencies) {
    TypeDomaineHebdomadaire brut = Semaines({3}).FSemaines;
    brut.Octets[6] |= 0x80; // week 55, outside the year
    const TypePlaceEtDuree a = CreerPlaceEtDuree(4, 2, TypeGenrePeriode::SemaineA, Semaines({3}));
    const TypePlaceEtDuree b = CreerPlaceEtDuree(4, 2, TypeGenrePeriode::SemaineA, TypeDomaine(brut));
    EXPECT_EQ(a, b);
    const TypePlaceEtDuree longue = CreerPlaceEtDuree(4, 3, TypeGenrePeriode::SemaineA, Semaines({1}));
    EXPECT_TRUE(a < longue);
    EXPECT_TRUE(CreerPlaceEtDuree(3, 9, TypeGenrePeriode::SemaineQ, {}) < a);
    EXPECT_TRUE(a < CreerPlaceEtDuree(4, 1, TypeGenrePeriode::SemaineB, {}));
    EXPECT_TRUE(a < CreerPlaceEtDuree(4, 2, TypeGenrePeriode::SemaineA, Semaines({1, 2, 3})));
    TypePlaceEtDuree v = a;
    v.Vider();
    EXPECT_EQ(v, CreerPlaceEtDuree(0, 0, TypeGenrePeriode::SemaineAB, {}));

    EXPECT_EQ(GenrePeriodeEnFrequence(TypeGenrePeriode::SemaineQ), TypeFrequencePlace::H);
    EXPECT_EQ(FrequenceEnGenrePeriode(GenrePeriodeEnFrequence(TypeGenrePeriode::SemaineA)), TypeGenrePeriode::SemaineA);
    EXPECT_EQ(FrequenceEnGenrePeriode(TypeFrequencePlace::QZ2), TypeGenrePeriode::SemaineB);
    EXPECT_EQ(LibelleStatutCours(TypeStatutCours::EnseignementAnnule), QStringLiteral("Annulé"));
    EXPECT_EQ(LibelleStatutCours(TypeStatutCours::ConseilDeClasse), QStringLiteral("Conseil"));
}

TEST(PlaceEtDuree, NumbersAndDomainsGrowth) {
    TypeListeNumerosEtDomaines liste;
    std::vector<int> capacites;
    for (int i = 0; i < 31; ++i) {
        liste.Ajouter(uint32_t(i), Semaines({1 + i % 52}), i);
        if (capacites.empty() || capacites.back() != liste.Capacity())
            capacites.push_back(liste.Capacity());
    }
    EXPECT_EQ(capacites, (std::vector<int>{10, 20, 30, 130}));
    const TypeNumerosEtDomaines items = liste.Items();
    ASSERT_EQ(items.Length(), 31);
    EXPECT_EQ(items[30].Numero, 30u);
    EXPECT_EQ(items[30].Domaine, Semaines({31}));
    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_EQ(liste.Items().Length(), 0);
}
