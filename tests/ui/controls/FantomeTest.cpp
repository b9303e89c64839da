#include "ui/controls/Fantome.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "tests/platform/vcl/GraphiquesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using vsm::vcl::TPoint;
using vsm::vcl::TRect;

namespace {

class Fantome : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        vcl::PoserMoniteurs({{0, 0, 800, 600}, {800, 0, 1600, 600}});
        CreerFantome(F, 43, 20, vcl::TFont(), true);
    }
    void TearDown() override {
        LibererFantome(F);
        vcl::PoserMoniteurs({});
    }
    std::unique_ptr<TFantome> F;
};

TEST_F(Fantome, CreationEtLiberation) {
    EXPECT_EQ(F->Caption, QStringLiteral("Sélection"));
    EXPECT_EQ(F->Height(), 23);
    EXPECT_EQ(F->Color, clWhite);
    EXPECT_EQ(F->Font().Color, clBlack);
    EXPECT_TRUE(F->NouveauStyle);
    EXPECT_FALSE(F->Visible());
    std::unique_ptr<TFantome> classique;
    CreerFantome(classique, 19, 0, vcl::TFont(), false);
    EXPECT_EQ(classique->Color, 0x00FFFF);
    LibererFantome(classique);
    EXPECT_EQ(classique, nullptr);
    LibererFantome(classique); // nothing to free
}

TEST_F(Fantome, LaBulleBasculeAGaucheAuBordDuMoniteur) {
    F->Bulle = true;
    const int largeur = LargeurMaxLignes(&F->Canvas(), F->Caption) + 26;
    const int d = 23 * 3 / 4;
    PlacerFantome(*F, {100, 300}, true);
    EXPECT_FALSE(F->PointeADroite);
    EXPECT_EQ(F->Left(), 100);
    EXPECT_EQ(F->Top(), 305 - d); // the bubble stands 5 pixels lower, above the point
    EXPECT_EQ(F->Width(), largeur);

    PlacerFantome(*F, {790, 300}, true);
    EXPECT_TRUE(F->PointeADroite);
    EXPECT_EQ(F->Left(), 790 - largeur);

    // The second monitor is the nearest to a point on it.
    PlacerFantome(*F, {810, 300}, true);
    EXPECT_FALSE(F->PointeADroite);
    EXPECT_EQ(F->Left(), 810);

    // Without adjustment the window is pushed back inside instead.
    PlacerFantome(*F, {1590, 300}, false);
    EXPECT_EQ(F->Left(), 1600 - largeur - 3);
}

TEST_F(Fantome, LeVieuxStyleResteDansLeBureau) {
    F->NouveauStyle = false;
    F->SansCadre = true;
    const int largeur = F->Canvas().TextWidth(F->Caption) + 10;
    struct Cas {
        TPoint point;
        TPoint attendu;
    };
    F->SetWidth(largeur);
    const Cas cas[] = {
        {{100, 100}, {103, 103}},
        {{-50, -50}, {3, 3}},
        {{1599, 599}, {1600 - largeur - 3, 600 - 23 - 3}},
    };
    for (const Cas& c : cas) {
        PlacerFantome(*F, c.point, true);
        EXPECT_EQ((TPoint{F->Left(), F->Top()}), c.attendu) << c.point.X;
        EXPECT_EQ(F->Width(), largeur);
    }
}

TEST_F(Fantome, UnTexteDeTroisLignesDonneSaTailleALaFenetre) {
    F->Bulle = true;
    F->Caption = QStringLiteral("un\r\ntrois fois plus long\r\ndeux");
    PlacerFantome(*F, {100, 300}, true);
    const int plusLarge = F->Canvas().TextWidth(QStringLiteral("trois fois plus long"));
    EXPECT_EQ(F->Width(), plusLarge + 26);
    EXPECT_EQ(LargeurMaxLignes(nullptr, F->Caption), 0);

    F->AncreEnBas = true;
    const int bas = F->Top() + F->Height();
    F->FormPaint();
    TRect mesure{0, 0, plusLarge + 26, 0};
    F->Canvas().DrawText(mesure, F->Caption, vcl::DT_CALCRECT | vcl::DT_WORDBREAK);
    EXPECT_EQ(F->Height(), mesure.Bottom + 4 + 5);
    EXPECT_EQ(F->Top() + F->Height(), bas);
}

TEST_F(Fantome, LaRegionArrondieEtLaPointeDeLaBulle) {
    // Below 16 pixels the corners take the smaller side: 10.
    F->SetBounds(0, 0, 100, 10);
    F->FormPaint();
    EXPECT_FALSE(F->RegionARefaire);
    EXPECT_TRUE(F->WindowRgn().Contient({1, 3}));
    EXPECT_FALSE(F->WindowRgn().Contient({0, 0}));
    EXPECT_TRUE(F->WindowRgn().Contient({50, 9}));

    // A bubble fits its text, then shows its pointer at one bottom corner.
    F->Bulle = true;
    for (bool aDroite : {false, true}) {
        F->PointeADroite = aDroite;
        F->RegionARefaire = true;
        F->FormPaint();
        const int w = F->Width(), h = F->Height();
        const TPoint pointe = aDroite ? TPoint{w - 2, h - 1} : TPoint{1, h - 1};
        const TPoint autreCoin = aDroite ? TPoint{0, h - 1} : TPoint{w - 1, h - 1};
        EXPECT_TRUE(F->WindowRgn().Contient(pointe)) << aDroite;
        EXPECT_FALSE(F->WindowRgn().Contient(autreCoin)) << aDroite;
    }
    // A change of size asks for a new region.
    F->FormResize();
    EXPECT_TRUE(F->RegionARefaire);
}

TEST_F(Fantome, LaCouleurDitSiLaCibleEstValide) {
    struct Cas {
        TPoint cible;
        TColor fond, texte;
    };
    const Cas cas[] = {
        {{10, 10}, 0x00FFFF, clBlack},
        {{-1, 10}, 0x0000FF, clWhite},
        {{50, 40}, 0x0000FF, clWhite}, // the target is 50 x 40: its edge is outside
        {{49, 39}, 0x00FFFF, clBlack},
    };
    for (const Cas& c : cas) {
        DeplacerFantome(*F, {300, 300}, c.cible, 50, 40);
        EXPECT_EQ(F->Color, c.fond) << c.cible.X << "," << c.cible.Y;
        EXPECT_EQ(F->Font().Color, c.texte);
    }
}

} // namespace
