#include "ui/controls/ListePositionnelle.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using namespace vsm::ListePositionnelle;

namespace {

class ListePos : public ::testing::Test {
protected:
    void SetUp() override { FListe = CreerListe(); }
    void TearDown() override {
        DetruireListe(FListe);
        for (TNoeud* n : FLibres)
            DetruireNoeud(n, nullptr);
    }

    // A node the test frees when it is not in the list at the end.
    TNoeud* Noeud(int AValeur) {
        TNoeud* n = CreerNoeud();
        n->Donnee = reinterpret_cast<void*>(intptr_t(AValeur));
        return n;
    }
    // The values from the first node and, checked against them, from the last.
    std::vector<int> Valeurs() const {
        std::vector<int> avant, arriere;
        for (TNoeud* n = FListe->Premier; n; n = n->Suivant)
            avant.push_back(int(reinterpret_cast<intptr_t>(n->Donnee)));
        for (TNoeud* n = FListe->Dernier; n; n = n->Precedent)
            arriere.insert(arriere.begin(), int(reinterpret_cast<intptr_t>(n->Donnee)));
        EXPECT_EQ(avant, arriere);
        if (FListe->Premier) {
            EXPECT_EQ(FListe->Premier->Precedent, nullptr);
        }
        if (FListe->Dernier) {
            EXPECT_EQ(FListe->Dernier->Suivant, nullptr);
        }
        return avant;
    }

    TListe* FListe = nullptr;
    std::vector<TNoeud*> FLibres;
};

TEST_F(ListePos, InsertionParPosition) {
    struct Cas {
        int position;
        std::vector<int> attendu; // after inserting 9 into 1, 2
    };
    const Cas cas[] = {
        {-3, {9, 1, 2}}, {0, {9, 1, 2}}, {1, {9, 1, 2}}, {2, {1, 9, 2}}, {3, {1, 2, 9}}, {10, {1, 2, 9}},
    };
    for (const Cas& c : cas) {
        DetruireListe(FListe);
        FListe = CreerListe();
        InsererNoeud(Noeud(1), 1, FListe);
        InsererNoeud(Noeud(2), 2, FListe);
        InsererNoeud(Noeud(9), c.position, FListe);
        EXPECT_EQ(Valeurs(), c.attendu) << c.position;
        EXPECT_EQ(NombreNoeuds(FListe), 3);
    }
}

TEST_F(ListePos, UnSeulNoeudEstPremierEtDernier) {
    TNoeud* n = Noeud(1);
    InsererNoeud(n, 1, FListe);
    EXPECT_EQ(FListe->Premier, n);
    EXPECT_EQ(FListe->Dernier, n);
    RetirerNoeud(n, FListe);
    EXPECT_EQ(FListe->Premier, nullptr);
    EXPECT_EQ(FListe->Dernier, nullptr);
    EXPECT_EQ(n->Suivant, nullptr);
    EXPECT_EQ(n->Precedent, nullptr);
    EXPECT_EQ(PositionNoeud(n, FListe), 0);
    FLibres.push_back(n);
}

TEST_F(ListePos, PositionsEtRetraits) {
    TNoeud* n[4];
    for (int i = 0; i < 4; ++i) {
        n[i] = Noeud(i + 1);
        InsererNoeud(n[i], i + 1, FListe);
    }
    EXPECT_EQ(PositionNoeud(n[2], FListe), 3);
    EXPECT_EQ(NoeudA(0, FListe), n[0]);
    EXPECT_EQ(NoeudA(4, FListe), n[3]);
    EXPECT_EQ(NoeudA(5, FListe), nullptr);

    EXPECT_EQ(RetirerNoeudA(4, FListe), n[3]);  // the last: the end moves
    EXPECT_EQ(RetirerNoeudA(-1, FListe), n[0]); // 1 or less: the first
    EXPECT_EQ(RetirerNoeudA(7, FListe), nullptr);
    EXPECT_EQ(Valeurs(), (std::vector<int>{2, 3}));
    FLibres.push_back(n[3]);
    FLibres.push_back(n[0]);

    // A removed node is in no list; removing it again changes nothing.
    RetirerNoeud(n[0], FListe);
    EXPECT_EQ(Valeurs(), (std::vector<int>{2, 3}));
    EXPECT_FALSE(ContientNoeud(n[0], FListe));
    EXPECT_TRUE(ContientNoeud(n[1], FListe));

    // Moving a column: out, then in at another place.
    RetirerNoeud(n[2], FListe);
    InsererNoeud(n[2], 1, FListe);
    EXPECT_EQ(Valeurs(), (std::vector<int>{3, 2}));
}

TEST_F(ListePos, UnNoeudDejaLieEstRefuse) {
    TNoeud* a = Noeud(1);
    TNoeud* b = Noeud(2);
    InsererNoeud(a, 1, FListe);
    InsererNoeud(b, 2, FListe);
    EXPECT_THROW(InsererNoeud(a, 3, FListe), EInvalidOperation); // linked
    TListe* autre = CreerListe();
    TNoeud* seul = Noeud(3);
    InsererNoeud(seul, 1, autre);
    EXPECT_THROW(InsererNoeud(seul, 1, autre), EInvalidOperation); // first of its own list
    EXPECT_EQ(Valeurs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(NombreNoeuds(autre), 1);
    DetruireListe(autre);
}

TEST_F(ListePos, DestructionDeListeEtDeNoeud) {
    TNoeud* a = Noeud(1);
    TNoeud* b = Noeud(2);
    InsererNoeud(a, 1, FListe);
    InsererNoeud(b, 2, FListe);
    DetruireNoeud(a, FListe);
    EXPECT_EQ(Valeurs(), (std::vector<int>{2}));
    DetruireListe(FListe);
    EXPECT_EQ(FListe, nullptr);
    DetruireListe(FListe); // already gone: nothing
    EXPECT_EQ(NombreNoeuds(nullptr), 0);
}

} // namespace
