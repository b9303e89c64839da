#include "core/calendar/MethodesDomaine.h"
#include "platform/rtl/DateTime.h"

#include "TestsCalendrier.h"

#include <gtest/gtest.h>

using namespace vsm;
using M = TMethodesDomaine;

namespace {
const TDateTime Rentree2012 = EncodeDate(2012, 9, 3);
TypeDomaine De(int a, int b) { return DomaineIntervalle(a, b); }
} // namespace

TEST(MethodesDomaine, RunsAndFortnights) {
    EXPECT_TRUE(M::EstContinu(De(3, 9)));
    EXPECT_FALSE(M::EstContinu(Semaines({3, 5})));
    EXPECT_FALSE(M::EstContinu(TypeDomaine()));
    TypeDomaine d = Semaines({3, 9, 20});
    M::RendreContinu(d);
    EXPECT_EQ(d, De(3, 20));

    struct {
        TypeDomaine domaine;
        int debut, fin;
        bool quinzaine;
    } cas[] = {{Semaines({3, 5, 7, 10}), 3, 7, true}, {Semaines({3, 4}), 3, 3, false},
               {Semaines({3}), 3, 3, false},          {Semaines({3, 6}), 3, 3, false},
               {Semaines({3, 5, 7, 8}), 3, 5, true},  {TypeDomaine(), 0, 0, false}};
    for (const auto& c : cas) {
        int32_t debut, fin;
        bool quinzaine;
        M::EstEnQuinzaine(c.domaine, debut, fin, quinzaine);
        EXPECT_EQ(debut, c.debut) << c.domaine.ToString().toStdString();
        EXPECT_EQ(fin, c.fin) << c.domaine.ToString().toStdString();
        EXPECT_EQ(quinzaine, c.quinzaine) << c.domaine.ToString().toStdString();
    }
    d = Semaines({1, 3, 5, 10});
    M::RemplirLesSemainesEnQuinzaine(d);
    EXPECT_EQ(d, De(1, 5) + Semaines({10}));
    d = Semaines({1, 2, 20, 22, 24, 30, 32});
    M::RemplirLesSemainesEnQuinzaine(d);
    EXPECT_EQ(d, Semaines({1, 2}) + De(20, 24) + De(30, 32));
}

TEST(MethodesDomaine, SetHelpers) {
    TypeDomaine d = De(1, 10);
    M::SupprimerLesSemaines(3, 5, d);
    EXPECT_EQ(d, Semaines({1, 2, 6, 7, 8, 9, 10}));
    M::SupprimerLesSemaines(9, 2, d);
    EXPECT_EQ(d.NombreSemaines(), 7);
    M::SupprimerLesSemaines(9, 200, d);
    EXPECT_EQ(d, Semaines({1, 2, 6, 7, 8}));
    M::InverserLesSemaines(d, De(1, 52));
    EXPECT_EQ(d, Semaines({3, 4, 5}) + De(9, 52));

    EXPECT_EQ(M::RangSemaine(5, Semaines({2, 5, 9})), 2u);
    EXPECT_EQ(M::RangSemaine(4, Semaines({2, 5, 9})), 3u);
    EXPECT_EQ(M::RangSemaine(60, Semaines({2})), 59u);

    EXPECT_TRUE(M::PlusTardQue(Semaines({3}), Semaines({1, 2})));
    EXPECT_FALSE(M::PlusTardQue(Semaines({1}), Semaines({1})));
    EXPECT_EQ(M::PremieresSemaines(Semaines({4, 8, 9, 30}), 3), Semaines({4, 8, 9}));
    EXPECT_EQ(M::PremieresSemaines(Semaines({4}), 3), Semaines({4}));

    TypeDomaine etendu;
    EXPECT_TRUE(M::Etendre(2, 45, De(10, 12), etendu));
    EXPECT_EQ(etendu, De(8, 52));
    EXPECT_FALSE(M::Etendre(0, 0, De(10, 12), etendu));
    EXPECT_EQ(etendu, De(10, 12));
    EXPECT_TRUE(M::Etendre(1, 1, Semaines({1, 5, 20}), etendu));
    EXPECT_EQ(etendu, De(1, 2) + De(4, 6) + De(19, 21));

    EXPECT_EQ(M::DomaineEnInt64(Semaines({1})), 2);
    EXPECT_EQ(M::Int64EnDomaine(M::DomaineEnInt64(De(5, 52))), De(5, 52));
    TypeDomaineMensuel mois;
    mois.Ajouter(1);
    mois.Ajouter(13);
    EXPECT_EQ(M::TypeDomaineMensuelToCardinal(mois), 0x1001u);
    EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0xFFFFFFFF).FBits, 0x3FFE);
}

TEST(MethodesDomaine, FromDates) {
    const TDateTime semaine5 = Rentree2012 + 30;
    EXPECT_EQ(M::CreerDepuisDate(semaine5, Rentree2012, false, true), Semaines({5}));
    EXPECT_EQ(M::CreerDepuisDate(semaine5, Rentree2012, true, true), De(1, 5));
    EXPECT_EQ(M::CreerDepuisDate(semaine5, Rentree2012, true, false), De(1, 4));
    EXPECT_TRUE(M::CreerDepuisDate(Rentree2012 - 1, Rentree2012, true, true).EstVide());
    EXPECT_EQ(M::CreerDepuisDate(Rentree2012 + 400, Rentree2012, true, true), De(1, 52));
    EXPECT_TRUE(M::CreerDepuisDate(Rentree2012 + 400, Rentree2012, false, true).EstVide());
    EXPECT_EQ(M::CreerDepuisDates(semaine5, Rentree2012 + 8, Rentree2012), De(2, 5));
    EXPECT_TRUE(M::CreerDepuisDates(Rentree2012 - 3, semaine5, Rentree2012).EstVide());
    EXPECT_EQ(M::SemainesDuMois(2, Rentree2012), De(5, 9));
    EXPECT_TRUE(M::SemainesDuMois(14, Rentree2012).EstVide());
    EXPECT_TRUE(M::SemainesDuMois(0, Rentree2012).EstVide());
}

TEST(MethodesDomaine, FlagTexts) {
    EXPECT_TRUE(M::CreerDepuisString(QString(51, u'1')).EstVide());
    EXPECT_EQ(M::CreerDepuisString(u'1' + QString(51, u'0')), Semaines({1}));
    EXPECT_EQ(M::CreerDepuisString(QString(51, u'0') + QStringLiteral("x")), Semaines({52}));
    EXPECT_EQ(M::ToStringWithoutBracket(Semaines({1, 52})), u'1' + QString(50, u'0') + u'1');
}

TEST(MethodesDomaine, BracketedLists) {
    struct {
        const char* texte;
        TypeDomaine attendu;
    } cas[] = {{"[1..3,5]", Semaines({1, 2, 3, 5})},
               {" [ 1 .. 3 , 5 ] ", Semaines({1, 2, 3, 5})},
               {"[1..x]", TypeDomaine()},
               {"1..3", TypeDomaine()},
               {"[1..3]x]", TypeDomaine()},
               {"[50..2]", De(50, 52) + Semaines({1, 2})},
               {"[0,53,60,7]", Semaines({7})},
               {"[60..2]", Semaines({1, 2})}, // a range never runs more than one turn
               {"[5..]", Semaines({5})},
               {"[]", TypeDomaine()}};
    for (const auto& c : cas)
        EXPECT_EQ(M::CreerDepuisStrDomaine(QString::fromUtf8(c.texte), false, Rentree2012), c.attendu) << c.texte;

    // ISO weeks: 36 is the first school week, 1 the week of 31 December 2012 (school week 18).
    EXPECT_EQ(M::CreerDepuisStrDomaine(QStringLiteral("[36..37,1]"), true, Rentree2012), Semaines({1, 2, 18}));
    EXPECT_EQ(M::CreerDepuisStrDomaine(QStringLiteral("[99]"), true, Rentree2012), TypeDomaine());

    EXPECT_EQ(M::ToStrDomaine(Semaines({1, 2, 3, 5}), false, Rentree2012), QStringLiteral("[1..3,5]"));
    EXPECT_EQ(M::ToStrDomaine(Semaines({1, 2, 3, 5}), true, Rentree2012), QStringLiteral("[36..38,40]"));
    EXPECT_EQ(M::ToStrDomaine(TypeDomaine(), false, Rentree2012), QStringLiteral("[]"));
    EXPECT_EQ(M::ToStrSemaineDomaine(De(5, 8), Rentree2012, false), QStringLiteral("semaine 5 - 8"));
    EXPECT_EQ(M::ToStrSemaineDomaine(Semaines({5}), Rentree2012, true), QStringLiteral("semaine 40"));
    const uint8_t bits[] = {0x2E, 0x01}; // 1, 2, 3, 5, 8
    EXPECT_EQ(M::TraceDebug(bits, 16), QStringLiteral("[1..3,5,8]"));
    EXPECT_EQ(M::TraceDebug(bits, 4), QStringLiteral("[1..3]"));
}

TEST(MethodesDomaine, DateRangeTexts) {
    // Week 27 of the year starting 3 September 2012 begins on Monday 4 March 2013.
    const TypeDomaine semaine27 = Semaines({27});
    const TDateTime min = 0, max = EncodeDate(9999, 1, 1);
    struct {
        TypeDomaine domaine;
        int deb, fin;
        const char* format;
        const char16_t* attendu;
    } cas[] = {
        {semaine27, 0, 4, "duau jjjj dd mmmm yyyy", u"du lundi 04 au vendredi 08 mars 2013"},
        {semaine27, 2, 2, "duau jjjj dd mmmm yyyy", u"le mercredi 06 mars 2013"},
        {semaine27, 0, 4, "au dd/mm/yyyy", u"04/03/2013 au 08/03/2013"},
        {semaine27, 0, 4, "entrele dd mm", u"entre le 04/03 et le 08/03"},
        {semaine27, 0, 4, "tiret dd mmmm yyyy", u"04 mars 2013 - 08 mars 2013"},
        {De(27, 31), 0, 4, "duau dd mmmm yyyy", u"du 04 mars au 05 avril 2013"},
        {De(16, 18), 0, 4, "duau dd mmmm fyy", u"du 17 décembre 12 au 04 janvier 13"},
        {De(14, 15), 0, 4, "duau dd mmmm fyy", u"du 03 au 14 décembre"},
        {TypeDomaine(), 0, 4, "duau dd mmmm yyyy", u"?"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(M::ToStrDate(c.domaine, Rentree2012, min, max, c.deb, c.fin, QString::fromUtf8(c.format)),
                  QString::fromUtf16(c.attendu))
            << c.format;
    // Clamps.
    EXPECT_EQ(M::ToStrDate(semaine27, Rentree2012, EncodeDate(2013, 3, 5) + 0.5, EncodeDate(2013, 3, 7) + 0.5, 0, 4,
                           QStringLiteral("au dd/mm")),
              QStringLiteral("05/03 au 07/03"));
    EXPECT_EQ(M::ToStrDatePremiereSemaine(De(27, 30), Rentree2012, min, 1, QStringLiteral("le jjj dd/mm/yy")),
              QStringLiteral("le mar. 05/03/13"));
    EXPECT_EQ(M::ToStrDatePremiereSemaine(TypeDomaine(), Rentree2012, min, 1, QStringLiteral("le dd")),
              QStringLiteral("?"));
    EXPECT_EQ(M::ToStrDatesAvecSeparateur(Semaines({27, 29}), Rentree2012, min, max, 0, 4,
                                          QStringLiteral("duau dd mmmm"), QStringLiteral("et")),
              QStringLiteral("du 04 au 08 mars et du 18 au 22 mars"));
    EXPECT_EQ(M::ToStrDates(Semaines({27, 29}), Rentree2012, min, max, 0, 0, QStringLiteral("duau dd/mm")),
              QStringLiteral("le 04/03 le 18/03"));
}
