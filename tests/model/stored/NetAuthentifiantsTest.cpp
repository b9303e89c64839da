// The stored form of the logins: files before 22 held the login and password
// in their older fixed scrambled forms; grades files compared them loosely.

#include "core/crypto/ChiffrementOrvandel.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/FormeAncienneEssai.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vsm {
namespace {

using essai::FormeAncienne;
using essai::V;

class NetAuthentifiants : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TNetXi* Instancier(uint8_t AProduit, const TypeVersion& AVersion) {
        TBaseNetEssai::Instancier(AProduit, AVersion);
        return Net(u"AUTHENTIFIANT");
    }
};

TEST_F(NetAuthentifiants, OlderFilesGiveTheirScrambledFormsAndNoFingerprint) {
    struct Cas {
        uint8_t Produit;
        uint32_t Mode;
    };
    // The conversions compare without case; grades files without accents too.
    for (const Cas& c : {Cas{POV_KORVANE, 3}, Cas{POV_AMBERON, NORM_IGNORECASE}}) {
        auto* net = dynamic_cast<TNetAuthentifiantAvant22*>(Instancier(c.Produit, V({21})));
        ASSERT_NE(net, nullptr) << int(c.Produit);
        TypeNetAuthentifiantAvant22 s;
        s.Ident = 8;
        s.GenreConnexion = GConnex_Resp;
        FormeAncienne(QStringLiteral(" m.durand "), s.Login);
        FormeAncienne(QStringLiteral("Hibou"), s.MotDePasse);
        s.MasquerMDP = true;
        s.GenreModifMDP = TMMDP_Utilisateur;
        s.DateModifMDP = 45500.25;
        TypeAuthentifiant a;
        a.MD5MotDePasse.Valeur.D1 = 7;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &a, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(a.Login.GetEnClair(), QStringLiteral("m.durand"));
        EXPECT_EQ(a.MotDePasse.GetEnClair(), QStringLiteral("Hibou"));
        EXPECT_EQ(a.Login.FModeComparaison, c.Mode);
        EXPECT_EQ(a.MotDePasse.FModeComparaison, c.Mode);
        EXPECT_EQ(a.MD5MotDePasse.Valeur, TGUID{});
        EXPECT_EQ(a.GenreConnexion, GConnex_Resp);
        EXPECT_TRUE(a.MasquerMDP);
        EXPECT_EQ(a.DateModifMDP, 45500.25);
    }
}

TEST_F(NetAuthentifiants, TheCurrentLayoutCopiesEveryFieldBothWays) {
    EXPECT_EQ(Instancier(POV_KORVANE, V({11})), nullptr);
    auto* net = dynamic_cast<TNetAuthentifiant*>(Instancier(POV_AMBERON, V({22})));
    ASSERT_NE(net, nullptr);
    TypeAuthentifiant a;
    a.Ident = 3;
    a.GenreAuthentifiant = GAut_CAS;
    a.Login.SetEnClair(QStringLiteral("Prof.Martin"));
    a.MotDePasse.SetEnClair(QStringLiteral("s3cret"));
    a.MD5MotDePasse.Valeur.D1 = 0xDEADBEEF;
    a.GenreModifMDP = TMMDP_Initialisation;
    TypeNetAuthentifiant s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(a, s, e, 0, GenreConversionModification);
    TypeAuthentifiant lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_TRUE(lu.Login.MemeValeurQue(a.Login));
    EXPECT_TRUE(lu.MotDePasse.MemeValeurQue(a.MotDePasse));
    EXPECT_EQ(lu.MotDePasse.FModeComparaison, a.MotDePasse.FModeComparaison);
    EXPECT_EQ(lu.MD5MotDePasse.Valeur, a.MD5MotDePasse.Valeur);
    EXPECT_EQ(lu.GenreAuthentifiant, GAut_CAS);
}

} // namespace
} // namespace vsm
