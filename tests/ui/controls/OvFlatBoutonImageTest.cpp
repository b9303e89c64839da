#include "ui/controls/OvFlatBoutonImage.h"

#include "platform/vcl/Images.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

using namespace vsm;
using vcl::TMouseButton;

namespace {

// A strip whose frame k is filled with grey level 10 * (k + 1).
std::unique_ptr<vcl::TBitmap> Bande(int AW, int AH) {
    QImage image(AW, AH, QImage::Format_RGB32);
    const int l = AW / 6;
    QPainter p(&image);
    for (int k = 0; k < 6; ++k)
        p.fillRect(k * l, 0, l, AH, QColor(10 * (k + 1), 10 * (k + 1), 10 * (k + 1)));
    p.end();
    auto b = std::make_unique<vcl::TBitmap>();
    b->SetImage(image);
    return b;
}

int Cadre(const TOvFlatBoutonImage& ABouton) {
    const vcl::TBitmap* e = ABouton.ImageEtat();
    if (!e)
        return -1;
    return qRed(e->Image().pixel(e->Width() - 1, e->Height() - 1)) / 10 - 1;
}

class BoutonImage : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    static void Cliquer(TOvFlatBoutonImage& ABouton) {
        ABouton.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
        ABouton.PerformMouseUp(TMouseButton::mbLeft, 0, 1, 1);
    }
};

TEST_F(BoutonImage, TailleDUnCadre) {
    TOvFlatBoutonImage b;
    EXPECT_EQ(b.Width(), 20);
    EXPECT_TRUE(b.Transparent());
    EXPECT_EQ(b.TransparentColor(), TColor(0xFF00FF));
    struct TCas {
        int W, H, Largeur;
    };
    for (const TCas& c : {TCas{120, 20, 20}, TCas{100, 16, 16}}) {
        auto bande = Bande(c.W, c.H);
        b.AffecterImage(bande.get());
        EXPECT_EQ(b.Width(), c.Largeur);
        EXPECT_EQ(b.Height(), c.H);
        EXPECT_EQ(Cadre(b), 0);
    }
    b.AffecterImage(nullptr);
    EXPECT_EQ(b.Bande(), nullptr);
    EXPECT_EQ(b.ImageEtat(), nullptr);
}

struct TBoutonEssai : TOvFlatBoutonImage {
    using TOvFlatBoutonImage::TOvFlatBoutonImage;
    using TOvFlatBoutonImage::MouseEnter;
    using TOvFlatBoutonImage::MouseLeave;
};

TEST_F(BoutonImage, CadresSelonLEtat) {
    TBoutonEssai b;
    auto bande = Bande(120, 20);
    b.AffecterImage(bande.get());
    int entrees = 0, sorties = 0, clics = 0, appuis = 0;
    b.OnMouseEnter = [&](vcl::TCustomControl*) { ++entrees; };
    b.OnMouseLeave = [&](vcl::TCustomControl*) { ++sorties; };
    b.OnClick = [&](vcl::TCustomControl*) { ++clics; };
    b.OnMouseDown = [&](vcl::TCustomControl*, TMouseButton, vcl::TShiftState, int, int) { ++appuis; };

    b.MouseEnter();
    EXPECT_EQ(Cadre(b), 4);
    EXPECT_EQ(entrees, 1);
    b.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
    EXPECT_EQ(Cadre(b), 2);
    EXPECT_TRUE(b.EstAppuye());
    b.PerformMouseUp(TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(b.EstEnfonce()); // no group: never stays down
    b.MouseLeave();
    EXPECT_EQ(Cadre(b), 0);
    EXPECT_EQ(sorties, 1);

    // A right press only fires the mouse-down event.
    b.PerformMouseDown(TMouseButton::mbRight, vcl::ssRight, 1, 1);
    EXPECT_EQ(Cadre(b), 0);
    EXPECT_EQ(appuis, 2);

    // Released outside the button: no click.
    b.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
    b.PerformMouseUp(TMouseButton::mbLeft, 0, 30, 1);
    EXPECT_EQ(clics, 1);

    // Disabled: frame 1 whatever the mouse does.
    b.SetEnabled(false);
    EXPECT_EQ(Cadre(b), 1);
    b.MouseEnter();
    b.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
    EXPECT_EQ(Cadre(b), 1);
    b.SetEnabled(true);
    b.MouseLeave();

    // Inert: entering, leaving, pressing and clicking are ignored.
    b.SetInerte(true);
    b.MouseEnter();
    b.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
    b.PerformMouseUp(TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(Cadre(b), 0);
    EXPECT_EQ(entrees, 2);
    EXPECT_EQ(clics, 1);
}

TEST_F(BoutonImage, GroupeDeBoutons) {
    vcl::TCustomControl parent;
    TOvFlatBoutonImage b[3];
    auto bande = Bande(120, 20);
    for (auto& x : b) {
        x.SetParent(&parent);
        x.SetGroupIndex(1);
        x.AffecterImage(bande.get());
    }
    Cliquer(b[0]);
    EXPECT_TRUE(b[0].EstEnfonce());
    Cliquer(b[1]);
    EXPECT_TRUE(b[1].EstEnfonce());
    EXPECT_FALSE(b[0].EstEnfonce());
    Cliquer(b[1]);
    EXPECT_TRUE(b[1].EstEnfonce()); // stays down without AllowAllUp

    // Pressing a down button does not show the pressed frame.
    b[1].PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
    EXPECT_FALSE(b[1].EstAppuye());
    EXPECT_EQ(Cadre(b[1]), 3);

    // AllowAllUp reaches the whole group.
    b[2].SetAllowAllUp(true);
    EXPECT_TRUE(b[0].AllowAllUp());
    EXPECT_TRUE(b[1].AllowAllUp());
    Cliquer(b[1]);
    EXPECT_FALSE(b[1].EstEnfonce());

    b[2].SetDown(true);
    b[0].SetDown(true);
    EXPECT_FALSE(b[2].EstEnfonce());
    EXPECT_TRUE(b[0].EstEnfonce());
}

TEST_F(BoutonImage, LibelleEtBulles) {
    TOvFlatBoutonImage b;
    auto bande = Bande(600, 20); // frames 100 x 20
    b.AffecterImage(bande.get());
    b.SetGroupIndex(2);
    b.HintEnfonce = QStringLiteral("Masquer");
    b.HintRelache = QStringLiteral("Afficher");
    b.SetCaption(QStringLiteral("MMMMMMM"));
    EXPECT_EQ(b.Hint, QStringLiteral("Afficher"));
    b.SetDown(true);
    EXPECT_EQ(b.Hint, QStringLiteral("Masquer"));

    auto noirs = [&] {
        int n = 0;
        const QImage& i = b.ImageEtat()->Image();
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += qRed(i.pixel(x, y)) < 5;
        return n;
    };
    const int avant = noirs();
    EXPECT_GT(avant, 0);
    // A new font alone does not redraw the caption.
    vcl::TFont grande = b.Font();
    grande.Height = -16;
    grande.Color = clBlack;
    b.SetFont(grande);
    EXPECT_EQ(noirs(), avant);
    b.SetDown(false);
    EXPECT_NE(noirs(), avant);
}

} // namespace
