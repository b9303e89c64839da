// Class properties, on the grading services' test base made current.

#include "services/grades/KorClasse.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "services/facades/AccesBaseCourante.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vsm;
using namespace vsm::essai;

namespace {

class KorClasses : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }
    void Changer(uint32_t AClasse, const std::function<void(TypeClasse&)>& AReglage) {
        TXiClasse& t = FBase.Xi<TXiClasse>();
        TypeClasse c;
        t.LireArticle(AClasse, c);
        AReglage(c);
        t.Modifier(AClasse, c);
    }
    uint32_t ClasseCourante() { return FBase.Xi<TXiClasse>().GestionCourant()->Numero(); }

    uint32_t FBaseAvant = 0;
};

TEST_F(KorClasses, LevelAndGradingKind) {
    EXPECT_EQ(NiveauDeLaClasse(FClasse), FNiveau);
    EXPECT_EQ(NiveauDeLaClasse(0), 0u);
    EXPECT_EQ(NiveauDeLaClasse(999), 0u);
    const std::pair<TypeGenreNotation, bool> cas[] = {{TypeGenreNotation::Aucun, false},
                                                      {TypeGenreNotation::Trimestrielle, true},
                                                      {TypeGenreNotation::Semestrielle, true},
                                                      {TypeGenreNotation::Annuelle, false},
                                                      {TypeGenreNotation::Multiple, false}};
    for (const auto& [genre, attendu] : cas) {
        Changer(FClasse, [genre](TypeClasse& C) { C.GenreNotation = genre; });
        EXPECT_EQ(ClasseNoteeParPeriodes(FClasse), attendu) << int(genre);
    }
}

TEST_F(KorClasses, TranscriptTemplateChoices) {
    // A class always names a template; only a missing class has none.
    EXPECT_FALSE(ClasseAUneMaquetteReleve(999));
    EXPECT_TRUE(ReleveAvecAppreciations(999));
    EXPECT_FALSE(ReleveAvecOrdreMatiereBulletin(999));

    TXiMaquetteReleve& maquettes = FBase.Xi<TXiMaquetteReleve>();
    TypeMaquetteReleve m;
    maquettes.InitialiserArticle(m);
    m.Libelle = QStringLiteral("Sobre");
    m.AfficherAppreciations = false;
    m.AppliquerOrdreMatiereBulletin = true;
    const uint32_t sobre = maquettes.Creer(m);
    Changer(FClasse, [sobre](TypeClasse& C) { C.NumeroMaquetteReleve = sobre; });
    EXPECT_TRUE(ClasseAUneMaquetteReleve(FClasse));
    EXPECT_EQ(maquettes.GestionCourant()->Numero(), sobre);
    EXPECT_FALSE(ReleveAvecAppreciations(FClasse));
    EXPECT_TRUE(ReleveAvecOrdreMatiereBulletin(FClasse));
}

TEST_F(KorClasses, ClassInUse) {
    EXPECT_TRUE(ClasseUtilisee(FClasse)); // its own service
    const uint32_t vide = FArticles.Classe(QStringLiteral("3C"), FNiveau);
    EXPECT_FALSE(ClasseUtilisee(vide));
    // No service, but a student: in use until his school-life records can be counted.
    const uint32_t avecEleve = FArticles.Classe(QStringLiteral("3D"), FNiveau);
    Eleve("Roux", avecEleve);
    EXPECT_TRUE(ClasseUtilisee(avecEleve));
}

TEST_F(KorClasses, FindingAClassByName) {
    const uint32_t c3c = FArticles.Classe(QStringLiteral("3C"), FNiveau);
    const uint32_t c3d = FArticles.Classe(QStringLiteral("3D"), FNiveau);
    for (uint32_t c : {FClasse, FAutreClasse, c3c, c3d})
        Changer(c, [](TypeClasse& C) {
            C.Visible = true;
            C.EstExtrait = C.Nom != QStringLiteral("3C");
        });
    const struct {
        const char* Nom;
        uint32_t Classe;
    } cas[] = {{"3B", FAutreClasse}, {"3D", c3d}, {"3C", c3d}, {"4A", c3d}, {"0", FClasse}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const bool reelle = FBase.Xi<TXiClasse>().Contenu(c.Classe)->Ident > 1;
        EXPECT_EQ(ChercherClasseParNom(QString::fromUtf8(c.Nom)), reelle);
        EXPECT_EQ(ClasseCourante(), c.Classe);
    }
    // The first class of this base holds the identity the built-in empty
    // class has in a real one: the cursor lands on it, but it is no class.
    ASSERT_EQ(FBase.Xi<TXiClasse>().Contenu(FClasse)->Ident, 1u);
    EXPECT_FALSE(ChercherClasseParNom(QStringLiteral("3A")));
    EXPECT_EQ(ClasseCourante(), FClasse);
}

TEST_F(KorClasses, PostBacExtraction) {
    EXPECT_EQ(NombreClassesExtraitesPostBac(), 0u);
    FBase.Xi<TXiClasse>().GestionCourant()->Acceder(FAutreClasse);
    EXPECT_TRUE(ModifierExtraitPostBac(true));
    EXPECT_EQ(NombreClassesExtraitesPostBac(), 1u);
    FBase.Xi<TXiClasse>().GestionCourant()->Acceder(0);
    EXPECT_FALSE(ModifierExtraitPostBac(true));
    EXPECT_EQ(NombreClassesExtraitesPostBac(), 1u);
}

TEST(KorClasseTextes, DeletionAndLevelChangeTexts) {
    EXPECT_EQ(MessageClassesUtilisees(1),
              QStringLiteral("Cette classe étant utilisée, elle ne peut pas être supprimée !"));
    EXPECT_EQ(MessageClassesUtilisees(3),
              QStringLiteral("Ces classes étant utilisées, elles ne peuvent être supprimées !"));
    const struct {
        int32_t Selection, Utilisees;
        bool AvecEleves;
        const char* Texte;
    } cas[] = {
        {3, 1, false, "1 classe utilisée ne sera pas supprimée.\nVoulez-vous supprimer le reste de la sélection ?"},
        {4, 2, false,
         "2 classes utilisées ne seront pas supprimées.\nVoulez-vous supprimer le reste de la sélection ?"},
        {2, 0, false, "Voulez-vous supprimer la sélection ?"},
        {1, 0, true,
         "Attention : Tous les élèves de cette classe vont être supprimés !\nVoulez-vous supprimer la "
         "sélection ?"},
        {3, 1, true,
         "Attention : Tous les élèves de ces classes vont être supprimés !\n1 classe utilisée ne sera pas "
         "supprimée.\nVoulez-vous supprimer le reste de la sélection ?"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(QuestionSuppressionClasses(c.Selection, c.Utilisees, c.AvecEleves), QString::fromUtf8(c.Texte))
            << c.Selection << " " << c.Utilisees << " " << c.AvecEleves;

    EXPECT_EQ(QuestionChangementNiveau(1, QStringLiteral("3A")),
              QStringLiteral("Si vous avez saisi des orientations pour les élèves de la classe 3A, celles ci seront "
                             "supprimées par le changement de niveau de la classe, voulez vous effectivement changer "
                             "le niveau d'orientation de la classe?"));
    EXPECT_TRUE(QuestionChangementNiveau(2, QString())
                    .startsWith(QStringLiteral(
                        "Si vous avez saisi des orientations pour les élèves des classes sélectionnées, celles-ci")));
}

} // namespace
