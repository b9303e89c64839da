// Student absence counting: the real end of an open absence, raw and
// computed half-days within windows (public holidays, closed half-days,
// half-days without courses and exempted courses), the counted length, the
// report-card half-days shared out in a window, the totals per student and
// consecutive absences.

#include "model/queries/Requetes_AbsenceEleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAbsenceEleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/decl/DispensesEtConvocations.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using G = TypeGenreRessource;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncodeDate(AAnnee, AMois, AJour); }
TDateTime H(int32_t AHeure, int32_t AMinute) { return EncodeTime(AHeure, AMinute, 0, 0); }

// Monday 2 September 2024 to Friday 4 July 2025, Monday to Friday open, no
// closed half-day; 20 places of 30 minutes from 08:00, the afternoon from
// place 10. Week of Monday 4 November 2024 for most cases.
class RequetesAbsenceEleve : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesAbsenceEleve() {
        TParametresGrille& g = FBase.ParametresGrille();
        g.SetJoursOuvres({true, true, true, true, true, false, false});
        for (int32_t r = 0; r < 7; ++r) {
            g.SetJourLibre(Matin, r, false);
            g.SetJourLibre(ApresMidi, r, false);
        }
        g.SetPlaceDemiJourneeAbsence(10);
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(2024, 9, 2), J(2025, 7, 4), true);
        FClasse = Classe("5A");
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        TypeRelationRessourceEleve r;
        r.GenreRessource = G::Classe;
        r.NumeroRessource = FClasse;
        r.NumeroEleve = FEleve;
        r.DateDebut = J(2024, 9, 2);
        r.DateFin = J(2025, 7, 4);
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesAbsenceEleve& R() { return FBase.Requetes<TRequetesAbsenceEleve>(); }
    static uint32_t Place(TDateTime AJour, uint32_t APlaceDuJour) {
        return uint32_t(std::lround(AJour - J(2024, 9, 2))) * 20 + APlaceDuJour;
    }
    uint32_t Absence(uint32_t APremiere, uint32_t ADerniere, uint32_t AMotif = 0, int32_t ABulletin = 0,
                     uint32_t AEleve = 0) {
        TypeAbsenceEleve a;
        FBase.Xi<TXiAbsenceEleve>().InitialiserArticle(a);
        a.NumeroEleve = AEleve ? AEleve : FEleve;
        a.PlaceDebut = APremiere;
        a.PlaceFin = ADerniere;
        a.NumeroMotif = AMotif;
        a.DemiJourneesBulletin = ABulletin;
        return FBase.Xi<TXiAbsenceEleve>().Creer(a);
    }
    TypeAbsenceEleve Lire(uint32_t AAbsence) {
        TypeAbsenceEleve a;
        FBase.Xi<TXiAbsenceEleve>().LireArticle(AAbsence, a);
        return a;
    }
    uint32_t Motif(const char* ALibelle, bool ADispense) {
        TypeMotifAbsenceEleve m;
        FBase.Xi<TXiMotifAbsenceEleve>().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Dispense = ADispense;
        return FBase.Xi<TXiMotifAbsenceEleve>().Creer(m);
    }
    void Ferie(TDateTime AJour) {
        TypeJourFerie j;
        j.DateDebut = AJour;
        j.DateFin = AJour;
        j.Libelle = QStringLiteral("férié");
        FBase.Xi<TXiJourFerie>().Creer(j);
    }
    uint32_t CoursDe(uint32_t AMatiere, uint32_t APlaceOuvree, uint32_t ADuree) {
        const uint32_t n = UnCours();
        TypeCours c;
        Cours().LireArticle(n, c);
        c.Place = APlaceOuvree;
        c.Duree = ADuree;
        c.Etat = TypeEtatCours::Pose;
        c.NumeroMatiere = AMatiere;
        Cours().Modifier(n, c);
        Relation(n, G::Classe, FClasse, Semaines(1, 52), AMatiere);
        return n;
    }
    void Dispenser(uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
        TypeDispense d;
        FBase.Xi<TXiDispense>().InitialiserArticle(d);
        d.NumeroEleve = FEleve;
        d.NumeroMatiere = AMatiere;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        FBase.Xi<TXiDispense>().Creer(d);
    }

    const TDateTime FLundi = J(2024, 11, 4);
    uint32_t FClasse = 0;
    uint32_t FEleve = 0;
};

TEST_F(RequetesAbsenceEleve, RawAndComputedHalfDays) {
    const TDateTime mercredi = FLundi + 2;
    struct Cas {
        const char* Nom;
        uint32_t Debut;
        uint32_t Fin;
        uint32_t Bruts;
        int32_t Calcules;
    } cas[] = {
        {"a whole day", Place(mercredi, 0), Place(mercredi, 19), 2, 200},
        {"two morning places", Place(mercredi, 2), Place(mercredi, 3), 1, 20},
        {"across midday", Place(mercredi, 9), Place(mercredi, 10), 2, 20},
        {"an afternoon", Place(mercredi, 10), Place(mercredi, 19), 1, 100},
        {"over the weekend", Place(FLundi + 4, 10), Place(FLundi + 7, 9), 2, 200},
        {"from a Saturday", Place(FLundi + 5, 0), Place(FLundi + 7, 19), 2, 200},
        {"a whole week", Place(FLundi, 0), Place(FLundi + 6, 19), 10, 1000},
    };
    for (const Cas& c : cas) {
        const uint32_t a = Absence(c.Debut, c.Fin);
        EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(a), c.Bruts) << c.Nom;
        EXPECT_EQ(R().DemiJourneesCalculeesTotal(a), c.Calcules) << c.Nom;
        FBase.Xi<TXiAbsenceEleve>().Supprimer(a);
    }
    EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(999), 0u);
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(0), 0);
}

TEST_F(RequetesAbsenceEleve, ComputedHalfDaysRoundHalfToEven) {
    // 8 morning places and 12 afternoon places: one morning place is 12.5.
    FBase.ParametresGrille().SetPlaceDemiJourneeAbsence(8);
    const TDateTime mardi = FLundi + 1;
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(Absence(Place(mardi, 0), Place(mardi, 0))), 12);
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(Absence(Place(mardi, 2), Place(mardi, 4))), 38);
}

TEST_F(RequetesAbsenceEleve, WindowsHolidaysAndClosedHalfDays) {
    const uint32_t jour = Absence(Place(FLundi + 2, 0), Place(FLundi + 2, 19));
    EXPECT_EQ(R().NombreDemiJourneesBrutesDansPeriode(jour, Place(FLundi + 2, 0), Place(FLundi + 2, 10)), 2u)
        << "a window ending on the first afternoon place takes that afternoon";
    EXPECT_EQ(R().DemiJourneesCalculeesDansPeriode(jour, Place(FLundi + 2, 0), Place(FLundi + 2, 10)), 110);
    EXPECT_EQ(R().NombreDemiJourneesBrutesDansPeriode(jour, Place(FLundi + 3, 0), Place(FLundi + 3, 19)), 0u);
    EXPECT_EQ(R().NombreDemiJourneesBrutesDansPeriode(jour, Place(FLundi, 0), Place(FLundi + 1, 19)), 0u);

    TypeFermeturesDemiJournees fermetures{};
    fermetures[7 + 2] = true; // Wednesday afternoon
    EXPECT_EQ(R().NombreDemiJourneesBrutesAvecFermetures(jour, fermetures), 1u);
    EXPECT_EQ(R().DemiJourneesCalculeesAvecFermetures(jour, fermetures), 100);
    FBase.ParametresGrille().SetJourLibre(ApresMidi, 2, true);
    EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(jour), 1u) << "the grid's own closures";

    // Monday 11 November is a holiday: counting starts on the Tuesday.
    Ferie(J(2024, 11, 11));
    const uint32_t pont = Absence(Place(J(2024, 11, 11), 0), Place(J(2024, 11, 12), 19));
    EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(pont), 2u);
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(pont), 200);
    const uint32_t ferie = Absence(Place(J(2024, 11, 11), 2), Place(J(2024, 11, 11), 15));
    EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(ferie), 0u);
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(ferie), 0);
}

TEST_F(RequetesAbsenceEleve, OpenAbsenceRunsToNow) {
    const uint32_t ouverte = Absence(Place(FLundi + 1, 0), cPlaceFinAbsenceOuverte);
    {
        TPorteeHorloge horloge(FLundi + 1 + H(10, 0));
        EXPECT_EQ(R().PlaceFinReelle(ouverte), Place(FLundi + 1, 4));
        EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(ouverte), 1u);
        EXPECT_EQ(R().DemiJourneesCalculeesTotal(ouverte), 50);
    }
    {
        // On Saturday the last open place is Friday's last.
        TPorteeHorloge horloge(FLundi + 5 + H(10, 0));
        EXPECT_EQ(R().PlaceFinReelle(ouverte), Place(FLundi + 4, 19));
        EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(ouverte), 8u);
    }
    {
        // Long after the year the walk back starts from the year's end.
        TPorteeHorloge horloge(J(2031, 1, 1));
        EXPECT_EQ(R().PlaceFinReelle(ouverte), Place(J(2025, 7, 4), 19));
    }
    EXPECT_EQ(R().PlaceFinReelle(999), 0u);
}

TEST_F(RequetesAbsenceEleve, CoursesAndExemptionsInTheCount) {
    const uint32_t sport = Matiere("EPS");
    CoursDe(sport, 2 * 20 + 2, 2); // Wednesday 09:00-10:00
    const uint32_t mercredi = Absence(Place(FLundi + 2, 0), Place(FLundi + 2, 19));

    FBase.ParametresAbsenceEleve().SetPriseEnCompteCoursCalculDansDJ(true);
    EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(mercredi), 1u) << "no course on Wednesday afternoon";
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(mercredi), 100);

    Dispenser(sport, FLundi, FLundi + 4);
    EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(mercredi), 0u) << "only an exempted course";
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(mercredi), 0);

    // Without the option every open half-day counts, less the exempted places.
    FBase.ParametresAbsenceEleve().SetPriseEnCompteCoursCalculDansDJ(false);
    EXPECT_EQ(R().NombreDemiJourneesBrutesTotal(mercredi), 2u);
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(mercredi), 180);
    const uint32_t apresMidi = Absence(Place(FLundi + 3, 10), Place(FLundi + 3, 19));
    EXPECT_EQ(R().DemiJourneesCalculeesTotal(apresMidi), 100) << "the exempted lesson of Wednesday is not in it";
}

TEST_F(RequetesAbsenceEleve, CountedLength) {
    const uint32_t jour = Absence(Place(FLundi, 2), Place(FLundi, 13));
    FBase.ParametresAbsenceEleve().SetDemiJourneeBruteBulletin(false);
    EXPECT_EQ(R().DureeDecomptee(jour), 80 + 40);
    FBase.ParametresAbsenceEleve().SetDemiJourneeBruteBulletin(true);
    EXPECT_EQ(R().DureeDecomptee(jour), 200);
    const uint32_t exemptant = Absence(Place(FLundi + 1, 0), Place(FLundi + 1, 19), Motif("Sortie", true));
    EXPECT_EQ(R().DureeDecomptee(exemptant), 0);
    EXPECT_EQ(R().DureeDecomptee(Absence(Place(FLundi + 2, 0), Place(FLundi + 2, 19), Motif("Maladie", false))), 200);
    EXPECT_EQ(R().DureeDecomptee(0), 0);
}

TEST_F(RequetesAbsenceEleve, ReportCardHalfDaysInAWindow) {
    // Typed by hand: 300 over Monday and Tuesday, shared by open places.
    const uint32_t saisie = Absence(Place(FLundi, 0), Place(FLundi + 1, 19), 0, 300);
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(saisie, 0, 0xFFFFFFFF), 300);
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(saisie, Place(FLundi, 0), Place(FLundi, 19)), 150);
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(saisie, Place(FLundi, 0), Place(FLundi, 2)), 22) << "22.5, half to even";
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(saisie, Place(FLundi + 2, 0), Place(FLundi + 3, 0)), 0);

    // Stored as raw and as computed counts: the window takes its own count.
    const uint32_t brut = Absence(Place(FLundi + 2, 0), Place(FLundi + 3, 19), 0, 400);
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(brut, Place(FLundi + 3, 0), Place(FLundi + 3, 12)), 200);
    const uint32_t calcule = Absence(Place(FLundi + 4, 0), Place(FLundi + 4, 14), 0, 150);
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(calcule, Place(FLundi + 4, 10), Place(FLundi + 4, 19)), 50);

    // The second absence of a morning counts one half-day less over its whole
    // length; the first of that morning keeps its count.
    const TDateTime lundi2 = FLundi + 7;
    const uint32_t premiere = Absence(Place(lundi2, 0), Place(lundi2, 3), 0, 100);
    const uint32_t seconde = Absence(Place(lundi2, 6), Place(lundi2, 8), 0, 100);
    EXPECT_FALSE(R().EstDansLaDemiJourneeDeLaPrecedente(premiere, false));
    EXPECT_TRUE(R().EstDansLaDemiJourneeDeLaPrecedente(seconde, false));
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(premiere, 0, 0xFFFFFFFF), 100);
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(seconde, 0, 0xFFFFFFFF), 0);
    EXPECT_EQ(R().DemiJourneesBulletinDansPeriode(999, 0, 0xFFFFFFFF), 0);
}

TEST_F(RequetesAbsenceEleve, TotalsPerStudentFollowTheFilters) {
    const uint32_t valable = Motif("Maladie", false);
    const uint32_t exemptant = Motif("Sortie", true);
    auto absence = [&](uint32_t ADebut, uint32_t AFin, uint32_t AMotif, int32_t ABulletin, bool ARecevable,
                       bool AReglee) {
        const uint32_t n = Absence(ADebut, AFin, AMotif, ABulletin);
        TypeAbsenceEleve a = Lire(n);
        a.MotifRecevable = ARecevable;
        a.Reglee = AReglee;
        FBase.Xi<TXiAbsenceEleve>().Modifier(n, a);
    };
    absence(Place(FLundi, 0), Place(FLundi, 19), valable, 150, true, false);
    absence(Place(FLundi + 1, 0), Place(FLundi + 1, 19), 0, 100, false, true);
    absence(Place(FLundi + 2, 0), Place(FLundi + 2, 19), exemptant, 200, true, true);
    Absence(Place(FLundi, 0), Place(FLundi, 19), 0, 200, FArticles.Eleve(QStringLiteral("Autre")));

    struct Cas {
        bool SansDispense;
        uint8_t Recevable;
        uint8_t Reglee;
        int32_t Attendu;
    } cas[] = {
        {false, 3, 3, 4}, // 450 hundredths
        {true, 3, 3, 2},  // 250: the remainder is dropped
        {false, 2, 3, 3}, {false, 1, 3, 1}, {false, 3, 1, 1}, {false, 0, 3, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(R().NombreDemiJourneesBulletin(FEleve, 0, 0xFFFFFFFF, c.SansDispense, c.Recevable, c.Reglee),
                  c.Attendu)
            << c.SansDispense << " " << int(c.Recevable) << " " << int(c.Reglee);
    EXPECT_EQ(R().NombreDemiJourneesBulletinDeMotifs(FEleve, 0, 0xFFFFFFFF, false, 3, 3, TCardinalDynArray{valable}), 1);
    EXPECT_EQ(R().NombreDemiJourneesBulletinDeMotifs(FEleve, 0, 0xFFFFFFFF, false, 3, 3, TCardinalDynArray{0}), 1);
    EXPECT_EQ(R().NombreDemiJourneesBulletin(999, 0, 0xFFFFFFFF, false, 3, 3), 0);
}

TEST_F(RequetesAbsenceEleve, ConsecutiveAbsences) {
    const TDateTime vendredi = FLundi + 4;
    const TypeAbsenceEleve avant = Lire(Absence(Place(vendredi, 0), Place(vendredi, 19)));
    const TypeAbsenceEleve lundi = Lire(Absence(Place(FLundi + 7, 0), Place(FLundi + 7, 19)));
    const TypeAbsenceEleve mardi = Lire(Absence(Place(FLundi + 8, 0), Place(FLundi + 8, 19)));
    const TypeAbsenceEleve suite = Lire(Absence(Place(FLundi + 9, 0), Place(FLundi + 9, 5)));
    EXPECT_TRUE(R().SontConsecutives(lundi, avant));
    EXPECT_FALSE(R().SontConsecutives(mardi, avant));
    EXPECT_TRUE(R().SontConsecutives(suite, mardi)) << "the next day's first place";

    TypeAbsenceEleve signalee = lundi;
    signalee.DTSignalementFamille = FLundi + 7;
    EXPECT_FALSE(R().SontConsecutives(signalee, avant));
    TypeAbsenceEleve autreMotif = lundi;
    autreMotif.NumeroMotif = Motif("Autre", false);
    EXPECT_FALSE(R().SontConsecutives(autreMotif, avant));

    // Tuesday closed all day by its half-days: Monday's absence and
    // Wednesday's follow each other.
    const TypeAbsenceEleve mercredi = Lire(Absence(Place(FLundi + 16, 0), Place(FLundi + 16, 19)));
    const TypeAbsenceEleve lundiSuivant = Lire(Absence(Place(FLundi + 14, 0), Place(FLundi + 14, 19)));
    EXPECT_FALSE(R().SontConsecutives(mercredi, lundiSuivant));
    FBase.ParametresGrille().SetJourLibre(Matin, 1, true);
    FBase.ParametresGrille().SetJourLibre(ApresMidi, 1, true);
    EXPECT_TRUE(R().SontConsecutives(mercredi, lundiSuivant));
}

} // namespace
} // namespace vsm
