// The stored forms of the calendars and the civilities: the layouts of each
// version, the origin kept on 32 bits, the civilities of older grades files
// known by their names, and the four built-in civilities.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Civilite.h"
#include "model/tables/TableAmb_Civilite.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetCivilites : public ::testing::Test, protected essai::TBaseNetEssai {
protected:

    TXiCivilite& Civilites() { return FBase.Xi<TXiCivilite>(); }

};

TEST_F(NetCivilites, TheLayoutsOfEachFile) {
    Instancier(POV_TEV, V({19}));
    EXPECT_NE(dynamic_cast<TNetCalendrierAmbAvant2000*>(Net(u"CALENDRIER")), nullptr);
    Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    EXPECT_NE(dynamic_cast<TNetCalendrierAmbAvant2000*>(Net(u"CALENDRIER")), nullptr);
    EXPECT_NE(dynamic_cast<TNetCivilite*>(Net(u"CIVILITE")), nullptr);
    Instancier(POV_AMBERON, V({19, 5}));
    EXPECT_EQ(Net(u"CALENDRIER"), nullptr);
    EXPECT_EQ(Net(u"CIVILITE"), nullptr);
}

TEST_F(NetCivilites, TheOriginIsStoredOn32BitsAndReadFromItsLowByte) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = dynamic_cast<TNetCivilite*>(Net(u"CIVILITE"));
    ASSERT_NE(net, nullptr);
    TypeCivilite c;
    c.OrigineCreation = OCC_Pre_MonsieurMadame;
    c.Nom = QStringLiteral("M. et Mme");
    TypeNetCivilite s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(c, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.OrigineCreation, 4u);
    s.OrigineCreation = 0x0302;
    net->ConvertirNetEnType(s, c, e, GenreConversionCreation);
    EXPECT_EQ(c.OrigineCreation, OCC_Pre_Mademoiselle);
}

TEST_F(NetCivilites, OlderGradesFilesKnowTheBuiltInCivilitiesByTheirNames) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = dynamic_cast<TNetCiviliteKORAvant12_0_0*>(Net(u"CIVILITE"));
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Nom;
        TypeOrigineCreationCivilite Origine;
    };
    const Cas cas[] = {{u"mme ", OCC_Pre_Madame}, {u"M. et Mme", OCC_Pre_MonsieurMadame}, {u"Dr", OCC_Utilisateur}};
    for (const Cas& c : cas) {
        TypeNetCiviliteKORAvant12_0_0 s;
        s.Nom = QString::fromUtf16(c.Nom);
        TypeCivilite lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.Nom).toStdString();
        EXPECT_EQ(lu.Nom, QString::fromUtf16(c.Nom));
    }
}

TEST_F(NetCivilites, TheBuiltInCivilitiesTakeOverTheUsersOwnAndAreProtected) {
    TypeCivilite c;
    Civilites().InitialiserArticle(c);
    c.Nom = QStringLiteral("Mlle");
    const uint32_t mlle = Civilites().Creer(c);

    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxCivilite>(&FBase));
    // Nothing may change: the user's one is taken as it is, nothing is made.
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Civilites().NombreArticles(), 1u);
    EXPECT_EQ(Civilites().Contenu(mlle)->OrigineCreation, OCC_Utilisateur);
    EXPECT_TRUE(Civilites().EstProtege(mlle));

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Civilites().NombreArticles(), 4u);
    EXPECT_EQ(Civilites().Contenu(mlle)->OrigineCreation, OCC_Pre_Mademoiselle);
    const uint32_t madame = Civilites().GetNumeroParNom(QStringLiteral("Mme"));
    ASSERT_NE(madame, 0u);
    EXPECT_EQ(Civilites().Contenu(madame)->OrigineCreation, OCC_Pre_Madame);
    EXPECT_FALSE(Civilites().EstModifiable(madame));

    // A second run finds them all by their origin.
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Civilites().NombreArticles(), 4u);
}

} // namespace
} // namespace vsm
