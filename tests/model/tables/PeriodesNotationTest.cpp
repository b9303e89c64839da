// Grading periods: the official periods registered by the loading of the
// table (protection, official kinds, the shared number of "Trimestre 1"), their
// dates from the year settings, the span a computation takes, the guidance
// phases; and the level-period relations.

#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

using TNC = TypeNotationTrimestrielle;
using SNC = TypeNotationSemestrielle;
using GN = TypeGenreNotation;

class PeriodesNotation : public ::testing::Test {
protected:
    PeriodesNotation()
        : FAnnee(&FGrille), FBase(TablesAmb(), {{"TParametresAnnee", &FAnnee},
                                                {"TParametresGrille", &FGrille},
                                                {"TParametresNotation", &FNotation},
                                                {"TParametresContact", nullptr}}),
          P(FBase.Xi<TXiPeriodeNotation>("PeriodeNotation")) {
        FAnnee.SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
        FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre, EncodeDate(2024, 12, 1));
        FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre, EncodeDate(2025, 3, 15));
        FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::TroisiemeTrimestre, EncodeDate(2025, 6, 20));
        FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre, EncodeDate(2025, 1, 25));
        FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondSemestre, EncodeDate(2025, 6, 27));
        FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PeriodeContinue, EncodeDate(2025, 6, 30));
    }

    uint32_t Periode(const QString& ALibelle, TypeOrigineCreationPeriodeNotation AOrigine = OCPN_Utilisateur,
                     TypePeriodeDeNotation AInfos = {}, TDateTime ADebut = 0, TDateTime AFin = 0) {
        TypePeriodeNotation p;
        P.InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.OrigineCreation = AOrigine;
        p.InfosPeriodeNotation = AInfos;
        p.DateDebut = ADebut;
        p.DateFin = AFin;
        return P.Creer(p);
    }

    // What the loading of the table does in a new base: the official rows,
    // registered, then the practice-exam and out-of-period rows.
    void CreerPeriodesPredefinies() {
        struct Ligne {
            const char* Libelle;
            TypeOrigineCreationPeriodeNotation Origine;
            TypePeriodeDeNotation Infos;
            TypeGenrePeriodeNotation Genre;
        };
        const Ligne lignes[] = {
            {"Trimestre 1", OCPN_Pre_Trimestre1, {GN::Trimestrielle, TNC::Trimestre1, SNC::Semestre1}, pnTrimestre1},
            {"Trimestre 2", OCPN_Pre_Trimestre2, {GN::Trimestrielle, TNC::Trimestre2, SNC::Semestre1}, pnTrimestre2},
            {"Trimestre 3", OCPN_Pre_Trimestre3, {GN::Trimestrielle, TNC::Trimestre3, SNC::Semestre1}, pnTrimestre3},
            {"Semestre 1", OCPN_Pre_Semestre1, {GN::Semestrielle, TNC::Trimestre1, SNC::Semestre1}, pnSemestre1},
            {"Semestre 2", OCPN_Pre_Semestre2, {GN::Semestrielle, TNC::Trimestre1, SNC::Semestre2}, pnSemestre2},
            {"Année continue", OCPN_Pre_Annuelle, {GN::Annuelle, TNC::Trimestre1, SNC::Semestre1}, pnAnnuelle},
        };
        for (const Ligne& l : lignes) {
            uint32_t n = Periode(QString::fromUtf8(l.Libelle), l.Origine, l.Infos);
            P.ProtegerArticle(n);
            P.AjouterPeriodePredefinie(n);
            P.SetNumeroPeriodeOfficielle(n, l.Genre);
        }
        FBacBlanc = Periode(QStringLiteral("Bac blanc"), OCPN_Expl_BacBlanc);
        FBrevetBlanc = Periode(QStringLiteral("Brevet blanc"), OCPN_Expl_BrevetBlanc);
        FHorsPeriode = Periode(QString::fromUtf8("Hors période"), OCPN_Expl_HorsPeriode);
    }
    uint32_t Officielle(TypeGenrePeriodeNotation AGenre) { return P.GetNumeroPeriodeOfficielle(AGenre); }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    essai::TBaseDeclaree FBase;
    TXiPeriodeNotation& P;
    uint32_t FBacBlanc = 0, FBrevetBlanc = 0, FHorsPeriode = 0;
};

TEST_F(PeriodesNotation, UnNouvelArticleEstUnePeriodeUtilisateurEtLesLibellesSontUniques) {
    TypePeriodeNotation p;
    p.OrigineCreation = OCPN_Pre_Annuelle;
    P.InitialiserArticle(p);
    EXPECT_EQ(p.OrigineCreation, OCPN_Utilisateur);

    uint32_t n = Periode(QStringLiteral("Examen"));
    EXPECT_ANY_THROW(Periode(QStringLiteral("EXAMEN")));
    EXPECT_EQ(P.GetNumeroParLibelle(QStringLiteral("examen")), n);
    EXPECT_EQ(P.GetNumeroParLibelle(QStringLiteral("Autre")), 0u);
    // User periods stay out of the index of built-in origins; each built-in origin once.
    Periode(QStringLiteral("Examen 2"));
    Periode(QStringLiteral("Bac blanc"), OCPN_Expl_BacBlanc);
    EXPECT_ANY_THROW(Periode(QStringLiteral("Bac blanc 2"), OCPN_Expl_BacBlanc));
}

TEST_F(PeriodesNotation, LesPeriodesOfficiellesSontProtegeesJusquAuVidage) {
    CreerPeriodesPredefinies();
    const uint32_t t1 = Officielle(pnTrimestre1);
    const uint32_t user = Periode(QStringLiteral("Examen"));
    EXPECT_FALSE(P.EstModifiable(t1));
    EXPECT_FALSE(P.EstSupprimable(t1));
    // The practice exams are not registered: they change and go like user periods.
    EXPECT_TRUE(P.EstModifiable(FBacBlanc));
    EXPECT_TRUE(P.EstSupprimable(FBacBlanc));
    EXPECT_TRUE(P.EstModifiable(user));

    P.Vider();
    EXPECT_EQ(P.NombreArticles(), 0u);
    // Numbers forgotten with the articles: a number reused by a new article is
    // neither protected nor official.
    for (int g = pnTrimestre1; g <= pnAnnuelle; ++g)
        EXPECT_EQ(Officielle(TypeGenrePeriodeNotation(g)), 0u);
    const uint32_t nouvelle = Periode(QStringLiteral("Examen"));
    EXPECT_TRUE(P.EstModifiable(nouvelle));
    EXPECT_FALSE(P.EstPeriodeOfficielle(nouvelle));
    EXPECT_EQ(P.GetGenrePeriode(nouvelle), pnAnnuelle);
}

TEST_F(PeriodesNotation, LesNumerosOfficielsSuiventLesTransactions) {
    CreerPeriodesPredefinies();
    const uint32_t t1 = Officielle(pnTrimestre1);
    P.DebuterTransaction();
    P.SetNumeroPeriodeOfficielle(FBacBlanc, pnTrimestre1);
    EXPECT_EQ(Officielle(pnTrimestre1), FBacBlanc);
    P.Annuler();
    EXPECT_EQ(Officielle(pnTrimestre1), t1);
}

TEST_F(PeriodesNotation, GenresEtNormalisation) {
    CreerPeriodesPredefinies();
    const uint32_t user = Periode(QStringLiteral("Examen"));
    const uint32_t t1 = Officielle(pnTrimestre1);
    struct Cas {
        uint32_t Numero;
        TypeGenrePeriodeNotation Officiel, Genre;
        GN GenreNotation;
        bool Utilisateur;
        uint32_t Normalise;
    };
    const Cas cas[] = {
        {t1, pnTrimestre1, pnTrimestre1, GN::Trimestrielle, false, t1},
        {Officielle(pnTrimestre2), pnTrimestre2, pnTrimestre2, GN::Trimestrielle, false, t1},
        {Officielle(pnTrimestre3), pnTrimestre3, pnTrimestre3, GN::Trimestrielle, false, t1},
        {Officielle(pnSemestre1), pnSemestre1, pnSemestre1, GN::Semestrielle, false, t1},
        {Officielle(pnSemestre2), pnSemestre2, pnSemestre2, GN::Semestrielle, false, t1},
        {Officielle(pnAnnuelle), pnAnnuelle, pnAnnuelle, GN::Annuelle, false, t1},
        {FBacBlanc, pnUtilisateur, pnAnnuelle, GN::Aucun, true, FBacBlanc},
        {user, pnUtilisateur, pnAnnuelle, GN::Aucun, true, user},
        {0, pnUtilisateur, pnAnnuelle, GN::Aucun, false, t1},
        {999, pnUtilisateur, pnAnnuelle, GN::Aucun, false, 999},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Numero);
        EXPECT_EQ(P.GetGenrePeriodeOfficielle(c.Numero), c.Officiel);
        EXPECT_EQ(P.EstPeriodeOfficielle(c.Numero), c.Officiel != pnUtilisateur);
        EXPECT_EQ(P.GetGenrePeriode(c.Numero), c.Genre);
        EXPECT_EQ(P.GetGenreNotation(c.Numero), c.GenreNotation);
        EXPECT_EQ(P.EstPeriodeUtilisateur(c.Numero), c.Utilisateur);
        uint32_t n = c.Numero;
        P.NormaliserNumeroPeriode(n);
        EXPECT_EQ(n, c.Normalise);
    }
    EXPECT_EQ(P.GetPremierePeriodeOfficielle(GN::Trimestrielle), t1);
    EXPECT_EQ(P.GetPremierePeriodeOfficielle(GN::Semestrielle), Officielle(pnSemestre1));
    EXPECT_EQ(P.GetPremierePeriodeOfficielle(GN::Annuelle), Officielle(pnAnnuelle));
    EXPECT_EQ(P.GetPremierePeriodeOfficielle(GN::Multiple), t1);
    EXPECT_EQ(Vecteur(P.GetNumerosPeriodesOfficiellesDuGenre(GN::Semestrielle)),
              (std::vector<uint32_t>{Officielle(pnSemestre1), Officielle(pnSemestre2)}));
    EXPECT_EQ(Vecteur(P.GetNumerosPeriodesNonOfficielles()),
              (std::vector<uint32_t>{FBacBlanc, FBrevetBlanc, FHorsPeriode, user}));
}

TEST_F(PeriodesNotation, LaNotationParPeriodeNEstLueQuePourUnePeriodePredefinie) {
    // An article that says it is a second trimester without being registered.
    const uint32_t n = Periode(QStringLiteral("Faux T2"), OCPN_Utilisateur, {GN::Trimestrielle, TNC::Trimestre2});
    EXPECT_EQ(P.GetGenrePeriode(n), pnAnnuelle);
    P.AjouterPeriodePredefinie(n);
    EXPECT_EQ(P.GetGenrePeriode(n), pnTrimestre2);
}

TEST_F(PeriodesNotation, DatesDesPeriodes) {
    CreerPeriodesPredefinies();
    const uint32_t user = Periode(QStringLiteral("Examen"), OCPN_Utilisateur, {}, EncodeDate(2025, 2, 3),
                                  EncodeDate(2025, 2, 7));
    const uint32_t sansDates = Periode(QStringLiteral("Sans dates"));
    struct Cas {
        uint32_t Numero;
        TDateTime Debut, Fin;
    };
    const Cas cas[] = {
        {Officielle(pnTrimestre1), EncodeDate(2024, 9, 2), EncodeDate(2024, 11, 30)},
        {Officielle(pnTrimestre2), EncodeDate(2024, 12, 1), EncodeDate(2025, 3, 14)},
        {Officielle(pnTrimestre3), EncodeDate(2025, 3, 15), EncodeDate(2025, 6, 20)},
        {Officielle(pnSemestre1), EncodeDate(2024, 9, 2), EncodeDate(2025, 1, 24)},
        {Officielle(pnSemestre2), EncodeDate(2025, 1, 25), EncodeDate(2025, 6, 27)},
        {Officielle(pnAnnuelle), EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 30)},
        {user, EncodeDate(2025, 2, 3), EncodeDate(2025, 2, 7)},
        {sansDates, 0, 0},
        {999, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Numero);
        EXPECT_EQ(P.GetDateDebut(c.Numero), c.Debut);
        EXPECT_EQ(P.GetDateFin(c.Numero), c.Fin);
    }
}

TEST_F(PeriodesNotation, PeriodeDeCalcul) {
    CreerPeriodesPredefinies();
    const TDateTime debut = EncodeDate(2024, 9, 2), fin = EncodeDate(2025, 7, 4);
    const uint32_t user = Periode(QStringLiteral("Examen"), OCPN_Utilisateur, {}, EncodeDate(2025, 2, 3), 0);
    const uint32_t sansDates = Periode(QStringLiteral("Sans dates"));
    using CN = TypeChoixNotation;
    struct Cas {
        uint32_t Numero;
        CN Choix;
        TDateTime Debut, Fin;
        uint32_t NumeroAttendu;
    };
    const Cas cas[] = {
        {Officielle(pnTrimestre1), CN::NotationParDefaut, debut, EncodeDate(2024, 11, 30), Officielle(pnTrimestre1)},
        {Officielle(pnTrimestre2), CN::NotationParDefaut, EncodeDate(2024, 12, 1), EncodeDate(2025, 3, 14),
         Officielle(pnTrimestre2)},
        {Officielle(pnTrimestre3), CN::NotationParDefaut, EncodeDate(2025, 3, 15), EncodeDate(2025, 6, 20),
         Officielle(pnTrimestre3)},
        {Officielle(pnSemestre1), CN::NotationParDefaut, debut, EncodeDate(2025, 1, 24), Officielle(pnSemestre1)},
        // The last periods of a scheme end with the school year here.
        {Officielle(pnSemestre2), CN::NotationParDefaut, EncodeDate(2025, 1, 25), fin, Officielle(pnSemestre2)},
        {Officielle(pnAnnuelle), CN::NotationParDefaut, debut, fin, Officielle(pnAnnuelle)},
        {user, CN::ParPeriode, EncodeDate(2025, 2, 3), fin, user},
        {sansDates, CN::ParPeriode, debut, fin, sansDates},
        {FBacBlanc, CN::ParPeriode, debut, fin, FBacBlanc},
        {999, CN::AnneeComplete, debut, fin, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Numero);
        TypePeriodeNotationCalcul r = P.GetPeriodeNotationCalcul(c.Numero);
        EXPECT_EQ(r.ChoixNotation, c.Choix);
        EXPECT_EQ(r.DateDebutNotation, c.Debut);
        EXPECT_EQ(r.DateFinNotation, c.Fin);
        EXPECT_EQ(r.NumeroPeriodeNotation, c.NumeroAttendu);
        EXPECT_EQ(r.InfosPeriodeNotation, c.NumeroAttendu ? P.Contenu(c.NumeroAttendu)->InfosPeriodeNotation
                                                          : TypePeriodeDeNotation{});
    }

    const TDateTime d1 = EncodeDate(2025, 1, 6), d2 = EncodeDate(2025, 1, 10);
    TypePeriodeNotationCalcul r = P.InitialiserPeriodeNotationCalcul(CN::EntreDates, user, d1, d2);
    EXPECT_EQ(r.ChoixNotation, CN::EntreDates);
    EXPECT_EQ(r.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(r.DateDebutNotation, d1);
    EXPECT_EQ(r.DateFinNotation, d2);
    r = P.InitialiserPeriodeNotationCalcul(CN::TousLesDevoirs, user, d1, d2);
    EXPECT_EQ(r.ChoixNotation, CN::TousLesDevoirs);
    EXPECT_EQ(r.NumeroPeriodeNotation, 0u);
    EXPECT_EQ(r.DateDebutNotation, debut);
    EXPECT_EQ(r.DateFinNotation, fin);
    // The period's own choice replaces the one asked for.
    r = P.InitialiserPeriodeNotationCalcul(CN::NotationParDefaut, user, d1, d2);
    EXPECT_EQ(r.ChoixNotation, CN::ParPeriode);
    EXPECT_EQ(r.NumeroPeriodeNotation, user);
}

TEST_F(PeriodesNotation, PhasesDOrientation) {
    CreerPeriodesPredefinies();
    struct Cas {
        TypeGenrePeriodeNotation Genre;
        bool MiAnnee, FinAnnee;
    };
    const Cas cas[] = {{pnTrimestre1, false, false}, {pnTrimestre2, true, false}, {pnTrimestre3, false, true},
                       {pnSemestre1, true, false},   {pnSemestre2, false, true},  {pnAnnuelle, false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        const uint32_t n = Officielle(c.Genre);
        EXPECT_FALSE(P.EstPeriodeDOrientation(n, CO_Aucune));
        for (TypeGenreOrientation o : {CO_DemandeFamilleT2, CO_AvisConseil})
            EXPECT_EQ(P.EstPeriodeDOrientation(n, o), c.MiAnnee);
        for (TypeGenreOrientation o :
             {CO_DemandeFamilleT3, CO_DecisionConseil, CO_DecisionDefinitive, CO_OrientationEffective})
            EXPECT_EQ(P.EstPeriodeDOrientation(n, o), c.FinAnnee);
    }
    EXPECT_FALSE(P.EstPeriodeDOrientation(999, CO_DecisionConseil));
}

TEST(PeriodeDeNotation, ComparaisonOctetParOctetEtLibellesCourts) {
    struct Cas {
        TypePeriodeDeNotation A, B;
        int32_t Attendu;
    };
    const Cas cas[] = {
        {{GN::Trimestrielle, TNC::Trimestre2, SNC::Semestre1}, {GN::Trimestrielle, TNC::Trimestre2, SNC::Semestre1}, 0},
        {{GN::Trimestrielle, TNC::Trimestre3, SNC::Semestre1}, {GN::Semestrielle, TNC::Trimestre1, SNC::Semestre1}, -1},
        {{GN::Trimestrielle, TNC::Trimestre3, SNC::Semestre1}, {GN::Trimestrielle, TNC::Trimestre2, SNC::Semestre2}, 1},
        {{GN::Annuelle, TNC::Trimestre1, SNC::Semestre1}, {GN::Annuelle, TNC::Trimestre1, SNC::Semestre2}, -1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TComparerPeriodeDeNotation::GetComparateur()(&c.A, &c.B), c.Attendu);
        EXPECT_EQ(TComparerPeriodeDeNotation::GetComparateur()(&c.B, &c.A), -c.Attendu);
    }
    EXPECT_EQ(LibelleCourtGenrePeriodeNotation(pnTrimestre1), QStringLiteral("Trim1"));
    EXPECT_EQ(LibelleCourtGenrePeriodeNotation(pnAnnuelle), QStringLiteral("Ann"));
    EXPECT_EQ(LibelleCourtGenrePeriodeNotation(pnUtilisateur), QStringLiteral("Util"));
}

class RelationsNiveauPeriode : public PeriodesNotation {
protected:
    RelationsNiveauPeriode() : R(FBase.Xi<TXiRelationNiveauPeriodeNotation>("RelationNiveauPeriodeNotation")) {}

    uint32_t Niveau(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiNiveau>("Niveau");
        TypeNiveau n;
        t.InitialiserArticle(n);
        n.Libelle = ALibelle;
        return t.Creer(n);
    }
    uint32_t Relation(uint32_t APeriode, uint32_t ANiveau,
                      TypeOrigineCreationRelationNiveauperiodeNotation AOrigine = OCRNPN_Utilisateur) {
        TypeRelationNiveauPeriodeNotation r;
        R.InitialiserArticle(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroNiveau = ANiveau;
        r.OrigineCreation = AOrigine;
        return R.Creer(r);
    }

    TXiRelationNiveauPeriodeNotation& R;
};

TEST_F(RelationsNiveauPeriode, ReferencesEtUnicite) {
    const uint32_t examen = Periode(QStringLiteral("Examen"));
    const uint32_t niveau = Niveau(QStringLiteral("Seconde"));
    Relation(examen, niveau);
    EXPECT_ANY_THROW(Relation(examen, niveau));
    EXPECT_ANY_THROW(Relation(0, niveau));
    EXPECT_ANY_THROW(Relation(examen, 0));
    EXPECT_ANY_THROW(Relation(examen, 999));
    // A period still related to a level cannot go.
    EXPECT_ANY_THROW(P.Supprimer(examen));
}

TEST_F(RelationsNiveauPeriode, RecherchesParPeriodeEtParNiveau) {
    const uint32_t examen = Periode(QStringLiteral("Examen"));
    const uint32_t autre = Periode(QStringLiteral("Autre"));
    const uint32_t seconde = Niveau(QStringLiteral("Seconde"));
    const uint32_t premiere = Niveau(QStringLiteral("Première"));
    // Created in reverse level order: the results follow the level numbers.
    const uint32_t r2 = Relation(examen, premiere);
    const uint32_t r1 = Relation(examen, seconde);
    const uint32_t r3 = Relation(autre, seconde);

    EXPECT_EQ(R.GetNumeroRelation(examen, seconde), r1);
    EXPECT_EQ(R.GetNumeroRelation(autre, premiere), 0u);
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDePeriode(examen)), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(Vecteur(R.GetNumerosRelationsDuNiveau(seconde)), (std::vector<uint32_t>{r1, r3}));
    EXPECT_EQ(Vecteur(R.GetNiveauxDePeriode(examen)), (std::vector<uint32_t>{seconde, premiere}));
    EXPECT_EQ(R.GetLibellesNiveauxDePeriode(examen), QString::fromUtf8("Seconde,Première"));
    EXPECT_EQ(R.GetLibellesNiveauxDePeriode(999), QString());
}

TEST_F(RelationsNiveauPeriode, ModificationEtSuppressionDUneRelationExistanteSeulement) {
    const uint32_t r = Relation(Periode(QStringLiteral("Examen")), Niveau(QStringLiteral("Troisième")),
                                OCRNPN_Expl_3iemeBrevetBlanc);
    EXPECT_TRUE(R.EstModifiable(r));
    EXPECT_TRUE(R.EstSupprimable(r));
    EXPECT_FALSE(R.EstModifiable(999));
    EXPECT_FALSE(R.EstSupprimable(999));
    EXPECT_FALSE(R.EstSupprimable(0));
    TypeRelationNiveauPeriodeNotation vide;
    R.InitialiserArticle(vide);
    EXPECT_EQ(vide.OrigineCreation, OCRNPN_Utilisateur);
}

TEST(RelationNiveauPeriode, OrigineDesRelationsConverties) {
    using R = TXiRelationNiveauPeriodeNotation;
    EXPECT_EQ(R::OrigineCreationDepuis(OCN_Pre_3EME, OCPN_Expl_BrevetBlanc), OCRNPN_Expl_3iemeBrevetBlanc);
    EXPECT_EQ(R::OrigineCreationDepuis(OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc), OCRNPN_Expl_TerminaleBacBlanc);
    EXPECT_EQ(R::OrigineCreationDepuis(OCN_Pre_3EME, OCPN_Expl_BacBlanc), OCRNPN_Utilisateur);
    EXPECT_EQ(R::OrigineCreationDepuis(OCN_Pre_TERMINALE, OCPN_Utilisateur), OCRNPN_Utilisateur);
}

} // namespace
} // namespace vsm
