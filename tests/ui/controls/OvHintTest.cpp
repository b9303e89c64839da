#include "ui/controls/OvHint.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace vsm;
using vcl::TRect;

namespace {

class TControleA : public vcl::TCustomControl {};
class TControleB : public TControleA {};

class Hints : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        vcl::PoserMoniteurs({TRect{0, 0, 1024, 768}});
    }
    void TearDown() override {
        vcl::PoserOnShowHint({});
        vcl::LibererFenetreHint();
        vcl::PoserMoniteurs({});
    }
};

TEST_F(Hints, ManagerChoosesObjectThenExactClassThenDefault) {
    THintManager m;
    m.DefautTypeHint = vcl::ClasseFenetreHint<TOvHintBulle>();
    m.AjouterAssociationClasseHint<TControleA>(vcl::ClasseFenetreHint<TOvHintArrondiBlanc>());
    TControleA a, aAssocie;
    TControleB b;
    vcl::TCustomControl autre;
    m.AjouterAssociationObjetHint(&aAssocie, vcl::ClasseFenetreHint<TOvHintArrondiBlancAvecTitre>());

    struct Cas {
        vcl::TCustomControl* Controle;
        vcl::TClasseFenetreHint Attendue;
    } cas[] = {
        {&a, vcl::ClasseFenetreHint<TOvHintArrondiBlanc>()},
        {&aAssocie, vcl::ClasseFenetreHint<TOvHintArrondiBlancAvecTitre>()},
        {&b, vcl::ClasseFenetreHint<TOvHintBulle>()}, // a derived class is not the associated class
        {&autre, vcl::ClasseFenetreHint<TOvHintBulle>()},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("aide");
        bool afficher = true;
        vcl::THintInfo info;
        info.HintControl = c.Controle;
        m.OnShowHint(texte, afficher, info);
        EXPECT_EQ(info.HintWindowClass, c.Attendue);
        EXPECT_TRUE(afficher);
        auto* d = dynamic_cast<TOvHintData*>(info.HintData.get());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->HintControl, c.Controle);
        EXPECT_EQ(d->Proprietes, &m.HintPropriete());
    }

    m.SupprimerAssociationObjetHint(&aAssocie);
    QString texte = QStringLiteral("aide");
    bool afficher = true;
    vcl::THintInfo info;
    info.HintControl = &aAssocie;
    m.OnShowHint(texte, afficher, info);
    EXPECT_EQ(info.HintWindowClass, vcl::ClasseFenetreHint<TOvHintArrondiBlanc>());
}

TEST_F(Hints, EmptyTextLeavesTheHintAlone) {
    THintManager m;
    m.DefautTypeHint = vcl::ClasseFenetreHint<TOvHintBulle>();
    TControleA a;
    QString texte;
    bool afficher = true;
    vcl::THintInfo info;
    info.HintControl = &a;
    info.HintWindowClass = vcl::ClasseFenetreHint<vcl::THintWindow>();
    m.OnShowHint(texte, afficher, info);
    EXPECT_EQ(info.HintWindowClass, vcl::ClasseFenetreHint<vcl::THintWindow>());
    EXPECT_EQ(info.HintData, nullptr);
}

TEST_F(Hints, BalloonWrapsAt200WhateverIsAsked) {
    const QString texte = QStringLiteral("Un texte d'aide assez long pour passer sur plusieurs lignes "
                                         "quand la bulle ne dépasse pas deux cents points de large.");
    TOvHintBulle bulle;
    const TRect r = bulle.CalcHintRect(250, texte, nullptr);
    vcl::THintWindow plat;
    const TRect base = plat.CalcHintRect(200, texte, nullptr);
    EXPECT_EQ(bulle.Rayon(), std::min({base.Width() / 2, base.Height() / 2, 8}));
    EXPECT_EQ(r.Width(), base.Width() + 2 * bulle.Rayon() + 10);
    EXPECT_EQ(r.Height(), base.Height() + 10);
    EXPECT_LE(base.Width(), 206);
}

TEST_F(Hints, BalloonPlacementAndTailCorner) {
    const TRect moniteur{0, 0, 1024, 768};
    struct Cas {
        const char* Nom;
        TRect Controle, Hint, Attendu;
        int Coin;
    } cas[] = {
        // Below the control, inside the screen: tail top left.
        {"sous", {100, 100, 200, 120}, {150, 130, 250, 170}, {150, 120, 250, 160}, cCoinHautGauche},
        // Near the right edge: shifted left over the control, right edge to
        // the control's middle, tail top right.
        {"bord droit", {980, 100, 1020, 120}, {1000, 125, 1100, 165}, {900, 120, 1000, 160}, cCoinHautDroit},
        // Near the bottom edge: moved above the control, tail at the bottom.
        {"bord bas", {100, 740, 200, 760}, {150, 765, 250, 805}, {150, 710, 250, 750}, cCoinBasGauche},
        // Bottom right corner of the screen.
        {"coin", {990, 740, 1020, 760}, {1000, 765, 1100, 805}, {905, 710, 1005, 750}, cCoinBasDroit},
    };
    for (Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TRect h = c.Hint;
        EXPECT_EQ(PositionnerBulle(c.Controle, h, moniteur), c.Coin);
        EXPECT_EQ(h, c.Attendu);
    }
}

TEST_F(Hints, BalloonRegionHasItsTailInTheCorner) {
    const int W = 120, H = 60, r = 8;
    const vcl::TPoint coins[] = {{3, 3}, {W - 4, 3}, {3, H - 4}, {W - 4, H - 4}};
    for (int coin = 0; coin < 4; ++coin) {
        SCOPED_TRACE(coin);
        const vcl::TRegion region = RegionBulle(W, H, r, coin);
        EXPECT_TRUE(region.Contient(coins[coin]));
        // The two corners beside the tail lie in the 10-pixel band left for it.
        for (int k = 0; k < 4; ++k)
            if (k != coin && k != 3 - coin) {
                EXPECT_FALSE(region.Contient(coins[k])) << k;
            }
        EXPECT_TRUE(region.Contient({W / 2, H / 2}));
    }
}

TEST_F(Hints, TitleBoxSplitsAndWidensForANarrowBody) {
    QString titre, corps;
    EXPECT_TRUE(TOvHintArrondiBlancAvecTitre::Decouper(QStringLiteral("Titre\r\nTexte"), titre, corps));
    EXPECT_EQ(titre, QStringLiteral("Titre"));
    EXPECT_EQ(corps, QStringLiteral("Texte"));
    EXPECT_FALSE(TOvHintArrondiBlancAvecTitre::Decouper(QStringLiteral("Titre\nTexte"), titre, corps));
    EXPECT_TRUE(corps.isEmpty());

    struct Cas {
        QString Texte;
        int Ajout;
    } cas[] = {
        {QStringLiteral("Un titre assez long\r\nX"), 50},
        {QStringLiteral("T\r\nUn corps bien plus long que le titre"), 0},
    };
    for (const Cas& c : cas) {
        TOvHintArrondiBlancAvecTitre titree;
        TOvHintArrondiBlanc simple;
        EXPECT_EQ(titree.CalcHintRect(300, c.Texte, nullptr).Width(),
                  simple.CalcHintRect(300, c.Texte, nullptr).Width() + c.Ajout);
    }
}

TEST_F(Hints, KeyInsensitiveHintStaysOnKeysAndGoesOnClicks) {
    THintManager m;
    m.DefautTypeHint = vcl::ClasseFenetreHint<TOvHintBulle>();
    m.Brancher();
    TControleA a;
    a.Hint = QStringLiteral("aide");

    struct Cas {
        bool SensibleClavier;
        uint32_t Message;
        bool Reste;
    } cas[] = {
        {true, vcl::WM_KEYDOWN, false},      {false, vcl::WM_KEYDOWN, true},     {false, vcl::WM_CHAR, true},
        {false, vcl::WM_LBUTTONDOWN, false}, {false, vcl::WM_MOUSEWHEEL, false}, {false, vcl::WM_MOUSEMOVE, true},
        {false, vcl::WM_NCMOUSEMOVE, false}, {true, vcl::WM_MOUSEMOVE, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.SensibleClavier << " " << c.Message);
        m.HintPropriete().SensibleClavier = c.SensibleClavier;
        vcl::ActiverHint(&a, {50, 50});
        auto* f = dynamic_cast<TOvHintBulle*>(vcl::FenetreHintCourante());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Proprietes(), &m.HintPropriete());
        vcl::MessageApplication(c.Message);
        EXPECT_EQ(vcl::FenetreHintCourante() != nullptr, c.Reste);
        vcl::AnnulerHint();
    }
}

TEST_F(Hints, OnlyTheMainThreadLetsAHintHideItself) {
    TOvHint h;
    EXPECT_TRUE(h.ShouldHideHint());
    bool ailleurs = true;
    std::thread t([&] { ailleurs = h.ShouldHideHint(); });
    t.join();
    EXPECT_FALSE(ailleurs);
}

TEST_F(Hints, ShowingWithoutAnimationPutsTheSettingBack) {
    for (bool anime : {true, false}) {
        vcl::PoserAnimationInfobulles(anime);
        TOvHintArrondi h;
        h.ActivateHint(TRect{10, 10, 60, 30}, QStringLiteral("x"));
        EXPECT_EQ(vcl::AnimationInfobulles(), anime);
        h.ReleaseHandle();
    }
}

} // namespace
