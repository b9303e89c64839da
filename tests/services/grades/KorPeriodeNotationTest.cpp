// The grading periods seen by the gradebook and the calculation period, on a
// school base with the six official periods, made current.

#include "services/grades/KorPeriodeNotation.h"

#include "core/containers/Stockage.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableCP_Entete.h"
#include "platform/rtl/DateTime.h"
#include "services/facades/AccesBaseCourante.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/services/grades/PeriodesOfficielles.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace vsm;
using namespace vsm::essai;

namespace {

using GN = TypeGenreNotation;
using PO = TypePeriodeNotationOfficielle;

TDateTime J(int AMois, int AJour) { return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour); }

class KorPeriodes : public ::testing::Test, public TBaseAmbEssai {
protected:
    KorPeriodes() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {}

    void SetUp() override {
        TParametresAnnee& annee = FBase.ParametresAnnee();
        annee.SetPremiereEtDerniereDate(J(9, 1), J(7, 4));
        annee.SetDateFinPeriodeNotation(PO::PremierTrimestre, J(11, 30));
        annee.SetDateFinPeriodeNotation(PO::SecondTrimestre, J(3, 1));
        annee.SetDateFinPeriodeNotation(PO::PremierSemestre, J(1, 31));
        const auto periodes = CreerPeriodesOfficielles(
            Periodes(), {"Trimestre 1", "Trimestre 2", "Trimestre 3", "Semestre 1", "Semestre 2", "Annuelle"});
        ASSERT_EQ(periodes.at("Annuelle"), 6u);
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = QStringLiteral("Stage");
        p.DateDebut = J(2, 2);
        FStage = Periodes().Creer(p);

        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [](TBaseXi*) { return nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        InitialiserPeriodeNotationCourante({});
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    uint32_t Classe(const char* ANom, GN AGenre) {
        const uint32_t n = FArticles.Classe(QString::fromUtf8(ANom));
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(n, c);
        c.GenreNotation = AGenre;
        FBase.Xi<TXiClasse>().Modifier(n, c);
        return n;
    }
    void Cloture(uint32_t AClasse, uint32_t APeriode, TDateTime ADate) {
        if (!FBulletin) {
            TypeBulletin b;
            FBase.Xi<TXiBulletin>().InitialiserArticle(b);
            b.Nom = QStringLiteral("Standard");
            b.NumeroEntete = FBase.Xi<TXiEntete>().NumeroEntetePrincipal();
            FBulletin = FBase.Xi<TXiBulletin>().Creer(b);
        }
        TypeRelationPeriodeNotationClasse r;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.DateClotureVS = ADate;
        r.NumeroBulletin = FBulletin;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
    }

    TArticlesMinimaux FArticles;
    uint32_t FStage = 0;
    uint32_t FBulletin = 0;
    uint32_t FBaseAvant = 0;
};

TEST_F(KorPeriodes, PeriodOfADate) {
    const std::tuple<GN, TDateTime, PO, uint32_t> cas[] = {
        {GN::Trimestrielle, J(9, 1), PO::PremierTrimestre, 1},   // first day of the year is inside
        {GN::Trimestrielle, J(11, 30), PO::PremierTrimestre, 1}, // a period's end belongs to it
        {GN::Trimestrielle, J(12, 1), PO::SecondTrimestre, 2},
        {GN::Trimestrielle, J(3, 2), PO::TroisiemeTrimestre, 3},
        {GN::Trimestrielle, J(7, 4), PO::PeriodeContinue, 0}, // the last day is outside
        {GN::Trimestrielle, J(8, 31), PO::PeriodeContinue, 0},
        {GN::Semestrielle, J(1, 31), PO::PremierSemestre, 4},
        {GN::Semestrielle, J(2, 1), PO::SecondSemestre, 5},
        {GN::Annuelle, J(2, 1), PO::PeriodeContinue, 6},
        {GN::Multiple, J(2, 1), PO::PeriodeContinue, 0},
        {GN::Aucun, J(2, 1), PO::PeriodeContinue, 0},
    };
    for (const auto& [genre, date, officielle, numero] : cas) {
        EXPECT_EQ(TPeriodeNotation::GetPeriodeOfficielle(genre, date), officielle) << int(genre) << " " << date;
        EXPECT_EQ(TPeriodeNotation::GetArticleNumero(genre, date), numero) << int(genre) << " " << date;
    }
}

TEST_F(KorPeriodes, ArticleByLabel) {
    EXPECT_EQ(TPeriodeNotation::GetArticleNumero(QStringLiteral("Trimestre 2")), 2u);
    EXPECT_EQ(TPeriodeNotation::GetArticleNumero(QStringLiteral("SEMESTRE 1")), 4u);
    EXPECT_EQ(TPeriodeNotation::GetArticleNumero(QStringLiteral("Trimestre 9")), 0u);
    EXPECT_EQ(TPeriodeNotation::GetArticleNumero(0, QStringLiteral("Stage")), FStage);
    EXPECT_EQ(TPeriodeNotation::StrLibelle(5), QStringLiteral("Semestre 2"));
    EXPECT_EQ(TPeriodeNotation::StrLibelle(99), QString());
    EXPECT_TRUE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(6));
    EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(FStage));
    EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(99));
    TypePeriodeNotation bac;
    bac.OrigineCreation = OCPN_Expl_BacBlanc;
    EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(bac));
}

TEST_F(KorPeriodes, KindMatchesPeriod) {
    const std::tuple<GN, uint32_t, bool> cas[] = {
        {GN::Annuelle, 6, true},       {GN::Trimestrielle, 7, true}, {GN::Semestrielle, 6, false},
        {GN::Trimestrielle, 3, true},  {GN::Trimestrielle, 4, false}, {GN::Semestrielle, 5, true},
        {GN::Semestrielle, 1, false},  {GN::Annuelle, 1, false},     {GN::Multiple, 4, true},
        {GN::Semestrielle, 0, true},
    };
    for (const auto& [genre, periode, attendu] : cas)
        EXPECT_EQ(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(genre, periode), attendu)
            << int(genre) << " " << periode;
}

TEST_F(KorPeriodes, InitialisationTheFirstPeriodOfTheListWins) {
    InitialiserPeriodeNotationCourante({2, 5});
    EXPECT_EQ(GenreNotationCourant(), GN::Trimestrielle);
    EXPECT_EQ(NumeroPeriodeNotationCourante(), 2u);
    EXPECT_EQ(ChoixNotationCourant(), TypeChoixNotation::NotationParDefaut);
    EXPECT_EQ(ChoixParGenreNotation()[size_t(GN::Trimestrielle)], 3);
    EXPECT_EQ(ChoixParGenreNotation()[size_t(GN::Semestrielle)], 3);
    EXPECT_EQ(TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(GN::Trimestrielle), 2u);
    EXPECT_EQ(TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(GN::Semestrielle), 5u);
    EXPECT_EQ(PeriodeNotationCalcul().NumeroPeriodeNotation, 2u);
    EXPECT_EQ(PeriodeNotationCalcul().ChoixNotation, TypeChoixNotation::NotationParDefaut);
    EXPECT_EQ(CouleursPeriodeNotation()[1], 0x56EFF8u);

    // The first trimester or a user period resets everything.
    InitialiserPeriodeNotationCourante({FStage, 5});
    EXPECT_EQ(NumeroPeriodeNotationCourante(), 1u);
    EXPECT_EQ(ChoixParGenreNotation(), cChoixParGenreNotationParDefaut);

    InitialiserPeriodeNotationCourante({6});
    EXPECT_EQ(GenreNotationCourant(), GN::Annuelle);
    EXPECT_EQ(TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(GN::Annuelle), 6u);
}

TEST_F(KorPeriodes, ChoiceCodesOfPeriods) {
    const std::tuple<uint32_t, uint32_t> cas[] = {{1, 2}, {2, 3}, {3, 4}, {4, 2}, {5, 3}, {6, 1}, {7, 0}, {99, 0}};
    for (const auto& [periode, code] : cas)
        EXPECT_EQ(TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(periode), code) << periode;
}

TEST_F(KorPeriodes, SavedStateComesBack) {
    InitialiserPeriodeNotationCourante({3});
    SauverPeriodeNotationCalcul();
    InitialiserPeriodeNotationCourante({4});
    EXPECT_EQ(PeriodeNotationCalcul().NumeroPeriodeNotation, 4u);
    RestaurerPeriodeNotationCalcul();
    EXPECT_EQ(NumeroPeriodeNotationCourante(), 3u);
    EXPECT_EQ(GenreNotationCourant(), GN::Trimestrielle);
    EXPECT_EQ(PeriodeNotationCalcul().NumeroPeriodeNotation, 3u);
}

TEST_F(KorPeriodes, MatchWithTheCalculationPeriod) {
    InitialiserPeriodeNotationCourante({2});
    EXPECT_TRUE(PeriodeCorrespondALaPeriodeCalcul(2, true));
    EXPECT_FALSE(PeriodeCorrespondALaPeriodeCalcul(3, true));
    // Another kind: only through the default-choice table, and never strictly.
    InitialiserPeriodeNotationCourante({2, 5});
    EXPECT_TRUE(PeriodeCorrespondALaPeriodeCalcul(5, false));
    EXPECT_FALSE(PeriodeCorrespondALaPeriodeCalcul(5, true));
    EXPECT_FALSE(PeriodeCorrespondALaPeriodeCalcul(4, false));
    EXPECT_FALSE(PeriodeCorrespondALaPeriodeCalcul(0, false));

    SetChoixNotationCourant(TypeChoixNotation::AnneeComplete);
    CalculerPeriodeNotationCalcul(PeriodeNotationCalcul());
    EXPECT_TRUE(PeriodeCorrespondALaPeriodeCalcul(4, true));
    EXPECT_FALSE(PeriodeCorrespondALaPeriodeCalcul(FStage, true)); // a user period has no kind
    EXPECT_EQ(PeriodeNotationCalcul().DateDebutNotation, J(9, 1));
    EXPECT_EQ(PeriodeNotationCalcul().DateFinNotation, J(7, 4));
}

TEST_F(KorPeriodes, Comparisons) {
    TypePeriodeNotationCalcul a, b;
    a.ChoixNotation = b.ChoixNotation = TypeChoixNotation::EntreDates;
    a.DateDebutNotation = b.DateDebutNotation = J(9, 1);
    a.DateFinNotation = J(10, 1);
    b.DateFinNotation = J(11, 1);
    EXPECT_LT(ComparerPeriodeNotationCalcul(a, b), 0);
    EXPECT_GT(ComparerPeriodeNotationCalcul(b, a), 0);
    a.ChoixNotation = b.ChoixNotation = TypeChoixNotation::AnneeComplete;
    EXPECT_EQ(ComparerPeriodeNotationCalcul(a, b), 0);

    TypePeriodeDeNotation x{GN::Semestrielle, TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre1};
    TypePeriodeDeNotation y{GN::Semestrielle, TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre1};
    EXPECT_EQ(ComparerInfosPeriodeNotation(x, y), 0); // a semester ignores the trimester byte
    a.ChoixNotation = b.ChoixNotation = TypeChoixNotation::ParPeriode;
    a.InfosPeriodeNotation = x;
    b.InfosPeriodeNotation = y;
    EXPECT_GT(ComparerPeriodeNotationCalcul(a, b), 0); // by period: all three bytes
}

TEST_F(KorPeriodes, BoundsOfAPeriodForAClass) {
    TDateTime debut = 0, fin = 0;
    BornesPeriodePourClasse(2, 999, debut, fin);
    EXPECT_EQ(debut, J(9, 1));
    EXPECT_EQ(fin, J(7, 4));

    const uint32_t semestres = Classe("2A", GN::Semestrielle);
    Cloture(semestres, 4, J(1, 25));
    Cloture(semestres, 5, J(6, 20));
    BornesPeriodePourClasse(3, semestres, debut, fin);
    EXPECT_EQ(debut, J(1, 26));
    EXPECT_EQ(fin, J(6, 20));
    BornesPeriodePourClasse(1, semestres, debut, fin);
    EXPECT_EQ(debut, J(9, 1));
    EXPECT_EQ(fin, J(1, 25));

    // A user period keeps its own dates, the year's bounds standing in for the missing ones.
    BornesPeriodePourClasse(FStage, semestres, debut, fin);
    EXPECT_EQ(debut, J(2, 2));
    EXPECT_EQ(fin, J(7, 4));

    // Without closing dates the end falls back to the start.
    const uint32_t trimestres = Classe("3A", GN::Trimestrielle);
    BornesPeriodePourClasse(2, trimestres, debut, fin);
    EXPECT_EQ(debut, 1.0);
    EXPECT_EQ(fin, 1.0);
    EXPECT_EQ(DateFinPeriodePourClasse(semestres, FStage), 0.0);
    EXPECT_EQ(DateFinPeriodePourClasse(semestres, 5), J(6, 20));
}

} // namespace

namespace {

bool NoterLibelle(TBaseXiAmb* ABase, void* AData) {
    TXiPeriodeNotation& periodes = ABase->Xi<TXiPeriodeNotation>();
    auto* libelles = static_cast<QStringList*>(AData);
    libelles->append(periodes.Contenu(periodes.GestionCourant()->Numero())->Libelle);
    return libelles->size() == 3;
}

TEST_F(KorPeriodes, WalksStopOnRequestAndPutTheCursorBack) {
    Periodes().GestionCourant()->Acceder(FStage);
    QStringList libelles;
    EXPECT_TRUE(ParcourirPeriodesNotation(NoterLibelle, &libelles));
    EXPECT_EQ(libelles, QStringList({"Annuelle", "Semestre 1", "Semestre 2"}));
    libelles.clear();
    EXPECT_TRUE(ParcourirPeriodesNotationOfficielles(NoterLibelle, &libelles));
    EXPECT_EQ(libelles, QStringList({"Trimestre 1", "Trimestre 2", "Trimestre 3"}));
    EXPECT_EQ(Periodes().GestionCourant()->Numero(), FStage);
}

TEST_F(KorPeriodes, TodayInTheYear) {
    const std::tuple<TDateTime, TDateTime> cas[] = {{J(10, 5), J(10, 5)}, {EncodeDate(2025, 8, 1), J(9, 1)}, {J(7, 20), J(7, 4)}};
    for (const auto& [aujourdhui, attendu] : cas) {
        TPorteeHorloge horloge([d = aujourdhui] { return d + 0.5; });
        TypeIntervalDateTime jour;
        JourCourantDansAnnee(jour);
        EXPECT_EQ(jour.DateDebut, attendu);
        EXPECT_EQ(jour.DateFin, attendu);
    }
    // 2025-10-08 is a Wednesday; the week starts on Monday the 6th.
    TPorteeHorloge horloge([] { return J(10, 8) + 0.25; });
    EXPECT_EQ(DebutDeSemaine(&FBase), J(10, 6));
}

} // namespace
