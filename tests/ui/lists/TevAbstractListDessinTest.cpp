#include "ui/lists/TevAbstractList.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "tests/platform/vcl/GraphiquesEssai.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using vsm::vcl::TOperationDessin;
using vsm::vcl::TRect;
using vsm::vcl::TypeOperationDessin;

namespace {

class TListePeinte : public TTevDrawAbstractList {
public:
    using TTevCustomAbstractList::Paint;
    TypeEnsembleCardinal& Selection() { return FLignesSelectionnees; }
};

struct Cellule {
    int32_t Col, Row;
    TRect Rect;
    TListTevDrawState Etat;
    uint32_t Fond, Texte;
};

// A list painted on an image with every drawing call recorded. Without a
// window the client area is the whole bounds.
class Peinture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        L.SetBounds(0, 0, 320, 200);
        L.SetRowCount(20);
        L.SetCanvasCapture(&Canvas);
        Canvas.PoserEnregistreur([this](const TOperationDessin& o) { Operations.push_back(o); });
        L.OnDrawCell = [this](vcl::TCustomControl*, int32_t c, int32_t r, TRect& rect, TListTevDrawState e) {
            Cellules.push_back({c, r, rect, e, ColorToRGB(Canvas.Brush().Color), ColorToRGB(Canvas.Font().Color)});
        };
    }
    void Peindre() {
        Operations.clear();
        Cellules.clear();
        L.Paint();
    }
    const Cellule* Trouver(int32_t ACol, int32_t ARow) const {
        for (const Cellule& c : Cellules)
            if (c.Col == ACol && c.Row == ARow)
                return &c;
        return nullptr;
    }
    bool Rempli(const TRect& ARect) const {
        for (const TOperationDessin& o : Operations)
            if (o.Type == TypeOperationDessin::odRemplissage && o.Rectangle == ARect)
                return true;
        return false;
    }

    QImage Image{400, 300, QImage::Format_RGB32};
    vcl::TCanvas Canvas{Image};
    TListePeinte L;
    std::vector<TOperationDessin> Operations;
    std::vector<Cellule> Cellules;
};

TEST_F(Peinture, UneGrilleGriseTraceSesLignesDeDonneesPlusSombres) {
    auto couleursDesLignesDeDonnees = [this] {
        std::vector<uint32_t> couleurs;
        for (const TOperationDessin& o : Operations)
            if (o.Type == TypeOperationDessin::odLigne && o.Debut.X >= 65 && o.Debut.Y >= 20 && o.Debut.X < 316)
                couleurs.push_back(o.Couleur);
        return couleurs;
    };
    Peindre();
    ASSERT_FALSE(couleursDesLignesDeDonnees().empty());
    for (uint32_t c : couleursDesLignesDeDonnees())
        EXPECT_EQ(c, 0xC0C0C0u);

    L.SetColor(0xC0C0C0);
    Peindre();
    for (uint32_t c : couleursDesLignesDeDonnees())
        EXPECT_EQ(c, 0x808080u);
}

TEST_F(Peinture, LesCellulesSontRempliesDeLeursCouleursAvantLeProprietaire) {
    L.Selection().Add(2); // row 2
    L.SetFixedColor(0x00FF00);
    L.SetCreateColor(0x123456);
    Peindre();
    const uint32_t selection = ColorToRGB(clHighlight);
    struct Cas {
        int32_t col, row;
        uint32_t fond;
        bool fixe, selectionne;
    };
    const Cas cas[] = {
        {0, 0, 0x00FF00, true, false},  // corner
        {2, 0, 0x00FF00, true, false},  // title
        {0, 2, 0x00FF00, true, true},   // the selected line keeps its fixed colours
        {2, 2, selection, false, true}, // only its data cells take the selection colour
        {2, 3, ColorToRGB(clWindow), false, false},
    };
    for (const Cas& c : cas) {
        const Cellule* cellule = Trouver(c.col, c.row);
        ASSERT_NE(cellule, nullptr) << c.col << "," << c.row;
        EXPECT_EQ(cellule->Fond, c.fond) << c.col << "," << c.row;
        EXPECT_EQ(cellule->Etat.Contient(TListTevDrawStateValeur::gdFixed), c.fixe) << c.col << "," << c.row;
        EXPECT_EQ(cellule->Etat.Contient(TListTevDrawStateValeur::gdSelected), c.selectionne) << c.col << "," << c.row;
        EXPECT_TRUE(Rempli(cellule->Rect));
    }
    EXPECT_EQ(Trouver(2, 2)->Texte, ColorToRGB(clHighlightText));

    // Under SansSelection the same line is drawn as any other.
    L.SetTevOptions({TTevOption::SansSelection});
    Peindre();
    EXPECT_FALSE(Trouver(2, 2)->Etat.Contient(TListTevDrawStateValeur::gdSelected));
    EXPECT_EQ(Trouver(2, 2)->Fond, ColorToRGB(clWindow));

    // The creation line takes the creation colour, fixed columns included.
    L.SetTevOptions({TTevOption::AvecCreation});
    Peindre();
    EXPECT_EQ(Trouver(0, 0)->Fond, 0x123456u);
    EXPECT_EQ(Trouver(2, 0)->Fond, 0x123456u);
}

TEST_F(Peinture, SansRemplissageImposeLeProprietaireRecoitLesCouleursSeules) {
    L.SansFillRectImpose = true;
    L.SetColor(0x0000FF);
    Peindre();
    const Cellule* c = Trouver(2, 3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Fond, 0x0000FFu);
    EXPECT_FALSE(Rempli(c->Rect));
}

TEST_F(Peinture, LeCurseurDuProprietaireSuitLesLignesDeChaqueZone) {
    std::vector<QString> journal;
    auto noter = [&journal](const QString& AQuoi) {
        return [&journal, AQuoi](vcl::TCustomControl*, const TListCoord& c) {
            journal.push_back(QStringLiteral("%1 %2,%3").arg(AQuoi).arg(c.X).arg(c.Y));
            return true;
        };
    };
    L.SurSauverPointeurs = [&journal](vcl::TCustomControl*) { journal.push_back(QStringLiteral("sauver")); };
    L.SurRestaurerPointeurs = [&journal](vcl::TCustomControl*) { journal.push_back(QStringLiteral("restaurer")); };
    L.SurAccederAuPremier = noter(QStringLiteral("premier"));
    L.SurAvancer = noter(QStringLiteral("avancer"));
    L.SetBounds(0, 0, 320, 80); // the title row and three data rows
    L.SetTopRow(7);
    Peindre();
    const std::vector<QString> zone = {QStringLiteral("sauver"), QStringLiteral("premier %1,7"),
                                       QStringLiteral("avancer %1,8"), QStringLiteral("avancer %1,9"),
                                       QStringLiteral("restaurer")};
    std::vector<QString> attendu;
    for (int col0 : {0, 1}) // the fixed column, then the data area
        for (const QString& s : zone)
            attendu.push_back(s.contains(QLatin1String("%1")) ? s.arg(col0) : s);
    EXPECT_EQ(journal, attendu);
}

TEST_F(Peinture, LeTexteDeCreationPrendLeLibelleCourtQuandLeLongDeborde) {
    L.SetAvecCouleursSkin(true);
    L.SetTevOptions({TTevOption::AvecCreation});
    L.LibelleCreationCourt = QStringLiteral("Créer");
    auto texte = [this] {
        QString t;
        for (const TOperationDessin& o : Operations)
            if (o.Type == TypeOperationDessin::odTexteFormate)
                t = o.Texte;
        return t;
    };
    L.LibelleCreationLong = QStringLiteral("Créer un devoir");
    Peindre();
    EXPECT_EQ(texte(), QStringLiteral("< Créer un devoir >"));
    L.LibelleCreationLong = QString(80, QLatin1Char('x'));
    Peindre();
    EXPECT_EQ(texte(), QStringLiteral("< Créer >"));

    // No caption while a creation runs or without the colour set.
    L.SetAvecCouleursSkin(false);
    Peindre();
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(Peinture, LeJeuDeCouleursNeSertQueSurDemande) {
    L.Font().Color = 0x112233;
    L.SetColor(0x445566);
    L.SetCouleurFond(0x010101); // ignored while the switch is off
    EXPECT_EQ(L.CouleurFond(), 0x445566);
    EXPECT_EQ(L.CouleurTexteFixe(), 0x112233);
    EXPECT_EQ(L.CouleurTexteCreation(), 0x112233);
    EXPECT_EQ(L.CouleurLignes(), 0xC0C0C0);
    EXPECT_EQ(L.CouleurSelection(), clHighlight);
    L.SetAvecCouleursSkin(true);
    EXPECT_EQ(L.CouleurFond(), clWindow);
    EXPECT_EQ(L.CouleurTexteFixe(), clBlack);
    L.SetCouleurFond(0x010101);
    EXPECT_EQ(L.CouleurFond(), 0x010101);
}

} // namespace
