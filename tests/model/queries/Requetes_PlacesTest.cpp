// The places of the week grid: conversions between the four forms of place,
// dates and times; open days, free half-days and holidays; steps to the next
// or previous open place; counts that must stay bounded for open-ended
// windows; school days near a date with their reasons; the months of the
// year; holidays on a placement; the texts of days and places.

#include "model/queries/Requetes_Places.h"
#include "core/calendar/AssociationCardinalDomaine.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/queries/RequetesVisu_Jour.h"
#include "model/queries/RequetesVisu_Places.h"
#include "model/queries/Requetes_JourFerie.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresLibelle.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vsm {
namespace {

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }
TDateTime H(int32_t AHeure, int32_t AMinute) { return EncodeTime(AHeure, AMinute, 0, 0); }

// Monday 2 September 2024 (the calendar's first day) to Friday 4 July 2025;
// Monday to Friday open, Wednesday afternoon free; 20 places of 30 minutes
// from 08:00, the afternoon from place 10. Year place of Monday 2 September,
// 08:00: 0; each day adds 20.
class RequetesPlaces : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesPlaces() {
        TParametresGrille& g = FBase.ParametresGrille();
        g.SetJoursOuvres({true, true, true, true, true, false, false});
        for (int32_t r = 0; r < 7; ++r) {
            g.SetJourLibre(Matin, r, false);
            g.SetJourLibre(ApresMidi, r, r == 2);
        }
        g.SetPlaceDemiJourneeAbsence(10);
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
    }
    void SetUp() override {
        ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u);
        ASSERT_EQ(FBase.ParametresAnnee().DebutCalendrier(), J(2024, 9, 2));
        ASSERT_DOUBLE_EQ(FBase.ParametresLibelle().GetHeureLibelleHoraire(H_Debut, 4), H(10, 0));
    }
    TRequetesPlaces& R() { return FBase.Requetes<TRequetesPlaces>(); }
    uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
        TypeJourFerie j;
        j.DateDebut = ADebut;
        j.DateFin = AFin;
        j.Libelle = QStringLiteral("férié");
        return FBase.Xi<TXiJourFerie>().Creer(j);
    }
    // The year place of a day's place.
    static uint32_t Place(TDateTime AJour, uint32_t APlaceDuJour) {
        return uint32_t(std::lround(AJour - J(2024, 9, 2))) * 20 + APlaceDuJour;
    }
};

TEST_F(RequetesPlaces, FormsOfPlaceConvertBothWays) {
    // Wednesday closed: Monday, Tuesday, Thursday, Friday and Saturday open.
    FBase.ParametresGrille().SetJoursOuvres({true, true, false, true, true, true, false});
    for (uint32_t p = 0; p < 100; ++p)
        for (int32_t w = 1; w <= 52; ++w) {
            int32_t semaine = 0;
            bool ouvert = false;
            ASSERT_EQ(R().DecomposerPlaceAnnee(R().GetPlaceAnnee(p, w), semaine, ouvert), p) << p << " " << w;
            ASSERT_EQ(semaine, w);
            ASSERT_TRUE(ouvert);
        }
    // Thursday (open rank 2) place 3 is place 63 of the seven-day week.
    EXPECT_EQ(R().PlaceOuvreeVersPlaceSemaine(43), 63u);
    EXPECT_EQ(R().GetPlaceAnnee(43, 2), 63u + 140u);
    bool ouvert = true;
    EXPECT_EQ(R().PlaceSemaineVersPlaceOuvree(45, ouvert), 100u) << "Wednesday";
    EXPECT_FALSE(ouvert);
    int32_t semaine = 0;
    EXPECT_EQ(R().DecomposerPlaceAnnee(140 + 125, semaine, ouvert), 100u) << "Sunday of week 2";
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(semaine, 2);
    // Beyond the last open day: every closed column is skipped.
    EXPECT_EQ(R().PlaceOuvreeVersPlaceSemaine(100), 140u);
    int32_t rang = 0;
    EXPECT_EQ(R().IndiceJourDePlaceOuvree(43, rang), 3);
    EXPECT_EQ(rang, 2);
    EXPECT_EQ(R().IndiceJourDePlaceOuvree(100, rang), 5);
    EXPECT_EQ(rang, 5);
    EXPECT_EQ(R().GetDateDePlaceEnSemaine(43, 2), J(2024, 9, 12));
}

TEST_F(RequetesPlaces, DatesAndTimes) {
    EXPECT_EQ(R().GetPlaceDeDate(J(2024, 9, 4) + H(15, 0)), 40u);
    EXPECT_EQ(R().GetDateDePlace(59), J(2024, 9, 4));
    EXPECT_EQ(R().NumeroSemaineDePlace(139), 1);
    EXPECT_EQ(R().NumeroSemaineDePlace(140), 2);
    struct Cas {
        TDateTime Heure;
        uint32_t Place;
    };
    const Cas heures[] = {{H(7, 0), 0},    {H(8, 0), 0},   {H(10, 15), 4}, {H(10, 30), 5},
                          {H(17, 59), 19}, {H(18, 0), 19}, {H(22, 0), 19}};
    for (const Cas& c : heures)
        EXPECT_EQ(R().GetPlaceDeHeure(c.Heure), c.Place) << TimeToStr(c.Heure).toStdString();
    EXPECT_EQ(R().GetPlaceDeDateHeure(J(2024, 9, 4) + H(10, 15)), 44u);
    EXPECT_DOUBLE_EQ(R().GetDateHeureDePlace(44, false), J(2024, 9, 4) + H(10, 0));
    EXPECT_DOUBLE_EQ(R().GetDateHeureDePlace(44, true), J(2024, 9, 4) + H(10, 30));
    EXPECT_DOUBLE_EQ(R().GetDateHeureDePlace(59, true), J(2024, 9, 4) + H(18, 0)) << "the day's last slot";
    for (uint32_t p = 40; p < 60; ++p)
        EXPECT_EQ(R().GetPlaceDeDateHeure(R().GetDateHeureDePlace(p, false)), p);
}

TEST_F(RequetesPlaces, ShiftsAndHalfDays) {
    struct Cas {
        uint32_t Place;
        int32_t Decalage;
        bool Fin;
        uint32_t Attendue;
    };
    const Cas cas[] = {
        {45, -10, false, 40}, {45, -10, true, 39}, {45, 3, false, 48}, {45, 30, false, 60}, {45, 15, false, 60}};
    for (const Cas& c : cas)
        EXPECT_EQ(R().DecalerPlaceDansJour(c.Place, c.Decalage, c.Fin), c.Attendue) << c.Place << " " << c.Decalage;
    EXPECT_EQ(R().PremierePlaceDemiJournee(55), 50u);
    EXPECT_EQ(R().PremierePlaceDemiJournee(49), 40u);
    EXPECT_TRUE(R().EstApresMidi(55));
    EXPECT_FALSE(R().EstPlaceApresMidi(140 + 9));
}

TEST_F(RequetesPlaces, FreeHalfDays) {
    // Wednesday 4 September: places 40 to 59, the afternoon from 50.
    EXPECT_TRUE(R().EstPlaceOuvree(45));
    EXPECT_FALSE(R().EstPlaceOuvree(55));
    EXPECT_TRUE(R().EstPlaceDeJourOuvre(55, true));
    EXPECT_TRUE(R().EstDemiJourneeLibre(55));
    EXPECT_TRUE(R().EstPlaceDeDemiJourneeLibre(55));
    EXPECT_FALSE(R().EstDemiJourneeLibre(100)) << "Saturday: a closed day has no free half-day";
    EXPECT_TRUE(R().EstDemiJourneeLibreDePlace(52));
    EXPECT_FALSE(R().EstDemiJourneeLibreDePlace(42));
    EXPECT_TRUE(R().EstDemiJourneeOuvree(0, true, J(2024, 9, 4)));
    EXPECT_FALSE(R().EstDemiJourneeOuvree(1, true, J(2024, 9, 4)));
    EXPECT_FALSE(R().EstDemiJourneeOuvree(0, true, J(2024, 8, 28))) << "before the year";
    // By half-day the free afternoon is skipped; otherwise it is an open day.
    EXPECT_EQ(R().PlaceOuvreeSuivante(49, true, true), 60u);
    EXPECT_EQ(R().PlaceOuvreeSuivante(49, false, true), 50u);
    EXPECT_EQ(R().PlaceOuvreePrecedente(60, true, true), 49u);
    EXPECT_EQ(R().PlaceTravailleeOuSuivante(55), 60u);
    EXPECT_EQ(R().PlaceTravailleeOuPrecedente(55), 49u);
    EXPECT_EQ(R().PlaceTravailleeOuSuivante(45), 45u);
}

TEST_F(RequetesPlaces, StepsOverWeekendsAndHolidays) {
    EXPECT_EQ(R().PlaceOuvreeSuivante(99, false, true), 140u) << "Friday's last place to Monday's first";
    EXPECT_EQ(R().PlaceOuvreePrecedente(140, false, true), 99u);
    EXPECT_EQ(R().PlaceOuvreeOuSuivante(100, true), 140u);
    EXPECT_EQ(R().PlaceOuvreeOuPrecedente(100, true), 99u);
    EXPECT_EQ(R().PlaceOuvreeOuSuivante(45, true), 45u);
    Ferie(J(2024, 9, 9), J(2024, 9, 9));
    EXPECT_EQ(R().PlaceOuvreeSuivante(99, false, true), 160u) << "the holiday skipped";
    EXPECT_EQ(R().PlaceOuvreeSuivante(99, false, false), 140u) << "holidays not considered";
    const uint32_t derniere = Place(J(2025, 7, 4), 19);
    EXPECT_GE(R().PlaceOuvreeSuivante(derniere, false, true), derniere) << "nothing after the year";
    EXPECT_GE(R().PlaceOuvreeSuivante(0xFFFFFFF0u, true, true), derniere) << "a place far past the year";
}

TEST_F(RequetesPlaces, CountsStayWithinTheYear) {
    EXPECT_EQ(R().NombrePlacesTravaillees(0, 139), 90);
    EXPECT_EQ(R().NombrePlacesDeJoursOuvres(0, 139, true), 100);
    EXPECT_EQ(R().NombrePlacesTravaillees(140, 139), 0);
    Ferie(J(2024, 9, 9), J(2024, 9, 9));
    EXPECT_EQ(R().NombrePlacesDeJoursOuvres(140, 279, true), 80);
    EXPECT_EQ(R().NombrePlacesDeJoursOuvres(140, 279, false), 100);
    EXPECT_EQ(R().NombreDemiJourneesOuvrees(true, J(2024, 9, 2), J(2024, 9, 8)), 9);
    EXPECT_EQ(R().NombreDemiJourneesOuvrees(true, J(2024, 9, 9), J(2024, 9, 15)), 7);
    // Open-ended windows: the whole year, counted without walking to the end of time.
    const uint32_t derniere = Place(J(2025, 7, 4), 19);
    EXPECT_EQ(R().NombrePlacesTravaillees(0, 0xFFFFFFFFu), R().NombrePlacesTravaillees(0, derniere));
    EXPECT_EQ(R().NombreDemiJourneesOuvrees(true, J(2024, 9, 2), 9.223372036854776e18),
              R().NombreDemiJourneesOuvrees(true, J(2024, 9, 2), J(2025, 7, 4)));
}

TEST_F(RequetesPlaces, RangesAndClosedWeeks) {
    uint32_t p1 = 0, p2 = 0;
    int32_t w1 = 0, w2 = 0;
    // Saturday 7 to Sunday 15 September: Monday 9 first, Friday 13 last.
    EXPECT_TRUE(R().DecomposerIntervallePlaces(100, 279, p1, w1, p2, w2));
    EXPECT_EQ(p1, 0u);
    EXPECT_EQ(w1, 2);
    EXPECT_EQ(p2, 99u);
    EXPECT_EQ(w2, 2);
    EXPECT_FALSE(R().DecomposerIntervallePlaces(100, 139, p1, w1, p2, w2)) << "a weekend alone";

    Ferie(J(2024, 9, 9), J(2024, 9, 9));
    TypeDomaine semaines;
    semaines.AjouterSemaine(1);
    semaines.AjouterSemaine(2);
    semaines.AjouterSemaine(45);
    TypeDomaine d;
    R().GetDomaineJoursNonOuvres(5, semaines, d);
    TypeDomaine attendu;
    attendu.AjouterSemaine(2);
    attendu.AjouterSemaine(45);
    EXPECT_EQ(d, attendu) << d.ToString().toStdString();
}

TEST_F(RequetesPlaces, NearestSchoolDay) {
    Ferie(J(2024, 11, 11), J(2024, 11, 11));
    struct Cas {
        const char* Nom;
        bool Arriere;
        TDateTime Date, Inf, Sup;
        TDateTime Attendue;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {"holiday, forward", false, J(2024, 11, 11), 0, 0, J(2024, 11, 12), u"Le 11/11/2024 est un jour férié"},
        {"holiday, backwards", true, J(2024, 11, 11), 0, 0, J(2024, 11, 8), u"Le 11/11/2024 est un jour férié"},
        {"Saturday", false, J(2024, 11, 9), 0, 0, J(2024, 11, 12), u"Le 09/11/2024 n'est pas un jour ouvré"},
        {"after the year", false, J(2025, 8, 1), 0, 0, J(2025, 7, 4),
         u"Le 01/08/2025 est en dehors de l'année scolaire"},
        {"a bound stops the walk: the other side", false, J(2024, 11, 9), J(2024, 11, 7), J(2024, 11, 10),
         J(2024, 11, 8), u"Le 09/11/2024 n'est pas un jour ouvré"},
        {"a school day, time dropped", false, J(2024, 11, 12) + H(10, 30), 0, 0, J(2024, 11, 12), u""},
        {"an open upper bound", false, J(2024, 11, 9), J(2024, 9, 2), 9.223372036854776e18, J(2024, 11, 12),
         u"Le 09/11/2024 n'est pas un jour ouvré"},
    };
    for (const Cas& c : cas) {
        QString message = QStringLiteral("ancien");
        EXPECT_EQ(R().JourOuvreProche(c.Arriere, true, c.Date, message, c.Inf, c.Sup), c.Attendue) << c.Nom;
        EXPECT_EQ(message, QString::fromUtf16(c.Message)) << c.Nom;
        EXPECT_EQ(R().GetJourOuvreProche(c.Arriere, c.Date, c.Inf, c.Sup), c.Attendue) << c.Nom;
    }
    // No school day within the bounds: one day beyond the bound last walked.
    QString message;
    EXPECT_EQ(R().JourOuvreProche(false, false, J(2024, 11, 9), message, J(2024, 11, 9), J(2024, 11, 11)),
              J(2024, 11, 8));
    EXPECT_TRUE(message.isEmpty());

    EXPECT_EQ(R().AjouterJoursOuvres(3, J(2024, 11, 8)), J(2024, 11, 14));
    EXPECT_EQ(R().RetrancherJoursOuvres(1, J(2024, 11, 12)), J(2024, 11, 8));
    EXPECT_EQ(R().AjouterJoursOuvres(5, J(2025, 7, 3)), J(2025, 7, 4)) << "kept in the year";
    EXPECT_EQ(R().AjouterJoursOuvres(1000000, J(2025, 7, 3)), J(2025, 7, 4));
    EXPECT_EQ(R().RetrancherJoursOuvres(5, J(2024, 9, 3)), J(2024, 9, 2));
}

TEST_F(RequetesPlaces, MonthsOfTheYear) {
    TypeListeString noms;
    TypeListeIntervalDatetime intervalles;
    ASSERT_TRUE(R().GetMoisDeLAnnee(noms, intervalles, J(2024, 9, 2)));
    ASSERT_EQ(noms.Count(), 1);
    EXPECT_EQ(noms[0], QStringLiteral("Septembre"));
    EXPECT_EQ(intervalles[0].DateDebut, J(2024, 9, 2));
    // The month's last day is a school day: it stays, even after the date.
    EXPECT_EQ(intervalles[0].DateFin, J(2024, 9, 30));

    ASSERT_TRUE(R().GetMoisDeLAnnee(noms, intervalles, J(2025, 2, 14)));
    ASSERT_EQ(noms.Count(), 6);
    EXPECT_EQ(noms[3], QStringLiteral("Décembre"));
    EXPECT_EQ(noms[5], QStringLiteral("Février"));
    // November 2024 starts on a Friday and ends on a Saturday.
    EXPECT_EQ(intervalles[2].DateDebut, J(2024, 11, 1));
    EXPECT_EQ(intervalles[2].DateFin, J(2024, 11, 29));
    EXPECT_EQ(intervalles[5].DateDebut, J(2025, 2, 3));
    EXPECT_EQ(intervalles[5].DateFin, J(2025, 2, 28));
}

TEST_F(RequetesPlaces, HolidaysOnAPlacement) {
    const uint32_t f1 = Ferie(J(2024, 9, 9), J(2024, 9, 9));
    const uint32_t f2 = Ferie(J(2024, 9, 16), J(2024, 9, 17));
    TRequetesJourFerie& r = FBase.Requetes<TRequetesJourFerie>();
    TypePlaceEtDuree lundi;
    lundi.Place = 5;
    lundi.Duree = 2;
    for (const int32_t w : {1, 2, 3})
        lundi.Domaine.AjouterSemaine(w);
    EXPECT_TRUE(r.GetJoursFeriesDeLEmplacement(lundi, nullptr, false));
    TAssociationCardinalDomaine association;
    EXPECT_TRUE(r.GetJoursFeriesDeLEmplacement(lundi, &association, false));
    EXPECT_EQ(association.GetValeur(f1).ToString(), QStringLiteral("[2]"));
    EXPECT_EQ(association.GetValeur(f2).ToString(), QStringLiteral("[3]"));

    TypePlaceEtDuree horsAnnee = lundi;
    horsAnnee.Domaine.Vider();
    horsAnnee.Domaine.AjouterSemaine(1);
    horsAnnee.Domaine.AjouterSemaine(45);
    EXPECT_FALSE(r.GetJoursFeriesDeLEmplacement(horsAnnee, nullptr, false));
    EXPECT_TRUE(r.GetJoursFeriesDeLEmplacement(horsAnnee, nullptr, true));
}

TEST_F(RequetesPlaces, TextsOfDaysAndPlaces) {
    TRequetesVisuJour& jours = FBase.Requetes<TRequetesVisuJour>();
    QString texte = QStringLiteral("ancien");
    jours.GetLibelleJour(0, true, true, texte);
    EXPECT_EQ(texte, QStringLiteral("Lundi"));
    jours.GetLibelleJour(6, false, false, texte);
    EXPECT_EQ(texte, QStringLiteral("dim."));
    jours.GetLibelleJourOuvre(2, texte);
    EXPECT_EQ(texte, QStringLiteral("mercredi"));
    jours.GetLibelleJourOuvre(5, texte);
    EXPECT_TRUE(texte.isEmpty()) << "five open days";

    TRequetesVisuPlaces& places = FBase.Requetes<TRequetesVisuPlaces>();
    const QString heure = FBase.ParametresLibelle().GetStrHeurePlace(3);
    ASSERT_FALSE(heure.isEmpty());
    QString jour, h;
    EXPECT_TRUE(places.GetLibellesPlace(43, jour, h));
    EXPECT_EQ(jour, QStringLiteral("mercredi"));
    EXPECT_EQ(h, heure);
    EXPECT_FALSE(places.GetLibellesPlace(100, jour, h));
    EXPECT_EQ(jour, QStringLiteral("Non placé"));
    EXPECT_TRUE(h.isEmpty());
    places.GetTexteDateDePlace(43, 2, QStringLiteral("dd/mm/yyyy"), QStringLiteral("à"), texte);
    EXPECT_EQ(texte, QStringLiteral("11/09/2024 à ") + heure);
    places.GetTexteDateDePlace(43, 2, QStringLiteral("dd/mm/yyyy"), QString(), texte);
    EXPECT_EQ(texte, QStringLiteral("11/09/2024"));
}

} // namespace
} // namespace vsm
