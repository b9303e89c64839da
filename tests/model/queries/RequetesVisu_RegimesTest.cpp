// Labels of the board and leaving regimes, and of a student's current regime.

#include "model/queries/RequetesVisu_Regimes.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesVisuRegimes : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t Regime(const char* ACourt, const char* ALong, bool AInternat) {
        TypeRegimeEleve r;
        FBase.Xi<TXiRegimeEleve>().InitialiserArticle(r);
        r.LibelleCourt = QString::fromUtf8(ACourt);
        r.LibelleLong = QString::fromUtf8(ALong);
        r.Internat = AInternat;
        return FBase.Xi<TXiRegimeEleve>().Creer(r);
    }
    TRequetesVisuRegimes& V() { return FBase.Requetes<TRequetesVisuRegimes>(); }

    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesVisuRegimes, RegimeLabels) {
    const uint32_t interne = Regime("INT", "Interne", true);
    const uint32_t dp = Regime("DP", "Demi-pensionnaire", false);
    struct Cas {
        uint32_t Regime;
        bool Long;
        const char* Libelle;
        const char* Internat;
    };
    const Cas cas[] = {
        {interne, true, "Interne", "INT"},
        {interne, false, "INT", "INT"},
        {dp, true, "Demi-pensionnaire", ""},
        {dp, false, "DP", ""},
        {0, true, "", ""},
        {0, false, "", ""},
        {999, true, "", ""},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("reste");
        V().LibelleRegime(c.Regime, c.Long, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Libelle)) << c.Regime << ' ' << c.Long;
        texte = QStringLiteral("reste");
        V().CodeInternat(c.Regime, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Internat)) << c.Regime;
    }
}

TEST_F(RequetesVisuRegimes, StudentRegimeIsTheTrimmedLongLabel) {
    const uint32_t dp = Regime("DP", " Demi-pensionnaire  ", false);
    auto& eleves = FBase.Xi<TXiEleve>();
    const uint32_t avec = FArticles.Eleve(QStringLiteral("Martin"));
    TypeEleve e;
    eleves.LireArticle(avec, e);
    e.ScolariteActive.NumeroRegimeEleve = dp;
    eleves.Modifier(avec, e);
    const uint32_t sans = FArticles.Eleve(QStringLiteral("Durand"));

    QString texte;
    V().LibelleRegimeDEleve(avec, texte);
    EXPECT_EQ(texte, QStringLiteral("Demi-pensionnaire"));
    for (const uint32_t n : {sans, 0u, 999u}) {
        texte = QStringLiteral("reste");
        V().LibelleRegimeDEleve(n, texte);
        EXPECT_TRUE(texte.isEmpty()) << n;
    }
}

TEST_F(RequetesVisuRegimes, LeavingRegimeIsItsCode) {
    TypeRegimeSortie r;
    FBase.Xi<TXiRegimeSortie>().InitialiserArticle(r);
    r.Code = QStringLiteral("LIBRE");
    r.Description = QStringLiteral("Sortie libre");
    const uint32_t n = FBase.Xi<TXiRegimeSortie>().Creer(r);
    QString texte;
    V().LibelleRegimeSortie(n, texte);
    EXPECT_EQ(texte, QStringLiteral("LIBRE"));
    texte = QStringLiteral("reste");
    V().LibelleRegimeSortie(0, texte);
    EXPECT_TRUE(texte.isEmpty());
}

} // namespace
} // namespace vsm
