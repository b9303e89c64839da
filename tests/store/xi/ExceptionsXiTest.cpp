#include "FixturesXi.h"
#include "store/xi/ExceptionsNet.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

struct TReferenceTest : IReferencementXi {
    explicit TReferenceTest(QString ANom) : FNom(std::move(ANom)) {}
    QString ToString() const override { return FNom; }
    QString ToStringAvecNumeros(std::span<const uint32_t> ANumeros) const override {
        QString s = FNom + QStringLiteral(" [");
        for (const uint32_t n : ANumeros)
            s += QString::number(n) + QLatin1Char(' ');
        return s + QLatin1Char(']');
    }
    QString FNom;
};

TEST(ExceptionsArticles, MessagesAvecEtSansOptionDebug) {
    TOptionsTemporaires options;
    TXi<TRec> table;
    const QString nomTable = table.ToString();
    EXPECT_TRUE(nomTable.startsWith(QStringLiteral("TXi<")));
    auto refA = std::make_shared<TReferenceTest>(QStringLiteral("A"));
    auto refB = std::make_shared<TReferenceTest>(QStringLiteral("B"));
    const std::vector<TypeReferencementAvecNumeros> entrants{{refA, {3, 4}}, {refB, {}}, {refB, {7}}};

    struct TCas {
        bool Debug;
        QString ArticleSansTable, ArticleAvecTable, Referencement, Suppression, Creation;
    };
    const TCas cas[] = {
        {false, QStringLiteral("Article inexistant"), QStringLiteral("Article inexistant"),
         QStringLiteral("Erreur de référencement"), QStringLiteral("Tentative de suppression d'un article référencé"),
         QStringLiteral("Erreur : création de l'article impossible")},
        {true, QStringLiteral("Article inexistant"), nomTable + QStringLiteral(" Article inexistant"),
         QStringLiteral("Erreur de référencement : A, B"),
         QStringLiteral("Tentative de suppression d'un article référencé : A [3 4 ], B [7 ]"),
         QStringLiteral("Erreur : création de l'article impossible\n\r") + nomTable},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Debug);
        options->debug = c.Debug;
        EXPECT_EQ(EExceptionArticleInexistant(nullptr, 3).Message(), c.ArticleSansTable);
        const EExceptionArticleInexistant avecTable(&table, 3);
        EXPECT_EQ(avecTable.Message(), c.ArticleAvecTable);
        EXPECT_EQ(avecTable.Numero(), 3u);
        EXPECT_EQ(EExceptionReferencementInvalide({refA, refB}).Message(), c.Referencement);
        const EExceptionReferencementArticleSurSuppression suppression(&table, entrants, 9);
        EXPECT_EQ(suppression.Message(), c.Suppression);
        EXPECT_EQ(suppression.Referencements().size(), c.Debug ? 2u : 0u);
        EXPECT_EQ(suppression.NumeroArticle(), 9u);
        EXPECT_EQ(EExceptionCreationImpossible(&table).Message(), c.Creation);
    }
    EXPECT_EQ(EExceptionModificationIdent().Message(),
              QStringLiteral("Tentative de modification d'un champ protégé (ident)"));
    EXPECT_EQ(EExceptionModificationImpossible().Message(),
              QStringLiteral("Erreur : modification de l'article impossible"));
}

TEST(ExceptionsArticles, ModificationIdentHorsDesRefusClientServeur) {
    bool attrapeeCommeRefus = false;
    try {
        try {
            throw EExceptionModificationIdent();
        } catch (const EOperationImpossibleCS&) {
            attrapeeCommeRefus = true;
        }
    } catch (const EExceptionModificationIdent&) {
    }
    EXPECT_FALSE(attrapeeCommeRefus);
    EXPECT_THROW(throw EExceptionCreationImpossible(nullptr), EOperationImpossibleCS);
    EXPECT_THROW(throw EExceptionReferencementInvalide({}), EOperationImpossibleCS);
}

TEST(ExceptionsNet, ResultatEtClasseConserves) {
    IPtr<IResultat> erreur(Creer<TErreur>(QStringLiteral("Écriture de l'en-tête impossible"))->InterfaceResultat());
    const EExceptionEcritureFichierPhysique e(erreur);
    EXPECT_EQ(e.Message(), QStringLiteral("Écriture de l'en-tête impossible"));
    EXPECT_EQ(e.Resultat(), erreur);
    std::unique_ptr<Exception> copie(e.Clone());
    EXPECT_NE(dynamic_cast<EExceptionEcritureFichier*>(copie.get()), nullptr);
    EXPECT_THROW(copie->Raise(), EExceptionNet);
    EXPECT_STREQ(copie->ClassName(), "EExceptionEcritureFichierPhysique");
    EXPECT_EQ(EExceptionNet().Message(), QString());

    EExceptionArretServeurNecessaire arret(erreur);
    EXPECT_TRUE(Supports<IArretServeurNecessaire>(arret.Interface()));
    EXPECT_TRUE(Supports<IExceptionAvecResultat>(arret.Interface()));
    EXPECT_FALSE(Supports<IArretServeurNecessaire>(EExceptionNet(erreur).Interface()));
}

TEST(ExceptionsNet, AbandonDeLectureSelonLaCause) {
    struct TCas {
        TypeCauseAbandonLecture Cause;
        QString MessagePose, TitrePose;
        QString Message, Titre;
    };
    const QString titreDefaut = QStringLiteral("Lecture de la base impossible");
    const QString messageDefaut = QStringLiteral("Lecture de ce fichier de données impossible !");
    const TCas cas[] = {
        {CausePreRenseignee, QStringLiteral("Base mal compactée"), QStringLiteral("Ouverture impossible"),
         QStringLiteral("Base mal compactée"), QStringLiteral("Ouverture impossible")},
        {CausePreRenseignee, QString(), QString(), messageDefaut, titreDefaut},
        {ResterSilencieux, QString(), QString(), QString(), QString()},
        {ErreurInconnue, QString(), QString(), messageDefaut, titreDefaut},
        {PasDErreur, QString(), QString(), messageDefaut, titreDefaut},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Cause));
        EExceptionAbandonLecture e(c.Cause, nullptr);
        if (!c.MessagePose.isEmpty())
            e.AffecterMessageEtTitre(c.MessagePose, c.TitrePose);
        e.DeterminerMessageEtTitreSelonCause();
        EXPECT_EQ(e.Message(), c.Message);
        EXPECT_EQ(e.Titre(), c.Titre);
        EXPECT_EQ(e.Cause(), c.Cause);
    }
    // The result of the failure is kept.
    IPtr<IResultat> erreur(Creer<TErreur>(QStringLiteral("cause"))->InterfaceResultat());
    EXPECT_EQ(EExceptionAbandonLecture(ErreurInconnue, erreur).Resultat(), erreur);
}

TEST(ExceptionsNet, VersionUlterieure) {
    TypeInformationsProduitXi informations;
    informations.NomProduit = [] { return QStringLiteral("Vesmarin"); };
    informations.TexteVersion = [](const TypeVersion& v) -> QString {
        return QStringLiteral("Vesmarin ") + v.EnChaine();
    };
    PoserInformationsProduitXi(informations);
    const TypeVersion lue({7, 1}, QString());
    EExceptionAbandonLectureVersionUlterieure sansCommande(lue, nullptr, false, QStringLiteral("https://exemple.fr"));
    sansCommande.DeterminerMessageEtTitreSelonCause();
    EXPECT_EQ(sansCommande.Titre(), QStringLiteral("Mettez à jour Vesmarin !"));
    EXPECT_EQ(sansCommande.Message(),
              QStringLiteral("Pour pouvoir ouvrir cette base, vous devez installer la dernière version de Vesmarin "
                             "7.1 (https://exemple.fr)"));
    EXPECT_EQ(sansCommande.Cause(), VersionUlterieure);

    EExceptionAbandonLectureVersionUlterieure avecCommande(lue, nullptr, true, QStringLiteral("ignoré"));
    avecCommande.DeterminerMessageEtTitreSelonCause();
    EXPECT_TRUE(avecCommande.Message().endsWith(QStringLiteral(" (Assistance > Mettre à jour Vesmarin)")));
    PoserInformationsProduitXi(TypeInformationsProduitXi());
}

} // namespace
