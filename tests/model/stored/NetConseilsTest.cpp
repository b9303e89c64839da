// Stored forms of the general coefficients and of the class councils: a
// coefficient's class required only without simulation, and the course of a
// new council brought back into its domain.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_SessionConseil.h"
#include "model/tables/TableAmb_Simulation.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class NetConseils : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetConseils() {
        Instancier(POV_AMBERON, essai::V({20, 0, 0, 0}));
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().InitialiserArticle(p);
        p.Libelle = QStringLiteral("Trimestre 1");
        FPeriode = FBase.Xi<TXiPeriodeNotation>().Creer(p);
    }


    uint32_t FPeriode = 0;
};

TEST_F(NetConseils, AGeneralCoefficientNeedsAClassUnlessItBelongsToASimulation) {
    auto* net = dynamic_cast<TNetCoefficientGeneral*>(FNetBase->GetNetTableParNom(QStringLiteral("COEFFICIENTGENERAL")));
    ASSERT_NE(net, nullptr);
    TypeMatiere m;
    Matieres().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Histoire");
    TypeSimulation s;
    s.Libelle = QStringLiteral("Objectif");
    const uint32_t simulation = FBase.Xi<TXiSimulation>().Creer(s);

    TypeCoefficientGeneral c;
    c.NumeroMatiere = Matieres().Creer(m);
    c.NumeroPeriodeNotation = FPeriode;
    c.Coefficient = 512;
    TypeNetCoefficientGeneral stocke;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(c, stocke, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiClasse - Numero = 0")});

    c.NumeroSimulation = simulation;
    e = nullptr;
    net->ConvertirTypeEnNet(c, stocke, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    TypeCoefficientGeneral lu;
    net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroSimulation, simulation);
    EXPECT_EQ(lu.Coefficient, 512);
}

TEST_F(NetConseils, ANewCouncilBringsItsCourseIntoItsDomain) {
    auto* net = dynamic_cast<TNetConseilDeClasse*>(FNetBase->GetNetTableParNom(QStringLiteral("CONSEILDECLASSE")));
    ASSERT_NE(net, nullptr);
    TypeCours c = NouveauCours();
    c.DansDomaine = false;
    c.EstExtrait = true;
    const uint32_t cours = Cours().Creer(c);
    TypeSessionConseil s;
    FBase.Xi<TXiSessionConseil>().InitialiserArticle(s);
    s.Libelle = QStringLiteral("Conseils du 1er trimestre");
    s.NumeroPeriodeNotation = FPeriode;
    TypeConseilDeClasse conseil;
    FBase.Xi<TXiConseilDeClasse>().InitialiserArticle(conseil);
    conseil.NumeroSession = FBase.Xi<TXiSessionConseil>().Creer(s);
    conseil.NumeroCours = cours;
    ASSERT_FALSE(Cours().Contenu(cours)->DansDomaine);
    const uint32_t numero = FBase.Xi<TXiConseilDeClasse>().Creer(conseil);
    EXPECT_TRUE(Cours().Contenu(cours)->DansDomaine);
    EXPECT_FALSE(Cours().Contenu(cours)->EstExtrait);

    // Another kind of change leaves the course as it is.
    Cours().LireArticle(cours, c);
    c.DansDomaine = false;
    Cours().Modifier(cours, c);
    FBase.Xi<TXiConseilDeClasse>().LireArticle(numero, conseil);
    conseil.ClotureNotes = 45000;
    FBase.Xi<TXiConseilDeClasse>().Modifier(numero, conseil);
    EXPECT_FALSE(Cours().Contenu(cours)->DansDomaine);
}

} // namespace
} // namespace vsm
