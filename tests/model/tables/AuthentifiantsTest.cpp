// The authenticators of a school base: one login per kind and population,
// compared without case and accents, and the exact check of a lookup.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/decl/TablesAmb.h"

#include "core/crypto/ChiffrementOrvandel.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TypeLoginChiffre Login(const QString& AClair, uint32_t AMode = NORM_IGNORECASE) {
    TypeLoginChiffre l;
    l.SetEnClair(AClair);
    l.FModeComparaison = AMode;
    return l;
}

class Authentifiants : public ::testing::Test {
protected:
    Authentifiants() : FBase(TablesAmb()), T(FBase.Xi<TXiAuthentifiant>("Authentifiant")) {}

    uint32_t Creer(const QString& ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
        TypeAuthentifiant a;
        T.InitialiserAuthentifiant(AConnexion, AGenre, a);
        a.Login.SetEnClair(ALogin);
        a.MotDePasse.SetEnClair(QStringLiteral("mdp"));
        return T.Creer(a);
    }

    essai::TBaseDeclaree FBase;
    TXiAuthentifiant& T;
};

TEST_F(Authentifiants, OneLoginPerKindAndPopulation) {
    Creer(QStringLiteral("Jean.Dupont"), GAut_Amberon, GConnex_Eleves);
    EXPECT_THROW(Creer(QStringLiteral("JEAN.DUPONT"), GAut_Amberon, GConnex_Eleves), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(QStringLiteral("jean.dupônt"), GAut_Amberon, GConnex_Eleves), EExceptionCreationImpossible);
    EXPECT_NE(Creer(QStringLiteral("jean.dupont"), GAut_ENT, GConnex_Eleves), 0u);
    const uint32_t resp = Creer(QStringLiteral("jean.dupont"), GAut_Amberon, GConnex_Resp);
    EXPECT_NE(resp, 0u);

    TypeAuthentifiant a;
    T.LireArticle(resp, a);
    a.GenreConnexion = GConnex_Eleves;
    EXPECT_THROW(T.Modifier(resp, a), EExceptionModificationImpossible);
    EXPECT_EQ(T.NombreArticles(), 3u);
}

TEST_F(Authentifiants, NewArticleHasEmptyScrambledValues) {
    const TDateTime maintenant = 46000.5;
    TPorteeHorloge horloge(maintenant);
    TypeAuthentifiant a;
    a.MasquerMDP = true;
    T.InitialiserAuthentifiantENT(GConnex_Resp, a);
    EXPECT_EQ(a.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(a.GenreConnexion, GConnex_Resp);
    EXPECT_FALSE(a.MasquerMDP);
    EXPECT_EQ(a.Login.GetEnClair(), QString());
    EXPECT_EQ(a.Login.FModeComparaison, NORM_IGNORECASE);
    EXPECT_EQ(a.MotDePasse.GetEnClair(), QString());
    EXPECT_EQ(a.MotDePasse.FModeComparaison, 0u);
    EXPECT_EQ(a.GenreModifMDP, TMMDP_Initialisation);
    EXPECT_EQ(a.DateModifMDP, maintenant);
    EXPECT_EQ(a.MD5MotDePasse, TypeEmpreinteMD5());
}

TEST_F(Authentifiants, LookupWithTheExactCheck) {
    const uint32_t n = Creer(QStringLiteral("Hélène.Martin"), GAut_Vesmarin, GConnex_PersonnelProfs);
    struct Cas {
        const char16_t* Login;
        uint32_t Mode;
        uint32_t ParCle;
        uint32_t ParLogin;
    };
    const Cas cas[] = {
        {u"HÉLÈNE.MARTIN", NORM_IGNORECASE, n, n},
        {u"helene.martin", NORM_IGNORECASE, n, 0},
        {u"helene.martin", NORM_IGNORECASE | NORM_IGNORENONSPACE, n, n},
        {u"Hélène.Martin", 0, n, n},
        {u"paul.martin", NORM_IGNORECASE, 0, 0},
    };
    for (const Cas& c : cas) {
        const TypeLoginChiffre l = Login(QString::fromUtf16(c.Login), c.Mode);
        EXPECT_EQ(T.ChercherAuthentifiant(l, GAut_Vesmarin, GConnex_PersonnelProfs), c.ParCle)
            << QString::fromUtf16(c.Login).toStdString() << " " << c.Mode;
        EXPECT_EQ(T.ChercherParLogin(l, GAut_Vesmarin, GConnex_PersonnelProfs), c.ParLogin)
            << QString::fromUtf16(c.Login).toStdString() << " " << c.Mode;
    }
    EXPECT_EQ(T.ChercherParLogin(Login(QStringLiteral("Hélène.Martin")), GAut_ENT, GConnex_PersonnelProfs), 0u);
}

} // namespace
} // namespace vsm
