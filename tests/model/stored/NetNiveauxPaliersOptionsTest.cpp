// The stored forms of the levels, the levels of acquisition, the stages and
// the options: the layouts of each file, the levels of older files known by
// their labels, the standard levels and the built-in levels of acquisition.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/PaysDistribution.h"
#include "model/stored/NetTableAmb_Niveau.h"
#include "model/stored/NetTableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetNiveauxPaliersOptions : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiNiveau& Niveaux() { return FBase.Xi<TXiNiveau>(); }
    TXiNiveauDAcquisition& NiveauxDAcquisition() { return FBase.Xi<TXiNiveauDAcquisition>(); }
    uint32_t Niveau(const QString& ALibelle, TypeOrigineCreationNiveau AOrigine) {
        TypeNiveau n;
        Niveaux().InitialiserArticle(n);
        n.Libelle = ALibelle;
        n.OrigineCreation = AOrigine;
        return Niveaux().Creer(n);
    }
    void ArticlesInitiaux(TXiClientServeur_& ATable) { FBase.CreerArticlesInitiaux(ATable.ClasseTable(), false); }
};

TEST_F(NetNiveauxPaliersOptions, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {11, 0, 0, 0}, u"NIVEAU", "TNetNiveauKORAvant12_0_0"},
                          {POV_KORVANE, {12, 0, 0, 0}, u"NIVEAU", "TNetNiveauAmberonAvant21_0_0"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"NIVEAU", "TNetNiveauAmberonAvant21_0_0"},
                          {POV_AMBERON, {19, 0, 0, 0}, u"NIVEAU", ""},
                          {POV_TEV, {21, 5}, u"NIVEAU", "TNetNiveauAmberonAvant22_0_0"},
                          {POV_KORVANE, {22, 0, 0, 0}, u"NIVEAU", "TNetNiveau"},
                          {POV_KORVANE, {19, 0, 0, 0}, u"NIVEAUDACQUISITION", ""},
                          {POV_TEV, {20, 0, 0, 0}, u"NIVEAUDACQUISITION", "TNetNiveauDAcquisition"},
                          {POV_KORVANE, {11, 0, 0, 0}, u"PALIER", ""},
                          {POV_KORVANE, {12, 0, 0, 0}, u"PALIER", "TNetPalierAvant21"},
                          {POV_TEV, {21, 0, 0, 0}, u"PALIER", "TNetPalier"},
                          {POV_AMBERON, {19, 0, 0, 0}, u"OPTION", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"OPTION", "TNetOptionAmbAvant2000"},
                          {POV_KORVANE, {1, 0, 0, 0}, u"OPTION", "TNetOptionAmbAvant2000"},
                          {POV_KORVANE, {20, 0, 0, 0}, u"OPTION", "TNetOption"}});
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"NIVEAU"), TypeNetNiveauKORAvant12_0_0()), 540);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"OPTION"), TypeNetOptionAmbAvant2000()), 82);
}

TEST_F(NetNiveauxPaliersOptions, TheOriginOfAnOldLevelComesFromItsLabel) {
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationNiveau Origine;
    };
    // The old files wrote "2ND", not the built-in "2NDE".
    const Cas cas[] = {{u"6eme", OCN_Pre_6EME},    {u"3EME", OCN_Pre_3EME},           {u"2nd", OCN_Pre_2ND},
                       {u"2NDE", OCN_Utilisateur}, {u"Terminale", OCN_Pre_TERMINALE}, {u"Seconde", OCN_Utilisateur}};
    for (const Cas& c : cas)
        EXPECT_EQ(OrigineDeLibelleNiveauKorAvant12(QString::fromUtf16(c.Libelle)), c.Origine)
            << QString::fromUtf16(c.Libelle).toStdString();
}

TEST_F(NetNiveauxPaliersOptions, OlderLayoutsOfTheLevels) {
    Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    auto* avant21 = Net<TNetNiveauAmberonAvant21_0_0>(u"NIVEAU");
    ASSERT_NE(avant21, nullptr);
    TypeNetNiveauAmberonAvant21_0_0 s21;
    s21.Ident = 4;
    s21.Libelle = QStringLiteral("2NDE");
    s21.OrigineCreation = 0x0105;
    TypeNiveau lu;
    Niveaux().InitialiserArticle(lu);
    IPtr<IErreur> e;
    avant21->ConvertirNetEnType(s21, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.OrigineCreation, OCN_Pre_2ND);

    Instancier(POV_AMBERON, V({21, 5}));
    auto* avant22 = Net<TNetNiveauAmberonAvant22_0_0>(u"NIVEAU");
    ASSERT_NE(avant22, nullptr);
    TypeNetNiveauAmberonAvant22_0_0 s22;
    s22.Ident = 5;
    s22.Libelle = QStringLiteral("1ERE");
    s22.OrigineCreation = OCN_Pre_1ERE;
    s22.OptionsDemandeFamille = 0x3F;
    s22.NombreMaxDemandeFamille = 3;
    Niveaux().InitialiserArticle(lu);
    avant22->ConvertirNetEnType(s22, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.OrigineCreation, OCN_Pre_1ERE);
    for (int etape = Etape1; etape <= Etape2; ++etape) {
        EXPECT_EQ(lu.OptionsDemandeFamille[etape], 0u);
        EXPECT_EQ(lu.OptionsDecisionOrientation[etape], 0u);
        EXPECT_EQ(lu.NombreMaxDemandeFamille[etape], 0);
    }
    EXPECT_FALSE(e);
}

TEST_F(NetNiveauxPaliersOptions, ADeletedLevelTravelsAsAnEmptyRecord) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    auto* net = Net<TNetNiveau>(u"NIVEAU");
    ASSERT_NE(net, nullptr);
    TypeNiveau n;
    Niveaux().InitialiserArticle(n);
    n.Ident = 12;
    n.Libelle = QStringLiteral("BTS");
    TypeNetNiveau s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(n, s, e, 0, GenreConversionSuppression);
    EXPECT_EQ(s.Ident, 0u);
    EXPECT_TRUE(s.Libelle.isEmpty());
    net->ConvertirTypeEnNet(n, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.Ident, 12u);
    EXPECT_EQ(s.Libelle, QStringLiteral("BTS"));
}

TEST_F(NetNiveauxPaliersOptions, TheStandardLevelsOfAnOldGradesFile) {
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    const uint32_t sixieme = Niveau(QStringLiteral("6eme"), OrigineDeLibelleNiveauKorAvant12(QStringLiteral("6eme")));
    const uint32_t seconde =
        Niveau(QStringLiteral("Seconde"), OrigineDeLibelleNiveauKorAvant12(QStringLiteral("Seconde")));
    ArticlesInitiaux(Niveaux());
    EXPECT_EQ(Niveaux().NombreArticles(), 8u);
    EXPECT_EQ(Niveaux().GetNumeroSixieme(), sixieme);
    EXPECT_EQ(Niveaux().Contenu(sixieme)->Libelle, QStringLiteral("6eme"));
    EXPECT_EQ(Niveaux().Contenu(seconde)->OrigineCreation, OCN_Utilisateur);
    const uint32_t seconde2 = Niveaux().GetNumeroSeconde();
    ASSERT_NE(seconde2, 0u);
    EXPECT_EQ(Niveaux().Contenu(seconde2)->Libelle, QStringLiteral("2NDE"));
    EXPECT_EQ(Niveaux().GetRangNiveauStandard(seconde2), 5u);
    EXPECT_EQ(Niveaux().GetRangNiveauStandard(Niveaux().GetNumeroTerminale()), 7u);
}

TEST_F(NetNiveauxPaliersOptions, AnItalianInstallationTakesBackTheBuiltInLabelsOfOlderFiles) {
    struct Cas {
        TypeInfoBasePaysDistribution Pays;
        std::vector<uint8_t> Version;
        const char16_t* Attendu;
    };
    const Cas cas[] = {{IBP_ITALIE, {21, 0, 0, 0}, u"6EME"},
                       {IBP_ITALIE, {22, 0, 0, 0}, u"Prima media"},
                       {IBP_FRANCE, {21, 0, 0, 0}, u"Prima media"}};
    for (const Cas& c : cas) {
        TPaysDeDistributionTemporaire pays(c.Pays);
        Niveaux().Vider();
        Reinitialiser();
        Instancier(POV_KORVANE, V(c.Version));
        const uint32_t prima = Niveau(QStringLiteral("Prima media"), OCN_Pre_6EME);
        ArticlesInitiaux(Niveaux());
        EXPECT_EQ(Niveaux().Contenu(prima)->Libelle, QString::fromUtf16(c.Attendu)) << int(c.Pays);
    }
}

TEST_F(NetNiveauxPaliersOptions, TheBuiltInLevelsOfAcquisition) {
    TypeNiveauDAcquisition n;
    NiveauxDAcquisition().InitialiserArticle(n);
    n.OrigineCreation = OCNDA_PresqueAcquis;
    n.Libelle = QStringLiteral("Bientôt");
    n.Ordre = 3;
    const uint32_t presque = NiveauxDAcquisition().Creer(n);

    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxNiveauDAcquisition>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(NiveauxDAcquisition().NombreArticles(), 1u);
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(NiveauxDAcquisition().NombreArticles(), 8u);
    EXPECT_EQ(NiveauxDAcquisition().Contenu(presque)->Libelle, QStringLiteral("Bientôt"));

    struct Attendu {
        TypeOrigineCreationNiveauDAcquisition Origine;
        const char16_t* Libelle;
        const char16_t* Abreviation;
        TColor Couleur;
        TypeChoixValidationCompetence ActifPour;
        bool Modifiable;
    };
    const TypeChoixValidationCompetence tous =
        ChoixValidation(tGVC_Evaluation) | ChoixValidation(tGVC_Item) | ChoixValidation(tGVC_Competence);
    const Attendu attendus[] = {
        {OCNDA_Expert, u"Expert", u"A+", 32768, ChoixValidation(tGVC_Evaluation), true},
        {OCNDA_Acquis, u"Acquis", u"A", 32768, tous, false},
        {OCNDA_EnCoursAcquisition, u"En cours d'acquisition", u"C", 65535, ChoixValidation(tGVC_Evaluation), true},
        {OCNDA_NonAcquis, u"Non acquis", u"N", 255, tous, false},
        {OCNDA_NonEvalue, u"Non évalué", u"Ne", 16777215, ChoixValidation(tGVC_Competence), false}};
    for (const Attendu& a : attendus) {
        const uint32_t numero = NiveauxDAcquisition().ChercherParOrigine(a.Origine);
        ASSERT_NE(numero, 0u) << int(a.Origine);
        const TypeNiveauDAcquisition* lu = NiveauxDAcquisition().Contenu(numero);
        EXPECT_EQ(lu->Libelle, QString::fromUtf16(a.Libelle));
        EXPECT_EQ(lu->Abreviation, QString::fromUtf16(a.Abreviation));
        EXPECT_EQ(lu->Couleur, a.Couleur);
        EXPECT_EQ(lu->ActifPour, a.ActifPour);
        EXPECT_EQ(lu->Modifiable, a.Modifiable);
        EXPECT_EQ(lu->Ordre, int32_t(a.Origine));
    }
}

TEST_F(NetNiveauxPaliersOptions, OldOptionsAndStagesAreReadAsStrings) {
    Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    auto* options = Net<TNetOptionAmbAvant2000>(u"OPTION");
    ASSERT_NE(options, nullptr);
    TypeNetOptionAmbAvant2000 s;
    s.Ident = 2;
    s.Option1 = QStringLiteral("LATIN");
    s.Option3 = QStringLiteral("ESPAGNOL LV2");
    TypeOption o;
    IPtr<IErreur> e;
    options->ConvertirNetEnType(s, o, e, GenreConversionCreation);
    EXPECT_EQ(o.Option1, QStringLiteral("LATIN"));
    EXPECT_TRUE(o.Option2.isEmpty());
    EXPECT_EQ(o.Option3, QStringLiteral("ESPAGNOL LV2"));

    auto* paliers = Net<TNetPalierAvant21>(u"PALIER");
    ASSERT_NE(paliers, nullptr);
    TypeNetPalierAvant21 p;
    p.Ident = 3;
    p.Code = QStringLiteral("P2");
    TypePalier lu;
    lu.IdLPC = QStringLiteral("x");
    paliers->ConvertirNetEnType(p, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.Code, QStringLiteral("P2"));
    EXPECT_TRUE(lu.IdLPC.isEmpty());
    EXPECT_FALSE(e);
}

} // namespace
} // namespace vsm
