#include "core/objects/PileGestionMessageSimple.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vsm;

namespace {
template <int32_t N>
int32_t Reponse(const QString&, const QString&, uint8_t) {
    return N;
}
} // namespace

TEST(PileGestionMessageSimple, EmptyStackRaisesOnEveryUse) {
    IPtr<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
    const QString attendu = QStringLiteral("Opération en file d'attente ou pile déséquilibrée");
    const std::vector<std::function<void()>> usages = {
        [&] { pile->AfficherMessage(true, QString(), QString(), 0, 0, nullptr, false, 0); },
        [&] { pile->AfficherMessageAvecDelai(QString(), QString(), 0, 0, 0, 0); },
        [&] { pile->Depiler(); },
    };
    for (std::size_t i = 0; i < usages.size(); ++i) {
        try {
            usages[i]();
            ADD_FAILURE() << "use " << i << " must raise";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), attendu);
        }
    }
    EXPECT_FALSE(pile->Indicateur());
}

TEST(PileGestionMessageSimple, NullEntryAnswersYesAndShowsNothing) {
    IPtr<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
    pile->Empiler(nullptr);
    EXPECT_EQ(pile->AfficherMessage(true, QString(), QString(), 1, 3, nullptr, false, 1), 6);
    pile->AfficherMessageAvecDelai(QString(), QString(), 10, 0, 0, 0);
    pile->Depiler();
    EXPECT_THROW(pile->Depiler(), EListError);
}

TEST(PileGestionMessageSimple, HoldsHandlersUntilPoppedOrDestroyed) {
    auto* premier = Creer<TGestionMessageSimpleCallback>(Reponse<1>, false);
    auto* second = Creer<TGestionMessageSimpleCallback>(Reponse<2>, false);
    IPtr<IGestionMessageSimple> tenuPremier(premier), tenuSecond(second);
    {
        IPtr<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(premier);
        pile->Empiler(second);
        EXPECT_EQ(second->RefCount(), 2);
        pile->Depiler();
        EXPECT_EQ(second->RefCount(), 1);
        EXPECT_EQ(premier->RefCount(), 2);
    }
    EXPECT_EQ(premier->RefCount(), 1) << "the stack releases what is still pushed";
}

TEST(PileGestionMessageSimple, HandlerMayPopItselfWhileItRuns) {
    IPtr<IPileGestionMessageSimple> pile =
        Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(Reponse<2>, false));
    IPileGestionMessageSimple* p = pile.get();
    pile->Empiler(Creer<TGestionMessageSimpleCallback>(
        [p](const QString&, const QString&, uint8_t) -> int32_t {
            p->Depiler();
            return 7;
        },
        false));
    EXPECT_EQ(pile->AfficherMessage(true, QString(), QString(), 1, 3, nullptr, false, 1), 7);
    EXPECT_EQ(pile->AfficherMessage(true, QString(), QString(), 1, 3, nullptr, false, 1), 2);
}

TEST(GestionMessageSimpleCallback, CallsItsProceduresOrAnswersYes) {
    QString vuMessage, vuTitre;
    int vuGenre = -1, vuBoutons = -1;
    IPtr<IGestionMessageSimple> avec = Creer<TGestionMessageSimpleCallback>(
        [&](const QString& m, const QString& t, uint8_t g) -> int32_t {
            vuMessage = m;
            vuTitre = t;
            vuGenre = g;
            return 7;
        },
        true,
        [&](const QString& m, const QString& t, uint8_t b) {
            vuMessage = m;
            vuTitre = t;
            vuBoutons = b;
        });
    EXPECT_EQ(avec->AfficherMessage(true, QStringLiteral("m"), QStringLiteral("t"), 4, 3, nullptr, false, 1), 7);
    EXPECT_EQ(vuGenre, 4);
    avec->AfficherMessageAvecDelai(QStringLiteral("d"), QStringLiteral("u"), 100, 1, 5, 0);
    EXPECT_EQ(vuMessage, QStringLiteral("d"));
    EXPECT_EQ(vuTitre, QStringLiteral("u"));
    EXPECT_EQ(vuBoutons, 5);
    EXPECT_TRUE(avec->Indicateur());

    IPtr<IGestionMessageSimple> sans = Creer<TGestionMessageSimpleCallback>(nullptr, false);
    EXPECT_EQ(sans->AfficherMessage(true, QString(), QString(), 1, 3, nullptr, false, 1), 6);
    sans->AfficherMessageAvecDelai(QString(), QString(), 10, 0, 0, 0);
    EXPECT_FALSE(sans->Indicateur());
}
