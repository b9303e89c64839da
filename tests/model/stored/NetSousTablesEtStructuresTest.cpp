// The stored forms of the sub-subjects, subject groups, sub-families,
// sub-items and forecast structures: which layout each file gets with the
// widths of the fixed ones, numbers a sub-item keeps untranslated, and the
// references a forecast structure requires.

#include "model/stored/decl/SousTablesEtStructures.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_SousItem.h"
#include "model/tables/TableAmb_StructurePRV.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetSousTablesEtStructures : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetSousTablesEtStructures, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {19}, u"SOUSMATIERE", "TNetSousMatiereKORAvantAmberon"},
                          {POV_TEV, {19}, u"SOUSMATIERE", ""},
                          {POV_SN, {5}, u"SOUSMATIERE", "TNetSousMatiere"},
                          {POV_KORVANE, {19}, u"SURMATIERE", "TNetSurMatiereAmbAvant20_0_0"},
                          {POV_TEV, {15}, u"SURMATIERE", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"SURMATIERE", "TNetSurMatiereAmbAvant20_0_0"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"SURMATIERE", "TNetSurMatiere"},
                          {POV_KORVANE, {9}, u"SOUSFAMILLE", ""},
                          {POV_KORVANE, {9, 0, 0, 0}, u"SOUSFAMILLE", "TNetSousFamilleKORAvantAmberon"},
                          {POV_TEV, {12}, u"SOUSFAMILLE", "TNetSousFamilleTEVAvantAmberon"},
                          {POV_SN, {12}, u"SOUSFAMILLE", "TNetSousFamille"},
                          {POV_KORVANE, {11}, u"SOUSITEM", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"SOUSITEM", "TNetSousItem"},
                          {POV_KORVANE, {11}, u"STRUCTURECLASSEPREV", ""},
                          {POV_TEV, {3}, u"STRUCTURECLASSEPREV", "TNetStructureClassePrev"},
                          {POV_KORVANE, {19}, u"STRUCTUREPRV", ""},
                          {POV_AMBERON, {20, 0, 0, 0}, u"STRUCTUREPRV", "TNetStructurePRV"}});
}

TEST_F(NetSousTablesEtStructures, FixedLayoutsHaveTheirWidthsInTheFile) {
    Instancier(POV_KORVANE, V({19}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SOUSMATIERE"), TypeNetSousMatiereKORAvantAmberon()), 50);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SURMATIERE"), TypeNetSurMatiereAmbAvant20_0_0()), 30);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SOUSFAMILLE"), TypeNetSousFamilleKORAvantAmberon()), 42);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STRUCTURECLASSEPREV"), TypeNetStructureClassePrev()), 17);
    Instancier(POV_TEV, V({12}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SOUSFAMILLE"), TypeNetSousFamilleTEVAvantAmberon()), 70);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STRUCTUREPRV"), TypeNetStructurePRV()), 46);
}

TEST_F(NetSousTablesEtStructures, ASubItemKeepsItsTeacherAsANumber) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetSousItem>(u"SOUSITEM");
    ASSERT_NE(net, nullptr);
    FArticles.Professeur(QStringLiteral("Dupont"));
    TypeSousItem d;
    d.Libelle = QStringLiteral("Lire un texte");
    d.NumeroProfesseur = 7;
    d.NumeroPersonnel = 3;
    d.Ordre = -2;
    TypeNetSousItem s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.NumeroProfesseur, 7u);
    EXPECT_EQ(s.IdentCompetence, 0u);
    TypeSousItem lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroProfesseur, 7u);
    EXPECT_EQ(lu.NumeroPersonnel, 3u);
    EXPECT_EQ(lu.Ordre, -2);
    EXPECT_EQ(lu.Libelle, d.Libelle);
}

TEST_F(NetSousTablesEtStructures, AForecastStructureRequiresItsSubSubject) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetStructurePRV>(u"STRUCTUREPRV");
    ASSERT_NE(net, nullptr);
    TypeMatiere m;
    FBase.Xi<TXiMatiere>().InitialiserArticle(m);
    m.Libelle = QStringLiteral("FRANCAIS");
    m.Code = QStringLiteral("FRA");
    const uint32_t matiere = FBase.Xi<TXiMatiere>().Creer(m);
    const uint32_t ponderation = FBase.Xi<TXiPonderation>().NumeroPonderationParDefaut();
    ASSERT_NE(ponderation, 0u);

    TypeNetStructurePRV s;
    s.IdentMatiere = Ident<TXiMatiere>(matiere);
    s.IdentPonderation = Ident<TXiPonderation>(ponderation);
    s.NombreClasses = 4;
    s.Modalite = TypeModaliteDElection::Facultative;
    TypeStructurePRV d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiMatiere - IDENT = 0")});
    EXPECT_EQ(d.NumeroSousMatiere, 0u);
    EXPECT_EQ(d.NumeroMatiere, matiere);
    EXPECT_EQ(d.NumeroPonderation, ponderation);
    EXPECT_EQ(d.NumeroNiveau, 0u);
    EXPECT_EQ(d.NombreClasses, 4u);
    EXPECT_EQ(d.Modalite, TypeModaliteDElection::Facultative);

    // The sub-subject is found in the subject table.
    s.IdentSousMatiere = s.IdentMatiere;
    e = nullptr;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.NumeroSousMatiere, matiere);
}

} // namespace
} // namespace vsm
