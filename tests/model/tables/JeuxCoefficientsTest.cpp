// Coefficient sets of a class and the set each student is given: the official
// periods share one key, the default set is 0, keys are unique.

#include "model/tables/TableAmb_JeuCoefficient.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationEleveJeuCoefficient.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class JeuxCoefficients : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    JeuxCoefficients() {
        FT1 = Periode(QStringLiteral("Trimestre 1"), pnTrimestre1);
        FT2 = Periode(QStringLiteral("Trimestre 2"), pnTrimestre2);
        FS1 = Periode(QStringLiteral("Semestre 1"), pnSemestre1);
        FBacBlanc = Periode(QStringLiteral("Bac blanc"));
        FClasse = FArticles.Classe(QStringLiteral("2A"));
        FAutreClasse = FArticles.Classe(QStringLiteral("2B"));
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FAutreEleve = FArticles.Eleve(QStringLiteral("Durand"));
    }
    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    TXiJeuCoefficient& Jeux() { return FBase.Xi<TXiJeuCoefficient>(); }
    TXiRelationEleveJeuCoefficient& Relations() { return FBase.Xi<TXiRelationEleveJeuCoefficient>(); }

    // An official period is registered under its kind.
    uint32_t Periode(const QString& ALibelle, int AOfficielle = -1) {
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = ALibelle;
        const uint32_t n = Periodes().Creer(p);
        if (AOfficielle >= 0)
            Periodes().SetNumeroPeriodeOfficielle(n, TypeGenrePeriodeNotationStd(AOfficielle));
        return n;
    }
    uint32_t Jeu(uint32_t AClasse, uint32_t APeriode, const QString& ALibelle) {
        TypeJeuCoefficient j;
        Jeux().InitialiserArticle(j);
        j.NumeroClasse = AClasse;
        j.NumeroPeriodeNotation = APeriode;
        j.Libelle = ALibelle;
        return Jeux().Creer(j);
    }
    uint32_t Relation(uint32_t AEleve, uint32_t AJeu, uint32_t APeriode) {
        TypeRelationEleveJeuCoefficient r;
        Relations().InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroJeuCoefficient = AJeu;
        r.NumeroPeriodeNotation = APeriode;
        return Relations().Creer(r);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FT1 = 0, FT2 = 0, FS1 = 0, FBacBlanc = 0;
    uint32_t FClasse = 0, FAutreClasse = 0, FEleve = 0, FAutreEleve = 0;
};

TEST_F(JeuxCoefficients, LesPeriodesOfficiellesPartagentLesJeuxDeTrimestre1) {
    const uint32_t sciences = Jeu(FClasse, FT1, QStringLiteral("Sciences"));
    const uint32_t lettres = Jeu(FClasse, FT1, QStringLiteral("lettres"));
    const uint32_t bac = Jeu(FClasse, FBacBlanc, QStringLiteral("Bac"));
    const uint32_t autre = Jeu(FAutreClasse, FT1, QStringLiteral("Autre"));
    const std::tuple<uint32_t, uint32_t, std::vector<uint32_t>, uint32_t> cas[] = {
        {FClasse, FT1, {lettres, sciences}, 1},
        {FClasse, FT2, {lettres, sciences}, 1},
        {FClasse, FS1, {lettres, sciences}, 1},
        {FClasse, 0, {lettres, sciences}, 1},
        {FClasse, FBacBlanc, {bac}, 3},
        {FAutreClasse, FT2, {autre}, 4},
        {FAutreClasse, FBacBlanc, {}, 0},
        {99, FT1, {}, 0}};
    for (const auto& [classe, periode, jeux, rang] : cas) {
        EXPECT_EQ(Vecteur(Jeux().GetJeuxDeClasseEtPeriode(classe, periode)), jeux) << classe << " " << periode;
        EXPECT_EQ(Jeux().NombreJeuxDeClasseEtPeriode(classe, periode), jeux.size()) << classe << " " << periode;
        EXPECT_EQ(Jeux().GetRangPremierJeu(classe, periode), rang) << classe << " " << periode;
    }
    // The plain lookups do not normalise.
    EXPECT_EQ(Vecteur(Jeux().GetNumerosJeuxDeClasse(FClasse)), (std::vector<uint32_t>{lettres, sciences, bac}));
    EXPECT_EQ(Vecteur(Jeux().GetNumerosJeuxDePeriode(FT1)), (std::vector<uint32_t>{sciences, lettres, autre}));
    EXPECT_TRUE(Jeux().GetNumerosJeuxDePeriode(FT2).empty());
    EXPECT_EQ(Jeux().GetNumeroPeriodeNotation(bac), FBacBlanc);
    EXPECT_EQ(Jeux().GetNumeroPeriodeNotation(99), 0u);
}

TEST_F(JeuxCoefficients, LibelleDuJeu) {
    const uint32_t sciences = Jeu(FClasse, FT1, QStringLiteral("Sciences"));
    const std::tuple<uint32_t, uint32_t, const char*> cas[] = {
        {sciences, FBacBlanc, "Sciences"}, {99, FT1, ""},      {0, FS1, "Standard"},
        {0, FT2, "Standard"},              {0, 0, "Standard"}, {0, FBacBlanc, "Bac blanc"}};
    for (const auto& [jeu, periode, libelle] : cas)
        EXPECT_EQ(Jeux().GetLibelleJeu(jeu, periode), QString::fromUtf8(libelle)) << jeu << " " << periode;
}

TEST_F(JeuxCoefficients, ClesUniquesEtReferences) {
    Jeu(FClasse, FT1, QStringLiteral("Sciences"));
    EXPECT_THROW(Jeu(FClasse, FT1, QStringLiteral("SCIENCES")), EExceptionCreationImpossible);
    EXPECT_NE(Jeu(FClasse, FBacBlanc, QStringLiteral("Sciences")), 0u);
    EXPECT_NE(Jeu(FAutreClasse, FT1, QStringLiteral("Sciences")), 0u);
    EXPECT_THROW(Jeu(0, FT1, QStringLiteral("Sans classe")), EExceptionReferencementInvalide);
    EXPECT_THROW(Jeu(FClasse, 0, QStringLiteral("Sans période")), EExceptionReferencementInvalide);

    const uint32_t jeu = Jeu(FClasse, FT1, QStringLiteral("Lettres"));
    Relation(FEleve, jeu, FT1);
    EXPECT_THROW(Relation(FEleve, jeu, FT1), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(FEleve, 0, FBacBlanc), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(0, jeu, FBacBlanc), EExceptionReferencementInvalide);
    // A set given to a student stays.
    EXPECT_THROW(Jeux().Supprimer(jeu), EExceptionReferencementArticleSurSuppression);
}

TEST_F(JeuxCoefficients, JeuDeLEleve) {
    const uint32_t officiel = Jeu(FClasse, FT1, QStringLiteral("Sciences"));
    const uint32_t bac = Jeu(FClasse, FBacBlanc, QStringLiteral("Bac"));
    const uint32_t r1 = Relation(FEleve, officiel, FT1);
    const uint32_t r2 = Relation(FEleve, bac, FBacBlanc);
    const uint32_t r3 = Relation(FAutreEleve, officiel, FT1);
    const std::tuple<uint32_t, uint32_t, uint32_t> cas[] = {
        {FEleve, FT1, officiel},     {FEleve, FT2, officiel},  {FEleve, FS1, officiel},
        {FEleve, FBacBlanc, bac},    {FEleve, 0, 0},           {FAutreEleve, FBacBlanc, 0},
        {99, FT1, 0}};
    for (const auto& [eleve, periode, jeu] : cas)
        EXPECT_EQ(Relations().GetNumeroJeuCoefficient(eleve, periode), jeu) << eleve << " " << periode;
    // The exact key only.
    EXPECT_EQ(Relations().GetNumeroRelation(FEleve, FT1), r1);
    EXPECT_EQ(Relations().GetNumeroRelation(FEleve, FT2), 0u);
    EXPECT_EQ(Relations().GetNumeroJeuDeRelation(r2), bac);
    EXPECT_EQ(Relations().GetNumeroJeuDeRelation(99), 0u);

    EXPECT_EQ(Vecteur(Relations().GetNumerosRelationsDeEleve(FEleve)), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(Vecteur(Relations().GetNumerosRelationsDeJeu(officiel)), (std::vector<uint32_t>{r1, r3}));
    EXPECT_EQ(Vecteur(Relations().GetNumerosRelationsDePeriode(FT1)), (std::vector<uint32_t>{r1, r3}));
    const std::pair<uint32_t, bool> utilises[] = {{officiel, true}, {bac, true}, {0, false}, {99, false}};
    for (const auto& [jeu, utilise] : utilises)
        EXPECT_EQ(Relations().JeuEstUtilise(jeu), utilise) << jeu;
    Relations().Supprimer(r2);
    EXPECT_FALSE(Relations().JeuEstUtilise(bac));
}

} // namespace
} // namespace vsm
