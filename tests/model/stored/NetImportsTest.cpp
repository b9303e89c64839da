// The stored forms of the import reports and of the automatic-import log:
// which files hold them, the report's external file required both ways, and
// what of a logged run stays in memory only.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/decl/Imports.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableCP_RapportDImport.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetImports : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetImports, WhichFilesHoldTheReportsAndTheLog) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Rapports;
        bool Sources;
    };
    const Cas cas[] = {{POV_SN, {10, 0, 0, 0}, true, true},      {POV_SN, {9}, false, false},
                       {POV_KORVANE, {21}, true, false},         {POV_KORVANE, {22, 0, 0, 0}, true, true},
                       {POV_AMBERON, {21, 0, 0, 0}, true, true}, {POV_TEV, {20, 0, 0, 0}, true, false},
                       {POV_AMBERON, {19}, false, false},        {POV_OUTIL, {5}, true, true}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        EXPECT_EQ(Net<TNetRapportDImport>(u"RAPPORTDIMPORT") != nullptr, c.Rapports);
        EXPECT_EQ(Net<TNetSourceImportAuto>(u"SOURCEIMPORTAUTO") != nullptr, c.Sources);
    }
}

TEST_F(NetImports, AReportNeedsItsExternalFileBothWays) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetRapportDImport>(u"RAPPORTDIMPORT");
    ASSERT_NE(net, nullptr);
    auto& fichiers = FBase.Xi<TXiFichierExterne>();
    TypeFichierExterne f;
    fichiers.InitialiserArticle(f);
    f.CheminRelatif = QStringLiteral("Rapports/import.xml");
    const uint32_t fichier = fichiers.Creer(f);

    TypeRapportDImport r;
    r.Ident = 7;
    r.Libelle = QStringLiteral("Import des élèves");
    r.Date = 46000.5;
    r.Createur = 12;
    r.NumeroFichierExterne = fichier;
    r.ProduitsUtilisateurs = TypeProduitsMessage{};
    TypeNetRapportDImport s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(r, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentFichierExterne, Ident<TXiFichierExterne>(fichier));
    EXPECT_EQ(s.Createur, 12u);
    TypeRapportDImport lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroFichierExterne, fichier);
    EXPECT_EQ(lu.Libelle, r.Libelle);
    EXPECT_EQ(lu.Date, r.Date);

    // The external file deleted: the report comes back without it, and says so.
    s.IdentFichierExterne = 999;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroFichierExterne, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiFichierExterne - IDENT = 999")});
    r.NumeroFichierExterne = 0;
    e = nullptr;
    net->ConvertirTypeEnNet(r, s, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiFichierExterne - Numero = 0")});
}

TEST_F(NetImports, ALoggedRunLosesItsLineCountAndCause) {
    Instancier(POV_AMBERON, V({21, 0, 0, 0}));
    auto* net = Net<TNetSourceImportAuto>(u"SOURCEIMPORTAUTO");
    ASSERT_NE(net, nullptr);
    TypeSourceImportAuto a;
    a.Ident = 3;
    a.TypeDonnees = QStringLiteral("EDT");
    a.DateDImport = 46001.25;
    a.SansErreur = false;
    a.LignesOK = 120;
    a.CauseErreur = QStringLiteral("Fichier illisible");
    a.CheminFichier = QStringLiteral("/srv/imports");
    a.NomFichier = QStringLiteral("edt.xml");
    a.DateModifFichier = 46000.75;
    TypeNetSourceImportAuto s;
    IPtr<IErreur> e;
    net->ConvertirVersStockage(&a, &s, e, nullptr, false);
    EXPECT_FALSE(e);
    TypeSourceImportAuto lu;
    lu.LignesOK = 5;
    lu.CauseErreur = QStringLiteral("reste");
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(lu.LignesOK, 0);
    EXPECT_TRUE(lu.CauseErreur.isEmpty());
    EXPECT_EQ(lu.Ident, a.Ident);
    EXPECT_EQ(lu.TypeDonnees, a.TypeDonnees);
    EXPECT_EQ(lu.DateDImport, a.DateDImport);
    EXPECT_EQ(lu.SansErreur, a.SansErreur);
    EXPECT_EQ(lu.CheminFichier, a.CheminFichier);
    EXPECT_EQ(lu.NomFichier, a.NomFichier);
    EXPECT_EQ(lu.DateModifFichier, a.DateModifFichier);
}

} // namespace
} // namespace vsm
