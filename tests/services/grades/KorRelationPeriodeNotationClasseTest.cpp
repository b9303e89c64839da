// The period-class relations as the grade logic reads them, on the grading
// services' test base made current, with the six official periods.

#include "services/grades/KorRelationPeriodeNotationClasse.h"

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Entete.h"
#include "services/facades/AccesBaseCourante.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using namespace vsm;
using namespace vsm::essai;

namespace {

class KorRelationsPeriodeClasse : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        for (const char* nom : {"Trimestre 3", "Semestre 1", "Semestre 2", "Annuelle"})
            Periode(nom);
        ASSERT_EQ(FBase.Xi<TXiPeriodeNotation>().Numeros().Length(), 6);
        FBulletinA = Bulletin("A");
        FBulletinB = Bulletin("B");
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    uint32_t Bulletin(const char* ANom) {
        if (!FEntete) {
            auto& entetes = FBase.Xi<TXiEntete>();
            TypeEnteteCP e;
            entetes.InitialiserArticle(e);
            e.Libelle = QStringLiteral("En-tête des bulletins");
            FEntete = entetes.Creer(e);
        }
        TypeBulletin b;
        FBase.Xi<TXiBulletin>().InitialiserArticle(b);
        b.Nom = QString::fromUtf8(ANom);
        b.NumeroEntete = FEntete;
        return FBase.Xi<TXiBulletin>().Creer(b);
    }
    uint32_t Relation(uint32_t AClasse, uint32_t APeriode,
                      const std::function<void(TypeRelationPeriodeNotationClasse&)>& AReglage = {}) {
        TXiRelationPeriodeNotationClasse& t = FBase.Xi<TXiRelationPeriodeNotationClasse>();
        TypeRelationPeriodeNotationClasse r;
        t.InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroBulletin = FBulletinA;
        if (AReglage)
            AReglage(r);
        return t.Creer(r);
    }
    void Genre(uint32_t AClasse, TypeGenreNotation AGenre) {
        TXiClasse& t = FBase.Xi<TXiClasse>();
        TypeClasse c;
        t.LireArticle(AClasse, c);
        c.GenreNotation = AGenre;
        t.Modifier(AClasse, c);
    }
    void SurClasse(uint32_t AClasse) { FBase.Xi<TXiClasse>().GestionCourant()->Acceder(AClasse); }
    uint32_t RelationCourante() { return FBase.Xi<TXiRelationPeriodeNotationClasse>().GestionCourant()->Numero(); }

    uint32_t FBaseAvant = 0, FEntete = 0, FBulletinA = 0, FBulletinB = 0;
};

TEST_F(KorRelationsPeriodeClasse, LookupsGiveTheNeutralValueWithoutRelation) {
    const uint32_t r = Relation(FClasse, 2, [](TypeRelationPeriodeNotationClasse& AR) {
        AR.Coefficient = N(2, 50);
        AR.Arrondi = Type_Arrondi::PointSuperieur;
        AR.AppCloturee = true;
    });
    EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(2, FClasse), r);
    EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticle(2, FClasse).Coefficient, N(2, 50));
    EXPECT_EQ(CoefficientDeLaClasseEtPeriode(FClasse, 2), N(2, 50));
    EXPECT_EQ(ArrondiDeLaClasseEtPeriode(FClasse, 2), Type_Arrondi::PointSuperieur);
    EXPECT_TRUE(AppreciationsCloturees(2, FClasse));

    for (auto [classe, periode] : {std::tuple{FClasse, 1u}, {FAutreClasse, 2u}, {0u, 2u}, {999u, 2u}}) {
        SCOPED_TRACE(testing::Message() << classe << "/" << periode);
        EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(periode, classe), 0u);
        const TypeRelationPeriodeNotationClasse vide = TRelationPeriodeNotationClasse::GetArticle(periode, classe);
        EXPECT_EQ(vide.Ident, 0u);
        EXPECT_EQ(vide.NumeroBulletin, 0u);
        EXPECT_EQ(vide.Coefficient, 0u);
        EXPECT_EQ(CoefficientDeLaClasseEtPeriode(classe, periode), 256u);
        EXPECT_EQ(ArrondiDeLaClasseEtPeriode(classe, periode), Type_Arrondi::PasDArrondi);
        EXPECT_FALSE(AppreciationsCloturees(periode, classe));
        EXPECT_EQ(BulletinDeLaClasseEtPeriode(classe, periode), 0u);
    }
}

TEST_F(KorRelationsPeriodeClasse, FindingPositionsTheCursorOnlyOnSuccess) {
    const uint32_t r1 = Relation(FClasse, 1);
    const uint32_t r2 = Relation(FClasse, 2);
    EXPECT_TRUE(ChercherRelationPeriodeClasse(FClasse, 2));
    EXPECT_EQ(RelationCourante(), r2);
    EXPECT_FALSE(ChercherRelationPeriodeClasse(FClasse, 3));
    EXPECT_EQ(RelationCourante(), r2);
    SurClasse(FClasse);
    EXPECT_TRUE(ChercherRelationPeriodeClasseCourante(1));
    EXPECT_EQ(RelationCourante(), r1);
}

// The template counts only for the periods of the class's own kind (and for
// the user periods above 6).
TEST_F(KorRelationsPeriodeClasse, TemplateFollowsTheGradingKind) {
    for (uint32_t p = 1; p <= 6; ++p)
        Relation(FClasse, p, [this](TypeRelationPeriodeNotationClasse& AR) { AR.NumeroBulletin = FBulletinB; });
    const struct {
        TypeGenreNotation Genre;
        std::vector<uint32_t> Periodes; // the periods that give the template
    } cas[] = {
        {TypeGenreNotation::Trimestrielle, {1, 2, 3}},
        {TypeGenreNotation::Semestrielle, {4, 5}},
        {TypeGenreNotation::Annuelle, {6}},
        {TypeGenreNotation::Aucun, {}},
        {TypeGenreNotation::Multiple, {}},
    };
    for (const auto& c : cas) {
        Genre(FClasse, c.Genre);
        SurClasse(FClasse);
        for (uint32_t p = 1; p <= 6; ++p) {
            SCOPED_TRACE(testing::Message() << int(c.Genre) << " / " << p);
            const bool attendu = std::find(c.Periodes.begin(), c.Periodes.end(), p) != c.Periodes.end();
            EXPECT_EQ(BulletinDeLaClasseEtPeriode(FClasse, p), attendu ? FBulletinB : 0u);
            EXPECT_EQ(BulletinDeLaPeriode(p), attendu ? FBulletinB : 0u);
        }
    }
}

bool NoterRelation(TBaseXiAmb* ABase, void* AData) {
    auto* vus = static_cast<std::vector<uint32_t>*>(AData);
    vus->push_back(ABase->Xi<TXiRelationPeriodeNotationClasse>().GestionCourant()->Numero());
    return vus->size() == 2;
}

TEST_F(KorRelationsPeriodeClasse, WalksStopOnRequestAndPutTheCursorBack) {
    const uint32_t a2 = Relation(FClasse, 2);
    const uint32_t b1 = Relation(FAutreClasse, 1);
    const uint32_t a1 = Relation(FClasse, 1);
    ASSERT_TRUE(ChercherRelationPeriodeClasse(FAutreClasse, 1));

    std::vector<uint32_t> vus;
    EXPECT_TRUE(ParcourirRelationsPeriodeClasse(NoterRelation, &vus));
    EXPECT_EQ(vus, std::vector<uint32_t>({a2, b1}));
    EXPECT_EQ(RelationCourante(), b1);

    vus.clear();
    SurClasse(FClasse);
    EXPECT_TRUE(ParcourirRelationsDeLaClasse(NoterRelation, &vus));
    EXPECT_EQ(vus, std::vector<uint32_t>({a1, a2}));

    vus.clear();
    FBase.Xi<TXiPeriodeNotation>().GestionCourant()->Acceder(2);
    EXPECT_FALSE(ParcourirRelationsDeLaPeriode(NoterRelation, &vus));
    EXPECT_EQ(vus, std::vector<uint32_t>({a2}));
    EXPECT_EQ(RelationCourante(), b1);
}

TEST_F(KorRelationsPeriodeClasse, ClosedAndOpenRelations) {
    Genre(FClasse, TypeGenreNotation::Semestrielle);
    // Closed in a trimester, which is not the class's kind; open in S1.
    Relation(FClasse, 1, [](TypeRelationPeriodeNotationClasse& AR) { AR.NoteCloturee = true; });
    const uint32_t s1 = Relation(FClasse, 4);
    EXPECT_FALSE(ClasseAUnePeriodeClotureeDeSonGenre(FClasse));
    EXPECT_TRUE(ClasseAUneRelationOuverte(FClasse));
    ASSERT_TRUE(ChercherRelationPeriodeClasse(FClasse, 4));
    EXPECT_TRUE(RelationOuverte());

    TXiRelationPeriodeNotationClasse& t = FBase.Xi<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse r;
    t.LireArticle(s1, r);
    r.AppCloturee = true;
    t.Modifier(s1, r);
    EXPECT_TRUE(ClasseAUnePeriodeClotureeDeSonGenre(FClasse));
    EXPECT_FALSE(ClasseAUneRelationOuverte(FClasse));
    EXPECT_FALSE(RelationOuverte());
    EXPECT_FALSE(ClasseAUnePeriodeClotureeDeSonGenre(0));
    EXPECT_FALSE(ClasseAUneRelationOuverte(FAutreClasse));
}

TEST_F(KorRelationsPeriodeClasse, SameTemplateIgnoresTheYear) {
    SurClasse(FClasse);
    EXPECT_TRUE(MemeBulletinPourLesPeriodesOfficielles());
    Relation(FClasse, 1);
    Relation(FClasse, 4);
    Relation(FClasse, 6, [this](TypeRelationPeriodeNotationClasse& AR) { AR.NumeroBulletin = FBulletinB; });
    EXPECT_TRUE(MemeBulletinPourLesPeriodesOfficielles());
    Relation(FClasse, 2, [this](TypeRelationPeriodeNotationClasse& AR) { AR.NumeroBulletin = FBulletinB; });
    EXPECT_FALSE(MemeBulletinPourLesPeriodesOfficielles());
}

TEST_F(KorRelationsPeriodeClasse, PeriodOfRank) {
    const struct {
        TypeGenreNotation Genre;
        std::vector<uint32_t> Periodes; // ranks 1 to 4
    } cas[] = {
        {TypeGenreNotation::Trimestrielle, {1, 2, 3, 0}},
        {TypeGenreNotation::Semestrielle, {4, 5, 0, 0}},
        {TypeGenreNotation::Annuelle, {6, 0, 0, 0}},
        {TypeGenreNotation::Aucun, {0, 0, 0, 0}},
    };
    for (const auto& c : cas) {
        Genre(FClasse, c.Genre);
        SurClasse(FClasse);
        for (uint32_t rang = 1; rang <= 4; ++rang)
            EXPECT_EQ(PeriodeDeRangPourLaClasse(rang), c.Periodes[rang - 1]) << int(c.Genre) << " / " << rang;
    }
}

} // namespace
