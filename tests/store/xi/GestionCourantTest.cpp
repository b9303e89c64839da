#include "FixturesXi.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vsm;
using namespace vsm::test;

namespace {

class Curseur : public ::testing::Test {
protected:
    void SetUp() override {
        FIndex = FTable.CreerIndexFiltre(false, {QStringLiteral("Cle")});
        FFiltre = FTable.CreerIndexFiltre(false, {QStringLiteral("Cle")}, QStringLiteral("Actif"));
        // Keys 2, 4, 4, 4, 6 under numbers 1..5; only 1 and 3 are active.
        const int cles[] = {2, 4, 4, 6, 4};
        for (int i = 0; i < 5; ++i)
            FTable.Ajouter(Rec(cles[i], 10 * (i + 1), i == 0 || i == 2));
    }
    TGestionCourant<TRec>& C() { return *FTable.Courant(); }

    TXiC<TRec> FTable;
    TIndexComparaison<TRec>* FIndex = nullptr;
    TIndexComparaison<TRec>* FFiltre = nullptr;
};

TEST_F(Curseur, AccederAZeroVideLaFenetre) {
    ASSERT_TRUE(C().Acceder(2));
    EXPECT_EQ(C().Contenu.Valeur, 20);
    EXPECT_EQ(EtatDernierAcces(), 1);
    EXPECT_FALSE(C().Acceder(0));
    EXPECT_EQ(C().Numero(), 0u);
    EXPECT_EQ(C().Contenu.Cle, 0);
    EXPECT_EQ(C().Contenu.Valeur, 0);
    EXPECT_EQ(EtatDernierAcces(), 0);
}

TEST_F(Curseur, ChercherEtatsSelonLaCle) {
    struct TCas {
        int32_t Cle;
        uint32_t Rang, Numero;
        int32_t Etat;
    };
    const TCas cas[] = {{4, 2, 2, 1}, {3, 2, 2, 2}, {1, 1, 1, 2}, {6, 5, 4, 1}, {7, 6, 0, 0}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Cle);
        C().Contenu = Rec(c.Cle);
        EXPECT_EQ(C().Chercher(FIndex), c.Rang);
        EXPECT_EQ(C().Numero(), c.Numero);
        EXPECT_EQ(EtatDernierAcces(), c.Etat);
    }
}

TEST_F(Curseur, ParcoursDUneSerieDeClesEgalesEtDeToutLIndex) {
    C().Contenu = Rec(4);
    C().Chercher(FIndex);
    std::vector<uint32_t> serie;
    while (EtatDernierAcces() == 1) {
        serie.push_back(C().Numero());
        C().Avancer(FIndex);
    }
    EXPECT_EQ(serie, (std::vector<uint32_t>{2, 3, 5}));
    EXPECT_EQ(C().Numero(), 4u); // the first article after the run
    EXPECT_EQ(EtatDernierAcces(), 2);

    std::vector<uint32_t> tout;
    for (bool ok = C().AccederAuPremier(FIndex); ok && EtatDernierAcces() > 0; ok = C().Avancer(FIndex))
        tout.push_back(C().Numero());
    EXPECT_EQ(tout, (std::vector<uint32_t>{1, 2, 3, 5, 4}));

    std::vector<uint32_t> arriere;
    for (bool ok = C().AccederAuDernier(FIndex); ok; ok = C().Reculer(FIndex))
        arriere.push_back(C().Numero());
    EXPECT_EQ(arriere, (std::vector<uint32_t>{4, 5, 3, 2, 1}));
}

TEST_F(Curseur, DernierDUnIndexFiltreIntrouvable) {
    EXPECT_FALSE(C().AccederAuDernier(FFiltre));
    EXPECT_EQ(C().Numero(), 0u);
    EXPECT_TRUE(C().AccederAuPremier(FFiltre));
    EXPECT_EQ(C().Numero(), 1u);
}

TEST_F(Curseur, SauvegardesImbriquees) {
    C().Acceder(1);
    C().Sauver();
    C().Acceder(3);
    C().Sauver();
    C().Acceder(0);
    EXPECT_TRUE(C().Restaurer());
    EXPECT_EQ(C().Numero(), 3u);
    EXPECT_TRUE(C().Restaurer());
    EXPECT_EQ(C().Numero(), 1u);
    EXPECT_EQ(C().Contenu.Valeur, 10);
    C().Contenu.Valeur = 77;
    EXPECT_FALSE(C().Restaurer());
    EXPECT_EQ(C().Numero(), 1u);
    EXPECT_EQ(C().Contenu.Valeur, 77);

    // A saved article deleted meanwhile comes back as nothing.
    C().Sauver();
    FTable.SupprimerArticle(1);
    EXPECT_FALSE(C().Restaurer());
    EXPECT_EQ(C().Numero(), 0u);
}

TEST_F(Curseur, EcrituresParLaTableSuiviesParLeCurseur) {
    C().Acceder(2);
    FTable.SupprimerArticle(4); // another article: untouched
    EXPECT_EQ(C().Numero(), 2u);
    EXPECT_EQ(C().Contenu.Valeur, 20);

    FTable.Modifier(2, Rec(4, 99)); // the current one, with another content
    EXPECT_EQ(C().Contenu.Valeur, 99);

    C().Contenu.Valeur = 5; // changed in the window only
    C().AnnulerModifications();
    EXPECT_EQ(C().Contenu.Valeur, 99);

    FTable.SupprimerArticle(2);
    EXPECT_EQ(C().Numero(), 0u);
    EXPECT_EQ(C().Contenu.Valeur, 0);
}

TEST_F(Curseur, AnnulationEtViderRelisentLeCourant) {
    C().Acceder(3);
    FTable.DebuterTransaction();
    C().Contenu.Valeur = 1234;
    FTable.ModifierArticle(3, &C().Contenu);
    const uint32_t cree = FTable.Ajouter(Rec(8));
    C().Acceder(cree);
    FTable.Annuler();
    EXPECT_EQ(C().Numero(), 0u); // the created article is gone

    C().Acceder(3);
    FTable.DebuterTransaction();
    FTable.Modifier(3, Rec(4, 555));
    EXPECT_EQ(C().Contenu.Valeur, 555);
    FTable.Annuler();
    EXPECT_EQ(C().Contenu.Valeur, 30);

    FTable.Vider();
    EXPECT_EQ(C().Numero(), 0u);
    EXPECT_EQ(C().Contenu.Cle, 0);
    EXPECT_EQ(EtatDernierAcces(), 0);
}

TEST_F(Curseur, CreerEtAccederEtRefus) {
    auto* unique = FTable.CreerIndexFiltre(true, {QStringLiteral("Valeur")});
    C().Acceder(0);
    C().Contenu = Rec(9, 60);
    EXPECT_EQ(C().CreerEtAcceder(), 6u);
    EXPECT_EQ(C().Numero(), 6u);
    EXPECT_EQ(EtatDernierAcces(), 1);
    C().Contenu = Rec(9, 60);
    EXPECT_EQ(C().CreerEtAcceder(), 0u);
    EXPECT_EQ(EtatDernierAcces(), -2);
    EXPECT_EQ(FTable.HookRefus(), unique);
    EXPECT_EQ(C().Numero(), 6u);
}

TEST_F(Curseur, NonModifieSousLOption) {
    TOptionsTemporaires options;
    C().Acceder(1);
    C().Contenu.Valeur = 3;
    EXPECT_TRUE(C().NonModifie()); // option off: always true
    options->xi.verifximodifie = true;
    EXPECT_FALSE(C().NonModifie());
    C().AnnulerModifications();
    EXPECT_TRUE(C().NonModifie());
    C().Acceder(0);
    EXPECT_TRUE(C().NonModifie());
}

TEST_F(Curseur, EtatDernierAccesParThread) {
    C().Contenu = Rec(3);
    C().Chercher(FIndex);
    ASSERT_EQ(EtatDernierAcces(), 2);
    int32_t etatAutreThread = -99;
    std::thread autre([&] {
        etatAutreThread = EtatDernierAcces();
        DefinirEtatDernierAcces(-5);
    });
    autre.join();
    EXPECT_EQ(etatAutreThread, 0);
    EXPECT_EQ(EtatDernierAcces(), 2);
}

TEST(TableSansCurseur, PasDeCurseur) {
    TXi<TRec> t;
    EXPECT_EQ(TXiCourant::GestionCourantDe(&t), nullptr);
    EXPECT_EQ(TXiCourant::GestionCourantDe(nullptr), nullptr);
    t.Ajouter(Rec(1));
    EXPECT_EQ(EtatDernierAcces(), 1);
}

} // namespace
