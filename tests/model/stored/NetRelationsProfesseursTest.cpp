// The stored forms of the teacher relations: which files hold them, their
// widths, the order stored unsigned, the memory-only counts of a
// teacher-level relation, the progressions' owner before 23 and the required
// references.

#include "model/stored/NetTableAmb_RelationProfNiveau.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Professeur.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsProfesseurs : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetRelationsProfesseurs, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_TEV, {0, 0, 0, 0}, u"RELATIONPROFMATIERE", "TNetRelationProfMatiere"},
         {POV_AMBERON, {19, 9, 9, 9}, u"RELATIONPROFMATIERE", ""},
         {POV_KORVANE, {20}, u"RELATIONPROFMATIERE", ""},
         {POV_KORVANE, {20, 0, 0, 0}, u"RELATIONPROFMATIERE", "TNetRelationProfMatiere"},
         {POV_KORVANE, {11}, u"RELATIONPROFMETAMATIERE", "TNetRelationProfMetaMatiere"},
         {POV_TEV, {19}, u"RELATIONPROFMETAMATIERE", ""},
         {POV_TEV, {3}, u"RELATIONPROFNIVEAU", "TNetRelationProfNiveau"},
         {POV_KORVANE, {19}, u"RELATIONPROFNIVEAU", ""},
         {POV_SN, {1}, u"RELATIONPROFPOLEDISCIPLINAIRE", "TNetRelationProfPoleDisciplinaire"},
         {POV_AMBERON, {19}, u"RELATIONPROFSINCOMPATIBLES", ""},
         {POV_TEV, {5}, u"RELATIONPROFSINCOMPATIBLES", "TNetRelationProfsIncompatibles"},
         {POV_TEV, {19}, u"RELATIONPROGRESSIONPROFESSEUR", ""},
         {POV_TEV, {22, 9}, u"RELATIONPROGRESSIONPROFESSEUR", "TNetRelationProgressionProfesseurAvant23"},
         {POV_AMBERON, {23}, u"RELATIONPROGRESSIONPROFESSEUR", "TNetRelationProgressionProfesseurAvant23"},
         {POV_AMBERON, {23, 0, 0, 0}, u"RELATIONPROGRESSIONPROFESSEUR", "TNetRelationProgressionProfesseur"}});
}

TEST_F(NetRelationsProfesseurs, LayoutsHaveTheirWidthsInTheFile) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROFMATIERE"), TypeNetRelationProfMatiere()), 14);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROFMETAMATIERE"), TypeNetRelationProfMetaMatiere()), 32);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROFNIVEAU"), TypeNetRelationProfNiveau()), 21);
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONPROFPOLEDISCIPLINAIRE"), TypeNetRelationProfPoleDisciplinaire()),
        12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROFSINCOMPATIBLES"), TypeNetRelationProfsIncompatibles()),
              12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONPROGRESSIONPROFESSEUR"),
                                             TypeNetRelationProgressionProfesseurAvant23()),
              12);
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONPROGRESSIONPROFESSEUR"), TypeNetRelationProgressionProfesseur()),
        13);
}

TEST_F(NetRelationsProfesseurs, ATeacherLevelRelationKeepsItsSignedValuesAndNotItsCounts) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetRelationProfNiveau>(u"RELATIONPROFNIVEAU");
    ASSERT_NE(net, nullptr);
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Martin"));
    TypeNiveau n;
    FBase.Xi<TXiNiveau>().InitialiserArticle(n);
    n.Libelle = QStringLiteral("6e");
    const uint32_t niveau = FBase.Xi<TXiNiveau>().Creer(n);

    TypeRelationProfNiveau r;
    r.NumeroProf = prof;
    r.NumeroNiveau = niveau;
    r.Ordre = -1;
    r.NombreMaxClasses = 3;
    r.NombreClasses = 5;
    r.DureeNiveau = TypeDuree(2);
    r.CreationManuelle = true;
    TypeNetRelationProfNiveau s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(r, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.Ordre, 4294967295u);
    EXPECT_EQ(s.NombreMaxClasses, 3u);

    TypeRelationProfNiveau lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.Ordre, -1);
    EXPECT_EQ(lu.NombreMaxClasses, 3);
    EXPECT_EQ(lu.NombreClasses, 0);
    EXPECT_EQ(lu.DureeNiveau, TypeDuree());
    EXPECT_EQ(lu.NumeroProf, prof);
    EXPECT_TRUE(lu.CreationManuelle);

    // A missing teacher is an error; the rest is read.
    s.IdentProf = 0;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiProfesseur - IDENT = 0")});
    EXPECT_EQ(lu.NumeroProf, 0u);
    EXPECT_EQ(lu.NumeroNiveau, niveau);
}

TEST_F(NetRelationsProfesseurs, ProgressionsSharedBefore23BelongToTheirTeacher) {
    Instancier(POV_AMBERON, V({22, 9, 0, 0}));
    auto* net = Net<TNetRelationProgressionProfesseurAvant23>(u"RELATIONPROGRESSIONPROFESSEUR");
    ASSERT_NE(net, nullptr);
    TypeNetRelationProgressionProfesseurAvant23 s;
    s.Ident = 4;
    TypeRelationProgressionProfesseur r;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, r, e, GenreConversionCreation);
    EXPECT_TRUE(r.Proprietaire);
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiProgression - IDENT = 0"),
                                        QStringLiteral("Article inexistant TXiProfesseur - IDENT = 0")}));
}

} // namespace
} // namespace vsm
