// The school year: its calendar of weeks, week numbers and dates, grading
// periods, alternating weeks, the setters with their replay, and the defaults
// of a new base with and without the holidays file.

#include "model/settings/ParametresAnnee.h"
#include "core/translation/ChangementDeLangue.h"
#include "model/settings/ParametresGrille.h"
#include "store/xi/BaseXi.h"
#include "tests/model/settings/LienPersistanceEssai.h"
#include "tests/model/settings/TemoinNotifications.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;
using essai::TTemoinNotifications;

const TDateTime Lundi2Sept2024 = EncodeDate(2024, 9, 2);
const TDateTime Mercredi4Sept2024 = EncodeDate(2024, 9, 4);
const TDateTime Vendredi4Juil2025 = EncodeDate(2025, 7, 4);

class ParametresAnnee : public ::testing::Test {
protected:
    ParametresAnnee() : FAnnee(&FGrille) { FAnnee.SetPremiereEtDerniereDate(Mercredi4Sept2024, Vendredi4Juil2025); }
    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
};

TEST_F(ParametresAnnee, CalendrierDesSemaines) {
    EXPECT_EQ(FAnnee.DebutCalendrier(), Lundi2Sept2024);
    EXPECT_EQ(FAnnee.FinCalendrier(), EncodeDate(2025, 7, 6));
    EXPECT_EQ(FAnnee.DomaineAnnee(), DomaineIntervalle(1, 44));

    // Exactly 52 weeks: unchanged.
    FAnnee.SetPremiereEtDerniereDate(Lundi2Sept2024, EncodeDate(2025, 8, 31));
    EXPECT_EQ(FAnnee.DerniereDate(), EncodeDate(2025, 8, 31));
    EXPECT_EQ(FAnnee.DomaineAnnee(), DomaineIntervalle(1, 52));

    // Longer: cut to 52 weeks.
    FAnnee.SetPremiereEtDerniereDate(Mercredi4Sept2024, EncodeDate(2025, 9, 15));
    EXPECT_EQ(FAnnee.FinCalendrier(), Lundi2Sept2024 + 363);
    EXPECT_EQ(FAnnee.DerniereDate(), Lundi2Sept2024 + 363);
    EXPECT_EQ(FAnnee.DomaineAnnee(), DomaineIntervalle(1, 52));
}

TEST_F(ParametresAnnee, NumerosDeSemaine) {
    struct Cas {
        TDateTime date;
        int32_t semaine;
        bool dansAnnee;
    };
    const Cas cas[] = {
        {EncodeDate(2024, 9, 1), 0, false}, // before the calendar
        {Lundi2Sept2024, 1, false},         // in the calendar, before the first day
        {Mercredi4Sept2024, 1, true},        {EncodeDate(2024, 9, 11) + 0.5, 2, true},
        {Vendredi4Juil2025, 44, true},       {EncodeDate(2025, 7, 5), 44, false}, // after the last day
        {EncodeDate(2025, 8, 1), 44, false},                                      // after the calendar: its last week
    };
    for (const Cas& c : cas) {
        bool dansAnnee = !c.dansAnnee;
        EXPECT_EQ(FAnnee.NumeroSemaineDeDate(c.date, dansAnnee), c.semaine) << DateToStr(c.date).toStdString();
        EXPECT_EQ(dansAnnee, c.dansAnnee) << DateToStr(c.date).toStdString();
    }
    EXPECT_EQ(FAnnee.DateDebutSemaine(0), 0);
    EXPECT_EQ(FAnnee.DateDebutSemaine(2), EncodeDate(2024, 9, 9));
    EXPECT_EQ(FAnnee.FrequenceDeSemaine(1), 0); // no alternation set yet
}

TEST_F(ParametresAnnee, AujourdhuiRameneDansLAnnee) {
    {
        TPorteeHorloge horloge(EncodeDate(2025, 8, 15) + 0.4);
        EXPECT_EQ(FAnnee.RamenerDansAnnee(0), Vendredi4Juil2025);
        EXPECT_EQ(FAnnee.NumeroSemaineAujourdhui(), 44);
        EXPECT_EQ(FAnnee.DebutSemaineCourante(), EncodeDate(2025, 6, 30));
        EXPECT_EQ(FAnnee.FinSemaineCourante(), Vendredi4Juil2025);
        EXPECT_EQ(FAnnee.DebutSemainePrecedente(), EncodeDate(2025, 6, 23));
        EXPECT_EQ(FAnnee.FinSemainePrecedente(), EncodeDate(2025, 6, 29));
        EXPECT_EQ(FAnnee.DebutMoisCourant(), EncodeDate(2025, 7, 1));
        EXPECT_EQ(FAnnee.FinMoisCourant(), Vendredi4Juil2025);
    }
    {
        TPorteeHorloge horloge(EncodeDate(2024, 6, 10));
        EXPECT_EQ(FAnnee.RamenerDansAnnee(0), Mercredi4Sept2024);
        EXPECT_EQ(FAnnee.DebutSemaineCourante(), Mercredi4Sept2024);
        EXPECT_EQ(FAnnee.DebutMoisCourant(), Mercredi4Sept2024);
        EXPECT_EQ(FAnnee.FinMoisCourant(), EncodeDate(2024, 9, 30));
    }
    {
        TPorteeHorloge horloge(EncodeDate(2025, 1, 15));
        EXPECT_EQ(FAnnee.RamenerDansAnnee(0), EncodeDate(2025, 1, 15));
        EXPECT_EQ(FAnnee.DebutMoisDansAnnee(0), EncodeDate(2025, 1, 1));
        EXPECT_EQ(FAnnee.DebutMoisCourant(), EncodeDate(2025, 1, 1));
        EXPECT_EQ(FAnnee.FinMoisCourant(), EncodeDate(2025, 1, 31));
    }
    EXPECT_EQ(FAnnee.RamenerDansAnnee(EncodeDate(2025, 2, 3)), EncodeDate(2025, 2, 3));
    EXPECT_EQ(FAnnee.DebutMoisDansAnnee(EncodeDate(2024, 9, 20)), Mercredi4Sept2024);
    EXPECT_TRUE(FAnnee.EstDansAnneeScolaire(Vendredi4Juil2025));
    EXPECT_FALSE(FAnnee.EstDansAnneeScolaire(Vendredi4Juil2025 + 1));
}

TEST_F(ParametresAnnee, PeriodesDeNotation) {
    FAnnee.SetPremiereEtDerniereDate(Lundi2Sept2024, Lundi2Sept2024 + 300);
    FAnnee.CalculerDatesPeriodesNotation();
    using P = TypePeriodeNotationOfficielle;
    EXPECT_EQ(FAnnee.GetDateFinPeriodeNotation(P::PremierTrimestre), Lundi2Sept2024 + 75);
    EXPECT_EQ(FAnnee.GetDateFinPeriodeNotation(P::SecondTrimestre), Lundi2Sept2024 + 150);
    EXPECT_EQ(FAnnee.GetDateFinPeriodeNotation(P::PremierSemestre), Lundi2Sept2024 + 150);
    for (P p : {P::TroisiemeTrimestre, P::SecondSemestre, P::PeriodeContinue})
        EXPECT_EQ(FAnnee.GetDateFinPeriodeNotation(p), Lundi2Sept2024 + 300);

    const TDateTime t1 = Lundi2Sept2024 + 75, t2 = Lundi2Sept2024 + 150;
    EXPECT_EQ(FAnnee.DebutTrimestreDeDate(Lundi2Sept2024 + 10), Lundi2Sept2024);
    EXPECT_EQ(FAnnee.DebutTrimestreDeDate(t1), Lundi2Sept2024);
    EXPECT_EQ(FAnnee.DebutTrimestreDeDate(t1 + 1), t1);
    EXPECT_EQ(FAnnee.DebutTrimestreDeDate(t2 + 1), t2);
    EXPECT_EQ(FAnnee.DebutTrimestreDeDate(Lundi2Sept2024 + 400), t2);
    EXPECT_EQ(FAnnee.DebutSemestreDeDate(t2), Lundi2Sept2024);
    EXPECT_EQ(FAnnee.DebutSemestreDeDate(t2 + 1), t2);
}

TEST_F(ParametresAnnee, DatesDesDomaines) {
    TDateTime debut, fin;
    FAnnee.DatesDuDomaine(DomaineIntervalle(2, 3), debut, fin);
    EXPECT_EQ(debut, EncodeDate(2024, 9, 9));
    EXPECT_EQ(fin, EncodeDate(2024, 9, 22));
    FAnnee.DatesDuDomaine(DomaineIntervalle(1, 1) + DomaineIntervalle(44, 44), debut, fin);
    EXPECT_EQ(debut, Mercredi4Sept2024); // raised to the first day
    EXPECT_EQ(fin, Vendredi4Juil2025);   // lowered to the last day
    FAnnee.DatesDuDomaine(TypeDomaine(), debut, fin);
    EXPECT_EQ(debut, Vendredi4Juil2025);
    EXPECT_EQ(fin, Vendredi4Juil2025);

    const TIntervalDatetimeDynArray intervalles =
        FAnnee.IntervallesDuDomaine(DomaineIntervalle(1, 2) + DomaineIntervalle(5, 5));
    ASSERT_EQ(intervalles.Length(), 2);
    EXPECT_EQ(intervalles[0].DateDebut, Mercredi4Sept2024);
    EXPECT_EQ(intervalles[0].DateFin, EncodeDate(2024, 9, 15));
    EXPECT_EQ(intervalles[1].DateDebut, EncodeDate(2024, 9, 30));
    EXPECT_EQ(intervalles[1].DateFin, EncodeDate(2024, 10, 6));
    EXPECT_EQ(FAnnee.IntervallesDuDomaine(TypeDomaine()).Length(), 0);

    EXPECT_EQ(FAnnee.DomaineDepuisDates(EncodeDate(2024, 9, 10), EncodeDate(2024, 9, 30)), DomaineIntervalle(2, 5));
}

TEST_F(ParametresAnnee, LibellesDesSemainesEtDesMois) {
    EXPECT_EQ(FAnnee.LibelleSemaine(1, " - "), "04/09/2024 - 07/09/2024"); // Saturday is the last worked day
    EXPECT_EQ(FAnnee.LibelleSemaine(44, " au "), "30/06/2025 au 04/07/2025");
    QString du = "x", au = "x";
    FAnnee.LibellesDatesSemaine(0, du, au);
    EXPECT_TRUE(du.isEmpty());
    EXPECT_TRUE(au.isEmpty());
    EXPECT_TRUE(FAnnee.LibelleSemaine(0, " - ").isEmpty());

    const QStringList mois = FAnnee.ListeMoisAnnee();
    ASSERT_EQ(mois.size(), 11);
    EXPECT_EQ(mois.front(), "Septembre 2024");
    EXPECT_EQ(mois[5], "Février 2025");
    EXPECT_EQ(mois.back(), "Juillet 2025");
    EXPECT_EQ(FAnnee.AnneeDeDebut(), 2024);
}

TEST(FrequencesDesSemaines, RepartitionEtRealternance) {
    const TypeDomaine exclues = DomaineIntervalle(3, 4) + DomaineIntervalle(45, 52);
    TypeDomainesFrequences f = RepartirFrequences(exclues);
    EXPECT_EQ(f[TypeFrequencePlace::H], DomaineIntervalle(1, 44) - DomaineIntervalle(3, 4));
    EXPECT_EQ(f[TypeFrequencePlace::QZ1].ToString(), "[1,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43]");
    EXPECT_EQ(f[TypeFrequencePlace::QZ2].ToString(), "[2,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38,40,42,44]");

    // Week 6 becomes A: the weeks after it alternate from there.
    AffecterFrequenceSemaine(f, 6, TypeFrequencePlace::QZ1, exclues, true);
    EXPECT_TRUE(f[TypeFrequencePlace::QZ1].Contient(6));
    EXPECT_FALSE(f[TypeFrequencePlace::QZ2].Contient(6));
    EXPECT_TRUE(f[TypeFrequencePlace::QZ2].Contient(7));
    EXPECT_TRUE(f[TypeFrequencePlace::QZ1].Contient(8));
    EXPECT_TRUE(f[TypeFrequencePlace::QZ1].Contient(5)); // before it: unchanged
    EXPECT_FALSE(f[TypeFrequencePlace::H].Contient(45));
    EXPECT_FALSE(f[TypeFrequencePlace::QZ1].Contient(45) || f[TypeFrequencePlace::QZ2].Contient(45));

    // A week left out is never given a frequency.
    AffecterFrequenceSemaine(f, 3, TypeFrequencePlace::QZ2, exclues, true);
    EXPECT_FALSE(f[TypeFrequencePlace::QZ2].Contient(3));

    // Without repercussion only the week moves.
    const TypeDomainesFrequences avant = f;
    AffecterFrequenceSemaine(f, 10, TypeFrequencePlace::QZ2, exclues, false);
    EXPECT_TRUE(f[TypeFrequencePlace::QZ2].Contient(10));
    EXPECT_EQ(f[TypeFrequencePlace::QZ1], avant[TypeFrequencePlace::QZ1] - DomaineIntervalle(10, 10));

    // With no earlier week set, the next week gets A.
    TypeDomainesFrequences vide;
    RealternerFrequences(vide, 0, TypeDomaine());
    EXPECT_TRUE(vide[TypeFrequencePlace::QZ1].Contient(1));
    EXPECT_TRUE(vide[TypeFrequencePlace::QZ2].Contient(2));
}

TEST_F(ParametresAnnee, DatesDeLAnneeJournaliseesEtPubliees) {
    TPublisherBaseXi publisher(nullptr);
    FAnnee.SetPublisher(&publisher);
    TTemoinNotifications temoin;
    ASSERT_TRUE(FAnnee.GestionAbonnementParametreBase(true, cNotifGenerique, QString(), temoin.Callback()));
    TLienInstalle l(FAnnee);

    // The same dates: nothing, unless forced; forced, recorded but not published.
    FAnnee.SetPremiereEtDerniereDate(Mercredi4Sept2024, Vendredi4Juil2025);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    FAnnee.SetPremiereEtDerniereDate(Mercredi4Sept2024, Vendredi4Juil2025, true);
    ASSERT_EQ(l.Lien.Modifications.size(), 1u);
    EXPECT_EQ(l.Lien.Modifications[0].Index, 5);
    EXPECT_EQ(l.Lien.Modifications[0].Noms(), QStringList({"PP", "PD", "PF"}));
    EXPECT_TRUE(l.Lien.Modifications[0].Dictionnaire().GetBoolean("PF"));
    EXPECT_TRUE(temoin.Chemins.empty());

    FAnnee.SetPremiereEtDerniereDate(Lundi2Sept2024, Vendredi4Juil2025);
    ASSERT_EQ(temoin.Chemins.size(), 1u);
    EXPECT_EQ(temoin.Chemins[0], QStringList({"ApresModification", "DATESANNEESCOLAIRE"}));
    EXPECT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(FAnnee.DebutCalendrier(), Lundi2Sept2024);
}

TEST_F(ParametresAnnee, RejeuDesModifications) {
    TLienInstalle l(FAnnee);
    FAnnee.SetNombreSemaines(34);
    FAnnee.SetDomaineFrequence(TypeFrequencePlace::QZ2, DomaineIntervalle(2, 9));
    FAnnee.SetCouleurFrequence(TypeFrequencePlace::QZ1, 255);
    FAnnee.SetFrequencesActives(false);
    FAnnee.SetPremiereEtDerniereDate(Lundi2Sept2024, Vendredi4Juil2025);
    FAnnee.SetDateNotationDebut(Lundi2Sept2024 + 7);
    FAnnee.SetDateNotationFin(Vendredi4Juil2025 - 7);
    FAnnee.SetAnneeScolaire("Année 2024/2025");
    FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondSemestre, EncodeDate(2025, 6, 20));
    EXPECT_EQ(l.Lien.Modifications.size(), 9u);

    TParametresGrille grille;
    TParametresAnnee copie(&grille);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.NombreSemaines(), 34u);
    EXPECT_EQ(copie.DomaineFrequence(TypeFrequencePlace::QZ2), DomaineIntervalle(2, 9));
    EXPECT_EQ(copie.CouleurFrequence(TypeFrequencePlace::QZ1), 255);
    EXPECT_FALSE(copie.FrequencesActives());
    EXPECT_EQ(copie.PremiereDate(), Lundi2Sept2024);
    EXPECT_EQ(copie.DerniereDate(), Vendredi4Juil2025);
    EXPECT_EQ(copie.DomaineAnnee(), DomaineIntervalle(1, 44));
    EXPECT_EQ(copie.DateNotationDebut(), Lundi2Sept2024 + 7);
    EXPECT_EQ(copie.DateNotationFin(), Vendredi4Juil2025 - 7);
    EXPECT_EQ(copie.AnneeScolaire(), "Année 2024/2025");
    EXPECT_EQ(copie.GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondSemestre), EncodeDate(2025, 6, 20));

    // Out-of-range frequencies and periods read back are left alone.
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(3, "FP"));
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(3, "NF"));
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(6, "PER"));
    d.Ajouter(TParametresBaseAmb::CreerParametreDomaine(DomaineIntervalle(1, 2), "DM"));
    d.Ajouter(TParametresBaseAmb::CreerParametreInteger(1, "CO"));
    d.Ajouter(TParametresBaseAmb::CreerParametreDateTime(1, "DATE"));
    for (uint32_t index : {2u, 3u, 12u})
        EXPECT_NO_THROW(copie.AppliquerModification(index, d));
}

class AnneeDUneNouvelleBase : public ::testing::Test {
protected:
    AnneeDUneNouvelleBase() { PoserDossierApplication(FDossier.path()); }
    ~AnneeDUneNouvelleBase() override { PoserDossierApplication(QString()); }
    QTemporaryDir FDossier;
};

TEST_F(AnneeDUneNouvelleBase, SansFichierDesVacances) {
    TPorteeHorloge horloge(EncodeDate(2024, 3, 15));
    TParametresGrille grille;
    TParametresAnnee annee(&grille);
    annee.Initialiser();
    // 1 September 2024 is a Sunday: both dates move to the Monday.
    EXPECT_EQ(annee.PremiereDate(), Lundi2Sept2024);
    EXPECT_EQ(annee.DerniereDate(), EncodeDate(2025, 8, 31));
    EXPECT_EQ(annee.DomaineAnnee(), DomaineIntervalle(1, 52));
    EXPECT_EQ(annee.NombreSemaines(), 36u);
    EXPECT_EQ(annee.DomaineFrequence(TypeFrequencePlace::H), DomaineIntervalle(1, 52));
    EXPECT_EQ(annee.FrequenceDeSemaine(1), 1);
    EXPECT_EQ(annee.FrequenceDeSemaine(52), 2);
    EXPECT_EQ(annee.FrequenceDeSemaine(56), 0);
    EXPECT_TRUE(annee.FrequencesActives());
    EXPECT_EQ(annee.CouleurFrequence(TypeFrequencePlace::H), 0);
    EXPECT_EQ(annee.CouleurFrequence(TypeFrequencePlace::QZ1), 3718890);
    EXPECT_EQ(annee.CouleurFrequence(TypeFrequencePlace::QZ2), 16763289);
    EXPECT_EQ(annee.GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre), Lundi2Sept2024 + 90);
    EXPECT_EQ(annee.GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre), Lundi2Sept2024 + 181);
    EXPECT_EQ(annee.DateNotationDebut(), annee.PremiereDate());
    EXPECT_EQ(annee.DateNotationFin(), annee.DerniereDate());
    EXPECT_EQ(annee.AnneeScolaire(), "2024-2025");
}

TEST_F(AnneeDUneNouvelleBase, DepuisLeFichierDesVacances) {
    QFile f(FDossier.filePath("vacances.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<calendrier><zone libelle="A">
      <vacances debut="2025-07-05" fin="2025-09-03"/>
      <vacances debut="2025-10-18" fin="2025-11-03"/>
      <vacances debut="2025-12-20" fin="2026-01-05"/>
      <vacances debut="2026-02-07" fin="2026-02-23"/>
      <vacances debut="2026-04-04" fin="2026-04-20"/>
      <vacances debut="2026-07-04" fin="2026-09-01"/>
    </zone></calendrier>)");
    f.close();
    TPorteeHorloge horloge(EncodeDate(2025, 5, 2));
    TDateTime debut, fin;
    bool depuisVacances = false;
    DatesAnneeScolaireParDefaut(debut, fin, depuisVacances);
    EXPECT_TRUE(depuisVacances);
    EXPECT_EQ(debut, EncodeDate(2025, 9, 3));
    EXPECT_EQ(fin, EncodeDate(2026, 7, 4));

    TParametresGrille grille;
    TParametresAnnee annee(&grille);
    annee.Initialiser();
    // Dates from the file are kept as they are, a Wednesday included.
    EXPECT_EQ(annee.PremiereDate(), EncodeDate(2025, 9, 3));
    EXPECT_EQ(annee.DerniereDate(), EncodeDate(2026, 7, 4));
    EXPECT_EQ(annee.DebutCalendrier(), EncodeDate(2025, 9, 1));
    EXPECT_EQ(annee.AnneeScolaire(), "2025-2026");
}

// Holidays that do not frame the year (no summer around 1 August) cannot give
// dates: the defaults stay.
TEST_F(AnneeDUneNouvelleBase, VacancesQuiNEncadrentPasLAnnee) {
    QFile f(FDossier.filePath("vacances.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<calendrier><zone libelle="A">
      <vacances debut="2025-10-18" fin="2025-11-03"/>
      <vacances debut="2025-12-20" fin="2026-01-05"/>
      <vacances debut="2026-02-07" fin="2026-02-23"/>
    </zone></calendrier>)");
    f.close();
    TPorteeHorloge horloge(EncodeDate(2025, 5, 2));
    TDateTime debut, fin;
    bool depuisVacances = true;
    DatesAnneeScolaireParDefaut(debut, fin, depuisVacances);
    EXPECT_FALSE(depuisVacances);
    EXPECT_EQ(debut, EncodeDate(2025, 9, 1));
    EXPECT_EQ(fin, EncodeDate(2025, 9, 1) + 363);
}

} // namespace
} // namespace vsm
