// Grading periods attached to levels: attaching through the level-period
// relation service, and whether a class or a group spread over several levels
// is attached.

#include "services/grades/KorRelationNiveauPeriodeNotation.h"

#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "services/grades/ImplServiceAmb_RelationNiveauPeriodeNotation.h"
#include "tests/services/grades/BaseMoyennes.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;
namespace K = vsm::KorRelationNiveauPeriodeNotation;

namespace {

class NiveauxDePeriode : public ::testing::Test, public TBaseMoyennes {
protected:
    void SetUp() override {
        Installer();
        CreerService<TServiceRelationNiveauPeriodeNotation>(&FProxies, &FBase, nullptr);
        FSeconde = Niveau("2NDE");
        // The 3B class moves to another level; a user period of its own.
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(FAutreClasse, c);
        c.NumeroNiveau = FSeconde;
        FBase.Xi<TXiClasse>().Modifier(FAutreClasse, c);
        FBlanc = Periode("Brevet blanc");
        // A group made of both classes.
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QStringLiteral("Latin");
        FGroupe = FBase.Xi<TXiGroupe>().Creer(g);
        for (uint32_t classe : {FClasse, FAutreClasse}) {
            TypeRelationGroupeComposante r;
            FBase.Xi<TXiRelationGroupeComposante>().InitialiserArticle(r);
            r.NumeroGroupe = FGroupe;
            r.GenreComposante = TypeGenreRessource::Classe;
            r.NumeroComposante = classe;
            FBase.Xi<TXiRelationGroupeComposante>().Creer(r);
        }
        EnPeriode("A");
    }
    void TearDown() override {
        Desinstaller();
        EXPECT_EQ(FProprietaire.Ouvertes, 0);
    }
    // Ranks in name order: 3A, 3B; the group alone.
    static constexpr uint32_t cRang3A = 1, cRang3B = 2, cRangGroupe = 1;

    // The level relations there are, all periods together.
    uint32_t Relations() { return FBase.Xi<TXiRelationNiveauPeriodeNotation>().NombreArticles(); }

    uint32_t FSeconde = 0, FBlanc = 0, FGroupe = 0;
};

TEST_F(NiveauxDePeriode, AGroupOverTwoLevelsGetsBothAndIsPartlyAttachedBefore) {
    EXPECT_EQ(K::EtatAssociationGroupe(FBlanc, cRangGroupe), 1u);
    ASSERT_TRUE(K::AssocierPeriodeClasse(cRang3A, FBlanc));
    EXPECT_TRUE(K::ExisteRelationNiveauPeriode(FBlanc, FNiveau));
    EXPECT_EQ(K::EtatAssociationClasse(FBlanc, cRang3A), 0u);
    EXPECT_EQ(K::EtatAssociationClasse(FBlanc, cRang3B), 1u);
    EXPECT_EQ(K::EtatAssociationGroupe(FBlanc, cRangGroupe), K::cAssociationPartielle);
    // Only the missing level is created.
    const uint32_t avant = Relations();
    EXPECT_TRUE(K::AssocierPeriodeClasseOuGroupe(0, cRangGroupe, FBlanc));
    EXPECT_EQ(Relations(), avant + 1);
    EXPECT_EQ(K::EtatAssociationPourPeriode(FBlanc, 0, cRangGroupe), 0u);
    EXPECT_TRUE(K::AssocierPeriodeGroupe(cRangGroupe, FBlanc)); // nothing left to create
    EXPECT_EQ(Relations(), avant + 1);
    FBase.Xi<TXiPeriodeNotation>().GestionCourant()->Acceder(FBlanc);
    EXPECT_TRUE(K::PeriodeAssocieeAUnNiveau());
    // Detaching.
    for (uint32_t r : FBase.Xi<TXiRelationNiveauPeriodeNotation>().GetNumerosRelationsDePeriode(FBlanc))
        EXPECT_TRUE(K::SupprimerRelationNiveauPeriode(r));
    EXPECT_FALSE(K::PeriodeAssocieeAUnNiveau());
}

TEST_F(NiveauxDePeriode, RefusalsAndBuiltInPeriods) {
    // A class without level, rank 0, period 0.
    TypeClasse c;
    FBase.Xi<TXiClasse>().LireArticle(FClasse, c);
    c.NumeroNiveau = 0;
    FBase.Xi<TXiClasse>().Modifier(FClasse, c);
    EXPECT_FALSE(K::AssocierPeriodeClasse(cRang3A, FBlanc));
    EXPECT_FALSE(K::AssocierPeriodeClasse(0, FBlanc));
    EXPECT_FALSE(K::AssocierPeriodeClasse(cRang3B, 0));
    EXPECT_EQ(Relations(), 0u);
    // A built-in period is never to attach.
    EXPECT_EQ(K::EtatAssociationClasse(FP.at("T1"), cRang3B), 0u);
    EXPECT_EQ(K::EtatAssociationGroupe(0, cRangGroupe), 0u);
    // Without the service, attaching fails and says so.
    FProxies.Vider();
    EXPECT_FALSE(K::AssocierPeriodeNiveau(FBlanc, FSeconde));
}

} // namespace
