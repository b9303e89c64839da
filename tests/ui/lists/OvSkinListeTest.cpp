#include "ui/lists/OvSkinListe.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/Saisies.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A left click with the mouse, as the user gives it.
void Cliquer(vcl::TCustomControl* AControle) {
    AControle->PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
    AControle->PerformMouseUp(vcl::TMouseButton::mbLeft, 0, 1, 1);
}

class SkinListe : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override { L = std::make_unique<TOvSkinListe>(); }
    void Fenetre(int W = 300, int H = 200) {
        L->SetBounds(0, 0, W, H);
        L->Widget();
        L->Show();
        L->DisposerControles();
        L->AscenseurV().ActualiserPlage();
    }
    std::unique_ptr<TOvSkinListe> L;
};

// ----------------------------------------------------------- composition

TEST_F(SkinListe, NewPanelShowsCopyButtonBarsAndCountersButNoSortPanel) {
    EXPECT_EQ(L->Width(), 5 * 64);
    EXPECT_EQ(L->Height(), 5 * 19);
    EXPECT_TRUE(L->AscenseurV().Visible());
    EXPECT_TRUE(L->AvecBoutonExportCSV());
    for (TypeBoutonListe b : {blCle, blCrayon, blPoubelle, blDeploiement, blStat})
        EXPECT_FALSE(L->AvecBouton(b)) << b;
    EXPECT_EQ(L->ScrollBars(), vcl::TScrollStyle::ssBoth);
    EXPECT_TRUE(L->AscenseurH().Visible());
    EXPECT_TRUE(L->LibelleExtraction().Visible());
    EXPECT_TRUE(L->LibelleSelection().Visible());
    EXPECT_FALSE(L->PanneauTri().Visible());
    EXPECT_EQ(L->NombreTris(), 0);
    EXPECT_EQ(L->Liste().ScrollBars(), vcl::TScrollStyle::ssNone);
    EXPECT_EQ(L->Liste().BorderStyle(), vcl::TBorderStyle::bsNone);
}

TEST_F(SkinListe, LayoutFollowsTheShownAreas) {
    struct Cas {
        vcl::TScrollStyle Barres;
        bool CopieEtCompteurs;
        int Largeur, Hauteur;
        bool Arrondi;
    };
    for (const Cas& c : {Cas{vcl::TScrollStyle::ssNone, false, 298, 198, false},
                         Cas{vcl::TScrollStyle::ssBoth, true, 282, 182, true},
                         Cas{vcl::TScrollStyle::ssVertical, false, 282, 198, false}}) {
        SetUp();
        L->SetBounds(0, 0, 300, 200);
        L->SetAvecBoutonExportCSV(c.CopieEtCompteurs);
        L->LibelleExtraction().SetVisible(c.CopieEtCompteurs);
        L->LibelleSelection().SetVisible(c.CopieEtCompteurs);
        L->SetScrollBars(c.Barres);
        EXPECT_EQ(L->Liste().Width(), c.Largeur) << int(c.Barres);
        EXPECT_EQ(L->Liste().Height(), c.Hauteur) << int(c.Barres);
        EXPECT_EQ(L->Liste().Left(), 1);
        EXPECT_EQ(L->Liste().Top(), 1);
        EXPECT_EQ(L->CoinArrondi(), c.Arrondi) << int(c.Barres);
        // The panel's outline: the bottom-right corner only, radius 8.
        EXPECT_EQ(L->GetCoinsArrondis(),
                  c.Arrondi ? TCoinsArrondis{TCoinsArrondisKind::akBasDroit} : TCoinsArrondis{})
            << int(c.Barres);
        EXPECT_EQ(L->GetRayonCourbure(), 8);
    }
}

TEST_F(SkinListe, ScrollBarsReadBackFromTheBarsShown) {
    L->SetScrollBars(vcl::TScrollStyle::ssHorizontal);
    EXPECT_EQ(L->ScrollBars(), vcl::TScrollStyle::ssHorizontal);
    L->AscenseurV().Barre().SetVisible(true);
    EXPECT_EQ(L->ScrollBars(), vcl::TScrollStyle::ssBoth);
}

TEST_F(SkinListe, SortPanelTakesThirteenPixelsAboveTheList) {
    L->SetBounds(0, 0, 300, 200);
    L->SetNombreTris(1);
    EXPECT_TRUE(L->PanneauTri().Visible());
    EXPECT_EQ(L->PanneauTri().Height(), 13);
    EXPECT_EQ(L->HauteurPanneauTri(), 14);
    EXPECT_EQ(L->Liste().Top(), 15);
    EXPECT_EQ(L->Liste().Height(), 200 - 15 - 17);
    EXPECT_EQ(L->AscenseurV().Top(), 14);
}

TEST_F(SkinListe, SupprimerColonnesHidesAShownPanelUntilTheGuardGoes) {
    Fenetre();
    L->AjouterColonne(QStringLiteral("A"), 40, {});
    {
        IPtr<IRestaurationVisibilite> garde = L->SupprimerColonnes(true);
        ASSERT_TRUE(garde);
        EXPECT_FALSE(L->Visible());
        EXPECT_EQ(L->NombreColonnes(), 0);
    }
    EXPECT_TRUE(L->Visible());
    L->Hide();
    EXPECT_FALSE(L->SupprimerColonnes(true));
    EXPECT_FALSE(L->Visible());
}

TEST_F(SkinListe, CountersShowDataLinesAndSelection) {
    L->SetFixedRows(1);
    L->SetRowCount(31);
    L->Liste().AjouterLigneSelectionnee(3);
    L->ActualiserLibelles();
    EXPECT_EQ(L->LibelleExtraction().Caption(), QStringLiteral("30"));
    EXPECT_EQ(L->LibelleSelection().Caption(), QStringLiteral("1"));

    L->LibelleExtraction().Automatique = false;
    L->LibelleExtraction().SetCaption(QStringLiteral("écran"));
    TTevOptions o = L->TevOptions();
    o.Inclure(TTevOption::SansSelection);
    L->SetTevOptions(o);
    L->Liste().AjouterLigneSelectionnee(4);
    L->ActualiserLibelles();
    EXPECT_EQ(L->LibelleExtraction().Caption(), QStringLiteral("écran"));
    EXPECT_EQ(L->LibelleSelection().Caption(), QStringLiteral("1"));
}

TEST_F(SkinListe, FreeZoneShowsOnlyWhenItFits) {
    L->SetRowCount(3);
    Fenetre(300, 200);
    TInfosZoneLibre& z = L->LibelleZoneLibre();
    z.SetVisible(true);
    EXPECT_FALSE(z.Panneau()->Visible()); // no text
    z.SetCaption(QStringLiteral("Aucun élève"));
    EXPECT_TRUE(z.Panneau()->Visible());
    const vcl::TRect r = L->RectangleZoneLibre();
    EXPECT_EQ(z.Panneau()->Top(), r.Top + L->Liste().Top());

    L->SetRowCount(40);
    L->SetTopRow(5);
    z.Actualiser();
    EXPECT_FALSE(z.Panneau()->Visible()); // scrolled down

    L->SetTopRow(1);
    L->SetRowCount(9); // the empty area is too small for the text
    z.Actualiser();
    EXPECT_LT(L->RectangleZoneLibre().Height(), 20);
    EXPECT_FALSE(z.Panneau()->Visible());
}

TEST_F(SkinListe, IdealWidthsAndTotals) {
    L->SetBounds(0, 0, 300, 200);
    L->SetFixedCols(0);
    L->AjouterColonne(QStringLiteral("A"), 40, {});
    L->AjouterColonne(QStringLiteral("B"), 60, {});
    // 1 + 40 + 1 + 60 + 17 (vertical area).
    EXPECT_EQ(L->LargeurTotale(), 119);
    EXPECT_EQ(L->LargeurHorsColonnes(), 19);
    EXPECT_EQ(L->LargeurColIdealeParNom(QStringLiteral("B")), 300 + 60 - 119);
    EXPECT_EQ(L->LargeurColIdealeParNom(QStringLiteral("Z")), 0);
}

TEST_F(SkinListe, UnassignedRequestsAnswerTheirDefaults) {
    TTevStringList& l = L->Liste();
    EXPECT_TRUE(l.SurRequeteSuppression(&l, {1, 1}));
    EXPECT_FALSE(l.SurCreation(&l));
    EXPECT_EQ(l.SurParseur(&l, QStringLiteral("a")), -1);
    vcl::TCustomControl* emetteur = nullptr;
    L->SurRequeteSuppression = [&](vcl::TCustomControl* S, const TListCoord&) {
        emetteur = S;
        return false;
    };
    EXPECT_FALSE(l.SurRequeteSuppression(&l, {1, 1}));
    EXPECT_EQ(emetteur, L.get());
}

TEST_F(SkinListe, NavigationKeysFrameTheNavigation) {
    int debut = 0, fin = 0;
    L->SurDebutNavigation = [&](vcl::TCustomControl*) { ++debut; };
    L->SurFinNavigation = [&](vcl::TCustomControl*) { ++fin; };
    uint16_t k = vcl::VK_DOWN;
    L->Liste().OnKeyDown(&L->Liste(), k, 0);
    L->Liste().OnKeyUp(&L->Liste(), k, 0);
    k = 'A';
    L->Liste().OnKeyDown(&L->Liste(), k, 0);
    EXPECT_EQ(debut, 1);
    EXPECT_EQ(fin, 1);
}


TEST_F(SkinListe, SkinGivesItsColoursToThePanelTheListAndTheCounters) {
    const TJeuxCouleurs& images = JeuDeCouleurs(cJeuCouleursImages);
    EXPECT_EQ(L->Color(), images.CouleurMoyen1);
    EXPECT_EQ(L->Liste().CreateColor(), clWhite);
    TOvbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuDeCouleurs(7));
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    L->OvSkinInformations().SetOvSkinData(&skin);
    EXPECT_EQ(L->Color(), jeu.CouleurMoyen1);
    EXPECT_EQ(L->Liste().FixedColor(), jeu.CouleurLight);
    EXPECT_EQ(L->Liste().CouleurTexteFixe(), jeu.CouleurFoncee);
    EXPECT_EQ(L->Liste().CouleurLignes(), jeu.CouleurMoyen1);
    EXPECT_EQ(L->AscenseurV().Color(), jeu.CouleurMoyen1);
    EXPECT_EQ(L->LibelleExtraction().Label()->Color(), jeu.CouleurFoncee);
    EXPECT_EQ(L->LibelleSelection().Label()->Color(), 0x808080);
    EXPECT_EQ(L->PanneauTri().Color(), jeu.CouleurLight);
    EXPECT_EQ(L->LibelleZoneLibre().CouleurFond(), jeu.CouleurLight);
    L->OvSkinInformations().SetOvSkinData(nullptr);
}

TEST_F(SkinListe, HorizontalAreaLinesUpCountersButtonsAndBar) {
    L->SetBounds(0, 0, 300, 200);
    TOvFlatBoutonImage* b = L->AjouterBoutonAscenseur(false, -1);
    TOvAscenseurHListe& h = L->AscenseurH();
    // Selection counter (20) first, then the extraction counter (50).
    EXPECT_EQ(h.Etiquette2()->Left(), 1);
    EXPECT_EQ(h.Etiquette1()->Left(), 22);
    EXPECT_EQ(b->Left(), 73);
    EXPECT_EQ(b->Width(), 15);
    EXPECT_EQ(h.Barre().Left(), 88);
    EXPECT_EQ(h.Barre().Width(), h.Width() - 89);
    EXPECT_EQ(h.Width(), 300 - 17);
    L->LibelleSelection().SetVisible(false);
    EXPECT_EQ(h.Etiquette1()->Left(), 1);
}

TEST_F(SkinListe, TotalHeightCountsRowsSortPanelAndArea) {
    L->SetRowCount(3);
    // 1 + 3 x 19 + 2 lines + 17 (horizontal area).
    EXPECT_EQ(L->HauteurTotale(), 1 + 57 + 2 + 17);
    EXPECT_EQ(L->HauteurPourLignes(3), L->HauteurTotale());
    L->SetNombreTris(1);
    EXPECT_EQ(L->HauteurTotale(), 1 + 57 + 2 + 17 + 14);
}

TEST_F(SkinListe, ScalingScalesWidthsAndHeights) {
    L->SetColCount(2);
    L->SetRowCount(2);
    L->ChangeScale(3, 2);
    EXPECT_EQ(L->ColWidths(1), 96);
    EXPECT_EQ(L->RowHeights(1), 29);
}

// ------------------------------------------------------ scroll areas

class SkinListeDefilement : public SkinListe {
protected:
    void SetUp() override {
        SkinListe::SetUp();
        L->SetColCount(6);
        L->SetRowCount(50);
        Fenetre(300, 200);
    }
    std::vector<std::pair<int, int>> Defilements;
};

TEST_F(SkinListeDefilement, SingleColumnListScrollsByPixels) {
    L->SetFixedCols(0);
    L->SetColCount(1);
    L->SetColWidths(0, 1000);
    L->AscenseurV().ActualiserPlage();
    TOvAscenseurHListe& h = L->AscenseurH();
    EXPECT_EQ(h.Barre().Max, 1000);
    h.Barre().SetPosition(7);
    h.ActualiserPosition();
    EXPECT_EQ(h.Barre().Position, 7); // left alone
}

TEST_F(SkinListeDefilement, GrowingThePanelPullsTheFirstColumnBack) {
    L->SetColCount(12);
    L->SetLeftCol(10);
    ASSERT_EQ(L->GetLeftCol(), 10);
    L->SetBounds(0, 0, 600, 200);
    L->AscenseurH().ActualiserPlage();
    const TListCoord max = L->Liste().CalculerHautGaucheMax(TListCoord{11, 49});
    EXPECT_EQ(L->GetLeftCol(), max.X);
    EXPECT_LT(L->GetLeftCol(), 10);
}

TEST_F(SkinListeDefilement, VerticalBarMeasuresTheScrollableRows) {
    TOvbsSkinScrollBar& b = L->AscenseurV().Barre();
    // 49 rows of 19 + 48 lines of 1.
    EXPECT_EQ(b.Max, 49 * 19 + 48);
    EXPECT_EQ(b.Min, 1);
    EXPECT_EQ(b.PageSize, L->Liste().Height() - 20);
    EXPECT_TRUE(b.Enabled());
    L->SetTopRow(4);
    EXPECT_EQ(b.Position, 1 + 3 * 20);
}

TEST_F(SkinListeDefilement, ArrowsScrollUntilTheEndOfTheBar) {
    TOvbsSkinScrollBar& b = L->AscenseurV().Barre();
    b.Defiler(1);
    EXPECT_EQ(L->GetTopRow(), 2);
    L->SetTopRow(L->RowCount() - 1);
    L->AscenseurV().ActualiserPlage(); // pulled back to the last full page
    const int32_t fin = L->GetTopRow();
    EXPECT_LT(fin, L->RowCount() - 1);
    EXPECT_GE(b.Position + b.PageSize - 1, b.Max);
    b.Defiler(1);
    b.Defiler(3);
    EXPECT_EQ(L->GetTopRow(), fin);
    b.Defiler(0);
    EXPECT_EQ(L->GetTopRow(), fin - 1);
}

TEST_F(SkinListeDefilement, WithEveryRowVisibleTheBarIsDisabledAndSendsNothing) {
    L->SetRowCount(3);
    L->AscenseurV().ActualiserPlage();
    TOvbsSkinScrollBar& b = L->AscenseurV().Barre();
    EXPECT_FALSE(b.Enabled());
    b.Defiler(1);
    EXPECT_EQ(L->GetTopRow(), 1);
}

TEST_F(SkinListeDefilement, DraggingTheThumbToItsEndShowsTheLastRows) {
    TOvAscenseurVListe& a = L->AscenseurV();
    TOvbsSkinScrollBar& b = a.Barre();
    a.AppuiBarre(true);
    // The first row whose end reaches the position.
    b.SetPosition(41);
    EXPECT_EQ(L->GetTopRow(), 2);
    b.SetPosition(b.Max);
    a.RelachementBarre();
    const TListCoord max = L->Liste().CalculerHautGaucheMax(TListCoord{5, 49});
    EXPECT_EQ(L->GetTopRow(), max.Y);
}

TEST_F(SkinListeDefilement, BarsStayWhileACellIsEdited) {
    struct Liste : TTevStringList {
        using TTevStringList::FEditionEnCours;
    };
    TOvbsSkinScrollBar& b = L->AscenseurV().Barre();
    const int32_t avant = b.Position;
    static_cast<Liste&>(L->Liste()).FEditionEnCours = true;
    EXPECT_FALSE(b.SetPosition(avant + 40));
    EXPECT_EQ(b.Position, avant);
    static_cast<Liste&>(L->Liste()).FEditionEnCours = false;
}

TEST_F(SkinListe, LevelsMakeTheirButtonsAndSetTheCurrentLevel) {
    L->SetNombreNiveaux(3);
    EXPECT_EQ(L->NiveauCourant(), 1);
    QStringList captions;
    for (int s = 2; s >= 0; --s) // the last slot is shown first
        captions << L->AscenseurV().BoutonNiveau(s)->Caption();
    EXPECT_EQ(captions, (QStringList{"1", "2", "3"}));
    EXPECT_LT(L->AscenseurV().BoutonNiveau(2)->Top(), L->AscenseurV().BoutonNiveau(0)->Top());
    int clics = 0;
    L->OnBoutonNiveauClick = [&](vcl::TCustomControl*) { ++clics; };
    Cliquer(L->AscenseurV().BoutonNiveau(1).get()); // captioned "2"
    EXPECT_EQ(L->NiveauCourant(), 2);
    EXPECT_EQ(clics, 1);

    L->SetNombreNiveaux(6);
    L->SetNombreNiveaux(-1);
    EXPECT_EQ(L->NombreNiveaux(), 3);
    L->SetNiveauCourant(0);
    EXPECT_EQ(L->NiveauCourant(), 2); // refused without the without-cumulation button
    L->SetAvecBoutonSansCumul(true);
    L->SetHintBoutonNiveau(0, QStringLiteral("Sans cumul"));
    EXPECT_EQ(L->HintBoutonNiveau(0), QStringLiteral("Sans cumul"));
    EXPECT_EQ(L->HintBoutonNiveau(4), QString());
    L->SetNiveauCourant(0);
    EXPECT_EQ(L->NiveauCourant(), 0);
}

TEST_F(SkinListe, PencilClickIsDroppedWhileAnEntryIsOpen) {
    L->SetAvecBoutonCrayon(true);
    int clics = 0;
    L->OnBoutonCrayonClick = [&](vcl::TCustomControl*) { ++clics; };
    bool enSaisie = true;
    TTestSaisieEnCours ancien = ChangerTestSaisieEnCours([&] { return enSaisie; });
    Cliquer(L->AscenseurV().Bouton(blCrayon).get());
    EXPECT_EQ(clics, 0);
    enSaisie = false;
    Cliquer(L->AscenseurV().Bouton(blCrayon).get());
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(L->AscenseurV().Bouton(blCrayon)->EstEnfonce());
    ChangerTestSaisieEnCours(ancien);
    DrapeauxSaisie = 0;
}

TEST_F(SkinListe, AddedButtonsGoWhereAsked) {
    TOvFlatBoutonImage* a = L->AjouterBoutonAscenseur(true, -1);
    TOvFlatBoutonImage* b = L->AjouterBoutonAscenseur(true, 0);
    ASSERT_EQ(L->AscenseurV().BoutonsAjoutes().size(), 2u);
    EXPECT_EQ(L->AscenseurV().BoutonsAjoutes()[0].get(), b);
    L->RetirerBoutonAscenseur(true, b);
    EXPECT_EQ(L->AscenseurV().BoutonsAjoutes()[0].get(), a);
}

// ----------------------------------------------------------- sort keys

class SkinListeTri : public SkinListe {
protected:
    void SetUp() override {
        SkinListe::SetUp();
        L->SetFixedCols(0);
        for (const char* n : {"A", "B", "C", "D"})
            L->AjouterColonne(QString::fromLatin1(n), 50, {});
        Fenetre(300, 200);
        L->SurTrierColonnes = [this](TOvSkinListe*, TypeTrisChanges T) { Rapports << QStringLiteral("trier %1").arg(T.Valeur()); };
        L->SurInverserTri = [this](TOvSkinListe*, TypeTrisChanges T) { Rapports << QStringLiteral("inverser %1").arg(T.Valeur()); };
    }
    QStringList Rapports;
};

TEST_F(SkinListeTri, NombreTrisIsLimited) {
    L->SetNombreTris(5);
    EXPECT_EQ(L->NombreTris(), 2);
    L->SetNombreTris(-1);
    EXPECT_EQ(L->NombreTris(), 0);
    EXPECT_FALSE(L->PanneauTri().Visible());
}

TEST_F(SkinListeTri, TwoKeysReportOnceBothHaveAColumn) {
    L->SetNombreTris(2);
    L->SetNomColTri(1, QStringLiteral("A"));
    EXPECT_TRUE(Rapports.isEmpty());
    L->SetNomColTri(2, QStringLiteral("C"));
    // Bits 1 and 2: both keys pending.
    EXPECT_EQ(Rapports, QStringList{"trier 6"});
    EXPECT_EQ(L->NomColTri(2), QStringLiteral("C"));
    Rapports.clear();
    L->SetNomColTri(2, QStringLiteral("C"));
    EXPECT_TRUE(Rapports.isEmpty());
}

TEST_F(SkinListeTri, DroppingAKeyOnTheOtherSwapsThem) {
    L->SetNombreTris(2);
    L->SetNomColTri(1, QStringLiteral("A"));
    L->SetNomColTri(2, QStringLiteral("C"));
    Rapports.clear();
    L->TriUtilisateur = true;
    L->SetNomColTri(2, QStringLiteral("A"));
    EXPECT_EQ(Rapports, QStringList{"trier 6"});
    EXPECT_EQ(L->NomColTri(1), QStringLiteral("C"));
    EXPECT_EQ(L->NomColTri(2), QStringLiteral("A"));
}

TEST_F(SkinListeTri, DroppingAKeyOnItsOwnColumnAsksToReverse) {
    L->SetNombreTris(1);
    L->SetNomColTri(1, QStringLiteral("B"));
    Rapports.clear();
    L->CliquerPanneauTri(vcl::TMouseButton::mbLeft, L->Liste().PositionColonneParNom(QStringLiteral("B")) + 5, 3);
    EXPECT_EQ(Rapports, QStringList{"inverser 2"});
    L->CurseurTri(1)->DoubleClic();
    EXPECT_EQ(Rapports.last(), QStringLiteral("trier 2"));
}

TEST_F(SkinListeTri, HidingTheColumnOfAKeyMovesItToAVisibleNeighbour) {
    L->SetNombreTris(1);
    L->SetNomColTri(1, QStringLiteral("C"));
    Rapports.clear();
    L->SetColVisibleParNum(L->NumColParNom(QStringLiteral("C")), false);
    EXPECT_EQ(L->NomColTri(1), QStringLiteral("B"));
    EXPECT_EQ(Rapports, QStringList{"trier 2"});
    L->SetColVisibleParNum(L->NumColParNom(QStringLiteral("A")), false);
    L->SetColVisibleParNum(L->NumColParNom(QStringLiteral("B")), false);
    EXPECT_EQ(L->NomColTri(1), QStringLiteral("D"));
}

TEST_F(SkinListeTri, SortMenuOffersEachKey) {
    L->SetNombreTris(2);
    L->SetLibelleTri(1, QStringLiteral("Nom"));
    ASSERT_TRUE(L->MenuTri());
    vcl::TMenuItem& m = L->MenuTri()->Items();
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.Items(0)->Caption, QStringLiteral("Nom"));
    EXPECT_EQ(m.Items(1)->Caption, QStringLiteral("Trier"));
    L->SetNomColTri(1, QStringLiteral("A"));
    L->SetNomColTri(2, QStringLiteral("B"));
    int ouvertures = 0;
    auto ancien = vcl::TMenuPopup::PoserAfficheur([&](vcl::TMenuPopup&, vcl::TPoint) -> vcl::TMenuItem* {
        ++ouvertures;
        return nullptr;
    });
    L->CliquerPanneauTri(vcl::TMouseButton::mbLeft, L->Liste().PositionColonneParNom(QStringLiteral("D")) + 5, 3);
    vcl::TMenuPopup::PoserAfficheur(ancien);
    EXPECT_EQ(ouvertures, 1);
    L->MenuTri()->Items().Items(1)->Click();
    EXPECT_EQ(L->NomColTri(2), QStringLiteral("D"));
}

TEST_F(SkinListeTri, DraggingACursorMovesItsKeyAsTheUser) {
    L->SetNombreTris(1);
    L->SetNomColTri(1, QStringLiteral("A"));
    Rapports.clear();
    TCurseurTri* c = L->CurseurTri(1);
    const int32_t centre = c->LargeurImage() / 2;
    c->Appui(vcl::TMouseButton::mbLeft, centre, false);
    ASSERT_TRUE(c->Glissement());
    const int32_t xD = L->Liste().PositionColonneParNom(QStringLiteral("D")) + 10;
    c->Deplacement(xD - c->Left(), false);
    c->Relachement(xD - c->Left(), false);
    EXPECT_FALSE(c->Glissement());
    EXPECT_EQ(L->NomColTri(1), QStringLiteral("D"));
    EXPECT_EQ(Rapports, QStringList{"trier 2"});
    EXPECT_FALSE(L->TriUtilisateur);
}

TEST_F(SkinListeTri, PressingACursorDuringAnEntryOnlyEndsIt) {
    L->SetNombreTris(1);
    TTestSaisieEnCours ancien = ChangerTestSaisieEnCours([] { return true; });
    L->CurseurTri(1)->Appui(vcl::TMouseButton::mbLeft, 2, false);
    EXPECT_FALSE(L->CurseurTri(1)->Glissement());
    ChangerTestSaisieEnCours(ancien);
    DrapeauxSaisie = 0;
}

} // namespace
