#include "ui/controls/OvbsSkinMonthCalendar.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/Images.h"
#include "ui/controls/OvbsSkinEdits.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class Calendrier : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    // The centre of cell ACase (0..41).
    static vcl::TPoint Centre(const TOvbsSkinMonthCalendar& ACal, int ACase) {
        const vcl::TRect r = ACal.RectangleGrille();
        const int cw = ACal.LargeurCase(), ch = ACal.HauteurCase();
        const int ligne = ACase / 7 + 1, colonne = ACase % 7;
        return {r.Left + 1 + colonne * cw + cw / 2, ACal.LigneSeparation() + 3 + ligne * ch - ch / 2};
    }
    static void Cliquer(TOvbsSkinMonthCalendar& ACal, vcl::TPoint AP) {
        ACal.PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, AP.X, AP.Y);
        ACal.PerformMouseUp(vcl::TMouseButton::mbLeft, 0, AP.X, AP.Y);
    }
};

TEST_F(Calendrier, FirstCellFollowsTheFirstDayOfTheWeek) {
    TOvbsSkinMonthCalendar cal;
    ASSERT_EQ(cal.FirstDayOfWeek(), 1); // Monday
    struct Cas {
        TDateTime Date;
        int PremiereCase;
        int CaseDuPremier;
    } cas[] = {
        {EncodeDate(2012, 10, 15), 1, 0}, // 1 October 2012 is a Monday
        {EncodeDate(2012, 7, 20), -5, 6}, // 1 July 2012 is a Sunday
        {EncodeDate(2013, 1, 9), 0, 1},   // 1 January 2013 is a Tuesday
    };
    for (const Cas& c : cas) {
        cal.SetDate(c.Date);
        EXPECT_EQ(cal.NumeroJourPremiereCase(), c.PremiereCase);
        bool dansLeMois = false;
        EXPECT_EQ(cal.DateDeCase(c.CaseDuPremier, dansLeMois), EncodeDate(YearOf(c.Date), MonthOf(c.Date), 1));
        EXPECT_TRUE(dansLeMois);
        if (c.CaseDuPremier > 0) {
            cal.DateDeCase(c.CaseDuPremier - 1, dansLeMois);
            EXPECT_FALSE(dansLeMois);
        }
    }
}

TEST_F(Calendrier, ClicksOnForbiddenDaysChangeNothing) {
    TOvbsSkinMonthCalendar cal;
    cal.SetDate(EncodeDate(2012, 10, 15));
    cal.AjouterJourInterdit(TbsDaysOfWeek::Sun);
    cal.AjouterDateInterdite(EncodeDate(2012, 10, 3) + 0.5);
    cal.AjouterPeriodeInterdite(EncodeDate(2012, 10, 22), EncodeDate(2012, 10, 24));
    cal.SetDateMax(EncodeDate(2012, 10, 30));
    int clics = 0;
    cal.OnNumberClick = [&](vcl::TCustomControl*) { ++clics; };
    // Cells from Monday 1 October: 2 is the 2nd, 6 Sunday the 7th.
    struct Cas {
        int Case;
        bool Accepte;
    } cas[] = {{1, true}, {6, false}, {2, false}, {22, false}, {23, false}, {24, true}, {30, false}};
    for (const Cas& c : cas) {
        const TDateTime avant = cal.Date();
        Cliquer(cal, Centre(cal, c.Case));
        bool d = false;
        const TDateTime cible = cal.DateDeCase(c.Case, d);
        EXPECT_EQ(cal.Date(), c.Accepte ? cible : avant) << c.Case;
    }
    EXPECT_EQ(clics, 2);
    // Below the sixth row: nothing.
    EXPECT_EQ(cal.DateAuPoint(20, cal.Height() - 2), 0);
    EXPECT_EQ(cal.DateAuPoint(-1, 60), 0);
}

TEST_F(Calendrier, LimitsKeepTheDate) {
    TOvbsSkinMonthCalendar cal;
    cal.SetDate(EncodeDate(2013, 3, 10));
    cal.SetDateMin(EncodeDate(2013, 4, 1));
    EXPECT_EQ(cal.Date(), EncodeDate(2013, 4, 1));
    cal.SetDate(EncodeDate(2014, 1, 1));
    cal.SetDateMax(EncodeDate(2013, 12, 31));
    EXPECT_EQ(cal.Date(), EncodeDate(2013, 12, 31));
    cal.SetDateMax(0);
    EXPECT_EQ(cal.Date(), EncodeDate(2013, 12, 31));
    EXPECT_EQ(cal.ChampAnnee().MaxValue, 9999) << "no limit: the year is free";
    EXPECT_TRUE(cal.EstDateInterdite(EncodeDate(2013, 3, 31)));
    EXPECT_FALSE(cal.EstDateInterdite(EncodeDate(2020, 3, 31)));
}

TEST_F(Calendrier, AllMonthsModeListsEveryMonthBetweenTheLimits) {
    TOvbsSkinMonthCalendar cal;
    cal.SetDate(EncodeDate(2012, 11, 5));
    cal.SetDateMin(EncodeDate(2012, 9, 1));
    cal.SetDateMax(EncodeDate(2013, 7, 6));
    EXPECT_EQ(cal.ChampMois().Items().size(), 4) << "September to December of the date's year";
    cal.SetModeAffichageMois(TypeModeAffichageMois::MAM_TousEntreMinEtMax);
    const QStringList mois = cal.ChampMois().Items();
    ASSERT_EQ(mois.size(), 11);
    EXPECT_EQ(mois.front(), FormatSettings().LongMonthNames[9] + QStringLiteral(" 2012"));
    EXPECT_EQ(mois.back(), FormatSettings().LongMonthNames[7] + QStringLiteral(" 2013"));
    EXPECT_FALSE(cal.ChampAnnee().Visible());
    EXPECT_EQ(cal.ChampMois().Width(), 150);
    EXPECT_EQ(cal.ChampMois().ItemIndex(), 2);

    // Choosing a month moves the date there, its day kept.
    cal.ChampMois().SetItemIndexAvecEvenements(5);
    EXPECT_EQ(cal.Date(), EncodeDate(2013, 2, 5));
}

TEST_F(Calendrier, YearField) {
    TOvbsSkinMonthCalendar cal;
    cal.SetDate(EncodeDate(2012, 2, 29));
    int clics = 0;
    cal.OnClick = [&](vcl::TCustomControl*) { ++clics; };
    cal.ChampAnnee().SetText(QStringLiteral("1760"));
    EXPECT_EQ(cal.Date(), EncodeDate(2012, 2, 29));
    cal.ChampAnnee().SetText(QStringLiteral("2014"));
    EXPECT_EQ(cal.Date(), EncodeDate(2014, 2, 28));
    EXPECT_EQ(clics, 1);
}

class TPersonnalisationEssai : public TObjetInterfacable, public IPersonnalisationCalendrier {
    VSM_INTERFACES(TObjetInterfacable, IPersonnalisationCalendrier)
public:
    TPersonnalisationEssai() : TObjetInterfacable(true) {}
    TDateTime Premiere = 0, Derniere = 0;
    void InitialiserCalendrier(IGestionCalendrier* ACalendrier) override {
        ACalendrier->AjouterJourInterdit(TbsDaysOfWeek::Sat);
    }
    void RemplirDatesMarquees(TDictionnaireDatesMarquees& ADates, const TypeStyleDateMarquees& AStyle,
                              TDateTime APremiere, TDateTime ADerniere) override {
        Premiere = APremiere;
        Derniere = ADerniere;
        ADates[EncodeDate(2012, 10, 10)] = AStyle;
    }
    void AjusterAffichage(int& AWidth, int& AHeight, bool& AGriser, bool& AEncadrer) override {
        AWidth = 250;
        AHeight = 180;
        AGriser = true;
        AEncadrer = true;
    }
};

TEST_F(Calendrier, PersonalisationSetsLimitsSizeAndMarkedDays) {
    TOvbsSkinMonthCalendar cal;
    auto* essai = Creer<TPersonnalisationEssai>();
    IPtr<IPersonnalisationCalendrier> p(essai);
    cal.SetPersonnalisationCalendrier(p.get());
    EXPECT_TRUE(cal.JoursInterdits.Contient(TbsDaysOfWeek::Sat));
    EXPECT_EQ(cal.Width(), 250);
    EXPECT_EQ(cal.Height(), 180);
    EXPECT_TRUE(cal.GriserPasse());
    cal.SetDate(EncodeDate(2012, 10, 15));
    EXPECT_EQ(essai->Premiere, EncodeDate(2012, 10, 1));
    EXPECT_EQ(essai->Derniere, EncodeDate(2012, 10, 1) + 41);
    ASSERT_EQ(cal.DatesMarquees().size(), 1u);
    EXPECT_EQ(cal.DatesMarquees().begin()->second.CouleurBordure, cal.JeuCouleurs().CouleurFoncee);
    vcl::TBitmap b;
    cal.Dessiner(b); // paints without failing
    EXPECT_EQ(b.Width(), 250);
}

} // namespace

namespace {

uint32_t Pixel(const vcl::TBitmap& ABitmap, int AX, int AY) {
    const QRgb p = ABitmap.Image().pixel(AX, AY);
    return uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16;
}

TEST_F(Calendrier, TodayIsCircledUnlessThePastIsGreyed) {
    TPorteeHorloge horloge([] { return EncodeDate(2012, 10, 15) + 0.5; });
    TOvbsSkinMonthCalendar cal;
    cal.SetBounds(0, 0, 250, 180);
    cal.SetDate(EncodeDate(2012, 10, 20));
    const vcl::TPoint aujourdhui = Centre(cal, 14); // Monday 15 October
    const vcl::TPoint passe = Centre(cal, 1);       // 2 October
    vcl::TBitmap b;
    cal.Dessiner(b);
    // The open ring's right side, and a past day's corner left as it is.
    EXPECT_EQ(Pixel(b, aujourdhui.X + 13, aujourdhui.Y), ColorToRGB(cal.JeuCouleurs().CouleurFoncee));
    EXPECT_EQ(Pixel(b, passe.X - cal.LargeurCase() / 2 + 2, passe.Y), ColorToRGB(cal.Color));

    auto* essai = Creer<TPersonnalisationEssai>();
    IPtr<IPersonnalisationCalendrier> p(essai);
    cal.SetPersonnalisationCalendrier(p.get());
    cal.Dessiner(b);
    EXPECT_NE(Pixel(b, aujourdhui.X + 13, aujourdhui.Y), ColorToRGB(cal.JeuCouleurs().CouleurFoncee));
    EXPECT_EQ(Pixel(b, passe.X - cal.LargeurCase() / 2 + 2, passe.Y), ColorToRGB(cal.JeuCouleurs().CouleurLegere));
}

} // namespace
