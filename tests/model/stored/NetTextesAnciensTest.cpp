// The texts of grades files before 12: only such a file gets the table of
// texts and its section, and the older layouts of other tables find a text by
// its ident, a missing one giving an empty text.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_TexteKorAvant1200.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetTextesAnciens : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiTexte* Textes() { return FBase.GetTableDeClasse<TXiTexte>(); }
};

TEST_F(NetTextesAnciens, OnlyGradesFilesBefore12HoldTexts) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
    };
    for (const Cas& c : {Cas{POV_KORVANE, {12}}, Cas{POV_KORVANE, {12, 0, 0, 0}}, Cas{POV_AMBERON, {20, 0, 0, 0}},
                         Cas{POV_TEV, {16, 0, 0, 0}}, Cas{POV_AMBERON, {11}}}) {
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        Instancier(c.Produit, V(c.Version));
        EXPECT_EQ(Net(u"TEXTE"), nullptr);
        EXPECT_EQ(Textes(), nullptr);
    }
    Instancier(POV_KORVANE, V({11}));
    EXPECT_NE(Net<TNetTexteKorAvant1200>(u"TEXTE"), nullptr);
    auto* textes = Textes();
    ASSERT_NE(textes, nullptr);
    // Older files bring other tables of their own too: count from here.
    const int32_t tables = FBase.NombreTables();
    // Set up again for another older version: the same table.
    Instancier(POV_KORVANE, V({10, 5}));
    EXPECT_NE(Net<TNetTexteKorAvant1200>(u"TEXTE"), nullptr);
    EXPECT_EQ(Textes(), textes);
    EXPECT_EQ(FBase.NombreTables(), tables);
    // Once the base carries a later version, the texts are never written.
    Instancier(POV_KORVANE, V({20, 0, 0, 0}));
    EXPECT_EQ(Net(u"TEXTE"), nullptr);
}

TEST_F(NetTextesAnciens, ATextIsFoundByItsIdent) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetTexteKorAvant1200>(u"TEXTE");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(Textes(), nullptr);
    TypeNetTexteKorAvant1200 s;
    s.Ident = 12;
    s.Chaine = QStringLiteral("Exercices 3 et 4 page 52");
    TypeTexteKorAvant1200 t;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &t, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(t.Chaine, s.Chaine);
    const uint32_t numero = Textes()->Creer(t);
    const uint32_t ident = Textes()->IdentDeNumero(numero);
    ASSERT_NE(ident, 0u);

    EXPECT_EQ(TexteKorAvant1200DIdent(&FBase, ident, nullptr), s.Chaine);
    EXPECT_EQ(TexteKorAvant1200DIdent(&FBase, ident + 100, nullptr), QString());
    EXPECT_EQ(TexteKorAvant1200DIdent(&FBase, 0, nullptr), QString());
}

TEST_F(NetTextesAnciens, ABaseWithoutTextsGivesEmptyTexts) {
    EXPECT_EQ(TexteKorAvant1200DIdent(&FBase, 12, nullptr), QString());
    EXPECT_EQ(TexteKorAvant1200DIdent(nullptr, 12, nullptr), QString());
}

} // namespace
} // namespace vsm
