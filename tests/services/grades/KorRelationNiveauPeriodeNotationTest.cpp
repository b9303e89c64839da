// Grading periods attached to levels: attaching through the level-period
// relation service (a stand-in here), and whether a class or a group spread
// over several levels is attached.

#include "services/grades/KorRelationNiveauPeriodeNotation.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "services/grades/IServiceRelationNiveauPeriodeNotation.h"
#include "store/commands/ServiceAmberon.h"
#include "tests/services/grades/BaseMoyennes.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;
namespace K = vsm::KorRelationNiveauPeriodeNotation;

namespace {

// Writes the relations straight into the table.
class TServiceNiveauPeriodeEssai : public TServiceAmberon, public IServiceRelationNiveauPeriodeNotation {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationNiveauPeriodeNotation)
public:
    TServiceNiveauPeriodeEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
        : TServiceAmberon(AListe, ABase, nullptr), FTable(ABase->GetTableDeClasse<TXiRelationNiveauPeriodeNotation>()) {
    }

    void CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelation, uint32_t& ANumeroCree) override {
        ANumeroCree = FTable->Creer(ARelation);
    }
    void Creer(uint32_t APeriode, uint32_t ANiveau, uint32_t& ANumeroCree) override {
        ++Creations;
        TypeRelationNiveauPeriodeNotation r;
        FTable->InitialiserArticle(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroNiveau = ANiveau;
        CreerSurModele(r, ANumeroCree);
    }
    void Supprimer(uint32_t ANumero) override { FTable->Supprimer(ANumero); }

    int Creations = 0;

protected:
    void DeclarerProxies() override {
        AjouterProxyGenerique(CreerInfoServiceInvocable<IServiceRelationNiveauPeriodeNotation>());
    }

private:
    TXiRelationNiveauPeriodeNotation* FTable;
};

class NiveauxDePeriode : public ::testing::Test, public TBaseMoyennes {
protected:
    void SetUp() override {
        Installer();
        FService = CreerService<TServiceNiveauPeriodeEssai>(&FProxies, &FBase);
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

    TServiceNiveauPeriodeEssai* FService = nullptr;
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
    FService->Creations = 0;
    EXPECT_TRUE(K::AssocierPeriodeClasseOuGroupe(0, cRangGroupe, FBlanc));
    EXPECT_EQ(FService->Creations, 1);
    EXPECT_EQ(K::EtatAssociationPourPeriode(FBlanc, 0, cRangGroupe), 0u);
    EXPECT_TRUE(K::AssocierPeriodeGroupe(cRangGroupe, FBlanc)); // nothing left to create
    EXPECT_EQ(FService->Creations, 1);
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
    EXPECT_EQ(FService->Creations, 0);
    // A built-in period is never to attach.
    EXPECT_EQ(K::EtatAssociationClasse(FP.at("T1"), cRang3B), 0u);
    EXPECT_EQ(K::EtatAssociationGroupe(0, cRangGroupe), 0u);
    // Without the service, attaching fails and says so.
    FProxies.Vider();
    EXPECT_FALSE(K::AssocierPeriodeNiveau(FBlanc, FSeconde));
}

} // namespace
