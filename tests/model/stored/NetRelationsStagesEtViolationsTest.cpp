// The stored forms of the internship relations, the forecast-structure,
// infirmary and homework relations and the courses involved in violations:
// the layout of each file and the record widths, the appreciation of the
// oldest supervisor relations, and the violations' parent courses, quantity
// bytes and deletions.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_RelationStageMaitreDeStage.h"
#include "model/stored/NetTableAmb_RelationViolationCours.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCours.h"
#include "model/tables/TableAmb_RelationStageMaitreDeStage.h"
#include "model/tables/TableAmb_RelationStageProfesseur.h"
#include "model/tables/TableAmb_RelationViolationCours.h"
#include "model/tables/TableAmb_Stage.h"
#include "model/tables/TableAmb_Violation.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsStagesEtViolations : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    // A raw article of that ident.
    template <class TXi, class T>
    uint32_t Brut(uint32_t AIdent) {
        T t;
        FBase.Xi<TXi>().InitialiserArticle(t);
        t.Ident = AIdent;
        return FBase.Xi<TXi>().AjouterArticle(&t);
    }
};

TEST_F(NetRelationsStagesEtViolations, TheLayoutOfEachFile) {
    VerifierDispositions(
        {{POV_KORVANE, {11, 0, 0, 0}, u"RELATIONSTAGEMAITREDESTAGE", "TNetRelationStageMaitreDeStageKORAvant12_0_0"},
         {POV_AMBERON, {20, 5, 0, 0}, u"RELATIONSTAGEMAITREDESTAGE", "TNetRelationStageMaitreDeStageKORAvant21_0_0"},
         {POV_KORVANE, {21}, u"RELATIONSTAGEMAITREDESTAGE", "TNetRelationStageMaitreDeStage"},
         {POV_KORVANE, {9}, u"RELATIONSTAGEMAITREDESTAGE", ""},
         {POV_KORVANE, {21}, u"RELATIONSTAGEPERIODENOTATION", ""},
         {POV_TEV, {22, 0, 0, 0}, u"RELATIONSTAGEPERIODENOTATION", "TNetRelationStagePeriodeNotation"},
         {POV_AMBERON, {20, 5, 0, 0}, u"RELATIONSTAGEPROFESSEUR", "TNetRelationStageProfesseurKORAvant21_0_0"},
         {POV_KORVANE, {10}, u"RELATIONSTAGEPROFESSEUR", ""},
         {POV_SN, {21}, u"RELATIONSTAGEPROFESSEUR", "TNetRelationStageProfesseur"},
         {POV_TEV, {5}, u"RELATIONSTRUCTUREMATIEREMEF", "TNetRelationStructureMatiereMEF"},
         {POV_KORVANE, {19}, u"RELATIONSTRUCTUREMATIEREMEF", ""},
         {POV_SN,
          {22, 0, 0, 0},
          u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE",
          "TNetRelationSymptomeMedicalPassageInfirmerie"},
         {POV_KORVANE, {11}, u"RELATIONTRAVAILAFAIREELEVE", ""},
         {POV_KORVANE, {11, 0, 0, 0}, u"RELATIONTRAVAILAFAIREELEVE", "TNetRelationTravailAFaireEleve"},
         {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONVIOLATIONCOURS", "TNetRelationViolationCours"}});
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONSTAGEMAITREDESTAGE"),
                                             TypeNetRelationStageMaitreDeStageKORAvant12_0_0()),
              16);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONSTAGEPROFESSEUR"),
                                             TypeNetRelationStageProfesseurKORAvant21_0_0()),
              12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONTRAVAILAFAIREELEVE"), TypeNetRelationTravailAFaireEleve()),
              20);
    Instancier(POV_KORVANE, V({23}));
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"RELATIONSTRUCTUREMATIEREMEF"), TypeNetRelationStructureMatiereMEF()), 12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE"),
                                             TypeNetRelationSymptomeMedicalPassageInfirmerie()),
              12);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONVIOLATIONCOURS"), TypeNetRelationViolationCours()), 53);
}

TEST_F(NetRelationsStagesEtViolations, OlderSupervisorAndTeacherRelationsHaveNoRank) {
    const uint32_t stage = Brut<TXiStage, TypeStage>(41);
    Instancier(POV_KORVANE, V({11}));
    auto* oldest = Net<TNetRelationStageMaitreDeStageKORAvant12_0_0>(u"RELATIONSTAGEMAITREDESTAGE");
    ASSERT_NE(oldest, nullptr);
    TypeNetRelationStageMaitreDeStageKORAvant12_0_0 o;
    o.Ident = 2;
    o.IdentStage = 41;
    o.IdentMaitreDeStage = 999;
    o.IdentAppreciation = 0;
    TypeRelationStageMaitreDeStage d;
    FBase.Xi<TXiRelationStageMaitreDeStage>().InitialiserArticle(d);
    d.OrdreHierarchique = 7;
    IPtr<IErreur> e;
    oldest->ConvertirNetEnType(o, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroStage, stage);
    EXPECT_EQ(d.Appreciation, QString());
    EXPECT_EQ(d.OrdreHierarchique, 0);
    // Only the missing supervisor is an error, not the missing text.
    EXPECT_EQ(Messages(e).size(), 1);

    Instancier(POV_AMBERON, V({20, 5, 0, 0}));
    auto* tuteurs = Net<TNetRelationStageMaitreDeStageKORAvant21_0_0>(u"RELATIONSTAGEMAITREDESTAGE");
    auto* professeurs = Net<TNetRelationStageProfesseurKORAvant21_0_0>(u"RELATIONSTAGEPROFESSEUR");
    ASSERT_NE(tuteurs, nullptr);
    ASSERT_NE(professeurs, nullptr);
    TypeNetRelationStageMaitreDeStageKORAvant21_0_0 t;
    t.IdentStage = 41;
    t.Appreciation = QStringLiteral("Sérieux");
    d.OrdreHierarchique = 7;
    tuteurs->ConvertirNetEnType(t, d, e, GenreConversionCreation);
    EXPECT_EQ(d.Appreciation, QStringLiteral("Sérieux"));
    EXPECT_EQ(d.OrdreHierarchique, 0);
    TypeNetRelationStageProfesseurKORAvant21_0_0 p;
    p.IdentStage = 41;
    TypeRelationStageProfesseur dp;
    FBase.Xi<TXiRelationStageProfesseur>().InitialiserArticle(dp);
    dp.OrdreHierarchique = 3;
    dp.Appreciation = QStringLiteral("x");
    professeurs->ConvertirNetEnType(p, dp, e, GenreConversionCreation);
    EXPECT_EQ(dp.NumeroStage, stage);
    EXPECT_EQ(dp.OrdreHierarchique, 0);
    EXPECT_EQ(dp.Appreciation, QString());
}

TEST_F(NetRelationsStagesEtViolations, AViolationFindsTheParentCoursesAndKeepsItsQuantityBytes) {
    const uint32_t pere = Brut<TXiCours, TypeCours>(501);
    const uint32_t fils = Brut<TXiCours, TypeCours>(502);
    const uint32_t complice = Brut<TXiCours, TypeCours>(503);
    const uint32_t violation = Brut<TXiViolation, TypeViolation>(601);
    TypeRelationCours rc;
    FBase.Xi<TXiRelationCours>().InitialiserArticle(rc);
    rc.Ident = 701;
    rc.NumeroCoursPere = pere;
    rc.NumeroCoursFils = fils;
    FBase.Xi<TXiRelationCours>().AjouterArticle(&rc);

    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationViolationCours>(u"RELATIONVIOLATIONCOURS");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint32_t IdentCours, IdentComplice;
        uint32_t Pere, Complice, PereComplice;
    };
    for (const Cas& c :
         {Cas{502, 0, pere, 0, 0}, Cas{503, 502, complice, fils, pere}, Cas{501, 503, pere, complice, complice}}) {
        TypeNetRelationViolationCours s;
        s.Ident = 9;
        s.FIdentCours = c.IdentCours;
        s.FIdentViolation = 601;
        s.FDomaineVioleSiCoursAbsent.AjouterSemaine(3);
        s.FNetContribution.FIdentCompliceEsclave = c.IdentComplice;
        s.FNetContribution.FDomaineContribue.AjouterSemaine(40);
        for (int i = 0; i < cTailleQuantiteViolation; ++i)
            s.FNetContribution.FQuantiteContribuee.Octets[i] = uint8_t(250 - i);
        TypeRelationViolationCours d;
        FBase.Xi<TXiRelationViolationCours>().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e) << c.IdentCours;
        EXPECT_EQ(d.FNumeroViolation, violation);
        EXPECT_EQ(d.FNumeroCoursPere, c.Pere) << c.IdentCours;
        EXPECT_EQ(d.FContribution.FNumeroCompliceEsclave, c.Complice) << c.IdentCours;
        EXPECT_EQ(d.FContribution.FNumeroPereDeCompliceEsclave, c.PereComplice) << c.IdentCours;
        EXPECT_EQ(d.FDomaineVioleSiCoursAbsent, s.FDomaineVioleSiCoursAbsent);
        EXPECT_EQ(d.FContribution.FDomaineContribue, s.FNetContribution.FDomaineContribue);
        EXPECT_TRUE(d.FContribution.FQuantiteContribuee == s.FNetContribution.FQuantiteContribuee);

        TypeNetRelationViolationCours ecrit;
        net->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
        EXPECT_FALSE(e);
        EXPECT_EQ(ecrit.FIdentCours, s.FIdentCours);
        EXPECT_EQ(ecrit.FNetContribution.FIdentCompliceEsclave, c.IdentComplice);
        EXPECT_EQ(std::memcmp(ecrit.FNetContribution.FQuantiteContribuee.Octets,
                              s.FNetContribution.FQuantiteContribuee.Octets, cTailleQuantiteViolation),
                  0);
    }
}

TEST_F(NetRelationsStagesEtViolations, AViolationDeletionCarriesTheIdentOnly) {
    Brut<TXiCours, TypeCours>(501);
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetRelationViolationCours>(u"RELATIONVIOLATIONCOURS");
    ASSERT_NE(net, nullptr);
    TypeRelationViolationCours m;
    FBase.Xi<TXiRelationViolationCours>().InitialiserArticle(m);
    m.Ident = 12;
    m.FNumeroCours = 1;
    m.FDomaineVioleSiCoursAbsent.AjouterSemaine(5);
    TypeNetRelationViolationCours s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(m, s, e, 0, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.Ident, 12u);
    EXPECT_EQ(s.FIdentCours, 0u);
    EXPECT_TRUE(s.FDomaineVioleSiCoursAbsent.EstVide());

    TypeRelationViolationCours d;
    FBase.Xi<TXiRelationViolationCours>().InitialiserArticle(d);
    s.FIdentCours = 888;
    net->ConvertirNetEnType(s, d, e, GenreConversionSuppression);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.FNumeroCours, 0u);
}

} // namespace
} // namespace vsm
