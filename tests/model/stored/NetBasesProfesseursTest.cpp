// The stored form of the teachers' grades-file history: the layout of each
// file, both ways of an older file read whole, and the teacher required both
// ways.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_BasesProfesseurs.h"
#include "model/tables/TableAmb_BasesProfesseurs.h"
#include "model/tables/TableAmb_Professeur.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetBasesProfesseurs : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetBasesProfesseurs() { FProfesseur = FArticles.Professeur(QStringLiteral("Dupont")); }

    uint32_t FProfesseur = 0;
};

TEST_F(NetBasesProfesseurs, TheLayoutOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Classe; // "" when the file holds no history
    };
    const Cas cas[] = {{POV_KORVANE, {19}, "TNetBasesProfesseursKORAvantAmberon"},
                       {POV_KORVANE, {20}, "TNetBasesProfesseurs"},
                       {POV_TEV, {19}, ""},
                       {POV_TEV, {20, 0, 0, 0}, "TNetBasesProfesseurs"},
                       {POV_AMBERON, {19, 9}, ""},
                       {POV_AMBERON, {20, 0, 0, 0}, "TNetBasesProfesseurs"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(u"BASESPROFESSEURS");
        const std::string classe = dynamic_cast<TNetBasesProfesseursKORAvantAmberon*>(net)
                                       ? "TNetBasesProfesseursKORAvantAmberon"
                                   : dynamic_cast<TNetBasesProfesseurs*>(net) ? "TNetBasesProfesseurs"
                                   : net                                      ? "?"
                                                                              : "";
        EXPECT_EQ(classe, c.Classe);
    }
}

TEST_F(NetBasesProfesseurs, BothWaysOfAnOlderFileAreReadWhole) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetBasesProfesseursKORAvantAmberon>(u"BASESPROFESSEURS");
    ASSERT_NE(net, nullptr);
    const QString nom30 = QStringLiteral("Marie-Hélène Delacroix-Fontain");
    ASSERT_EQ(nom30.size(), 30);
    TypeNetBasesProfesseursKORAvantAmberon s;
    s.Ident = 6;
    s.IdentProfesseur = Ident<TXiProfesseur>(FProfesseur);
    s.NoGeneration = 3;
    s.Vecteur = VBP_Email;
    s.InfosRecuperees[ImportBaseProfesseur] = {12, 240, 31, 4, 45000.5, nom30};
    s.InfosRecuperees[ExportBaseProfesseur] = {1, 2, 3, 0, 44990.25, QStringLiteral("Secrétariat")};
    TypeBasesProfesseurs b;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &b, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(b.Ident, 6u);
    EXPECT_EQ(b.NumeroProfesseur, FProfesseur);
    EXPECT_EQ(b.NoGeneration, 3u);
    EXPECT_EQ(b.Vecteur, VBP_Email);
    const TypeNbInfosRecuperees& import = b.InfosRecuperees[ImportBaseProfesseur];
    EXPECT_EQ(import.NbDevoirs, 12u);
    EXPECT_EQ(import.NbNotes, 240u);
    EXPECT_EQ(import.NbAppreciations, 31u);
    EXPECT_EQ(import.NbOrientationsEleve, 4u);
    EXPECT_EQ(import.Date, 45000.5);
    EXPECT_EQ(import.NomExecuteur, nom30);
    const TypeNbInfosRecuperees& exportation = b.InfosRecuperees[ExportBaseProfesseur];
    EXPECT_EQ(exportation.NbDevoirs, 1u);
    EXPECT_EQ(exportation.Date, 44990.25);
    EXPECT_EQ(exportation.NomExecuteur, QStringLiteral("Secrétariat"));
}

TEST_F(NetBasesProfesseurs, TheTeacherIsRequiredBothWays) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetBasesProfesseurs>(u"BASESPROFESSEURS");
    ASSERT_NE(net, nullptr);
    TypeBasesProfesseurs b;
    b.Ident = 2;
    b.NumeroProfesseur = FProfesseur;
    b.NoGeneration = 7;
    b.Vecteur = VBP_Disquette;
    b.InfosRecuperees[ExportBaseProfesseur].NbNotes = 9;
    b.InfosRecuperees[ExportBaseProfesseur].NomExecuteur = QStringLiteral("Dupont");
    TypeNetBasesProfesseurs s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(b, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentProfesseur, Ident<TXiProfesseur>(FProfesseur));
    EXPECT_EQ(s.InfosRecuperees[ExportBaseProfesseur].NbNotes, 9u);
    TypeBasesProfesseurs lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroProfesseur, FProfesseur);
    EXPECT_EQ(lu.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, QStringLiteral("Dupont"));

    s.IdentProfesseur = 4242;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroProfesseur, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiProfesseur - IDENT = 4242")});
    b.NumeroProfesseur = 0;
    e = nullptr;
    net->ConvertirTypeEnNet(b, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentProfesseur, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiProfesseur - Numero = 0")});
}

TEST_F(NetBasesProfesseurs, AnEntryWrittenThenReadBackKeepsBothWays) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetBasesProfesseurs>(u"BASESPROFESSEURS");
    ASSERT_NE(net, nullptr);
    auto& bases = FBase.Xi<TXiBasesProfesseurs>();
    TypeBasesProfesseurs avant;
    bases.InitialiserArticle(avant);
    avant.NumeroProfesseur = FProfesseur;
    avant.NoGeneration = 4;
    avant.Vecteur = VBP_Email;
    avant.InfosRecuperees[ExportBaseProfesseur] = {0, 0, 0, 0, 45100.5, QStringLiteral("Secrétariat")};
    avant.InfosRecuperees[ImportBaseProfesseur] = {3, 87, 12, 1, 45130.75, QStringLiteral("M. Dupont")};
    const uint32_t numero = bases.Creer(avant);
    bases.LireArticle(numero, avant);

    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Serialiser(formatter.get(), &TFSComplet);
    bases.Vider();
    flux.SetPosition(0);
    net->Deserialiser(formatter.get(), &TFSComplet);

    const uint32_t relu = bases.NumeroDIdent(avant.Ident);
    ASSERT_NE(relu, 0u);
    TypeBasesProfesseurs apres;
    bases.LireArticle(relu, apres);
    EXPECT_EQ(apres.NumeroProfesseur, FProfesseur);
    EXPECT_EQ(apres.NoGeneration, 4u);
    EXPECT_EQ(apres.Vecteur, VBP_Email);
    for (TypeGenreImportExport g : {ImportBaseProfesseur, ExportBaseProfesseur}) {
        const TypeNbInfosRecuperees& a = avant.InfosRecuperees[g];
        const TypeNbInfosRecuperees& b = apres.InfosRecuperees[g];
        EXPECT_EQ(b.NbDevoirs, a.NbDevoirs);
        EXPECT_EQ(b.NbNotes, a.NbNotes);
        EXPECT_EQ(b.NbAppreciations, a.NbAppreciations);
        EXPECT_EQ(b.NbOrientationsEleve, a.NbOrientationsEleve);
        EXPECT_EQ(b.Date, a.Date);
        EXPECT_EQ(b.NomExecuteur, a.NomExecuteur);
    }
}

} // namespace
} // namespace vsm
