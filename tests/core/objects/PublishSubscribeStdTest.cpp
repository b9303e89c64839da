#include "core/objects/PublishSubscribeStd.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

class TPublisherEssai : public TPublisherStd {
public:
    bool EstInactif() override { return FInactif; }
    bool FInactif = false;
};

// Records the paths and arguments it receives.
class TTemoin {
public:
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
        FRecus.append(AEvenement.join(u'/'));
        FArgs.push_back(AArg);
    }
    TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TTemoin::Recevoir); }
    QStringList FRecus;
    std::vector<void*> FArgs;
};

QStringList P(std::initializer_list<const char*> AElements) {
    QStringList l;
    for (const char* e : AElements)
        l.append(QString::fromLatin1(e));
    return l;
}

} // namespace

TEST(TypePublishSubscribeStd, OperationNames) {
    const QStringList operations = P({"NotifGenerique", "AvantCreation", "ApresCreation", "AvantModification",
                                      "ApresModification", "AvantSuppression", "ApresSuppression"});
    for (int i = 0; i < cNbTypeOperation; ++i) {
        EXPECT_EQ(NomTypeOperation(TypeOperation(i)), operations[i]);
        EXPECT_EQ(TPublisherStd::QuelleOperation(operations[i]), TypeOperation(i));
    }
    EXPECT_EQ(NomTypeOperation(TypeOperation(cNbTypeOperation)), QString());

    const QStringList ouvertures =
        P({"NotifAvantOuverture", "NotifApresOuverture", "NotifAvantFermeture", "NotifApresFermeture"});
    for (int i = 0; i < cNbTypeOperationOuverture; ++i)
        EXPECT_EQ(NomTypeOperationOuverture(TypeOperationOuverture(i)), ouvertures[i]);
    EXPECT_EQ(NomTypeOperationOuverture(TypeOperationOuverture(cNbTypeOperationOuverture)), QString());
}

TEST(PublisherStd, EvenementApi) {
    struct Cas {
        TypeOperation Operation;
        uint32_t Identifiant;
        QStringList Attendu;
    };
    for (const Cas& c : {
             Cas{cNotifGenerique, 0, P({"API", "Eleve"})},
             Cas{cNotifGenerique, 5, P({"API", "Eleve", "NotifGenerique", "5"})},
             Cas{cNotifApresModification, 0, P({"API", "Eleve", "ApresModification"})},
             Cas{cNotifApresSuppression, 4294967295u, P({"API", "Eleve", "ApresSuppression", "4294967295"})},
         })
        EXPECT_EQ(TPublisherStd::EvenementApi(QStringLiteral("Eleve"), c.Operation, c.Identifiant), c.Attendu);
    EXPECT_EQ(TPublisherStd::EvenementApi(P({"a", "b"})), P({"API", "a", "b"}));
    EXPECT_EQ(TPublisherStd::EvenementApi(QStringList()), P({"API"}));
}

TEST(PublisherStd, ReadingReceivedElements) {
    struct CasOperation {
        const char* Texte;
        TypeOperation Attendu;
    };
    for (const CasOperation& c :
         {CasOperation{"ApresCreation", cNotifApresCreation}, CasOperation{"apresCreation", cNotifGenerique},
          CasOperation{"", cNotifGenerique}, CasOperation{"ApresCreation ", cNotifGenerique}})
        EXPECT_EQ(TPublisherStd::QuelleOperation(QString::fromLatin1(c.Texte)), c.Attendu) << c.Texte;

    struct CasArticle {
        const char* Texte;
        uint32_t Attendu;
    };
    for (const CasArticle& c : {CasArticle{"42", 42}, CasArticle{"007", 7}, CasArticle{"4294967295", 4294967295u},
                                CasArticle{"4294967296", 0}, CasArticle{"-1", 0}, CasArticle{"+3", 0},
                                CasArticle{" 7", 0}, CasArticle{"12a", 0}, CasArticle{"", 0}})
        EXPECT_EQ(TPublisherStd::QuelArticle(QString::fromLatin1(c.Texte)), c.Attendu) << c.Texte;
}

TEST(PublisherStd, SplittingReceivedPaths) {
    uint32_t article = 99;
    const QStringList opArticle = P({"ApresSuppression", "42"});
    EXPECT_EQ(TPublisherStd::OpEtArticle(opArticle, 1, article), cNotifApresSuppression);
    EXPECT_EQ(article, 42u);
    EXPECT_EQ(TPublisherStd::OpEtArticle(opArticle, 0, article), cNotifApresSuppression);
    EXPECT_EQ(article, 0u);
    EXPECT_EQ(TPublisherStd::OpEtArticle(opArticle, -1, article), cNotifGenerique);
    EXPECT_EQ(TPublisherStd::OpEtArticle(QStringList(), 5, article), cNotifGenerique) << "H past the list";

    EXPECT_EQ(TPublisherStd::Article(P({"17"}), 0), 17u);
    EXPECT_EQ(TPublisherStd::Article(P({"17"}), -1), 0u);

    struct CasNetXi {
        int H;
        QString Nom;
        TypeOperation Operation;
        uint32_t Article;
    };
    const QStringList netXi = P({"TTable", "ApresCreation", "7"});
    for (const CasNetXi& c :
         {CasNetXi{2, QStringLiteral("TTable"), cNotifApresCreation, 7},
          CasNetXi{1, QStringLiteral("TTable"), cNotifApresCreation, 0},
          CasNetXi{0, QStringLiteral("TTable"), cNotifGenerique, 0}, CasNetXi{-1, QString(), cNotifGenerique, 0}}) {
        QString nom = QStringLiteral("x");
        article = 99;
        EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(netXi, c.H, article, nom), c.Operation) << c.H;
        EXPECT_EQ(nom, c.Nom);
        EXPECT_EQ(article, c.Article);
    }

    QString parametre = QStringLiteral("x");
    EXPECT_EQ(TPublisherStd::OpEtParametre(P({"AvantModification", "Coef"}), 1, parametre), cNotifAvantModification);
    EXPECT_EQ(parametre, QStringLiteral("Coef"));
    EXPECT_EQ(TPublisherStd::OpEtParametre(P({"AvantModification", "Coef"}), 0, parametre), cNotifAvantModification);
    EXPECT_EQ(parametre, QString());
}

TEST(PublisherStd, NotifierApiUnlessInactive) {
    TPublisherEssai publisher;
    TTemoin temoin;
    publisher.Abonner(P({"API"}), 0, temoin.Callback());
    int arg = 0;
    publisher.NotifierApi(QStringLiteral("Eleve"), cNotifApresCreation, &arg, 12);
    EXPECT_EQ(temoin.FRecus, QStringList{QStringLiteral("Eleve/ApresCreation/12")});
    EXPECT_EQ(temoin.FArgs.back(), &arg);

    publisher.FInactif = true;
    publisher.NotifierApi(QStringLiteral("Eleve"), cNotifApresCreation, &arg, 13);
    EXPECT_EQ(temoin.FRecus.size(), 1);
}

TEST(PublisherStd, NestedDisplayInhibition) {
    TPublisherEssai publisher;
    TTemoin temoin;
    publisher.Abonner(P({"API"}), 0, temoin.Callback());
    auto notifie = [&] {
        temoin.FRecus.clear();
        publisher.NotifierApi(QStringLiteral("o"), cNotifGenerique, nullptr);
        return !temoin.FRecus.isEmpty();
    };

    publisher.InhiberAffichage();
    publisher.InhiberAffichage();
    EXPECT_FALSE(notifie());
    publisher.DesinhiberAffichage();
    EXPECT_FALSE(notifie()) << "still one inhibition";
    publisher.DesinhiberAffichage();
    EXPECT_TRUE(notifie());
    publisher.DesinhiberAffichage();
    EXPECT_EQ(publisher.CompteurInhibationAffichage(), 0) << "an unmatched call does nothing";
    publisher.InhiberAffichage();
    EXPECT_FALSE(notifie());
    publisher.DesinhiberAffichage();

    // The base switch-off is not counted: one call each way.
    publisher.InhiberEvenementsBase();
    EXPECT_FALSE(notifie());
    publisher.DesinhiberEvenementsBase();
    EXPECT_TRUE(notifie());
    // Combined with the display inhibition, both must be lifted.
    publisher.InhiberAffichage();
    publisher.InhiberEvenementsBase();
    publisher.DesinhiberAffichage();
    EXPECT_FALSE(notifie());
    publisher.DesinhiberEvenementsBase();
    EXPECT_TRUE(notifie());
}

TEST(PublisherStd, ApiBlockingSignalsItsStartAndEnd) {
    TPublisherEssai publisher;
    TTemoin temoin;
    publisher.Abonner(P({"MONO"}), 0, temoin.Callback());

    publisher.DebloquerApi();
    EXPECT_TRUE(temoin.FRecus.isEmpty()) << "nothing to unblock";
    publisher.BloquerApi();
    publisher.BloquerApi();
    EXPECT_TRUE(publisher.BlocageApi());
    publisher.DebloquerApi();
    EXPECT_TRUE(publisher.BlocageApi());
    publisher.DebloquerApi();
    EXPECT_FALSE(publisher.BlocageApi());
    EXPECT_EQ(temoin.FRecus, P({"ON", "OFF"}));
    ASSERT_EQ(temoin.FArgs.size(), 2u);
    EXPECT_NE(temoin.FArgs[0], nullptr);
    EXPECT_EQ(temoin.FArgs[0], temoin.FArgs[1]);

    publisher.FInactif = true;
    publisher.BloquerApi();
    EXPECT_FALSE(publisher.BlocageApi());
    publisher.FInactif = false;
    publisher.BloquerApi();
    publisher.FInactif = true;
    publisher.DebloquerApi();
    EXPECT_EQ(publisher.CompteurBlocageApi(), 1) << "an inactive publisher neither blocks nor unblocks";
    EXPECT_EQ(temoin.FRecus, P({"ON", "OFF", "ON"}));
}
