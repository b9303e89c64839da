#include "ui/controls/OvbsSkinEdits.h"

#include "platform/rtl/Exceptions.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

class SkinComboBox : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        C = std::make_unique<TOvbsSkinComboBox>();
        C->SetItems({QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi")});
        C->OnChange = [this](vcl::TCustomControl*) { Journal.push_back(QStringLiteral("change")); };
        C->OnClick = [this](vcl::TCustomControl*) { Journal.push_back(QStringLiteral("clic")); };
    }
    // Opens the list as the user does and closes it again.
    void Ouvrir() {
        C->OuvrirListe();
        C->BoiteCombo()->hidePopup();
    }
    std::unique_ptr<TOvbsSkinComboBox> C;
    std::vector<QString> Journal;
};

TEST_F(SkinComboBox, NewComboIsSeventeenHighAndLeavesTabEnterEscapeToTheForm) {
    EXPECT_EQ(C->Height(), 17);
    EXPECT_TRUE(C->AutoListSize);
    EXPECT_EQ(C->DemandesDialogue(), vcl::DLGC_WANTARROWS | vcl::DLGC_WANTCHARS);
    // No skin picture: no region.
    C->SetBounds(0, 0, 100, 17);
    EXPECT_TRUE(C->WindowRgn().Vide());
}

TEST_F(SkinComboBox, ListWidthFollowsTheWidestItemUpToThreeTimesTheCombo) {
    C->SetBounds(0, 0, 100, 17);
    Ouvrir();
    EXPECT_EQ(C->ListWidth, 0); // the combo is wide enough

    const QString longue(30, QChar(u'M'));
    C->AddItem(longue);
    const int necessaire = C->LargeurListeNecessaire();
    ASSERT_GT(necessaire, 100);
    ASSERT_LT(necessaire, 300);
    Ouvrir();
    EXPECT_EQ(C->ListWidth, necessaire);

    // More items than the list shows at once: room for its bar.
    C->DropDownCount = 2;
    Ouvrir();
    EXPECT_EQ(C->ListWidth, std::min(300, necessaire + C->LargeurAscenseurListe()));

    C->AddItem(QString(200, QChar(u'M')));
    Ouvrir();
    EXPECT_EQ(C->ListWidth, 300);

    // Without the automatic size, the width is the screen's.
    C->AutoListSize = false;
    C->ListWidth = 42;
    Ouvrir();
    EXPECT_EQ(C->ListWidth, 42);
}

TEST_F(SkinComboBox, ItemIndexWithAndWithoutEvents) {
    C->SetItemIndexSansEvenement(1);
    EXPECT_EQ(C->ItemIndex(), 1);
    EXPECT_TRUE(Journal.empty());
    // The events are back, also after a failure.
    EXPECT_THROW(C->SetItemIndexSansEvenement(7), EListError);
    EXPECT_TRUE(C->OnChange);
    EXPECT_TRUE(C->OnClick);

    C->SetItemIndexAvecEvenements(2);
    EXPECT_EQ(C->ItemIndex(), 2);
    EXPECT_EQ(Journal, (std::vector<QString>{QStringLiteral("change"), QStringLiteral("clic")}));

    Journal.clear();
    EXPECT_EQ(C->SelectionnerTexte(QStringLiteral("Dimanche")), -1);
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(C->SelectionnerTexte(QStringLiteral("Lundi")), 0);
    EXPECT_EQ(C->ItemIndex(), 0);
    EXPECT_EQ(Journal.size(), 2u);
    EXPECT_EQ(C->IndiceDeTexte(QStringLiteral("Mercredi")), 2);

    // The user's choice in the list: change, then click.
    Journal.clear();
    C->ChoisirItem(1);
    EXPECT_EQ(C->Text(), QStringLiteral("Mardi"));
    EXPECT_EQ(Journal, (std::vector<QString>{QStringLiteral("change"), QStringLiteral("clic")}));
}

TEST_F(SkinComboBox, ViderComboBoxClearsSelectionAndItems) {
    C->SetItemIndex(1);
    TOvbsSkinComboBox::ViderComboBox(C.get());
    EXPECT_EQ(C->ItemIndex(), -1);
    EXPECT_EQ(C->ItemCount(), 0);
    EXPECT_TRUE(Journal.empty());
    TOvbsSkinComboBox::ViderComboBox(nullptr);
}

} // namespace
