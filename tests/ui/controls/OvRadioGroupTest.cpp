#include "ui/controls/OvRadioGroup.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/OvbsSkinData.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

QStringList Elements(int ANombre) {
    QStringList l;
    for (int i = 0; i < ANombre; ++i)
        l << QStringLiteral("Choix %1").arg(i);
    return l;
}

class GroupeRadio : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    // The checked buttons, by position.
    static std::vector<int> Coches(const TOvCustomRadioGroup& AGroupe) {
        std::vector<int> r;
        for (int i = 0; i < AGroupe.NombreBoutons(); ++i)
            if (AGroupe.GetButtons(i)->Checked())
                r.push_back(i);
        return r;
    }
};

} // namespace

TEST_F(GroupeRadio, ItemsFontLesBoutons) {
    TOvCustomRadioGroup g;
    EXPECT_EQ(g.ItemIndex(), -1);
    EXPECT_EQ(g.Columns(), 1);
    EXPECT_EQ(g.BorderWidth(), 10);
    g.SetItems(Elements(3));
    ASSERT_EQ(g.NombreBoutons(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.GetButtons(i)->Caption(), QStringLiteral("Choix %1").arg(i));
        EXPECT_EQ(g.GetButtons(i)->Parent(), &g);
        EXPECT_EQ(g.GetButtons(i)->CouleurCoche(), JeuDeCouleurs(cJeuCouleursParDefaut).CouleurFoncee);
        EXPECT_EQ(g.GetButtons(i)->CouleurFondcadre(), clWhite);
    }
    EXPECT_EQ(g.GetButtons(3), nullptr);
    EXPECT_EQ(g.GetButtons(-1), nullptr);
    // Fewer items: the surplus buttons go, the others take the new captions.
    g.SetItems({QStringLiteral("Oui"), QStringLiteral("Non")});
    ASSERT_EQ(g.NombreBoutons(), 2);
    EXPECT_EQ(g.GetButtons(1)->Caption(), QStringLiteral("Non"));
    EXPECT_EQ(g.ControlCount(), 2);
}

TEST_F(GroupeRadio, ColumnsEtItemIndexSontBornes) {
    TOvCustomRadioGroup g;
    g.SetItems(Elements(3));
    struct {
        int Demande, Obtenu;
    } colonnes[] = {{0, 1}, {-4, 1}, {5, 5}, {16, 16}, {20, 16}};
    for (auto c : colonnes) {
        g.SetColumns(c.Demande);
        EXPECT_EQ(g.Columns(), c.Obtenu) << c.Demande;
    }
    struct {
        int Demande, Obtenu;
        std::vector<int> Coches;
    } index[] = {{1, 1, {1}}, {5, 2, {2}}, {-7, -1, {}}, {0, 0, {0}}};
    for (const auto& c : index) {
        g.SetItemIndex(c.Demande);
        EXPECT_EQ(g.ItemIndex(), c.Obtenu) << c.Demande;
        EXPECT_EQ(Coches(g), c.Coches) << c.Demande;
    }
}

TEST_F(GroupeRadio, DispositionEnColonnes) {
    TOvCustomRadioGroup g;
    g.SetBounds(0, 0, 300, 120);
    g.SetColumns(3);
    g.SetItems(Elements(7));
    vcl::TRect zone;
    g.AdjustClientRect(zone);
    const int lc = 300 / 3;
    struct {
        int Gauche, Haut;
    } attendu[] = {{0, 0}, {0, 20}, {0, 40}, {lc + 10, 0}, {lc + 10, 20}, {lc + 10, 40}, {2 * lc + 10, 0}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const TOvCustomRadioButton* b = g.GetButtons(i);
        EXPECT_EQ(b->Left() - zone.Left, attendu[i].Gauche);
        EXPECT_EQ(b->Top() - zone.Top, attendu[i].Haut);
        EXPECT_EQ(b->Width(), lc);
        EXPECT_EQ(b->Height(), 20);
        EXPECT_TRUE(b->Visible());
    }
    // Right to left: mirrored inside the children's area.
    const auto ancienne = vcl::PoserLocaleSystemeDroiteAGauche(true);
    g.SetBiDiMode(vcl::TBiDiMode::bdRightToLeft);
    g.ArrangerBoutons();
    EXPECT_EQ(g.GetButtons(0)->Left() - zone.Left, zone.Width() - lc);
    EXPECT_EQ(g.GetButtons(3)->Left() - zone.Left, zone.Width() - (lc + 10) - lc);
    EXPECT_EQ(g.GetButtons(3)->BiDiMode(), vcl::TBiDiMode::bdRightToLeft);
    vcl::PoserLocaleSystemeDroiteAGauche(ancienne);
    g.SetBiDiMode(vcl::TBiDiMode::bdLeftToRight);
    // Fewer columns after a resize keep 20-pixel rows.
    g.SetColumns(1);
    EXPECT_EQ(g.GetButtons(6)->Top() - zone.Top, 120);
}

TEST_F(GroupeRadio, OnClickUneFoisParChoixJamaisALaReconstruction) {
    TOvCustomRadioGroup g;
    int clics = 0;
    g.OnClick = [&](vcl::TCustomControl* s) {
        EXPECT_EQ(s, &g);
        ++clics;
    };
    g.SetItems(Elements(4));
    g.SetItemIndex(2);
    EXPECT_EQ(clics, 1);
    g.SetItemIndex(2); // unchanged: nothing
    EXPECT_EQ(clics, 1);
    // Rebuilding checks the button without raising the group's click.
    g.SetItems(Elements(5));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ((Coches(g)), std::vector<int>{2});
    // Removing items past ItemIndex moves it to the last item, silently.
    g.SetItems(Elements(2));
    EXPECT_EQ(g.ItemIndex(), 1);
    EXPECT_EQ((Coches(g)), std::vector<int>{1});
    EXPECT_EQ(clics, 1);
    g.SetItems({});
    EXPECT_EQ(g.ItemIndex(), -1);
    EXPECT_EQ(g.NombreBoutons(), 0);
}

TEST_F(GroupeRadio, UnClicSurUnBoutonChoisitEtPrevientLeGroupe) {
    TOvCustomRadioGroup g;
    g.SetBounds(0, 0, 200, 100);
    g.SetItems(Elements(3));
    g.SetItemIndex(0);
    int clics = 0;
    g.OnClick = [&](vcl::TCustomControl*) { ++clics; };
    TOvCustomRadioButton* b = g.GetButtons(1);
    b->PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, 5, 5);
    b->PerformMouseUp(vcl::TMouseButton::mbLeft, 0, 5, 5);
    EXPECT_EQ(g.ItemIndex(), 1);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ((Coches(g)), std::vector<int>{1});

    // Keys on a button reach the group too.
    int touches = 0;
    g.OnKeyDown = [&](vcl::TCustomControl*, uint16_t&, vcl::TShiftState) { ++touches; };
    b->PerformKeyDown(vcl::VK_DOWN, 0);
    EXPECT_EQ(touches, 1);
}

TEST_F(GroupeRadio, LectureDifferee) {
    TOvCustomRadioGroup g;
    g.ReadState();
    g.SetItems(Elements(3));
    g.SetItemIndex(7); // only stored while reading
    EXPECT_EQ(g.NombreBoutons(), 0);
    EXPECT_EQ(g.ItemIndex(), 7);
    g.Loaded();
    EXPECT_EQ(g.NombreBoutons(), 3);
    EXPECT_EQ((Coches(g)), std::vector<int>{});
}

TEST_F(GroupeRadio, ActivationEtCouleursAtteignentLesBoutons) {
    TOvCustomRadioGroup g;
    g.SetItems(Elements(2));
    g.SetEnabled(false);
    EXPECT_FALSE(g.GetButtons(0)->Enabled());
    EXPECT_FALSE(g.GetButtons(1)->Enabled());
    g.SetItems(Elements(3)); // a new button is enabled like the group
    EXPECT_FALSE(g.GetButtons(2)->Enabled());
    g.SetEnabled(true);
    EXPECT_TRUE(g.GetButtons(2)->Enabled());
    g.SetCouleurCoche(TColor(0x123456));
    g.SetCouleurClick(TColor(0x654321));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.GetButtons(i)->CouleurCoche(), TColor(0x123456));
        EXPECT_EQ(g.GetButtons(i)->CouleurClick(), TColor(0x654321));
    }
}

TEST_F(GroupeRadio, LaPeauDonneCouleursEtPolice) {
    TOvbsSkinData skin;
    TJeuxCouleurs jeu;
    jeu.CouleurLight = TColor(0x111111);
    jeu.CouleurFoncee = TColor(0x222222);
    jeu.CouleurMoyen1 = TColor(0x333333);
    skin.SetSkinJeuxCouleurs(jeu);
    skin.GetPolice(cPoliceRadio).Name = QStringLiteral("Liberation Mono");

    TOvSkinPanel fiche;
    fiche.OvSkinInformations().SetOvSkinData(&skin);
    TOvSkinRadioGroup g;
    g.SetParent(&fiche);
    g.SetItems(Elements(2));
    g.OvSkinInformations().InitSiNecessaire();
    EXPECT_EQ(g.Color(), TColor(0x111111));
    EXPECT_EQ(g.CouleurCoche(), TColor(0x222222));
    EXPECT_EQ(g.CouleurClick(), TColor(0x333333));
    EXPECT_EQ(g.GetButtons(1)->CouleurCoche(), TColor(0x222222));
    EXPECT_EQ(g.Arrondi().CouleurBordure()->CouleurActive(), TColor(0x333333));
    EXPECT_EQ(g.Font().Name, QStringLiteral("Liberation Mono"));
}
