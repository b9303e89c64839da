#include "ui/lists/TevAbstractList.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "tests/ui/lists/ListeEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using vsm::essai::TListeEssai;
using vsm::vcl::TRect;

namespace {

class Liste : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    // 5 x 5 of default sizes, no window: the client is the whole 320 x 95.
    TListeEssai L;
};

void AttendreRefus(const std::function<void()>& AAction, const QString& AMessage) {
    try {
        AAction();
        ADD_FAILURE() << "no failure, expected " << AMessage.toStdString();
    } catch (const EInvalidListOperation& e) {
        EXPECT_EQ(e.Message(), AMessage);
    }
}

TEST_F(Liste, ValeursParDefaut) {
    EXPECT_EQ(L.Options().Valeur(), 0x081F);
    EXPECT_EQ(L.TevOptions(), TTevOptions{TTevOption::AvecMultiSelec});
    EXPECT_EQ(L.Width(), 320);
    EXPECT_EQ(L.Height(), 95);
    EXPECT_EQ(L.HautGauche(), (TListCoord{1, 1}));
    EXPECT_EQ(L.Courant(), (TListCoord{1, 1}));
    EXPECT_EQ(L.CreateColor(), 0xFFFF80);
    EXPECT_TRUE(L.TabStop());
}

TEST_F(Liste, InfosDeDessin) {
    const InfosDessin i = L.CalculerInfosDessin();
    EXPECT_EQ(i.LimiteFixeHorz, 65);
    EXPECT_EQ(i.LimiteFixeVert, 20);
    EXPECT_EQ(i.LimiteFixeVert2, 20);
    EXPECT_EQ(i.DebutFixesDroite, 316); // the client edge
    EXPECT_EQ(i.DerniereColonneVisible, 3);
    EXPECT_EQ(i.FinColonnesVisibles, 260);
    EXPECT_EQ(i.LimiteGrilleHorz, 320);
    EXPECT_EQ(i.DerniereLigneVisible, 3);
    EXPECT_EQ(i.FinLignesVisibles, 80);
    EXPECT_EQ(i.LimiteGrilleVert, 95);
    EXPECT_EQ(L.VisibleColCount(), 3);
    EXPECT_EQ(L.VisibleRowCount(), 3);
    int32_t largeur = 0, hauteur = 0;
    L.CalculerEtenduesPage(largeur, hauteur);
    EXPECT_EQ(largeur, 2);
    EXPECT_EQ(hauteur, 3);

    // Without lines nothing is added after the cells.
    L.SetOptions({TListOption::goRangeSelect});
    EXPECT_EQ(L.CalculerInfosFixes().LimiteFixeHorz, 64);
    EXPECT_EQ(L.CalculerInfosFixes().LigneVert, 0);
    // The skin's colours take the line of the right border back.
    L.SetOptions({TListOption::goVertLine});
    L.SetAvecCouleursSkin(true);
    EXPECT_EQ(L.CalculerInfosFixes().DebutFixesDroite, 317);
}

TEST_F(Liste, CelluleDuPoint) {
    struct Cas {
        int x, y;
        TListCoord attendu;
    };
    const Cas cas[] = {
        {0, 0, {0, 0}},    {64, 10, {0, 0}},   {65, 10, {1, 0}},    {129, 19, {1, 0}},
        {130, 20, {2, 1}}, {315, 94, {4, 4}},  {319, 94, {-1, -1}}, // the border band past the cells
        {-1, 5, {-1, -1}}, {321, 5, {-1, -1}}, {5, 96, {-1, -1}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(L.CelluleDuPoint(c.x, c.y), c.attendu) << c.x << "," << c.y;

    // In the fixed column but below the last row: no cell at all.
    L.SetRowCount(3);
    EXPECT_EQ(L.CelluleDuPoint(10, 70), CelluleAucune);
    int32_t col = 0, row = 0;
    L.PointVersCellule(10, 30, col, row);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 1);
}

TEST_F(Liste, ColonnesFixesADroite) {
    L.SetRightFixedCols(1);
    const InfosDessin i = L.CalculerInfosDessin();
    EXPECT_EQ(i.DebutFixesDroite, 251);
    EXPECT_EQ(i.DerniereColonneVisible, 2);
    EXPECT_EQ(L.CelluleDuPoint(300, 30), (TListCoord{4, 1}));
    EXPECT_EQ(L.CelluleDuPoint(240, 30), (TListCoord{3, 1})); // partly hidden under the fixed one
}

TEST_F(Liste, RectanglesDeCellules) {
    struct Cas {
        int l, t, r, b;
        bool ligne;
        TRect attendu;
    };
    const Cas cas[] = {
        {0, 0, 0, 0, false, {0, 0, 64, 19}},
        {1, 1, 1, 1, false, {65, 20, 129, 39}},
        {1, 1, 1, 1, true, {65, 20, 130, 40}},
        {1, 1, 4, 1, false, {65, 20, 320, 39}}, // widened to the partly visible column, clipped
        {1, 1, 4, 4, true, {65, 20, 321, 95}},  // the line after the bottom is clipped with it
        {2, 1, 1, 1, false, {}},                // reversed
        {1, 5, 1, 6, false, {}},                // beyond the first hidden row
    };
    for (const Cas& c : cas)
        EXPECT_EQ(L.RectangleZone(c.l, c.t, c.r, c.b, c.ligne), c.attendu)
            << c.l << "," << c.t << "," << c.r << "," << c.b;
    EXPECT_EQ(L.RectangleCellule(2, 2), (TRect{130, 40, 194, 59}));

    // A block starting left of the view begins at LeftCol; entirely left of it, nothing.
    L.SetColCount(10);
    L.SetLeftCol(3);
    EXPECT_EQ(L.RectangleZone(1, 1, 3, 1, false).Left, 65);
    EXPECT_EQ(L.RectangleZone(1, 1, 2, 1, false), TRect{});
}

TEST_F(Liste, HautGaucheMaximal) {
    EXPECT_EQ(L.CalculerHautGaucheMax({4, 4}), (TListCoord{2, 2}));
    EXPECT_EQ(L.CalculerHautGaucheMax({0, 0}), (TListCoord{1, 1})); // never in the fixed part
    L.SetColWidths(4, 400);                                         // wider than the client
    EXPECT_EQ(L.CalculerHautGaucheMax({4, 4}).X, 4);
}

TEST_F(Liste, TableauxDEtendues) {
    EXPECT_FALSE(L.AvecLargeurs());
    EXPECT_EQ(L.ColWidths(2), 64);
    EXPECT_EQ(L.ColWidths(40), 64); // beyond the count too
    L.SetColWidths(2, 1);
    EXPECT_TRUE(L.AvecLargeurs());
    EXPECT_EQ(L.ColWidths(2), 5); // raised to the minimum
    EXPECT_EQ(L.ColWidths(4), 64);
    EXPECT_EQ(L.ColWidths(5), 64);
    L.SetRowHeights(2, 1);
    EXPECT_EQ(L.RowHeights(2), 1); // no minimum for rows
    EXPECT_TRUE(L.TabStops(3));
    L.SetTabStops(3, false);
    EXPECT_FALSE(L.TabStops(3));

    for (auto refus :
         std::initializer_list<std::function<void()>>{[&] { L.SetColWidths(5, 10); }, [&] { L.SetColWidths(-1, 10); },
                                                      [&] { L.SetRowHeights(5, 10); }, [&] { L.SetTabStops(5, true); }})
        AttendreRefus(refus, QStringLiteral("Indice de grille hors limites"));

    // Growing fills with the default, shrinking keeps the rest.
    L.SetColCount(7);
    EXPECT_EQ(L.ColWidths(6), 64);
    L.SetColCount(3);
    EXPECT_EQ(L.ColWidths(2), 5);

    // A new default drops the widths; the minimum applies to it.
    L.SetDefaultColWidth(3);
    EXPECT_FALSE(L.AvecLargeurs());
    EXPECT_EQ(L.DefaultColWidth(), 5);
    L.SetDefaultColWidth(64);
    L.SetDefaultMinColWidth(70);
    EXPECT_EQ(L.ColWidths(0), 70);
    EXPECT_EQ(L.ColWidths(2), 70);
    L.SetColWidths(1, 10);
    EXPECT_EQ(L.ColWidths(1), 70);
}

TEST_F(Liste, NombresDeLignesEtDeColonnes) {
    L.SetColCount(0);
    EXPECT_EQ(L.ColCount(), 0);
    EXPECT_EQ(L.FixedCols(), 0);
    EXPECT_EQ(L.RightFixedCols(), 0);
    const int avant = L.NombreLignesChanges;
    L.SetRowCount(0);
    EXPECT_EQ(L.RowCount(), 1);
    EXPECT_EQ(L.FixedRows(), 1);
    L.SetRowCount(1); // unchanged: still announced
    EXPECT_EQ(L.NombreLignesChanges, avant + 2);

    L.SetColCount(5);
    L.SetRowCount(5);
    L.SetFixedRows(5); // no data line
    EXPECT_EQ(L.FixedRows(), 5);
    AttendreRefus([&] { L.SetFixedRows(6); },
                  QStringLiteral("Le nombre de lignes fixes doit être inférieur au nombre de lignes"));
    AttendreRefus([&] { L.SetFixedRows(-1); }, QStringLiteral("Indice de grille hors limites"));
    L.SetFixedCols(4);
    AttendreRefus([&] { L.SetFixedCols(5); },
                  QStringLiteral("Le nombre de colonnes fixes doit être inférieur au nombre de colonnes"));
    AttendreRefus([&] { L.SetRightFixedCols(2); },
                  QStringLiteral("Le nombre de colonnes fixes doit être inférieur au nombre de colonnes"));
    L.SetRightFixedCols(1); // FixedCols + RightFixedCols may reach ColCount
    EXPECT_EQ(L.FixedCols(), 4);
    EXPECT_EQ(L.RightFixedCols(), 1);
    AttendreRefus([&] { L.SetFixedCols(-2); }, QStringLiteral("Indice de grille hors limites"));
    EXPECT_EQ(L.FixedCols(), 4);

    // Fewer columns than fixed ones: the fixed counts follow.
    L.SetColCount(3);
    EXPECT_EQ(L.FixedCols(), 2);
    EXPECT_EQ(L.RightFixedCols(), 0);
}

TEST_F(Liste, UnChangementDeTailleRefuseLaisseLesNombres) {
    L.SetColWidths(1, 80);
    L.SetRowHeights(1, 30);
    L.Journal.clear();
    AttendreRefus([&] { L.SetColCount(0x7FFFFFE); }, QStringLiteral("Grille trop grande pour l'opération"));
    EXPECT_EQ(L.ColCount(), 5);
    EXPECT_EQ(L.ColWidths(1), 80);
    AttendreRefus([&] { L.SetRowCount(0x7FFFFFF); }, QStringLiteral("Grille trop grande pour l'opération"));
    EXPECT_EQ(L.RowCount(), 5);
    EXPECT_EQ(L.RowHeights(1), 30);
    EXPECT_EQ(L.FixedRows(), 1);
    L.ChangerTaille(6, 7);
    EXPECT_EQ(L.Journal.back(), QStringLiteral("taille 5,5"));
}

TEST_F(Liste, SetNombreLignes) {
    L.SetNombreLignes(10, 0, 0);
    EXPECT_EQ(L.RowCount(), 11);
    L.SetNombreLignes(-4, 0, 0); // no line at all, never fewer rows than the titles
    EXPECT_EQ(L.RowCount(), 1);
    EXPECT_EQ(L.FixedRows(), 1);
    AttendreRefus([&] { L.SetNombreLignes(INT32_MAX, 0, 0); }, QStringLiteral("Grille trop grande pour l'opération"));
    EXPECT_EQ(L.RowCount(), 1);
    L.SetNombreLignes(30, 0, 7);
    EXPECT_EQ(L.TopRow(), 7);
}

TEST_F(Liste, OptionsDeLaListe) {
    L.SetTevOptions({TTevOption::SansSelection, TTevOption::AvecMultiSelec});
    EXPECT_EQ(L.TevOptions(), TTevOptions{TTevOption::SansSelection});
    L.SetFixedRows(0);
    L.SetTevOptions({TTevOption::AvecCreation});
    EXPECT_EQ(L.FixedRows(), 1);
    const int avant = L.Invalidations;
    L.SetFixedColor(L.FixedColor());
    EXPECT_EQ(L.Invalidations, avant);
    L.SetFixedColor(0x123456);
    EXPECT_EQ(L.Invalidations, avant + 1);
}

TEST_F(Liste, LignesSelectionnees) {
    L.Selection().Add({7, 3, 5});
    EXPECT_EQ(L.LigneSelectionnee(0), 0u);
    EXPECT_EQ(L.LigneSelectionnee(1), 3u);
    EXPECT_EQ(L.LigneSelectionnee(3), 7u);
    EXPECT_EQ(L.LigneSelectionnee(4), 0u);
}

TEST_F(Liste, LargeursEtHauteursDansLesFichiersDeFiche) {
    TListeEssai ancetre;
    EXPECT_TRUE(L.LargeursAEcrire(&ancetre).isEmpty());
    L.SetColWidths(2, 90);
    EXPECT_EQ(L.LargeursAEcrire(&ancetre), (QList<int32_t>{64, 64, 90, 64, 64}));
    ancetre.SetColWidths(2, 90);
    EXPECT_TRUE(L.LargeursAEcrire(&ancetre).isEmpty());
    EXPECT_TRUE(L.HauteursAEcrire(nullptr).isEmpty());

    TListeEssai relue;
    relue.LireLargeurs(L.LargeursAEcrire(nullptr));
    EXPECT_EQ(relue.ColWidths(2), 90);
    relue.LireHauteurs({10, 11, 12, 13, 14, 15, 16}); // more values than rows: the rest is ignored
    EXPECT_EQ(relue.RowHeights(4), 14);
}

} // namespace
