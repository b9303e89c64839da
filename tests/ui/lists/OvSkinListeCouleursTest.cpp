#include "ui/lists/OvSkinListe.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvbsSkinData.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class SkinListeCouleurs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        L = std::make_unique<TOvSkinListe>();
        Skin.SetSkinJeuxCouleurs(JeuDeCouleurs(7));
    }
    void TearDown() override {
        if (L)
            L->OvSkinInformations().SetOvSkinData(nullptr);
    }
    const TJeuxCouleurs& Jeu() const { return Skin.SkinJeuxCouleurs(); }
    std::unique_ptr<TOvSkinListe> L;
    TOvbsSkinData Skin;
};

TEST_F(SkinListeCouleurs, LevelColoursGoFromLightestAtTheDeepestLevel) {
    L->OvSkinInformations().SetOvSkinData(&Skin);
    struct Cas {
        int32_t Niveau, Nombre;
        TColor Attendue;
    };
    for (const Cas& c : {Cas{3, 3, Jeu().CouleurLight}, Cas{4, 3, Jeu().CouleurLight}, Cas{2, 3, Jeu().CouleurClaire},
                         Cas{1, 3, Jeu().CouleurMoyen2}, Cas{0, 3, Jeu().CouleurFoncee},
                         Cas{0, 4, Jeu().CouleurSombre}, Cas{0, 6, TColor(0xFFFFFF)},
                         Cas{5, 3, TColor(0xFFFFFF)}})
        EXPECT_EQ(TOvSkinListe::CouleurFondNiveau(&L->Liste(), c.Niveau, c.Nombre), c.Attendue)
            << c.Niveau << "/" << c.Nombre;
    // -1: the list's own number of levels.
    L->SetNombreNiveaux(2);
    EXPECT_EQ(TOvSkinListe::CouleurFondNiveau(&L->Liste(), 1), Jeu().CouleurClaire);
}

TEST_F(SkinListeCouleurs, ColourFunctionsBySourceOfTheColours) {
    using F = std::function<TColor(const vcl::TCustomControl*)>;
    struct Cas {
        const char* Nom;
        F Fonction;
        TColor AvecSkin, HorsListe;
    };
    const TColor blanc = 0xFFFFFF, gris = 0x808080;
    const Cas cas[] = {
        {"FondTitre", TOvSkinListe::CouleurFondTitre, Jeu().CouleurLegere, blanc},
        {"FondSkin clair", [](auto* S) { return TOvSkinListe::CouleurFondSkin(S, false); }, Jeu().CouleurLegere, blanc},
        {"FondSkin sombre", [](auto* S) { return TOvSkinListe::CouleurFondSkin(S, true); }, Jeu().CouleurMoyen2, blanc},
        {"PoliceSkin claire", [](auto* S) { return TOvSkinListe::CouleurPoliceSkin(S, false); }, 0x000000, blanc},
        {"PoliceSkin sombre", [](auto* S) { return TOvSkinListe::CouleurPoliceSkin(S, true); }, blanc, blanc},
        {"FondCelluleTitre", TOvSkinListe::CouleurFondCelluleTitre, Jeu().CouleurLight, blanc},
        {"PoliceCelluleTitre", TOvSkinListe::CouleurPoliceCelluleTitre, Jeu().CouleurFoncee, blanc},
        {"Foncee", TOvSkinListe::CouleurFonceeSkin, Jeu().CouleurFoncee, blanc},
        {"Blanche", TOvSkinListe::CouleurBlancheSkin, blanc, blanc},
        {"Moyenne", TOvSkinListe::CouleurMoyenneSkin, Jeu().CouleurMoyen1, gris},
    };
    TTevStringList seule;
    seule.SetAvecCouleursSkin(true);
    for (const Cas& c : cas) {
        EXPECT_EQ(c.Fonction(&L->Liste()), gris) << c.Nom << " without skin data";
        EXPECT_EQ(c.Fonction(&seule), c.HorsListe) << c.Nom << " outside a skinned list";
        EXPECT_EQ(c.Fonction(L.get()), c.HorsListe) << c.Nom << " given the panel";
    }
    L->OvSkinInformations().SetOvSkinData(&Skin);
    for (const Cas& c : cas)
        EXPECT_EQ(c.Fonction(&L->Liste()), c.AvecSkin) << c.Nom;
    // An inner list that does not draw with the skin is not the skinned list's.
    L->Liste().SetAvecCouleursSkin(false);
    EXPECT_EQ(TOvSkinListe::CouleurFonceeSkin(&L->Liste()), blanc);
    EXPECT_EQ(TOvSkinListe::ListeSkinneeDe(&L->Liste()), nullptr);
}

TEST_F(SkinListeCouleurs, ColourSetIsTheSkinsOrTheDefaultOne) {
    TJeuxCouleurs jeu;
    TOvSkinListe::JeuCouleursListe(&L->Liste(), jeu);
    EXPECT_EQ(jeu, JeuDeCouleurs(cJeuCouleursParDefaut));
    L->OvSkinInformations().SetOvSkinData(&Skin);
    TOvSkinListe::JeuCouleursListe(&L->Liste(), jeu);
    EXPECT_EQ(jeu, Jeu());
    TOvSkinListe::JeuCouleursListe(nullptr, jeu);
    EXPECT_EQ(jeu, JeuDeCouleurs(cJeuCouleursParDefaut));
}

// --------------------------------------------------------------- shown list

class SkinListeAffichee : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        L = std::make_unique<TOvSkinListe>();
        L->SetFixedCols(0);
        L->AjouterColonne(QStringLiteral("Nom"), 60, {});
        L->AjouterColonne(QStringLiteral("Prenom"), 60, {});
        L->SetRowCount(40);
        L->SetBounds(0, 0, 300, 200);
        L->Widget();
        L->Show();
        L->DisposerControles();
        L->AscenseurV().ActualiserPlage();
        FAfficheurHint = PoserAfficheurHint({[this](vcl::TCustomControl*, vcl::TPoint) { ++Activations; },
                                             [this] { ++Annulations; }});
        FAfficheurMenu = vcl::TMenuPopup::PoserAfficheur([this](vcl::TMenuPopup&, vcl::TPoint P) -> vcl::TMenuItem* {
            Ouvertures.push_back(P);
            return nullptr;
        });
    }
    void TearDown() override {
        PoserAfficheurHint(FAfficheurHint);
        vcl::TMenuPopup::PoserAfficheur(FAfficheurMenu);
        vcl::PoserPositionCurseur({});
    }
    // The centre of a cell of the inner list, in its client coordinates.
    vcl::TPoint Centre(int32_t ACol, int32_t ARow) const {
        const vcl::TRect r = L->Liste().RectangleCellule(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void Survoler(int32_t ACol, int32_t ARow) {
        const vcl::TPoint p = Centre(ACol, ARow);
        L->Liste().PerformMouseMove(0, p.X, p.Y);
    }
    std::unique_ptr<TOvSkinListe> L;
    int Activations = 0;
    int Annulations = 0;
    std::vector<vcl::TPoint> Ouvertures;
    TAfficheurHint FAfficheurHint;
    vcl::TMenuPopup::TAfficheurMenu FAfficheurMenu;
};

TEST_F(SkinListeAffichee, HintShowsOnlyWhenTheTextDoesNotFit) {
    L->Liste().ShowHint = true;
    QString texte = QStringLiteral("court");
    QStringList demandes;
    L->SurAccederHint = [&](TOvSkinListe*, int32_t C, int32_t R, QString& N, int32_t&) {
        demandes << QStringLiteral("%1:%2:%3").arg(C).arg(R).arg(N);
        return texte;
    };
    Survoler(1, 3);
    EXPECT_EQ(demandes, QStringList{"2:3:Prenom"});
    EXPECT_TRUE(L->Liste().Hint.isEmpty());
    EXPECT_EQ(Activations, 0);
    EXPECT_EQ(L->MemoireHint(), (vcl::TPoint{-1, -1}));

    // The screen may ask for it anyway.
    L->SurAutoriserHint = [](TOvSkinListe*, int32_t, const QString& N) { return N == QStringLiteral("Prenom"); };
    Survoler(1, 3);
    EXPECT_EQ(L->Liste().Hint, texte);
    EXPECT_EQ(Activations, 1);
    EXPECT_EQ(L->MemoireHint(), (vcl::TPoint{2, 3}));

    // A long text that does not fit shows without permission.
    L->SurAutoriserHint = nullptr;
    texte = QStringLiteral("un texte bien trop long pour sa colonne");
    Survoler(0, 4);
    EXPECT_EQ(L->Liste().Hint, texte);
    EXPECT_EQ(Activations, 2);
}

TEST_F(SkinListeAffichee, MovingInsideOneCellReactivatesOnlyADynamicChangedHint) {
    L->Liste().ShowHint = true;
    QString texte = QStringLiteral("un texte bien trop long pour sa colonne");
    int demandes = 0;
    L->SurAccederHint = [&](TOvSkinListe*, int32_t, int32_t, QString&, int32_t&) {
        ++demandes;
        return texte;
    };
    Survoler(0, 2);
    Survoler(0, 2);
    EXPECT_EQ(Activations, 1);
    EXPECT_EQ(demandes, 1);
    L->HintDynamique = true;
    Survoler(0, 2);
    EXPECT_EQ(Activations, 1); // same text
    texte += QStringLiteral(" encore");
    Survoler(0, 2);
    EXPECT_EQ(Activations, 2);
    // Entering the list again forgets the cell.
    L->Liste().OnMouseEnter(&L->Liste());
    EXPECT_TRUE(L->Liste().Hint.isEmpty());
    EXPECT_EQ(L->MemoireHint(), (vcl::TPoint{-1, -1}));
}

TEST_F(SkinListeAffichee, TitleRowAndHiddenHintsShowNothing) {
    L->Liste().ShowHint = true;
    int demandes = 0;
    L->SurAccederHint = [&](TOvSkinListe*, int32_t, int32_t, QString&, int32_t&) {
        ++demandes;
        return QStringLiteral("un texte bien trop long pour sa colonne");
    };
    Survoler(0, 0);
    EXPECT_EQ(demandes, 0);
    EXPECT_GE(Annulations, 1);
    L->HintSurTitres = true;
    Survoler(0, 0);
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(Activations, 1);
    L->Liste().ShowHint = false;
    Survoler(0, 2);
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(L->Liste().Hint.isEmpty());
}

TEST_F(SkinListeAffichee, ContextMenuOpensOnASelectedLineOrFromTheKeyboard) {
    TOvSkinPopupMenu* menu = L->GetPopupMenuSkin();
    ASSERT_TRUE(menu);
    EXPECT_EQ(L->PopupMenu, menu);
    EXPECT_EQ(L->GetPopupMenuSkin(), menu);
    TMenuContextuel* contextuel = L->GetMenuContextuel();
    EXPECT_EQ(contextuel->Popup(), menu);
    contextuel->NouvelElement(1, 1)->Caption = QStringLiteral("Supprimer");

    // A right click on a line that is not selected shows nothing.
    L->Liste().PerformContextPopup(Centre(0, 3));
    EXPECT_TRUE(Ouvertures.empty());
    L->AjouterLigneSelectionnee(3);
    L->Liste().PerformContextPopup(Centre(0, 3));
    ASSERT_EQ(Ouvertures.size(), 1u);
    EXPECT_EQ(Ouvertures[0], L->Liste().ClientToScreen(Centre(0, 3)));
    EXPECT_EQ(menu->PopupComponent, L.get());
    ASSERT_EQ(menu->Items().Count(), 1);
    EXPECT_EQ(menu->Items().Items(0)->Caption, QStringLiteral("Supprimer"));

    // The menu key opens it at the panel's corner, selection or not.
    L->ViderSelection();
    L->Liste().PerformContextPopup({-1, -1});
    ASSERT_EQ(Ouvertures.size(), 2u);
    EXPECT_EQ(Ouvertures[1], L->ClientToScreen({0, 0}));

    // The screen may take the request.
    L->OnContextPopup = [](vcl::TCustomControl*, vcl::TPoint, bool& H) { H = true; };
    L->Liste().PerformContextPopup({-1, -1});
    EXPECT_EQ(Ouvertures.size(), 2u);
}

TEST_F(SkinListeAffichee, ReplacedMenuIsUsedAndTheOwnOneKept) {
    TOvSkinPopupMenu* propre = L->GetPopupMenuSkin();
    TOvSkinPopupMenu autre;
    L->SetPopupMenuSkin(&autre);
    EXPECT_EQ(L->GetPopupMenuSkin(), &autre);
    EXPECT_EQ(L->PopupMenu, propre); // nothing attached
    L->SetPopupMenuSkin(nullptr);
    EXPECT_EQ(L->GetPopupMenuSkin(), propre);
}

TEST_F(SkinListeAffichee, GhostIsInTheSelectionColourOverTheList) {
    TColor forme = 0, fond = 0;
    const vcl::TPoint coin = L->ClientToScreen({0, 0});
    vcl::PoserPositionCurseur([&] { return vcl::TPoint{coin.X + 10, coin.Y + 10}; });
    L->CouleursFantomeParDefaut(forme, fond);
    EXPECT_EQ(forme, 0xFFFFFF);
    EXPECT_EQ(fond, L->Liste().CouleurSelection());
    vcl::PoserPositionCurseur([&] { return vcl::TPoint{coin.X - 10, coin.Y + 10}; });
    L->CouleursFantomeParDefaut(forme, fond);
    EXPECT_EQ(fond, 0x008000);
    // The screen's own colours come first.
    L->SurAccederCouleursFantome = [](vcl::TCustomControl*, TColor& F, TColor& Fo) {
        F = 1;
        Fo = 2;
    };
    TColor f = 0, fo = 0;
    L->Liste().SurAccederCouleursFantome(&L->Liste(), f, fo);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(fo, 2);
}

TEST_F(SkinListeAffichee, ClickingLinesSelectsThoseInView) {
    L->CliquerLigne(3);
    EXPECT_EQ(L->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(L->LigneSelectionnee(1), 3u);
    L->CliquerLigne(35); // out of view
    L->CliquerLigne(0);  // the title row is not a line
    L->CliquerLigne(400);
    EXPECT_EQ(L->LigneSelectionnee(1), 3u);
    EXPECT_EQ(L->NombreLignesSelectionnees(), 1);
    // Several lines: Ctrl is held, so each click adds its line.
    L->SetTevOptions({TTevOption::AvecMultiSelec});
    L->CliquerLignes({2, 5});
    EXPECT_EQ(L->NombreLignesSelectionnees(), 3);
}

} // namespace
