// The stored forms of the student reference lists and the infirmary
// relations: the layouts of each file, the widths of the older ones, the
// short strings of older files, the board regimes of a new base and the
// default exit regime.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_RegimeEleve.h"
#include "model/stored/NetTableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetReferencesEleveEtInfirmerie : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiRegimeEleve& Regimes() { return FBase.Xi<TXiRegimeEleve>(); }
    TXiRegimeSortie& RegimesSortie() { return FBase.Xi<TXiRegimeSortie>(); }
};

TEST_F(NetReferencesEleveEtInfirmerie, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_KORVANE, {9, 0, 0, 0}, u"PROFESSION", ""},
         {POV_KORVANE, {10, 0, 0, 0}, u"PROFESSION", "TNetProfessionAmbAvant2000"},
         {POV_TEV, {1, 0, 0, 0}, u"PROFESSION", "TNetProfessionAmbAvant2000"},
         {POV_AMBERON, {20, 0, 0, 0}, u"PROFESSION", "TNetProfession"},
         {POV_TEV, {19, 0, 0, 0}, u"PROVENANCE", "TNetProvenanceAmbAvant2000"},
         {POV_KORVANE, {20, 0, 0, 0}, u"PROVENANCE", "TNetProvenance"},
         {POV_KORVANE, {21, 0, 0, 0}, u"RAISONNONCOTISATIONMUTUELLE", ""},
         {POV_AMBERON, {22, 0, 0, 0}, u"RAISONNONCOTISATIONMUTUELLE", "TNetRaisonNonCotisationMutuelle"},
         {POV_KORVANE, {11, 0, 0, 0}, u"REGIMEELEVE", "TNetRegimeEleveKORAvant12_0_0"},
         {POV_KORVANE, {12, 0, 0, 0}, u"REGIMEELEVE", "TNetRegimeEleve"},
         {POV_TEV, {11, 0, 0, 0}, u"REGIMEELEVE", "TNetRegimeEleve"},
         {POV_AMBERON, {19, 0, 0, 0}, u"REGIMEELEVE", ""},
         {POV_KORVANE, {11, 0, 0, 0}, u"REGIMESORTIE", ""},
         {POV_KORVANE, {12, 0, 0, 0}, u"REGIMESORTIE", "TNetRegimeSortieAmbAvant2000"},
         {POV_TEV, {20, 0, 0, 0}, u"REGIMESORTIE", "TNetRegimeSortie"},
         {POV_TEV, {21, 0, 0, 0}, u"RELATIONACTEMEDICALPASSAGEINFIRMERIE", ""},
         {POV_TEV, {22, 0, 0, 0}, u"RELATIONACTEMEDICALPASSAGEINFIRMERIE", "TNetRelationActeMedicalPassageInfirmerie"},
         {POV_TEV, {15, 0, 0, 0}, u"RELATIONDOSSIERINFOMEDICAL", ""},
         {POV_TEV, {16, 0, 0, 0}, u"RELATIONDOSSIERINFOMEDICAL", "TNetRelationDossierInfoMedical"}});
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"REGIMEELEVE"), TypeNetRegimeEleveKORAvant12_0_0()), 114);
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PROFESSION"), TypeNetProfessionAmbAvant2000()), 114);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PROVENANCE"), TypeNetProvenanceAmbAvant2000()), 112);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"REGIMESORTIE"), TypeNetRegimeSortieAmbAvant2000()), 524);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONDOSSIERINFOMEDICAL"), TypeNetRelationDossierInfoMedical()),
              20);
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RELATIONACTEMEDICALPASSAGEINFIRMERIE"),
                                             TypeNetRelationActeMedicalPassageInfirmerie()),
              12);
}

TEST_F(NetReferencesEleveEtInfirmerie, OlderFilesHoldShortCodesAndAnOverlongOneFails) {
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    auto* provenances = Net<TNetProvenanceAmbAvant2000>(u"PROVENANCE");
    ASSERT_NE(provenances, nullptr);
    TypeNetProvenanceAmbAvant2000 s;
    s.Ident = 3;
    s.LibelleLong = QStringLiteral("Collège Victor Hugo");
    s.CodeSconet = QStringLiteral("PU");
    TypeProvenance lu;
    IPtr<IErreur> e;
    provenances->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.CodeSconet, QStringLiteral("P"));
    EXPECT_EQ(lu.LibelleLong, QStringLiteral("Collège Victor Hugo"));
    // A length beyond the capacity, as a damaged file holds it.
    s.CodeSconet.FLongueur = 2;
    EXPECT_ANY_THROW(provenances->ConvertirNetEnType(s, lu, e, GenreConversionCreation));
}

TEST_F(NetReferencesEleveEtInfirmerie, AnOldGradesFileRegimeHasNoShortLabel) {
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    auto* net = Net<TNetRegimeEleveKORAvant12_0_0>(u"REGIMEELEVE");
    ASSERT_NE(net, nullptr);
    TypeNetRegimeEleveKORAvant12_0_0 s;
    s.Ident = 2;
    s.LibelleLong = QStringLiteral("INTERNE");
    s.GenreRegime = 3;
    s.Internat = true;
    TypeRegimeEleve lu;
    Regimes().InitialiserArticle(lu);
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_TRUE(lu.LibelleCourt.isEmpty());
    EXPECT_EQ(lu.LibelleLong, QStringLiteral("INTERNE"));
    EXPECT_EQ(lu.GenreRegime, 3u);
    EXPECT_TRUE(lu.Internat);
}

TEST_F(NetReferencesEleveEtInfirmerie, ANewBaseGetsThreeBoardRegimes) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxRegimeEleve>(&FBase));
    gestionnaire->CreerArticlesInitiaux(0);
    ASSERT_EQ(Regimes().NombreArticles(), 3u);
    struct Attendu {
        const char16_t* Libelle;
        bool Midi, Soir, Internat;
    };
    const Attendu attendus[] = {
        {u"DEMI-PENSIONNAIRE", true, false, false}, {u"EXTERNE", false, false, false}, {u"INTERNE", true, true, true}};
    uint32_t precedent = 0;
    for (const Attendu& a : attendus) {
        const uint32_t numero = Regimes().GetNumeroParLibelleLong(QString::fromUtf16(a.Libelle));
        ASSERT_GT(numero, precedent) << QString::fromUtf16(a.Libelle).toStdString();
        precedent = numero;
        EXPECT_EQ(Regimes().AvecRepasMidi(numero), a.Midi);
        EXPECT_EQ(Regimes().AvecRepasSoir(numero), a.Soir);
        EXPECT_EQ(Regimes().Contenu(numero)->Internat, a.Internat);
        EXPECT_TRUE(Regimes().Contenu(numero)->LibelleCourt.isEmpty());
    }
    // A table that held anything before gets none.
    gestionnaire->CreerArticlesInitiaux(1);
    EXPECT_EQ(Regimes().NombreArticles(), 3u);
}

TEST_F(NetReferencesEleveEtInfirmerie, TheDefaultExitRegimeIsFoundOrMade) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxRegimeSortie>(&FBase));
    gestionnaire->Initialiser(true);
    EXPECT_EQ(RegimesSortie().NumeroRegimeSortieParDefaut(), 0u);
    EXPECT_EQ(RegimesSortie().NombreArticles(), 0u);

    TypeRegimeSortie r;
    RegimesSortie().InitialiserArticle(r);
    r.Description = QStringLiteral("Sans code");
    const uint32_t existant = RegimesSortie().Creer(r);
    gestionnaire->Initialiser(false);
    EXPECT_EQ(RegimesSortie().NumeroRegimeSortieParDefaut(), existant);
    EXPECT_EQ(RegimesSortie().NombreArticles(), 1u);

    RegimesSortie().Vider();
    gestionnaire->Initialiser(false);
    EXPECT_NE(RegimesSortie().NumeroRegimeSortieParDefaut(), 0u);
    EXPECT_EQ(RegimesSortie().NombreArticles(), 1u);
}

} // namespace
} // namespace vsm
