// The timetable calculator settings: defaults of a new base from the grid,
// the indexed groups recorded with their index and changed members, the
// automatic spreading, the set conversions, and replay.

#include "model/settings/ParametresCalculateur.h"
#include "model/settings/ParametresGrille.h"
#include "tests/model/settings/LienPersistanceEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;
using G = TypeGenreOption;

class ParametresCalculateur : public ::testing::Test {
protected:
    ParametresCalculateur() : FCalculateur(&FGrille) {}
    TParametresGrille FGrille;
    TParametresCalculateur FCalculateur;
};

TEST_F(ParametresCalculateur, DefautsDUneNouvelleBase) {
    const TParametresCalculateur& c = FCalculateur;
    ASSERT_EQ(FGrille.SequencesParJour(), 10u);
    EXPECT_EQ(c.InfosPoids(), (TypeInfosPoids{100, 0, 0, 0}));
    EXPECT_EQ(ParametresSelonPays().OptionsCalculDef[std::size_t(G::DemiHeureStupide)], -200);
    EXPECT_EQ(c.GetOptionCalcul(G::DemiHeureStupide), 0);
    EXPECT_EQ(c.GetOptionCalcul(G::Regroupement), 30);
    EXPECT_EQ(c.GetOptionCalcul(G::JourneeLibre), 50);
    EXPECT_EQ(c.RegroupementRencontres(), 1u << rrResponsables);
    EXPECT_TRUE(c.RepartitionServicesDP());
    EXPECT_FALSE(c.RegrouperAutourDemiPension());
    const TypeListePrioOptim prio{tcoDJLibres, tcoTrous, tcoIsoles};
    EXPECT_EQ(c.PrioritesOptimisation()[ttoProfs], prio);
    EXPECT_EQ(c.PrioritesOptimisation()[ttoClasses], prio);
    EXPECT_EQ(c.OptionsMultiCalcul()[9], TypeOptionMultiCalcul());

    FGrille.SetSequencesParJour(8);
    FCalculateur.Initialiser();
    EXPECT_EQ(c.InfosPoids().LimiteMax, 80u);
}

TEST_F(ParametresCalculateur, GroupesIndexesEnregistrentLIndexEtLesMembresChanges) {
    TLienInstalle l(FCalculateur);
    FCalculateur.SetOptionMultiCalcul(3, {1, 5, 2});
    FCalculateur.SetOptionMultiCalcul(3, {1, 5, 3});
    FCalculateur.SetOptionMultiCalcul(3, {1, 5, 3}); // the same three values
    FCalculateur.SetOptionMultiCalcul(10, {1, 1, 1});
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[1].Index, 1);
    EXPECT_EQ(l.Lien.Modifications[1].Noms(), QStringList({"CR", "PS"}));
    EXPECT_EQ(l.Lien.Modifications[1].Dictionnaire().GetInteger("CR"), 3);

    FCalculateur.SetAssouplissement(aspSuccessionMatiere, {true, 0, 0, 0});
    FCalculateur.SetAssouplissement(aspSuccessionMatiere, {true, 0, -3, 0});
    FCalculateur.SetPrioritesOptimisation(ttoClasses, {tcoTrous, tcoTrous, tcoIsoles});
    FCalculateur.SetPrioritesOptimisation(ttoClasses, {tcoTrous, tcoTrous, tcoIsoles});
    FCalculateur.SetInfosPoids({100, 0, 40, 0});
    FCalculateur.SetOptionCalcul(G::TrouProf, -15);
    ASSERT_EQ(l.Lien.Modifications.size(), 7u);
    EXPECT_EQ(l.Lien.Modifications[2].Noms(), QStringList({"GR", "AC"}));
    EXPECT_EQ(l.Lien.Modifications[3].Noms(), QStringList({"GR", "S1"}));
    EXPECT_EQ(l.Lien.Modifications[4].Noms(), QStringList({"GO", "P1"}));
    EXPECT_EQ(l.Lien.Modifications[5].Noms(), QStringList({"JR"}));
    EXPECT_EQ(l.Lien.Modifications[6].Noms(), QStringList({"GR", "VL"}));
}

TEST_F(ParametresCalculateur, EtalementAutomatique) {
    TLienInstalle l(FCalculateur);
    FCalculateur.SetEtalerCoursSurSemaine_Auto(true);
    ASSERT_EQ(l.Lien.Modifications.size(), 2u);
    EXPECT_EQ(l.Lien.Modifications[0].Dictionnaire().GetInteger("VL"), -10);
    EXPECT_EQ(l.Lien.Modifications[1].Dictionnaire().GetInteger("VL"), -50);
    FCalculateur.SetEtalerCoursSurSemaine_Auto(true);
    EXPECT_EQ(l.Lien.Modifications.size(), 2u);
    FCalculateur.SetEtalerCoursSurSemaine_Auto(false);
    EXPECT_EQ(FCalculateur.GetOptionCalcul(G::Regroupement), 30);
    EXPECT_EQ(FCalculateur.GetOptionCalcul(G::JourneeLibre), 50);
    EXPECT_EQ(l.Lien.Modifications.size(), 4u);
}

TEST(MethodesEnsemblesCalculateur, ConversionsMasquees) {
    EXPECT_TRUE(TMethodesDiagnosticsANePasAppliquer::CheckValue(0x1F));
    EXPECT_FALSE(TMethodesDiagnosticsANePasAppliquer::CheckValue(0x20 | 0x01));
    EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(0x21), 1u);
    EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(0xFF), 0x1F);
    EXPECT_TRUE(TMethodesOptionsCalculQuinzaines::CheckValue(0x0F));
    EXPECT_FALSE(TMethodesOptionsCalculQuinzaines::CheckValue(0x10));
    EXPECT_EQ(TMethodesRegroupementRencontre::CardinalEnEnsemble(0xFF), 0x03);
    EXPECT_FALSE(TMethodesRegroupementRencontre::CheckValue(4));
}

TEST_F(ParametresCalculateur, Rejeu) {
    TLienInstalle l(FCalculateur);
    TypeOptions options = FCalculateur.OptionsCalcul();
    options[std::size_t(G::Esthetique)] = 1;
    options[std::size_t(G::TrouQuinzaine)] = -1;
    FCalculateur.SetOptionsCalcul(options);
    EXPECT_EQ(l.Lien.Modifications.size(), 2u);
    FCalculateur.SetOptionMultiCalcul(0, {-5, 5, 1});
    FCalculateur.SetRegrouperAutourDemiPension(true);
    FCalculateur.SetOptionsCalculQuinzaines(1 << oqMaxHoraireProfStrictChaqueQuinzaine);
    FCalculateur.SetInfosPoids({90, 40, 0, 45});
    FCalculateur.SetJourneesAIgnorer(0x05);
    FCalculateur.SetRepartitionServicesDP(false);
    FCalculateur.SetRegroupementRencontres(0x03);
    FCalculateur.SetMaxContraintesParRessource(4);
    FCalculateur.SetIndispANePasAppliquer((1u << DiagRecreation) | (1u << DiagIndisponibiliteSoupleProf));
    FCalculateur.SetAssouplissement(aspJoursEcourtesGarantisClasse, {true, 200, -7, 9});
    FCalculateur.SetViolationsActives(true);
    FCalculateur.SetEtalerCoursSurSemaine_Optim(true);
    FCalculateur.SetAutoriserDepassementSeuils(true);
    FCalculateur.SetPrioritesOptimisation(ttoProfs, {tcoAucun, tcoIsoles, tcoTrous});
    EXPECT_EQ(l.Lien.Modifications[10].Dictionnaire().GetInt64(QString()), 0x12);

    TParametresGrille grille;
    TParametresCalculateur copie(&grille);
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.OptionsCalcul(), FCalculateur.OptionsCalcul());
    EXPECT_EQ(copie.OptionsMultiCalcul(), FCalculateur.OptionsMultiCalcul());
    EXPECT_TRUE(copie.RegrouperAutourDemiPension());
    EXPECT_EQ(copie.OptionsCalculQuinzaines(), FCalculateur.OptionsCalculQuinzaines());
    EXPECT_EQ(copie.InfosPoids(), FCalculateur.InfosPoids());
    EXPECT_EQ(copie.JourneesAIgnorer(), 0x05);
    EXPECT_FALSE(copie.RepartitionServicesDP());
    EXPECT_EQ(copie.RegroupementRencontres(), 0x03);
    EXPECT_EQ(copie.MaxContraintesParRessource(), 4u);
    EXPECT_EQ(copie.IndispANePasAppliquer(), FCalculateur.IndispANePasAppliquer());
    EXPECT_EQ(copie.Assouplissements(), FCalculateur.Assouplissements());
    EXPECT_TRUE(copie.ViolationsActives());
    EXPECT_TRUE(copie.EtalerCoursSurSemaine_Optim());
    EXPECT_TRUE(copie.AutoriserDepassementSeuils());
    EXPECT_EQ(copie.PrioritesOptimisation(), FCalculateur.PrioritesOptimisation());

    // Unknown indexes and entries out of range are left alone.
    TDictionnaireParametres d;
    d.Ajouter(TParametresBaseAmb::CreerParametreCardinal(11, "GR"));
    d.Ajouter(TParametresBaseAmb::CreerParametreInteger(5, "VL"));
    d.Ajouter(TParametresBaseAmb::CreerParametreInteger(10, "CR"));
    d.Ajouter(TParametresBaseAmb::CreerParametreInteger(7, "PS"));
    for (uint32_t index : {0u, 1u, 4u, 11u, 16u})
        copie.AppliquerModification(index, d);
    EXPECT_EQ(copie.OptionsCalcul(), FCalculateur.OptionsCalcul());
    EXPECT_EQ(copie.Assouplissements(), FCalculateur.Assouplissements());
}

} // namespace
} // namespace vsm
