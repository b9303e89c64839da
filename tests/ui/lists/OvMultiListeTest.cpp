#include "ui/lists/OvMultiListe.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

class MultiListes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override { M = std::make_unique<TOvMultiListes>(); }
    // Three lists of 2, 10 and 10 rows in a panel of 12 rows of 24 pixels.
    void TroisListes() {
        M->SetBounds(0, 0, 400, 12 * (24 + 1));
        M->SetListCount(3);
        M->SetRowCount(1, 2);
        M->SetRowCount(2, 10);
        M->SetRowCount(3, 10);
        M->Repartir();
    }
    std::unique_ptr<TOvMultiListes> M;
};

TEST_F(MultiListes, NewPanelHoldsOneHiddenGreyListWithTheOwnersSizes) {
    ASSERT_EQ(M->ListCount(), 1);
    TOvMListe* l = M->Liste(1);
    EXPECT_EQ(l->Parent(), M.get());
    EXPECT_EQ(l->MultiListes(), M.get());
    EXPECT_EQ(l->ColCount(), 2);
    EXPECT_EQ(l->DefaultColWidth(), 64);
    EXPECT_EQ(l->DefaultRowHeight(), 24);
    EXPECT_EQ(l->FixedRows(), 1);
    EXPECT_EQ(l->FixedCols(), 0);
    EXPECT_EQ(l->CreateColor(), TColor(0x808080));
    EXPECT_FALSE(l->Options().Contient(TListOption::goHorzLine));
    for (TTevOption o : {TTevOption::AvecCreation, TTevOption::AvecSuppression, TTevOption::AvecModification})
        EXPECT_TRUE(l->TevOptions().Contient(o));
    EXPECT_FALSE(l->AvecBoutonExportCSV());
    EXPECT_FALSE(l->LibelleExtraction().Visible());
    EXPECT_FALSE(l->LibelleSelection().Visible());
    EXPECT_EQ(l->ScrollBars(), vcl::TScrollStyle::ssNone);
    EXPECT_EQ(M->LargeurAscenseurListes(), 17);
}

TEST_F(MultiListes, ListCountRebuildsTheListsOnlyWhenItChanges) {
    TOvMListe* premiere = M->Liste(1);
    M->SetListCount(1);
    EXPECT_EQ(M->Liste(1), premiere);

    TListOptions o = M->Options();
    o.Inclure(TListOption::goRowMoving);
    M->SetOptions(o);
    M->SetListCount(3);
    ASSERT_EQ(M->ListCount(), 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(M->Liste(n)->Options(), o) << n;
    EXPECT_EQ(M->Liste(4), nullptr);

    M->SetListCount(0);
    EXPECT_EQ(M->ListCount(), 0);
    EXPECT_EQ(M->LargeurAscenseurListes(), 0);
    EXPECT_EQ(M->LargeurColParNum(1), 0);
    M->Repartir(); // nothing to lay out
}

TEST_F(MultiListes, RowsAreSharedInDistributionOrderAndSpareRowsPassOn) {
    TroisListes();
    // The list with fewest rows comes last.
    ASSERT_EQ(M->OrdreDistribution().size(), 3u);
    EXPECT_EQ(M->OrdreDistribution().back(), M->Liste(1));
    const std::vector<int32_t> attendus{2, 5, 5};
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(M->Liste(n)->NbLignesAffichees(), attendus[size_t(n - 1)]) << n;
    // A list written with fewer than 3 rows has no bar.
    EXPECT_EQ(M->Liste(1)->ScrollBars(), vcl::TScrollStyle::ssNone);
    EXPECT_EQ(M->Liste(2)->ScrollBars(), vcl::TScrollStyle::ssVertical);
    EXPECT_EQ(M->Liste(3)->ScrollBars(), vcl::TScrollStyle::ssVertical);
}

TEST_F(MultiListes, ListsAreStackedWithOverlappingBorders) {
    TroisListes();
    TOvMListe* l1 = M->Liste(1);
    TOvMListe* l2 = M->Liste(2);
    TOvMListe* l3 = M->Liste(3);
    // List 1 shows all its rows: its whole height; the others their share.
    EXPECT_EQ(l1->Height(), l1->HauteurTotale());
    EXPECT_EQ(l2->Height(), 5 * (24 + 1) + 1);
    EXPECT_EQ(l1->Top(), 0);
    EXPECT_EQ(l2->Top(), l1->Top() + l1->Height() - 1);
    EXPECT_EQ(l3->Top(), l2->Top() + l2->Height() - 1);
    for (TOvMListe* l : {l1, l2, l3}) {
        EXPECT_EQ(l->Width(), 400);
        EXPECT_TRUE(l->Visible());
    }
}

TEST_F(MultiListes, SharingEndsWhenEveryListIsFull) {
    M->SetBounds(0, 0, 400, 40 * 25);
    M->SetListCount(2);
    M->SetRowCount(1, 3);
    M->SetRowCount(2, 4);
    M->Repartir();
    EXPECT_EQ(M->Liste(1)->NbLignesAffichees(), 3);
    EXPECT_EQ(M->Liste(2)->NbLignesAffichees(), 4);

    // No room at all: nothing shown, no division by a zero step.
    M->SetBounds(0, 0, 400, 10);
    M->Repartir();
    EXPECT_EQ(M->Liste(1)->NbLignesAffichees(), 0);
    EXPECT_EQ(M->Liste(1)->Height(), 1);
}

TEST_F(MultiListes, RowCountNotifiesAndShowsTheFirstDataRow) {
    std::vector<std::pair<int32_t, int32_t>> recus;
    M->SurNombreLignesChange = [&](TOvMultiListes* S, int32_t N, int32_t V) {
        EXPECT_EQ(S, M.get());
        recus.emplace_back(N, V);
    };
    M->SetListCount(2);
    M->SetRowCount(2, 7);
    EXPECT_EQ(M->RowCount(2), 7);
    EXPECT_EQ(M->Liste(2)->GetTopRow(), 1);
    EXPECT_EQ(recus, (std::vector<std::pair<int32_t, int32_t>>{{2, 7}}));
    M->SetRowCount(5, 3); // no such list
    EXPECT_EQ(recus.size(), 1u);
}

TEST_F(MultiListes, SelectingInOneListEmptiesTheOthers) {
    M->SetListCount(3);
    vcl::TCustomControl* expediteur = nullptr;
    M->SurSelection = [&](vcl::TCustomControl* S) { expediteur = S; };
    for (int n = 1; n <= 3; ++n) {
        M->SetRowCount(n, 5);
        M->Liste(n)->AjouterLigneSelectionnee(2);
    }
    M->Liste(2)->Liste().FaireSelection();
    EXPECT_EQ(M->Liste(1)->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(M->Liste(2)->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(M->Liste(3)->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(expediteur, M->Liste(2));
}

TEST_F(MultiListes, ColumnsGoToEveryList) {
    M->SetListCount(2);
    M->SetColCount(3);
    EXPECT_EQ(M->ColCount(), 3);
    for (int n = 1; n <= 2; ++n) {
        ASSERT_EQ(M->Liste(n)->NombreColonnes(), 3) << n;
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(M->Liste(n)->NomColParNum(c), QString::number(c));
            EXPECT_EQ(M->Liste(n)->LargeurColParNum(c), 64);
        }
    }
    M->AjouterColonneListes(QStringLiteral("Nom"), 80);
    EXPECT_EQ(M->ColCount(), 4);
    EXPECT_EQ(M->Liste(2)->LargeurColParNom(QStringLiteral("Nom")), 80);

    std::vector<std::pair<int32_t, int32_t>> retailles;
    M->SurRetaillerColonne = [&](TOvMultiListes*, int32_t N, int32_t C) { retailles.emplace_back(N, C); };
    M->SetLargeurColParNom(QStringLiteral("Nom"), 120);
    EXPECT_EQ(retailles, (std::vector<std::pair<int32_t, int32_t>>{{1, 4}, {2, 4}}));
    EXPECT_EQ(M->LargeurColParNom(QStringLiteral("Nom")), 120);
    EXPECT_EQ(M->Liste(2)->LargeurColParNom(QStringLiteral("Nom")), 120);

    M->SupprimerColonnesListes();
    EXPECT_EQ(M->ColCount(), 0);
    EXPECT_EQ(M->Liste(1)->NombreColonnes(), 0);
}

TEST_F(MultiListes, ListEventsReachTheOwnerWithTheListAsSender) {
    M->SetListCount(2);
    TOvMListe* l2 = M->Liste(2);
    TTevStringList& interne = l2->Liste();

    // Ghost text and deletion request have their defaults until answered.
    EXPECT_EQ(interne.SurAccederInfoFantome(&interne, 0, 1), QStringLiteral("Sélection"));
    EXPECT_TRUE(l2->SurRequeteSuppression(l2, TListCoord{0, 1}));
    M->SurAccederInfoFantome = [&](vcl::TCustomControl* S, int32_t, int32_t) {
        return S == l2 ? QStringLiteral("2 élèves") : QString();
    };
    M->SurRequeteSuppression = [](vcl::TCustomControl*, const TListCoord&) { return false; };
    EXPECT_EQ(interne.SurAccederInfoFantome(&interne, 0, 1), QStringLiteral("2 élèves"));
    EXPECT_FALSE(l2->SurRequeteSuppression(l2, TListCoord{0, 1}));

    // Hints name the list by its position from 0; top-left changes from 1.
    QString nom = QStringLiteral("Nom");
    int32_t sup = 0;
    EXPECT_TRUE(l2->SurAccederHint(l2, 1, 1, nom, sup).isEmpty());
    EXPECT_FALSE(l2->SurAutoriserHint(l2, 1, nom));
    int32_t recu = -1;
    M->SurListeAccederHint = [&](TOvMListe* S, int32_t N, int32_t, int32_t, QString& ANom, int32_t& ASup) {
        EXPECT_EQ(S, l2);
        recu = N;
        ANom = QStringLiteral("Prénom");
        ASup = 4;
        return QStringLiteral("bulle");
    };
    M->SurListeAutoriserHint = [](TOvMListe*, int32_t N, int32_t, const QString&) { return N == 1; };
    EXPECT_EQ(l2->SurAccederHint(l2, 1, 1, nom, sup), QStringLiteral("bulle"));
    EXPECT_EQ(recu, 1);
    EXPECT_EQ(nom, QStringLiteral("Prénom"));
    EXPECT_EQ(sup, 4);
    EXPECT_TRUE(l2->SurAutoriserHint(l2, 1, nom));
    int32_t numero = 0;
    M->SurTopLeftChange = [&](vcl::TCustomControl*, int32_t N) { numero = N; };
    l2->OnTopLeftChanged(l2);
    EXPECT_EQ(numero, 2);

    // Ghost colours and hints follow every later write of the owner.
    M->SetSurAccederCouleursFantome([](vcl::TCustomControl*, TColor& F, TColor&) { F = 0x0000FF; });
    TColor f = clBlack, g = clBlack;
    l2->SurAccederCouleursFantome(l2, f, g);
    EXPECT_EQ(f, TColor(0x0000FF));
    M->SetShowHint(true);
    EXPECT_TRUE(interne.ShowHint);
}

// Counts the Delete keys it is asked to handle.
class TListeComptee : public TMListe {
public:
    using TMListe::TMListe;
    int Suppressions = 0;
    void SupprimerParTouche() override { ++Suppressions; }
    void InitialiserProprietaire() override {}
};

TEST_F(MultiListes, DeleteEmptiesTheSelectionAndLaysOutAgain) {
    M->SetBounds(0, 0, 400, 300);
    M->SetListCount(2);
    M->SetRowCount(1, 4);
    TOvMListe* l1 = M->Liste(1);
    // On the panel.
    l1->AjouterLigneSelectionnee(1);
    l1->PerformKeyDown(vcl::VK_DELETE, 0);
    EXPECT_EQ(l1->NombreLignesSelectionnees(), 0);
    // On the inner list, once its own key handling is over.
    l1->AjouterLigneSelectionnee(1);
    l1->SetBounds(0, 500, 10, 10);
    uint16_t touche = vcl::VK_DELETE;
    l1->Liste().OnKeyUp(&l1->Liste(), touche, 0);
    EXPECT_EQ(l1->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(l1->Top(), 0); // laid out again

    struct Cas {
        vcl::TShiftState Shift;
        uint16_t Touche;
        int Attendu;
    };
    for (const Cas& c : {Cas{0, vcl::VK_DELETE, 1}, Cas{vcl::ssCtrl, vcl::VK_DELETE, 0}, Cas{0, vcl::VK_DOWN, 0}}) {
        TListeComptee l;
        l.SetRowCount(3);
        l.PerformKeyDown(c.Touche, c.Shift);
        EXPECT_EQ(l.Suppressions, c.Attendu) << c.Touche << " " << int(c.Shift);
    }
}

} // namespace
