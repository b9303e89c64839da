#include "core/translation/OutilsCanvas.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "tests/platform/vcl/GraphiquesEssai.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vsm;
using namespace vsm::vcl;

namespace {

// Colours as the image holds them (0xAARRGGBB) and as the canvas takes them (0x00BBGGRR).
constexpr QRgb Table = 0xFF00FF00;   // the image before drawing
constexpr QRgb Cellule = 0xFFFFFFC0; // the brush
constexpr TColor CouleurCellule = 0xC0FFFF;
constexpr QRgb Rouge = 0xFFFF0000; // button highlight, for these tests
constexpr QRgb Bleu = 0xFF0000FF;  // button shadow, for these tests
constexpr QRgb Noir = 0xFF000000;  // the font

uint32_t CouleursDesEssais(TColor ACouleur) {
    if (ACouleur == clBtnHighlight)
        return 0x0000FF;
    if (ACouleur == clBtnShadow)
        return 0xFF0000;
    return 0x808080;
}

// The bounding box of the pixels of exactly that colour.
QRect Zone(const QImage& AImage, QRgb ACouleur) {
    QRect r;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (AImage.pixel(x, y) == ACouleur)
                r |= QRect(x, y, 1, 1);
    return r;
}

// The bounding box of the pixels that are neither the table nor the cell.
QRect Encre(const QImage& AImage) {
    QRect r;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (AImage.pixel(x, y) != Table && AImage.pixel(x, y) != Cellule)
                r |= QRect(x, y, 1, 1);
    return r;
}

QRect RectQt(const TRect& ARect) { return QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()); }

class OutilsCanvas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        FCanvas.reset();
        FOperations.clear();
        FImage.fill(Table);
        FCanvas = std::make_unique<TCanvas>(FImage);
        FCanvas->Font().Height = -20;
        FCanvas->Font().Style = {TFontStyle::fsBold};
        FCanvas->Font().Color = clBlack;
        FCanvas->Brush().Color = CouleurCellule;
        FCanvas->PoserEnregistreur([this](const TOperationDessin& o) { FOperations.push_back(o); });
        FResolution = PoserResolutionCouleurSysteme(&CouleursDesEssais);
    }
    void TearDown() override { PoserResolutionCouleurSysteme(FResolution); }

    // The image as painted so far.
    const QImage& Image() {
        FCanvas.reset();
        return FImage;
    }
    TCanvas& C() { return *FCanvas; }
    // The recorded operations of a kind.
    std::vector<TOperationDessin> Operations(TypeOperationDessin AType) const {
        std::vector<TOperationDessin> r;
        for (const TOperationDessin& o : FOperations)
            if (o.Type == AType)
                r.push_back(o);
        return r;
    }

    QImage FImage{300, 200, QImage::Format_ARGB32};
    std::unique_ptr<TCanvas> FCanvas;
    std::vector<TOperationDessin> FOperations;
    TResolutionCouleurSysteme FResolution;
};

TEST_F(OutilsCanvas, EmptyTextLeavesOnlyTheFilledRectangle) {
    const TRect r{20, 30, 120, 90};
    struct Cas {
        const char* nom;
        std::function<void(TCanvas&)> ecrire;
    };
    const Cas cas[] = {
        {"centred", [&](TCanvas& c) { EcrireTexteCentreMultiLignes(c, r, "", true); }},
        {"centred embossed", [&](TCanvas& c) { EcrireTexteCentreMultiLignes(c, r, "", false); }},
        {"vertical", [&](TCanvas& c) { EcrireTexteVertical(c, r, "", true); }},
        {"in a cell", [&](TCanvas& c) { EcrireTexteDansCellule(c, r, 2, DT_CENTER, "", 1); }},
        {"in a cell, word break", [&](TCanvas& c) { EcrireTexteDansCellule(c, r, 2, DT_WORDBREAK, "", 1); }},
    };
    for (const Cas& c : cas) {
        SetUp();
        const TFont police = C().Font();
        c.ecrire(C());
        EXPECT_EQ(C().Font(), police) << c.nom;
        const QImage& image = Image();
        EXPECT_EQ(Zone(image, Cellule), RectQt(r)) << c.nom;
        EXPECT_TRUE(Encre(image).isEmpty()) << c.nom;
        const auto remplissages = Operations(TypeOperationDessin::odRemplissage);
        ASSERT_EQ(remplissages.size(), 1u) << c.nom;
        EXPECT_EQ(remplissages[0].Rectangle, r) << c.nom;
        for (const TOperationDessin& o : FOperations)
            EXPECT_TRUE(o.Texte.isEmpty()) << c.nom;
    }
}

TEST_F(OutilsCanvas, EcrireTexteNarrowsAndAlignsTooWideCentredTexts) {
    const QString texte = QStringLiteral("Dupont & Fils");
    const int largeur = C().TextWidth(texte);
    struct Cas {
        const char* nom;
        int largeurCellule;
        uint32_t flags;
        bool retrecie;
        uint32_t format; // as drawn
    };
    const Cas cas[] = {
        {"fits", largeur + 40, DT_CENTER, false, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX},
        {"just fits", largeur + 3, DT_CENTER, false, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX},
        {"one pixel short", largeur + 2, DT_CENTER, true, DT_SINGLELINE | DT_NOPREFIX},
        {"far too narrow", largeur / 2, DT_CENTER, true, DT_SINGLELINE | DT_NOPREFIX},
        {"word break keeps centring", largeur / 2, DT_CENTER | DT_WORDBREAK, true,
         DT_CENTER | DT_WORDBREAK | DT_NOPREFIX},
        {"not centred", largeur / 2, DT_LEFT, false, DT_SINGLELINE | DT_NOPREFIX},
        {"right", largeur / 2, DT_RIGHT, false, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX},
    };
    for (const Cas& c : cas) {
        for (int modeAvant : {OPAQUE, TRANSPARENT}) {
            SetUp();
            C().SetBkMode(modeAvant);
            const TRect cellule{50, 40, 50 + c.largeurCellule, 70};
            EcrireTexte(C(), cellule, texte, c.flags);
            EXPECT_EQ(C().GetBkMode(), modeAvant) << c.nom;
            const auto textes = Operations(TypeOperationDessin::odTexteFormate);
            ASSERT_EQ(textes.size(), 1u) << c.nom;
            TRect attendu = cellule;
            if (c.retrecie) {
                attendu.Left += 3;
                attendu.Right -= 3;
            }
            EXPECT_EQ(textes[0].Rectangle, attendu) << c.nom;
            EXPECT_EQ(textes[0].Options, c.format) << c.nom;
            EXPECT_EQ(textes[0].ModeFond, TRANSPARENT) << c.nom;
            EXPECT_EQ(textes[0].Texte, texte) << c.nom;
        }
    }
}

TEST_F(OutilsCanvas, TooWideCentredSingleLineStartsThreePixelsIn) {
    const QString texte = QStringLiteral("Appréciation bien trop longue");
    const TRect cellule{40, 40, 40 + C().TextWidth(texte) / 2, 70};
    EcrireTexte(C(), cellule, texte, DT_CENTER | DT_VCENTER);
    const QRect encre = Encre(Image());
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GE(encre.left(), cellule.Left + 3);
    EXPECT_LE(encre.left(), cellule.Left + 5); // the first glyph's own bearing
    EXPECT_LT(encre.right(), cellule.Right - 3);
}

TEST_F(OutilsCanvas, CellMarginsAndFill) {
    const TRect cellule{10, 20, 150, 60};
    for (bool avecFond : {true, false}) {
        SetUp();
        if (avecFond)
            EcrireTexteDansCellule(C(), cellule, 4, DT_LEFT, "&Note", 2);
        else
            EcrireTexteDansCelluleSansFond(C(), cellule, 4, DT_LEFT, "&Note", 2);
        const auto remplissages = Operations(TypeOperationDessin::odRemplissage);
        EXPECT_EQ(remplissages.size(), avecFond ? 1u : 0u);
        if (avecFond) {
            EXPECT_EQ(remplissages[0].Rectangle, cellule);
        }
        const auto textes = Operations(TypeOperationDessin::odTexteFormate);
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(textes[0].Rectangle, (TRect{14, 22, 146, 60}));
        EXPECT_EQ(textes[0].Options, DT_SINGLELINE | DT_NOPREFIX);
        const QImage& image = Image();
        EXPECT_EQ(Zone(image, Cellule).isEmpty(), !avecFond);
        const QRect encre = Encre(image);
        EXPECT_TRUE(QRect(14, 22, 132, 38).contains(encre));
        EXPECT_GE(encre.left(), 14);
    }
}

TEST_F(OutilsCanvas, CentredMultiLineTextSitsInTheMiddleOfItsCell) {
    struct Cas {
        const char* nom;
        TRect cellule;
        QString texte;
        bool plusieursLignes;
    };
    const Cas cas[] = {
        {"one word", {20, 20, 220, 100}, QStringLiteral("Moyenne"), false},
        {"wrapped", {20, 20, 120, 190}, QStringLiteral("Dupont & Fils passe à la ligne"), true},
        {"cell smaller than the text", {20, 20, 60, 30}, QStringLiteral("Moyenne"), false},
    };
    const int hauteurLigne = C().TextHeight("x");
    for (const Cas& c : cas) {
        SetUp();
        C().Font().Color = 0x0000FF;
        EcrireTexteCentreMultiLignes(C(), c.cellule, c.texte, true);
        EXPECT_EQ(C().Font().Color, 0x0000FF) << c.nom;
        EXPECT_EQ(C().GetBkMode(), OPAQUE) << c.nom;
        const auto textes = Operations(TypeOperationDessin::odTexteFormate);
        ASSERT_EQ(textes.size(), 1u) << c.nom;
        const TRect r = textes[0].Rectangle;
        EXPECT_EQ(textes[0].Options, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX) << c.nom;
        EXPECT_EQ(textes[0].ModeFond, TRANSPARENT) << c.nom;
        EXPECT_EQ(textes[0].Couleur, 0x0000FFu) << c.nom;
        // Narrowed evenly to the text, its 4-pixel allowance and at most one spare pixel on each side.
        EXPECT_EQ(r.Left - c.cellule.Left, c.cellule.Right - r.Right) << c.nom;
        EXPECT_EQ(r.Top - c.cellule.Top, c.cellule.Bottom - r.Bottom) << c.nom;
        TRect mesure = c.cellule;
        C().DrawText(mesure, c.texte, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        if (c.plusieursLignes) {
            EXPECT_GT(mesure.Height(), hauteurLigne) << c.nom;
        } else {
            EXPECT_EQ(mesure.Height(), hauteurLigne) << c.nom;
        }
        if (mesure.Width() + 4 < c.cellule.Width()) {
            EXPECT_GE(r.Width(), mesure.Width() + 4) << c.nom;
            EXPECT_LE(r.Width(), mesure.Width() + 6) << c.nom;
        } else {
            EXPECT_EQ(r.Width(), c.cellule.Width()) << c.nom;
        }
        if (mesure.Height() < c.cellule.Height()) {
            EXPECT_GE(r.Height(), mesure.Height()) << c.nom;
            EXPECT_LE(r.Height(), mesure.Height() + 2) << c.nom;
        } else {
            EXPECT_EQ(r.Height(), c.cellule.Height()) << c.nom;
        }
        // "&" is text here, drawn as it stands.
        const QImage& image = Image();
        const QRect encre = Zone(image, Rouge);
        ASSERT_FALSE(encre.isEmpty()) << c.nom;
        EXPECT_TRUE(RectQt(c.cellule).contains(encre)) << c.nom;
        if (c.plusieursLignes || mesure.Width() + 4 < c.cellule.Width()) {
            EXPECT_NEAR(encre.center().x(), RectQt(c.cellule).center().x(), 3) << c.nom;
            EXPECT_NEAR(encre.center().y(), RectQt(c.cellule).center().y(), hauteurLigne / 3) << c.nom;
        }
    }
}

TEST_F(OutilsCanvas, CentredTextRectangleKeepsOnePixelMoreForNormalDrawing) {
    const QString texte = QStringLiteral("Moyenne");
    const int largeur = C().TextWidth(texte);
    const int hauteur = C().TextHeight(texte);
    struct Cas {
        bool normal;
        int margeH, margeV;   // spare width beyond the text and its 4 pixels, spare height
        int largeur, hauteur; // of the drawn rectangle, beyond the text
    };
    const Cas cas[] = {
        {true, 20, 10, 6, 2},  {true, 21, 11, 5, 1}, {false, 20, 10, 4, 0},
        {false, 21, 11, 5, 1}, {true, 0, 0, 4, 0},   {false, -3, -2, 1, -2},
    };
    for (const Cas& c : cas) {
        SetUp();
        const TRect cellule{10, 10, 10 + largeur + 4 + c.margeH, 10 + hauteur + c.margeV};
        EcrireTexteCentreMultiLignes(C(), cellule, texte, c.normal);
        const TRect r = Operations(TypeOperationDessin::odTexteFormate).back().Rectangle;
        EXPECT_EQ(r.Width(), largeur + c.largeur) << c.normal << " " << c.margeH;
        EXPECT_EQ(r.Height(), hauteur + c.hauteur) << c.normal << " " << c.margeV;
    }
}

TEST_F(OutilsCanvas, EmbossedTextIsHighlightOffsetThenShadow) {
    const TRect cellule{20, 20, 220, 100};
    EcrireTexteCentreMultiLignes(C(), cellule, "Absent", false);
    // The font colour stays the shadow one.
    EXPECT_EQ(C().Font().Color, clBtnShadow);
    EXPECT_EQ(C().GetBkMode(), OPAQUE);
    const auto textes = Operations(TypeOperationDessin::odTexteFormate);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].Couleur, 0x0000FFu);
    EXPECT_EQ(textes[1].Couleur, 0xFF0000u);
    TRect decale = textes[1].Rectangle;
    decale.Offset(1, 1);
    EXPECT_EQ(textes[0].Rectangle, decale);
    for (const TOperationDessin& o : textes)
        EXPECT_EQ(o.ModeFond, TRANSPARENT);
    const QImage& image = Image();
    const QRect rouge = Zone(image, Rouge), bleu = Zone(image, Bleu);
    ASSERT_FALSE(rouge.isEmpty());
    ASSERT_FALSE(bleu.isEmpty());
    // Where the highlight shows whole, the shadow lies whole one pixel up and left.
    EXPECT_GT(rouge.left(), bleu.left());
    EXPECT_GT(rouge.top(), bleu.top());
    EXPECT_LE(rouge.right(), bleu.right() + 1);
    EXPECT_LE(rouge.bottom(), bleu.bottom() + 1);
    EXPECT_TRUE(Zone(image, Noir).isEmpty());
}

TEST_F(OutilsCanvas, VerticalTextIsTurnedAndPlacedByTheSlacks) {
    const QString texte = QStringLiteral("Moyenne");
    const int longueur = C().TextWidth(texte);
    const int epaisseur = C().TextHeight(texte);
    struct Cas {
        const char* nom;
        TRect cellule;
        TRect attendu; // where the text is drawn, clipped
    };
    const int marge = 10; // half of the spare thickness of the wide cells
    const Cas cas[] = {
        {"wide and long",
         {30, 10, 30 + epaisseur + 2 * marge, 10 + longueur + 40},
         {30 + marge, 10, 30 + marge + epaisseur, 10 + longueur + 40 - marge}},
        {"odd spare thickness",
         {30, 10, 30 + epaisseur + 2 * marge + 1, 10 + longueur + 40},
         {30 + marge, 10, 30 + marge + epaisseur + 1, 10 + longueur + 40 - marge}},
        {"thin and long",
         {30, 10, 30 + epaisseur - 2, 10 + longueur + 40},
         {30, 10, 30 + epaisseur - 2, 10 + longueur + 40 - 4}},
        {"no spare length",
         {30, 10, 30 + epaisseur + 2 * marge, 10 + longueur + 4},
         {30 + marge, 10, 30 + marge + epaisseur, 10 + longueur + 4}},
        {"wide and short",
         {30, 10, 30 + epaisseur + 2 * marge, 10 + longueur},
         {30 + marge, 10, 30 + marge + epaisseur, 10 + longueur}},
    };
    for (const Cas& c : cas) {
        for (bool normal : {true, false}) {
            SetUp();
            C().Font().Color = 0x0000FF;
            EcrireTexteVertical(C(), c.cellule, texte, normal);
            // The font stays turned; the background mode is given back.
            EXPECT_EQ(C().Font().Escapement, 900) << c.nom;
            EXPECT_EQ(C().GetBkMode(), OPAQUE) << c.nom;
            const auto textes = Operations(TypeOperationDessin::odTexte);
            ASSERT_EQ(textes.size(), normal ? 1u : 2u) << c.nom;
            const TOperationDessin& dernier = textes.back();
            EXPECT_EQ(dernier.Rectangle, c.attendu) << c.nom;
            EXPECT_EQ(dernier.Debut, (TPoint{c.attendu.Left, c.attendu.Bottom})) << c.nom;
            EXPECT_EQ(dernier.Options, ETO_CLIPPED) << c.nom;
            EXPECT_EQ(dernier.ModeFond, TRANSPARENT) << c.nom;
            EXPECT_EQ(dernier.Police.Escapement, 900) << c.nom;
            if (normal) {
                EXPECT_EQ(dernier.Couleur, 0x0000FFu) << c.nom;
            } else {
                EXPECT_EQ(textes[0].Rectangle, c.attendu) << c.nom;
                EXPECT_EQ(textes[0].Debut, (TPoint{c.attendu.Left + 1, c.attendu.Bottom + 1})) << c.nom;
                EXPECT_EQ(textes[0].Couleur, 0x0000FFu) << c.nom; // highlight
                EXPECT_EQ(dernier.Couleur, 0xFF0000u) << c.nom;   // shadow
            }
            const QImage& image = Image();
            const QRect encre = Encre(image);
            ASSERT_FALSE(encre.isEmpty()) << c.nom;
            EXPECT_TRUE(RectQt(c.cellule).contains(encre)) << c.nom;
            EXPECT_GT(encre.height(), encre.width()) << c.nom;
            if (!normal) {
                EXPECT_FALSE(Zone(image, Rouge).isEmpty()) << c.nom;
                EXPECT_FALSE(Zone(image, Bleu).isEmpty()) << c.nom;
            }
        }
    }
}

TEST_F(OutilsCanvas, HatchingAlternatesColoursInsideTheRectangle) {
    const TColor premiere = 0x0000FF, seconde = 0xFF0000;
    struct Ligne {
        TPoint de, a;
    };
    struct Cas {
        TRect r;
        int pas;
        std::vector<Ligne> lignes;
    };
    const Cas cas[] = {
        {{20, 30, 30, 40},
         4,
         {{{19, 30}, {19, 30}},
          {{23, 30}, {19, 34}},
          {{27, 30}, {19, 38}},
          {{29, 32}, {21, 40}},
          {{29, 36}, {25, 40}}}},
        // Wider than high, and a line that starts one pixel past the right edge.
        {{0, 0, 5, 3}, 3, {{{-1, 0}, {-1, 0}}, {{2, 0}, {-1, 3}}, {{4, 1}, {2, 3}}}},
    };
    for (const Cas& c : cas) {
        SetUp();
        C().Pen().Color = clBlack; // whatever the pen was, the first line is in the first colour
        HachurerRectangle(C(), c.r, c.pas, premiere, seconde);
        const auto lignes = Operations(TypeOperationDessin::odLigne);
        ASSERT_EQ(lignes.size(), c.lignes.size());
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            EXPECT_EQ(lignes[i].Debut, c.lignes[i].de) << i;
            EXPECT_EQ(lignes[i].Fin, c.lignes[i].a) << i;
            EXPECT_EQ(lignes[i].Couleur, i % 2 ? 0xFF0000u : 0x0000FFu) << i;
        }
        const QImage& image = Image();
        EXPECT_TRUE(RectQt(c.r).contains(Encre(image)));
        EXPECT_FALSE(Zone(image, Rouge).isEmpty());
        EXPECT_FALSE(Zone(image, Bleu).isEmpty());
        // The corners the lines do not reach.
        EXPECT_EQ(image.pixel(c.r.Left, c.r.Top), Table);
        EXPECT_EQ(image.pixel(c.r.Right - 1, c.r.Bottom - 1), Table);
    }
}

TEST_F(OutilsCanvas, HatchingWithAStepThatDoesNotMoveDrawsNothing) {
    for (int pas : {0, -4}) {
        SetUp();
        HachurerRectangle(C(), {20, 30, 30, 40}, pas, 0x0000FF, 0xFF0000);
        EXPECT_TRUE(FOperations.empty()) << pas;
    }
}

TEST_F(OutilsCanvas, TurnedFontDescription) {
    struct Cas {
        TFontStyles style;
        TFontPitch pitch;
        int32_t poids;
        uint8_t pas;
    };
    const Cas cas[] = {
        {{}, TFontPitch::fpDefault, FW_NORMAL, DEFAULT_PITCH},
        {{TFontStyle::fsBold, TFontStyle::fsUnderline}, TFontPitch::fpVariable, FW_BOLD, VARIABLE_PITCH},
        {{TFontStyle::fsItalic, TFontStyle::fsStrikeOut}, TFontPitch::fpFixed, FW_NORMAL, FIXED_PITCH},
    };
    for (const Cas& c : cas) {
        TFont f;
        f.Name = QString(40, u'n');
        f.Height = -13;
        f.Style = c.style;
        f.Pitch = c.pitch;
        f.Escapement = 300; // the font's own turn is replaced
        const HFONT h = CreerPoliceInclinee(f, 45);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->lfHeight, -13);
        EXPECT_EQ(h->lfWidth, 0);
        EXPECT_EQ(h->lfEscapement, 450);
        EXPECT_EQ(h->lfOrientation, 0);
        EXPECT_EQ(h->lfWeight, c.poids);
        EXPECT_EQ(h->lfItalic, c.style.Contient(TFontStyle::fsItalic));
        EXPECT_EQ(h->lfUnderline, c.style.Contient(TFontStyle::fsUnderline));
        EXPECT_EQ(h->lfStrikeOut, c.style.Contient(TFontStyle::fsStrikeOut));
        EXPECT_EQ(h->lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(h->lfQuality, DEFAULT_QUALITY);
        EXPECT_EQ(h->lfOutPrecision, OUT_DEFAULT_PRECIS);
        EXPECT_EQ(h->lfClipPrecision, CLIP_DEFAULT_PRECIS);
        EXPECT_EQ(h->lfPitchAndFamily, c.pas);
        EXPECT_EQ(h->lfFaceName, QString(31, u'n'));
    }
    EXPECT_EQ(CreerPoliceInclinee(TFont(), -90)->lfEscapement, -900);
    // Angles whose tenths do not fit turn the same way.
    EXPECT_EQ(CreerPoliceInclinee(TFont(), 2147483647)->lfEscapement, (2147483647 % 360) * 10);
}

TEST_F(OutilsCanvas, InclinedTextLeavesTheFontTurnedAndTheBrushClear) {
    const TRect r{20, 20, 280, 180};
    const QString lettres = QString(300, u'a');
    QString paire = QString(254, u'b');
    paire += QString::fromUcs4(U"\U0001F600");
    struct Cas {
        QString texte;
        QString dessine;
    };
    const Cas cas[] = {
        {QStringLiteral("Moyenne"), QStringLiteral("Moyenne")},
        {lettres, lettres.left(255)},
        {paire, paire.left(254)}, // no half of a character
    };
    for (const Cas& c : cas) {
        SetUp();
        EcrireTexteIncline(C(), r, 15, c.texte, 30, 8);
        EXPECT_EQ(C().Brush().Style, TBrushStyle::bsClear);
        EXPECT_EQ(C().Font().Escapement, 300);
        EXPECT_EQ(C().Font().Name, TFont().Name);
        const auto textes = Operations(TypeOperationDessin::odTexte);
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(textes[0].Debut, (TPoint{35, 172}));
        EXPECT_EQ(textes[0].Rectangle, r);
        EXPECT_EQ(textes[0].Options, ETO_CLIPPED);
        EXPECT_EQ(textes[0].Texte, c.dessine);
        EXPECT_EQ(textes[0].Police.Escapement, 300);
    }
    // Nothing filled, the text goes up to the right of its origin.
    SetUp();
    EcrireTexteIncline(C(), r, 15, "Moyenne", 30, 8);
    const int hauteur = C().TextHeight("x");
    const QRect encre = Encre(Image());
    EXPECT_TRUE(Zone(FImage, Cellule).isEmpty());
    EXPECT_GE(encre.left(), 35 - 1);
    EXPECT_LE(encre.bottom(), 172 + hauteur);
    EXPECT_LT(encre.top(), 172 - 10);
}

TEST_F(OutilsCanvas, TextWithAngleGivesTheFontBack) {
    C().Font().Name = QStringLiteral("Liberation Serif");
    C().Font().Color = 0x0000FF;
    const TFont avant = C().Font();
    ASSERT_EQ(C().GetBkMode(), OPAQUE);
    EcrireTexteAvecAngle(C(), "Moyenne", 100, 90, 150);
    EXPECT_EQ(C().Font(), avant);
    EXPECT_EQ(C().GetBkMode(), TRANSPARENT); // not given back
    const auto textes = Operations(TypeOperationDessin::odTexte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].Debut, (TPoint{100, 150}));
    EXPECT_EQ(textes[0].ModeFond, TRANSPARENT);
    TFont tournee = avant;
    tournee.Escapement = 900;
    tournee.Pitch = TFontPitch::fpFixed;
    EXPECT_EQ(textes[0].Police, tournee);
    const int longueur = C().TextWidth("Moyenne");
    const QRect encre = Zone(Image(), Rouge);
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_GE(encre.left(), 100 - 1);
    EXPECT_LE(encre.bottom(), 150 + 1);
    EXPECT_GT(encre.height(), longueur / 2);
}

} // namespace
