// Former staff members: one per name and first name whatever the case, found
// by both names, title and function checked.

#include "model/tables/TableAmb_PersonnelHistorique.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class PersonnelsHistoriques : public ::testing::Test {
protected:
    TXiPersonnelHistorique& T() { return FBase.Xi<TXiPersonnelHistorique>("PersonnelHistorique"); }
    uint32_t Creer(const QString& ANom, const QString& APrenom, uint32_t ACivilite = 0, uint32_t AFonction = 0) {
        TypePersonnelHistorique p;
        T().InitialiserArticle(p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.NumeroCivilite = ACivilite;
        p.NumeroFonction = AFonction;
        return T().Creer(p);
    }

    essai::TBaseDeclaree FBase{TablesAmb(), {{"TParametresContact", nullptr}}};
};

TEST_F(PersonnelsHistoriques, NomEtPrenomUniquesSansCasse) {
    const uint32_t n = Creer(QStringLiteral("Leroy"), QStringLiteral("Jeanne"));
    EXPECT_THROW(Creer(QStringLiteral("LEROY"), QStringLiteral("jeanne")), EExceptionCreationImpossible);
    EXPECT_NE(Creer(QStringLiteral("Leroy"), QStringLiteral("Jean")), 0u);

    EXPECT_EQ(T().ChercherParNomPrenom(QStringLiteral("leroy"), QStringLiteral("JEANNE")), n);
    EXPECT_EQ(T().ChercherParNomPrenom(QStringLiteral("Leroy"), QString()), 0u);
    EXPECT_EQ(T().ChercherParNomPrenom(QStringLiteral("Leroy"), QStringLiteral("Jeann")), 0u);
}

TEST_F(PersonnelsHistoriques, CiviliteEtFonctionVerifiees) {
    EXPECT_THROW(Creer(QStringLiteral("Leroy"), QStringLiteral("Jeanne"), 7, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(QStringLiteral("Leroy"), QStringLiteral("Jeanne"), 0, 7), EExceptionReferencementInvalide);
    EXPECT_EQ(T().NombreArticles(), 0u);
}

} // namespace
} // namespace vsm
