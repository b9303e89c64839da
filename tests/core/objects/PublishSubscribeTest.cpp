#include "core/objects/PublishSubscribe.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vsm;

namespace {

// Every call received by any subscriber, in order.
struct TRecu {
    QString Qui;
    QStringList Reste;
    void* Arg;
};
std::vector<TRecu> gRecus;

// A subscriber with a name and an optional action run on each notification.
class TAbonne {
public:
    explicit TAbonne(QString ANom, std::function<void()> AAction = nullptr)
        : FNom(std::move(ANom)), FAction(std::move(AAction)) {}
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
        gRecus.push_back({FNom, AEvenement, AArg});
        if (FAction)
            FAction();
    }
    TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonne::Recevoir); }

private:
    QString FNom;

public:
    std::function<void()> FAction;
};

QStringList P(std::initializer_list<const char*> AElements) {
    QStringList l;
    for (const char* e : AElements)
        l.append(QString::fromLatin1(e));
    return l;
}

int H(const QStringList& AChemin) { return int(AChemin.size()) - 1; }

// Who was called, in order.
QStringList Appeles() {
    QStringList l;
    for (const TRecu& r : gRecus)
        l.append(r.Qui);
    return l;
}

class PublishSubscribe : public ::testing::Test {
protected:
    void SetUp() override { gRecus.clear(); }

    void Notifier(const QStringList& AChemin) {
        gRecus.clear();
        FPublisher.Notifier(AChemin, H(AChemin), &FArg);
    }

    TPublisher FPublisher;
    int FArg = 0;
    TAbonne A{QStringLiteral("A")}, B{QStringLiteral("B")}, C{QStringLiteral("C")};
    const QStringList XICS = P({"XICS"});
    const QStringList TABLE = P({"XICS", "TTable"});
    const QStringList EVT = P({"XICS", "TTable", "ApresModification", "12"});
};

} // namespace

TEST_F(PublishSubscribe, DeepestSubscribersFirstWithTheRestOfThePath) {
    ASSERT_TRUE(FPublisher.Abonner(XICS, 0, A.Callback()));
    ASSERT_TRUE(FPublisher.Abonner(TABLE, 1, B.Callback()));
    ASSERT_TRUE(FPublisher.AbonnerATout(C.Callback()));

    Notifier(EVT);
    ASSERT_EQ(gRecus.size(), 3u);
    EXPECT_EQ(gRecus[0].Qui, QStringLiteral("B"));
    EXPECT_EQ(gRecus[0].Reste, P({"ApresModification", "12"}));
    EXPECT_EQ(gRecus[1].Qui, QStringLiteral("A"));
    EXPECT_EQ(gRecus[1].Reste, P({"TTable", "ApresModification", "12"}));
    EXPECT_EQ(gRecus[2].Qui, QStringLiteral("C"));
    EXPECT_EQ(gRecus[2].Reste, EVT);
    EXPECT_EQ(gRecus[2].Arg, &FArg);

    // Another table: B is not on the path.
    Notifier(P({"XICS", "TAutre", "ApresCreation"}));
    EXPECT_EQ(Appeles(), P({"A", "C"}));
    // The subscriber of the full path gets an empty rest.
    Notifier(TABLE);
    EXPECT_EQ(gRecus[0].Reste, QStringList());
    // Elements past H are not part of the path.
    gRecus.clear();
    FPublisher.Notifier(EVT, 0, nullptr);
    EXPECT_EQ(Appeles(), P({"A", "C"}));
    EXPECT_EQ(gRecus[0].Reste, QStringList());
    // An H beyond the list stands for its last element.
    gRecus.clear();
    FPublisher.Notifier(TABLE, 9, nullptr);
    EXPECT_EQ(Appeles(), P({"B", "A", "C"}));
}

TEST_F(PublishSubscribe, SubscribersOfOneNodeAreCalledInSubscriptionOrder) {
    FPublisher.Abonner(XICS, 0, C.Callback());
    FPublisher.Abonner(XICS, 0, A.Callback());
    FPublisher.Abonner(XICS, 0, B.Callback());
    Notifier(XICS);
    EXPECT_EQ(Appeles(), P({"C", "A", "B"}));
}

TEST_F(PublishSubscribe, SameCallbackOnceAPathAndUnsubscribingTheNearestSubscription) {
    EXPECT_TRUE(FPublisher.Abonner(TABLE, 1, A.Callback()));
    EXPECT_FALSE(FPublisher.Abonner(TABLE, 1, A.Callback()));
    TAbonne autreObjet(QStringLiteral("A2"));
    EXPECT_TRUE(FPublisher.Abonner(TABLE, 1, autreObjet.Callback())) << "same method, other object";
    EXPECT_TRUE(FPublisher.Abonner(XICS, 0, A.Callback())) << "same callback, other path";
    Notifier(TABLE);
    EXPECT_EQ(Appeles(), P({"A", "A2", "A"}));

    EXPECT_FALSE(FPublisher.Desabonner(TABLE, 1, B.Callback()));
    // A longer path whose node does not exist reaches its nearest existing prefix.
    EXPECT_TRUE(FPublisher.Desabonner(EVT, H(EVT), A.Callback()));
    EXPECT_FALSE(FPublisher.Desabonner(TABLE, 1, A.Callback()));
    Notifier(TABLE);
    EXPECT_EQ(Appeles(), P({"A2", "A"}));

    EXPECT_TRUE(FPublisher.AbonnerOuDesabonner(false, XICS, 0, A.Callback()));
    EXPECT_TRUE(FPublisher.AbonnerOuDesabonner(true, XICS, 0, B.Callback()));
    Notifier(TABLE);
    EXPECT_EQ(Appeles(), P({"A2", "B"}));
}

TEST_F(PublishSubscribe, SwitchedOffNodeSilencesEverythingThroughIt) {
    FPublisher.Abonner(XICS, 0, A.Callback());
    FPublisher.Abonner(TABLE, 1, B.Callback());
    FPublisher.AbonnerATout(C.Callback());

    FPublisher.ActivationEvenement(XICS, 0, false);
    Notifier(EVT);
    EXPECT_TRUE(gRecus.empty()) << "nobody, not even C";
    Notifier(P({"API", "x"}));
    EXPECT_EQ(Appeles(), P({"C"})) << "other branches still reach C";

    FPublisher.ActivationEvenement(XICS, 0, false);
    FPublisher.ActivationEvenement(XICS, 0, true);
    Notifier(EVT);
    EXPECT_TRUE(gRecus.empty()) << "two switch-offs need two switch-ons";
    FPublisher.ActivationEvenement(XICS, 0, true);
    Notifier(EVT);
    EXPECT_EQ(Appeles(), P({"B", "A", "C"}));

    // A switch-on without a switch-off does not cancel the next switch-off.
    FPublisher.ActivationEvenement(XICS, 0, true);
    FPublisher.ActivationEvenement(XICS, 0, false);
    Notifier(EVT);
    EXPECT_TRUE(gRecus.empty());
    FPublisher.ActivationEvenement(XICS, 0, true);

    // Switching off a deeper node or a sibling leaves the rest of the path alone.
    FPublisher.ActivationEvenement(P({"XICS", "TAutre"}), 1, false);
    Notifier(EVT);
    EXPECT_EQ(Appeles(), P({"B", "A", "C"}));
    FPublisher.ActivationEvenement(EVT, H(EVT), false);
    Notifier(EVT);
    EXPECT_TRUE(gRecus.empty());
}

TEST_F(PublishSubscribe, EmptyNodesAreRemovedWithTheAncestorsTheyLeaveEmpty) {
    TNoeudEvenement* racine = FPublisher.Racine();
    FPublisher.Abonner(EVT, H(EVT), A.Callback());
    FPublisher.Abonner(P({"XICS", "TAutre"}), 1, B.Callback());
    ASSERT_NE(FPublisher.Noeud(EVT, H(EVT)), nullptr);
    EXPECT_EQ(FPublisher.Noeud(EVT, H(EVT))->Niveau(), 4);

    FPublisher.Desabonner(EVT, H(EVT), A.Callback());
    EXPECT_EQ(FPublisher.Noeud(TABLE, 1), nullptr);
    ASSERT_NE(FPublisher.Noeud(XICS, 0), nullptr) << "still holds TAutre";
    EXPECT_EQ(FPublisher.Noeud(XICS, 0)->NbSuffixes(), 1);

    FPublisher.Desabonner(P({"XICS", "TAutre"}), 1, B.Callback());
    EXPECT_EQ(racine->NbSuffixes(), 0);

    // Switch-off keeps a node; switching back on removes it again.
    FPublisher.ActivationEvenement(TABLE, 1, false);
    EXPECT_EQ(FPublisher.Noeud(TABLE, 1)->NbDesactivations(), 1);
    FPublisher.ActivationEvenement(TABLE, 1, true);
    EXPECT_EQ(racine->NbSuffixes(), 0);

    // Notifications never create nodes.
    Notifier(EVT);
    EXPECT_EQ(racine->NbSuffixes(), 0);
}

TEST_F(PublishSubscribe, ViderAbonnesKeepsTheNodes) {
    FPublisher.Abonner(TABLE, 1, A.Callback());
    FPublisher.AbonnerATout(B.Callback());
    FPublisher.ActivationEvenement(P({"API"}), 0, false);
    FPublisher.ViderAbonnes();
    Notifier(EVT);
    EXPECT_TRUE(gRecus.empty());
    ASSERT_NE(FPublisher.Noeud(TABLE, 1), nullptr);
    EXPECT_EQ(FPublisher.Noeud(TABLE, 1)->NbCallbacks(), 0);
    EXPECT_EQ(FPublisher.Noeud(P({"API"}), 0)->NbDesactivations(), 1);
}

TEST_F(PublishSubscribe, CallbackUnsubscribingItselfDuringNotification) {
    // The leaf and its parent exist only for A: removing A empties them while
    // the walk still has to go through the parent to reach B and C.
    const QStringList chemin = P({"X", "Y", "Z"});
    A.FAction = [&] { FPublisher.Desabonner(chemin, 2, A.Callback()); };
    FPublisher.Abonner(chemin, 2, A.Callback());
    FPublisher.Abonner(P({"X"}), 0, B.Callback());
    FPublisher.AbonnerATout(C.Callback());

    Notifier(chemin);
    EXPECT_EQ(Appeles(), P({"A", "B", "C"}));
    EXPECT_EQ(FPublisher.Noeud(P({"X", "Y"}), 1), nullptr) << "cleaned once the notification ended";
    ASSERT_NE(FPublisher.Noeud(P({"X"}), 0), nullptr);
    EXPECT_EQ(FPublisher.Noeud(P({"X"}), 0)->NbSuffixes(), 0);

    Notifier(chemin);
    EXPECT_EQ(Appeles(), P({"B", "C"}));

    // The whole branch may go, B included.
    B.FAction = [&] { FPublisher.Desabonner(P({"X"}), 0, B.Callback()); };
    Notifier(chemin);
    EXPECT_EQ(Appeles(), P({"B", "C"}));
    EXPECT_EQ(FPublisher.Racine()->NbSuffixes(), 0);
}

TEST_F(PublishSubscribe, ChangesMadeByACallbackCountFromTheNextNotification) {
    B.FAction = [&] {
        FPublisher.Desabonner(XICS, 0, C.Callback());
        FPublisher.Abonner(XICS, 0, A.Callback());
    };
    FPublisher.Abonner(XICS, 0, B.Callback());
    FPublisher.Abonner(XICS, 0, C.Callback());
    Notifier(XICS);
    EXPECT_EQ(Appeles(), P({"B", "C"}));
    B.FAction = nullptr;
    Notifier(XICS);
    EXPECT_EQ(Appeles(), P({"B", "A"}));
}

TEST_F(PublishSubscribe, NestedNotificationAndSwitchOffFromACallback) {
    A.FAction = [&] {
        FPublisher.ActivationEvenement(XICS, 0, false);
        FPublisher.Notifier(TABLE, 1, nullptr); // silenced now
    };
    FPublisher.Abonner(TABLE, 1, A.Callback());
    FPublisher.Abonner(XICS, 0, B.Callback());
    Notifier(TABLE);
    EXPECT_EQ(Appeles(), P({"A", "B"})) << "the running walk goes on";
    Notifier(TABLE);
    EXPECT_TRUE(gRecus.empty());
}

TEST_F(PublishSubscribe, FailingCallbackStopsTheNotificationAndTheTreeStaysSound) {
    const QStringList chemin = P({"X", "Y"});
    A.FAction = [&] {
        FPublisher.Desabonner(chemin, 1, A.Callback());
        throw EAbort(QString());
    };
    FPublisher.Abonner(chemin, 1, A.Callback());
    FPublisher.Abonner(chemin, 1, B.Callback());
    FPublisher.AbonnerATout(C.Callback());
    gRecus.clear();
    EXPECT_THROW(FPublisher.Notifier(chemin, 1, nullptr), EAbort);
    EXPECT_EQ(Appeles(), P({"A"}));

    FPublisher.Desabonner(chemin, 1, B.Callback());
    EXPECT_EQ(FPublisher.Racine()->NbSuffixes(), 0) << "clean-up works after a failed notification";
    Notifier(chemin);
    EXPECT_EQ(Appeles(), P({"C"}));
}

TEST(NoeudEvenement, HashOfTheLastThreeCharactersAndTheLength) {
    struct Cas {
        const char* Texte;
        uint32_t Attendu;
    };
    for (const Cas& c : {Cas{"", 0u}, Cas{"A", (1u << 24) + 'A'}, Cas{"AB", (2u << 24) + 'B' + ('A' << 8)},
                         Cas{"ABC", (3u << 24) + 'C' + ('B' << 8) + ('A' << 16)},
                         Cas{"XABC", (4u << 24) + 'C' + ('B' << 8) + ('A' << 16)}})
        EXPECT_EQ(TNoeudEvenement::CalculerHash(QString::fromLatin1(c.Texte)), c.Attendu) << c.Texte;
    // Code units beyond Latin-1 count whole.
    EXPECT_EQ(TNoeudEvenement::CalculerHash(QStringLiteral("é€")), (2u << 24) + 0x20AC + (0xE9u << 8));
}

TEST(NoeudEvenement, SameHashDifferentTextsStayApart) {
    // "XABC" and "YABC" share their length and last three characters, hence their hash.
    TPublisher publisher;
    TAbonne x(QStringLiteral("x")), y(QStringLiteral("y"));
    const QStringList px{QStringLiteral("XABC")}, py{QStringLiteral("YABC")};
    ASSERT_EQ(TNoeudEvenement::CalculerHash(px[0]), TNoeudEvenement::CalculerHash(py[0]));
    publisher.Abonner(px, 0, x.Callback());
    publisher.Abonner(py, 0, y.Callback());
    gRecus.clear();
    publisher.Notifier(py, 0, nullptr);
    EXPECT_EQ(Appeles(), QStringList{QStringLiteral("y")});
    EXPECT_EQ(publisher.Racine()->ChercherSuffixe(QStringLiteral("xabc")), nullptr) << "case-sensitive";
}
