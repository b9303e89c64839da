// A teacher's base: every change marks it modified, and the deletion of an
// article that came from the originating base is recorded for the school.

#include "model/queries/Requetes_SuppressionArticleVesmarin.h"
#include "model/settings/ParametresVesmarin.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "platform/rtl/NomDeClasse.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesSuppressionArticleVesmarin : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesSuppressionArticleVesmarin() {
        FVenu = Calendrier("venu de l'école", 1);
        FCree = Calendrier("créé chez le professeur", 2);
        // The originating base had handed out the idents up to the first one.
        Parametres().GetCompteurIdentBaseDOrigine().SetCompteurIdent(Nom(), Calendriers().IdentDeNumero(FVenu));
        Parametres().SetBaseModifiee(false);
    }

    uint32_t Calendrier(const char* ALibelle, uint32_t ARang) {
        TypeCalendrier c;
        c.Libelle = QString::fromUtf8(ALibelle);
        c.Rang = ARang;
        return Calendriers().Creer(c);
    }
    TXiCalendrier& Calendriers() { return FBase.Xi<TXiCalendrier>(); }
    QString Nom() { return NomDeClasse(typeid(Calendriers())); }
    TParametresVesmarin& Parametres() { return FBase.ParametresVesmarin(); }
    TRequetesSuppressionArticleVesmarin& R() { return FBase.Requetes<TRequetesSuppressionArticleVesmarin>(); }
    uint32_t NombreSupprimes() {
        TXiClientServeur_* copie = Parametres().GetArticlesSupprimes().GetArticles(&Calendriers());
        return copie ? copie->NombreArticles() : 0;
    }

    uint32_t FVenu = 0;
    uint32_t FCree = 0;
};

TEST_F(RequetesSuppressionArticleVesmarin, FindsATableByItsExactClassName) {
    EXPECT_EQ(R().TableDeNom(QStringLiteral("TXiCalendrier")), &Calendriers());
    EXPECT_EQ(R().TableDeNom(QStringLiteral("txicalendrier")), nullptr);
    EXPECT_EQ(R().TableDeNom(QStringLiteral("TXiInconnue")), nullptr);
}

TEST_F(RequetesSuppressionArticleVesmarin, RecordsOnlyTheArticlesOfTheOriginatingBase) {
    ASSERT_EQ(Calendriers().IdentDeNumero(FCree), Calendriers().IdentDeNumero(FVenu) + 1);
    R().EnregistrerSuppression(Nom(), FCree);
    EXPECT_EQ(NombreSupprimes(), 0u);
    R().EnregistrerSuppression(Nom(), FVenu);
    EXPECT_EQ(NombreSupprimes(), 1u);

    EXPECT_THROW(R().EnregistrerSuppression(Nom(), 9999), EExceptionArticleInexistant);
    // A name no table has: nothing to read, nothing recorded.
    R().EnregistrerSuppression(QStringLiteral("TXiInconnue"), FVenu);
    EXPECT_EQ(NombreSupprimes(), 1u);
    EXPECT_FALSE(Parametres().GetBaseModifiee());
}

TEST_F(RequetesSuppressionArticleVesmarin, EveryNotificationMarksTheBaseModifiedAndOnlyDeletionsAreRecorded) {
    struct Cas {
        const char* Operation;
        uint32_t Supprimes;
    };
    const Cas cas[] = {{"AvantCreation", 0}, {"ApresModification", 0}, {"ApresSuppression", 0}, {"AvantSuppression", 1}};
    for (const Cas& c : cas) {
        Parametres().SetBaseModifiee(false);
        R().SurNotification(&FBase.Publisher(), {Nom(), QString::fromLatin1(c.Operation), QString::number(FVenu)},
                            nullptr);
        EXPECT_TRUE(Parametres().GetBaseModifiee()) << c.Operation;
        EXPECT_EQ(NombreSupprimes(), c.Supprimes) << c.Operation;
    }
}

TEST_F(RequetesSuppressionArticleVesmarin, FollowsTheBaseOnlyWhileSubscribed) {
    FBase.Publisher().Notifier(&Calendriers(), cNotifAvantSuppression, nullptr, FVenu);
    EXPECT_FALSE(Parametres().GetBaseModifiee());

    ASSERT_TRUE(R().Abonner());
    EXPECT_FALSE(R().Abonner());
    FBase.Publisher().Notifier(&Calendriers(), cNotifAvantSuppression, nullptr, FVenu);
    EXPECT_TRUE(Parametres().GetBaseModifiee());
    EXPECT_EQ(NombreSupprimes(), 1u);

    ASSERT_TRUE(R().Desabonner());
    Parametres().SetBaseModifiee(false);
    FBase.Publisher().Notifier(&Calendriers(), cNotifApresModification, nullptr, FVenu);
    EXPECT_FALSE(Parametres().GetBaseModifiee());
}

TEST(RequetesSuppressionArticleVesmarinBase, ABaseFreedWhileItsQueryIsSubscribedLeavesNoCallback) {
    auto base = std::make_unique<TBaseXiKor>(0);
    base->Construire();
    ASSERT_TRUE(base->Requetes<TRequetesSuppressionArticleVesmarin>().Abonner());
    EXPECT_EQ(base->Publisher().NombreAbonnements(nullptr), 1);
    base.reset(); // the query unsubscribes before the publisher goes
}

} // namespace
} // namespace vsm
