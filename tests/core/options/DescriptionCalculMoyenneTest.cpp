#include "core/options/KorOptionsApplication.h"
#include "core/options/Type_DescriptionCalculMoyenne.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using D = TDescriptionCalculMoyenne;

namespace {
QString U(const char* ATexte) { return QString::fromUtf8(ATexte); }
} // namespace

TEST(DescriptionCalculMoyenne, ConcatMultAndConcatAdd) {
    struct Cas {
        const char* operande;
        const char* operateur;
        const char* attendu;
    };
    for (const Cas& c : std::vector<Cas>{{"", "2", "1 / 2"},
                                         {"12 + 15", "3", "(12 + 15) / 3"},
                                         {"12", "2 + 1", "12 / (2 + 1)"},
                                         {"(12 + 15) × 2", "3", "(12 + 15) × 2 / 3"},
                                         {"20 - 4", "(1 + 1)", "(20 - 4) / (1 + 1)"}}) {
        QString t = U(c.operande);
        D::ConcatMult(t, U(c.operateur), " / ");
        EXPECT_EQ(t, U(c.attendu)) << c.operande;
    }
    QString t;
    D::ConcatAdd(t, "12", " + ");
    D::ConcatAdd(t, "15", " + ");
    EXPECT_EQ(t, "12 + 15");
}

TEST(DescriptionCalculMoyenne, OneLine) {
    D d;
    d.ChaineNumerateur = U("12 × 2 + 15");
    d.ChaineDenominateur = "3";
    d.ChaineResultat = "13";
    EXPECT_EQ(d.DescriptionEnChaine(), U("13 = (12 × 2 + 15) / 3"));
    d.ChaineResultat.clear();
    d.ChaineMultiplicateur = U(" × 2");
    d.ChaineBonus = " + 1";
    EXPECT_EQ(d.DescriptionEnChaine(), U("(12 × 2 + 15) / 3 × 2 + 1"));
}

namespace {
class DescriptionHtml : public ::testing::Test {
protected:
    void TearDown() override { OptionsApplication() = OptionsApplicationDefaut(); }
    D FD;
};
} // namespace

TEST_F(DescriptionHtml, DisplayedValueReplacesADifferentRoundedOne) {
    FD.ChaineNumerateur = "12";
    FD.ChaineDenominateur = "1";
    FD.ChaineResultat = "12";
    FD.ChaineNoteArrondie = "12,5";
    FD.ResultatAffiche = "12,0";
    OptionsApplication().debug = false;
    QString html = FD.DescriptionEnHTMLBody();
    EXPECT_TRUE(html.contains(U("moyenne arrondie à</td><td class=\"complement resultat\">12,0</td>")));
    EXPECT_FALSE(html.contains("12,5"));
    OptionsApplication().debug = true;
    html = FD.DescriptionEnHTMLBody();
    EXPECT_TRUE(html.contains("<font style=\"color:Red\">12,5</font>"));
}

TEST_F(DescriptionHtml, WeightedRowAndResult) {
    FD.ChaineNumerateur = "12";
    FD.ChaineDenominateur = "1";
    FD.ChaineResultat = "13";
    FD.ChaineBonus = "+1";
    FD.ChaineNotePonderee = "13";
    FD.ResultatAffiche = "13";
    FD.ChaineMultiplicateur = U("× 20");
    const QString html = FD.DescriptionEnHTMLBody();
    EXPECT_TRUE(html.contains(U("<td colspan=\"2\" class=\"complement\">+1 de bonus&nbsp;&nbsp;</td>")));
    EXPECT_TRUE(html.contains("<td class=\"complement resultat\">13</td>"));
    EXPECT_TRUE(html.contains(U("<td class=\"multipli\">×&nbsp;20</td>")));
    EXPECT_TRUE(html.contains("<td class=\"resultat\">13</td>"));
    FD.ChaineBonus = "";
    EXPECT_TRUE(FD.DescriptionEnHTMLBody().contains(" de malus&nbsp;&nbsp;"));
    // Without rounded or weighted value the result itself is checked.
    FD.ChaineNotePonderee.clear();
    FD.ResultatAffiche = "14";
    EXPECT_TRUE(FD.DescriptionEnHTMLBody().contains("<td class=\"resultat\">14</td>"));
}

TEST_F(DescriptionHtml, LegendFollowsTheMarkers) {
    FD.ChaineNumerateur = "<span class=\"nonbonus\">12</span> + <SPAN CLASS=\"mini\">8</SPAN>";
    const QString html = FD.DescriptionEnHTMLBody();
    EXPECT_TRUE(html.contains("<span class=\"spanFormule nonbonus\">12</span>"));
    EXPECT_TRUE(html.contains("<SPAN CLASS=\"spanFormule mini\">8</SPAN>"));
    EXPECT_TRUE(html.contains("<div class=\"nonbonus divFormule\">"));
    EXPECT_FALSE(html.contains("<div class=\"bonus divFormule\">")) << "nonbonus is not bonus";
    const qsizetype blanc = html.indexOf("<div class=\"divFormule\">&nbsp;</div>");
    const qsizetype devoirs = html.indexOf(U("Paramètres définis sur les devoirs"));
    const qsizetype service = html.indexOf(U("Paramètres définis sur le service"));
    const qsizetype mini = html.indexOf(U("Pondération de la note la plus basse"));
    ASSERT_GE(blanc, 0);
    EXPECT_LT(blanc, devoirs);
    EXPECT_LT(devoirs, service);
    EXPECT_LT(service, mini);

    FD.ChaineNumerateur = "12 + 15";
    EXPECT_FALSE(FD.DescriptionEnHTMLBody().contains("divFormule"));
}

TEST_F(DescriptionHtml, TextsAreEscapedButNotTheNumerator) {
    FD.ChaineTitre = "Maths & <Physique>";
    FD.ChaineNumerateur = "<span class=\"bonus\">12</span>";
    const QString html = FD.DescriptionEnHTMLBody();
    EXPECT_TRUE(html.startsWith("<p class=\"titre\">Maths &amp; &lt;Physique&gt;</p>\r\n"));
    EXPECT_TRUE(html.contains("<span class=\"spanFormule bonus\">12</span>"));
}

TEST_F(DescriptionHtml, PageColours) {
    QString page = FD.DescriptionEnHTML();
    EXPECT_TRUE(page.contains("bgcolor=\"#ffffff\""));
    EXPECT_TRUE(page.contains("color:\"#800000\""));
    page = FD.DescriptionEnHTML("c0c0c0", "#123456");
    EXPECT_TRUE(page.contains("bgcolor=\"#c0c0c0\""));
    EXPECT_TRUE(page.contains("color:\"#123456\""));
    EXPECT_TRUE(page.contains("content=\"application/xhtml+xml; charset=UTF-8\""));
    EXPECT_TRUE(page.contains(". {font-family:\"Arial\"; font-size:11px; margin-left:5px}"));
    EXPECT_TRUE(page.startsWith("<html style=\"border:none\">"));
}
