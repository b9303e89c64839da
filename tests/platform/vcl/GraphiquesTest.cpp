#include "platform/vcl/Graphiques.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "tests/platform/vcl/GraphiquesEssai.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace vsm;
using namespace vsm::vcl;

namespace {

constexpr QRgb Fond = 0xFF00FF00; // the image's background, a colour no test draws with

// The pixels that are no longer the background.
std::set<std::pair<int, int>> Peints(const QImage& AImage) {
    std::set<std::pair<int, int>> peints;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (AImage.pixel(x, y) != Fond)
                peints.insert({x, y});
    return peints;
}

// The bounding box of the painted pixels (empty when none is).
QRect Encre(const QImage& AImage) {
    QRect r;
    for (const auto& [x, y] : Peints(AImage))
        r |= QRect(x, y, 1, 1);
    return r;
}

int Compter(const QImage& AImage, QRgb ACouleur) {
    int n = 0;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            n += AImage.pixel(x, y) == ACouleur;
    return n;
}

class Canvas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        FCanvas.reset();
        FOperations.clear();
        FImage.fill(Fond);
        FCanvas = std::make_unique<TCanvas>(FImage);
        FCanvas->Font().Height = -20;
        FCanvas->Font().Style = {TFontStyle::fsBold};
        FCanvas->Font().Color = clBlack;
        FCanvas->PoserEnregistreur([this](const TOperationDessin& o) { FOperations.push_back(o); });
    }
    // The image as painted so far.
    const QImage& Image() {
        FCanvas.reset();
        return FImage;
    }
    TCanvas& C() { return *FCanvas; }

    QImage FImage{240, 240, QImage::Format_ARGB32};
    std::unique_ptr<TCanvas> FCanvas;
    std::vector<TOperationDessin> FOperations;
};

TEST_F(Canvas, LinesLeaveOutTheirLastPoint) {
    struct Cas {
        const char* nom;
        TPoint de, a;
        std::set<std::pair<int, int>> pixels;
    };
    const Cas cas[] = {
        {"diagonal down-right", {2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"diagonal down-left", {6, 0}, {2, 4}, {{6, 0}, {5, 1}, {4, 2}, {3, 3}}},
        {"diagonal up-left", {5, 5}, {2, 2}, {{5, 5}, {4, 4}, {3, 3}}},
        {"horizontal", {1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"horizontal backwards", {5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {"vertical", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
        {"zero length", {7, 7}, {7, 7}, {}},
        {"steep", {0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
    };
    for (const Cas& c : cas) {
        SetUp();
        C().Pen().Color = 0x0000FF;
        C().MoveTo(c.de.X, c.de.Y);
        C().LineTo(c.a.X, c.a.Y);
        EXPECT_EQ(C().PenPos(), c.a) << c.nom;
        const QImage& image = Image();
        EXPECT_EQ(Peints(image), c.pixels) << c.nom;
        for (const auto& [x, y] : c.pixels)
            EXPECT_EQ(image.pixel(x, y), 0xFFFF0000) << c.nom << " " << x << "," << y; // 0x00BBGGRR red
        ASSERT_EQ(FOperations.size(), 1u) << c.nom;
        EXPECT_EQ(FOperations[0].Type, TypeOperationDessin::odLigne);
        EXPECT_EQ(FOperations[0].Debut, c.de);
        EXPECT_EQ(FOperations[0].Fin, c.a);
        EXPECT_EQ(FOperations[0].Couleur, 0x0000FFu);
    }
}

TEST_F(Canvas, FillRectCoversLeftTopToRightBottomExcluded) {
    C().Brush().Color = 0xFF0000; // blue
    C().FillRect({10, 20, 14, 23});
    C().FillRect({50, 50, 50, 60}); // empty
    C().FillRect({70, 50, 60, 60}); // inverted
    C().Brush().Style = TBrushStyle::bsClear;
    C().FillRect({100, 10, 120, 30});
    const QImage& image = Image();
    EXPECT_EQ(Encre(image), QRect(10, 20, 4, 3));
    EXPECT_EQ(Compter(image, 0xFF0000FF), 12);
    // The clear brush fill is no drawing at all.
    EXPECT_EQ(FOperations.size(), 3u);
}

TEST_F(Canvas, SystemColoursGoThroughTheResolution) {
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456u);
    EXPECT_EQ(ColorToRGB(clBtnHighlight), 0xFFFFFFu);
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0xA0A0A0u);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
    EXPECT_EQ(ColorToRGB(clWindowText), 0x000000u);
    EXPECT_EQ(ColorToRGB(TColor(0xFF000001u)), 0x808080u);

    std::vector<TColor> demandees;
    auto ancienne = PoserResolutionCouleurSysteme([&](TColor c) -> uint32_t {
        demandees.push_back(c);
        return 0xFF112233; // the high byte is no part of a colour
    });
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0x112233u);
    C().Brush().Color = clBtnShadow;
    C().FillRect({0, 0, 1, 1});
    EXPECT_EQ(Image().pixel(0, 0), 0xFF332211);
    EXPECT_EQ(FOperations.at(0).Couleur, 0x112233u);
    EXPECT_EQ(demandees.front(), clBtnShadow);
    PoserResolutionCouleurSysteme(ancienne);
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0xA0A0A0u);
    PoserResolutionCouleurSysteme(nullptr);
    EXPECT_EQ(ColorToRGB(clBtnHighlight), 0xFFFFFFu);
}

TEST_F(Canvas, FontHandleIsTakenOverWithItsDescription) {
    struct Cas {
        int32_t poids;
        uint8_t pas;
        bool gras;
        TFontPitch pitch;
    };
    const Cas cas[] = {
        {FW_NORMAL, DEFAULT_PITCH, false, TFontPitch::fpDefault},
        {600, VARIABLE_PITCH, false, TFontPitch::fpVariable},
        {FW_BOLD, FIXED_PITCH, true, TFontPitch::fpFixed},
        {900, 0x31, true, TFontPitch::fpFixed}, // family bits above the pitch
    };
    for (const Cas& c : cas) {
        TLogFont d;
        d.lfHeight = 17;
        d.lfEscapement = 450;
        d.lfWeight = c.poids;
        d.lfItalic = true;
        d.lfStrikeOut = true;
        d.lfPitchAndFamily = c.pas;
        d.lfFaceName = QStringLiteral("Liberation Serif");
        TFont f;
        f.Color = 0x123456;
        f.SetHandle(CreateFontIndirect(d));
        EXPECT_EQ(f.Name, "Liberation Serif");
        EXPECT_EQ(f.Height, 17);
        EXPECT_EQ(f.Escapement, 450);
        EXPECT_EQ(f.Pitch, c.pitch) << c.poids;
        EXPECT_EQ(f.Style.Contient(TFontStyle::fsBold), c.gras) << c.poids;
        EXPECT_TRUE(f.Style.Contient(TFontStyle::fsItalic));
        EXPECT_FALSE(f.Style.Contient(TFontStyle::fsUnderline));
        EXPECT_TRUE(f.Style.Contient(TFontStyle::fsStrikeOut));
        EXPECT_EQ(f.Color, 0x123456);

        // And gives it back.
        const TLogFont retour = f.Description();
        EXPECT_EQ(retour.lfHeight, 17);
        EXPECT_EQ(retour.lfEscapement, 450);
        EXPECT_EQ(retour.lfWeight, c.gras ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(retour.lfPitchAndFamily, c.pas & 3);
        EXPECT_EQ(retour.lfFaceName, "Liberation Serif");
    }
    // A face name keeps the platform's length.
    TLogFont longue;
    longue.lfFaceName = QString(40, u'x');
    EXPECT_EQ(CreateFontIndirect(longue)->lfFaceName.size(), LF_FACESIZE - 1);
    // No handle changes nothing.
    TFont f;
    f.SetHandle(nullptr);
    EXPECT_EQ(f, TFont());
}

TEST_F(Canvas, HeightSignChoosesEmOrCell) {
    for (int h : {12, 20, 33}) {
        C().Font().Height = h;
        const int cellule = C().TextHeight("Ag");
        EXPECT_LE(cellule, h) << h;
        EXPECT_GE(cellule, h - 1) << h;
        C().Font().Height = -h;
        EXPECT_GT(C().TextHeight("Ag"), h) << h; // a cell is taller than its characters
    }
    C().Font().Height = 0;
    const int parDefaut = C().TextHeight("Ag");
    C().Font().Height = -11;
    EXPECT_EQ(C().TextHeight("Ag"), parDefaut);
}

TEST_F(Canvas, BackgroundModeFollowsTheBrushAndCanBeSet) {
    EXPECT_EQ(C().GetBkMode(), OPAQUE);
    EXPECT_EQ(C().SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT);
    EXPECT_EQ(C().SetBkMode(42), TRANSPARENT); // not a mode: ignored
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT);
    // A brush that did not change leaves the mode alone.
    C().FillRect({0, 0, 1, 1});
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT);
    C().Brush().Style = TBrushStyle::bsClear;
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT);
    C().SetBkMode(OPAQUE);
    C().Brush().Style = TBrushStyle::bsSolid;
    C().SetBkMode(TRANSPARENT);
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT);
    C().Brush().Style = TBrushStyle::bsClear;
    C().Brush().Style = TBrushStyle::bsSolid; // back as it was applied: no change
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT);
    C().Brush().Style = TBrushStyle::bsClear;
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT);
    C().Brush().Style = TBrushStyle::bsSolid;
    EXPECT_EQ(C().GetBkMode(), OPAQUE);
}

TEST_F(Canvas, OpaqueTextFillsItsBoxTransparentDoesNot) {
    C().Brush().Color = 0xFF0000;
    const int largeur = C().TextWidth("Note");
    const int hauteur = C().TextHeight("Note");
    C().TextOut(10, 10, "Note");
    EXPECT_EQ(C().PenPos(), (TPoint{10 + largeur, 10}));
    C().SetBkMode(TRANSPARENT);
    C().TextOut(10, 60, "Note");
    const QImage& image = Image();
    int fondOpaque = 0, fondTransparent = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            fondOpaque += image.pixel(10 + x, 10 + y) == 0xFF0000FF;
            fondTransparent += image.pixel(10 + x, 60 + y) == 0xFF0000FF;
        }
    EXPECT_GT(fondOpaque, largeur * hauteur / 2);
    EXPECT_EQ(fondTransparent, 0);
    // Nothing of the opaque text outside its box.
    const QRect boite(10, 10, largeur, hauteur);
    for (const auto& [x, y] : Peints(image))
        EXPECT_TRUE(y >= 60 || boite.contains(x, y)) << x << "," << y;
    ASSERT_EQ(FOperations.size(), 2u);
    EXPECT_EQ(FOperations[0].ModeFond, OPAQUE);
    EXPECT_EQ(FOperations[1].ModeFond, TRANSPARENT);
    EXPECT_EQ(FOperations[1].Debut, (TPoint{10, 60}));
}

TEST_F(Canvas, TurnedTextRunsFromItsOriginByTheEscapement) {
    const int largeur = C().TextWidth("Moyenne");
    const int hauteur = C().TextHeight("Moyenne");
    struct Cas {
        int escapement;
        QRect zone; // where all of the text lies, around the origin (120, 120)
    };
    const Cas cas[] = {
        {0, QRect(120, 120, largeur, hauteur)},
        {900, QRect(120, 120 - largeur, hauteur, largeur)},  // upwards, characters on the right
        {-900, QRect(120 - hauteur, 120, hauteur, largeur)}, // downwards
        {1800, QRect(120 - largeur, 120 - hauteur, largeur, hauteur)},
    };
    for (const Cas& c : cas) {
        SetUp();
        C().SetBkMode(TRANSPARENT);
        C().Font().Escapement = c.escapement;
        C().TextOut(120, 120, "Moyenne");
        const QRect encre = Encre(Image());
        EXPECT_TRUE(c.zone.adjusted(-1, -1, 1, 1).contains(encre))
            << c.escapement << ": " << encre.x() << "," << encre.y() << " " << encre.width() << "x" << encre.height();
        // It fills most of its length.
        EXPECT_GT(std::max(encre.width(), encre.height()), largeur * 3 / 4) << c.escapement;
        EXPECT_EQ(FOperations.at(0).Police.Escapement, c.escapement);
    }
}

TEST_F(Canvas, TextRectClipsAndFillsWithASolidBrush) {
    C().Brush().Color = 0xFF0000;
    const TRect r{20, 20, 60, 40};
    C().TextRect(r, 25, 22, "Un texte bien trop long");
    C().Brush().Style = TBrushStyle::bsClear;
    const TRect r2{20, 70, 60, 90};
    C().TextRect(r2, 25, 72, "Un texte bien trop long");
    const QImage& image = Image();
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 60; ++x)
            EXPECT_NE(image.pixel(x, y), Fond);
    for (const auto& [x, y] : Peints(image))
        EXPECT_TRUE(QRect(20, 20, 40, 20).contains(x, y) || QRect(20, 70, 40, 20).contains(x, y)) << x << "," << y;
    EXPECT_EQ(Compter(image.copy(20, 70, 40, 20), 0xFF0000FF), 0);
    ASSERT_EQ(FOperations.size(), 2u);
    EXPECT_EQ(FOperations[0].Options, ETO_CLIPPED | ETO_OPAQUE);
    EXPECT_EQ(FOperations[0].Rectangle, r);
    EXPECT_EQ(FOperations[1].Options, ETO_CLIPPED);
}

TEST_F(Canvas, DrawTextMeasures) {
    const int ligne = C().TextHeight("x");
    const int largeurDeux = C().TextWidth("aaa bbb");
    struct Cas {
        const char* texte;
        uint32_t format;
        int largeurRect;
        int largeur; // expected width, -1: TextWidth of attendu
        const char* attendu;
        int lignes;
    };
    const Cas cas[] = {
        {"aaa bbb ccc", DT_WORDBREAK, largeurDeux, largeurDeux, "", 2},
        {"aaa bbb ccc", DT_WORDBREAK | DT_CENTER, largeurDeux, largeurDeux, "", 2},
        {"aaa bbb ccc", 0, largeurDeux, -1, "aaa bbb ccc", 1},
        {"aaa   aaa", DT_WORDBREAK, 1, -1, "aaa", 2}, // a word wider than the line keeps its own
        {"ab\r\nab\rab\nab", 0, 200, -1, "ab", 4},
        {"ab\ncd", DT_SINGLELINE, 200, -1, "ab cd", 1},
        {"ab\ncd", DT_SINGLELINE | DT_WORDBREAK, 10, -1, "ab cd", 1},
        {"a&&b", 0, 200, -1, "a&b", 1},
        {"&Fichier", 0, 200, -1, "Fichier", 1},
        {"&Fichier", DT_NOPREFIX, 200, -1, "&Fichier", 1},
    };
    for (const Cas& c : cas) {
        TRect r{7, 9, 7 + c.largeurRect, 9};
        const int hauteur = C().DrawText(r, c.texte, c.format | DT_CALCRECT);
        const int largeur = c.largeur >= 0 ? c.largeur : C().TextWidth(c.attendu);
        EXPECT_EQ(r, (TRect{7, 9, 7 + largeur, 9 + c.lignes * ligne})) << c.texte << " " << c.format;
        EXPECT_EQ(hauteur, c.lignes * ligne) << c.texte;
    }
    EXPECT_TRUE(FOperations.empty()); // measuring draws nothing
}

TEST_F(Canvas, DrawTextAlignsAndClips) {
    C().SetBkMode(TRANSPARENT);
    const int largeur = C().TextWidth("HHH");
    const int ligne = C().TextHeight("HHH");
    const TRect r{40, 20, 200, 100};
    struct Cas {
        uint32_t format;
        int centreX; // expected middle of the ink
        int centreY;
    };
    const Cas cas[] = {
        {DT_SINGLELINE, r.Left + largeur / 2, -1},
        {DT_SINGLELINE | DT_CENTER, (r.Left + r.Right) / 2, -1},
        {DT_SINGLELINE | DT_RIGHT, r.Right - largeur / 2, -1},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2},
        {DT_SINGLELINE | DT_BOTTOM, -1, r.Bottom - ligne / 2},
        {DT_VCENTER, -1, r.Top + ligne / 2}, // several lines: always from the top
    };
    for (const Cas& c : cas) {
        SetUp();
        C().SetBkMode(TRANSPARENT);
        TRect rr = r;
        C().DrawText(rr, "HHH", c.format);
        const QRect encre = Encre(Image());
        ASSERT_FALSE(encre.isEmpty()) << c.format;
        if (c.centreX >= 0) {
            EXPECT_NEAR(encre.center().x(), c.centreX, 3) << c.format;
        }
        if (c.centreY >= 0) {
            EXPECT_NEAR(encre.center().y(), c.centreY, ligne / 3) << c.format;
        }
        EXPECT_EQ(FOperations.at(0).Rectangle, r);
        EXPECT_EQ(FOperations.at(0).Options, c.format);
    }

    // Clipped to the rectangle unless asked not to be.
    for (uint32_t format : {DT_SINGLELINE | DT_CENTER, DT_SINGLELINE | DT_CENTER | DT_NOCLIP}) {
        SetUp();
        TRect petit{100, 40, 120, 60};
        C().DrawText(petit, "Un texte bien plus large", format);
        const QRect encre = Encre(Image());
        if (format & DT_NOCLIP)
            EXPECT_LT(encre.left(), 100);
        else
            EXPECT_EQ(encre, QRect(100, 40, 20, 20).intersected(encre));
    }
}

TEST_F(Canvas, CanvasOverAPainterPaintsThroughIt) {
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Fond);
    {
        QPainter peintre(&image);
        TCanvas canvas(peintre);
        canvas.Brush().Color = 0x0000FF;
        canvas.FillRect({2, 3, 5, 6});
        EXPECT_TRUE(peintre.isActive());
    }
    EXPECT_EQ(Encre(image), QRect(2, 3, 3, 3));
}

} // namespace
