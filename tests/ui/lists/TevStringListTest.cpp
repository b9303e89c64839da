#include "ui/lists/TevStringList.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class Colonnes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        AncienAfficheur = ChangerAfficheurAvertissementColonnes([this](const QString& T) { Messages << T; });
        L.SetBounds(0, 0, 600, 200);
        L.SetFixedCols(0);
    }
    void TearDown() override { ChangerAfficheurAvertissementColonnes(AncienAfficheur); }
    void AjouterABC() {
        L.AjouterColonne(QStringLiteral("A"), 40, {});
        L.AjouterColonne(QStringLiteral("B"), 50, {});
        L.AjouterColonne(QStringLiteral("C"), 60, {});
    }
    QString Affichees() const {
        QString s;
        for (int32_t r = 1; r <= L.ColCount(); ++r)
            s += L.NomColParRangAffiche(r);
        return s;
    }
    QString Ordre() const {
        QString s;
        for (int32_t r = 1; r <= L.NombreColonnes(); ++r)
            s += L.NomColParNum(L.NumColParRang(r));
        return s;
    }

    struct TListe : TTevStringList {
        using TTevStringList::ColonneDeplacee;
    } L;
    QStringList Messages;
    TAfficheurAvertissement AncienAfficheur;
};

TEST_F(Colonnes, LesColonnesAjouteesSontNumeroteesEtAffichees) {
    AjouterABC();
    EXPECT_EQ(L.ColCount(), 3);
    for (int32_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(L.RangColParNum(n), n);
        EXPECT_EQ(L.RangAfficheColParNum(n), n);
        EXPECT_EQ(L.ColWidths(n - 1), L.LargeurColParNum(n));
    }
    EXPECT_EQ(L.OrdreEdition(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(L.RightFixedCols(), 0);
}

TEST_F(Colonnes, MasquerPuisMontrerRemetLaColonneASaPlace) {
    AjouterABC();
    L.SetColVisibleParNom(QStringLiteral("B"), false);
    EXPECT_EQ(L.ColCount(), 2);
    EXPECT_EQ(Affichees(), QStringLiteral("AC"));
    EXPECT_EQ(L.ColWidths(1), 60);
    EXPECT_EQ(L.RangAfficheColParNum(2), 0);
    L.SetColVisibleParNom(QStringLiteral("B"), true);
    EXPECT_EQ(Affichees(), QStringLiteral("ABC"));
    // An unavailable column cannot be shown, and making it so hides it.
    L.SetColDispoParNum(1, false);
    EXPECT_EQ(Affichees(), QStringLiteral("BC"));
    L.SetColVisibleParNum(1, true);
    EXPECT_EQ(Affichees(), QStringLiteral("BC"));
}

TEST_F(Colonnes, ChangerLeRangDeplaceAussiLAffichage) {
    AjouterABC();
    L.SetRangColParNom(QStringLiteral("C"), 1);
    EXPECT_EQ(Ordre(), QStringLiteral("CAB"));
    EXPECT_EQ(Affichees(), QStringLiteral("CAB"));
    L.SetRangColParNom(QStringLiteral("C"), 3);
    EXPECT_EQ(Affichees(), QStringLiteral("ABC"));
    L.SetColVisibleParNom(QStringLiteral("A"), false);
    L.SetRangColParNom(QStringLiteral("C"), 1);
    EXPECT_EQ(Affichees(), QStringLiteral("CB"));
    EXPECT_EQ(Ordre(), QStringLiteral("CAB"));
    // A column that passed only hidden columns keeps its display place.
    L.SetRangColParNom(QStringLiteral("C"), 2);
    EXPECT_EQ(Ordre(), QStringLiteral("ACB"));
    EXPECT_EQ(Affichees(), QStringLiteral("CB"));
}

TEST_F(Colonnes, LaLargeurChangeeDansLaGrilleSuitLeDescripteur) {
    AjouterABC();
    L.SetLargeurColMMParNum(2, 15);
    std::vector<int32_t> numeros;
    L.SurTailleColonneChangee = [&](vcl::TCustomControl*, int32_t N) { numeros.push_back(N); };
    L.SetColWidths(1, 77);
    EXPECT_EQ(L.LargeurColParNum(2), 77);
    EXPECT_EQ(L.LargeurColMMParNum(2), 0);
    EXPECT_EQ(numeros, std::vector<int32_t>{2});
    // A width set through the descriptor does not come back as a change.
    L.SetLargeurColParNom(QStringLiteral("C"), 90);
    EXPECT_EQ(L.ColWidths(2), 90);
    EXPECT_EQ(numeros, std::vector<int32_t>{2});
}

TEST_F(Colonnes, LesLecturesHorsLimitesSontNeutres) {
    AjouterABC();
    EXPECT_EQ(L.NumColParNom(QStringLiteral("Z")), -1);
    EXPECT_EQ(L.RangColParNom(QStringLiteral("Z")), -1);
    EXPECT_EQ(L.LargeurColParNom(QStringLiteral("Z")), L.ColWidths(0));
    EXPECT_EQ(L.ColParNum(4), nullptr);
    EXPECT_EQ(L.ColParRangAffiche(0), nullptr);
    EXPECT_EQ(L.NumColParRangAffiche(4), -1);
    EXPECT_TRUE(L.NomColParNum(0).isEmpty());
    EXPECT_FALSE(L.ColVisibleParNom(QStringLiteral("Z")));
    EXPECT_EQ(L.LargeurColMMParNum(9), 0);
}

TEST_F(Colonnes, LesNomsVidesOuEnDoubleSontSignalesSansEmpecherLAjout) {
    L.AjouterColonne(QStringLiteral("Nom"), 40, {});
    L.AjouterColonne(QStringLiteral("Nom"), 40, {});
    L.AjouterColonne(QString(), 40, {});
    EXPECT_EQ(L.NombreColonnes(), 3);
    EXPECT_EQ(L.NumColParNom(QStringLiteral("Nom")), 1);
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_EQ(Messages[0], QStringLiteral("ATTENTION : la colonne nommée 'Nom' existe déjà "));
    EXPECT_EQ(Messages[1], QStringLiteral("ATTENTION : impossible de gérer une colonne nommée '' "));
    Messages.clear();
    L.SetNomColParNum(3, QStringLiteral("Nom"));
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(L.NomColParNum(3), QStringLiteral("Nom"));
    // Renaming a column to its own name is no duplicate.
    L.SetNomColParNum(3, QStringLiteral("Nom"));
    EXPECT_EQ(Messages.size(), 2);
    L.SetNomColParNum(2, QStringLiteral("Autre"));
    L.SetNomColParNum(2, QStringLiteral("Autre"));
    EXPECT_EQ(Messages.size(), 2);
}

TEST_F(Colonnes, LesTitresDeColonnesSontEpures) {
    AjouterABC();
    L.SetHintTitre(2, QStringLiteral("  Moyenne\t\r\n"));
    EXPECT_EQ(L.ColParNum(2)->HintCelluleTitre(), QStringLiteral("Moyenne"));
    EXPECT_TRUE(L.AHintTitre(2));
    L.SetHintTitre(1, QStringLiteral(" \t "));
    EXPECT_FALSE(L.AHintTitre(1));
}

TEST_F(Colonnes, UnDeplacementALaSourisSuitDansLesDeuxOrdres) {
    AjouterABC();
    L.SetFixedCols(0);
    int32_t de = -1, vers = -1;
    L.OnColumnMoved = [&](vcl::TCustomControl*, int32_t F, int32_t T) { de = F, vers = T; };
    L.SetColVisibleParNom(QStringLiteral("B"), false);
    L.AjouterColonne(QStringLiteral("D"), 30, {});
    // Displayed A C D; D goes to the front.
    L.ColonneDeplacee(2, 0);
    EXPECT_EQ(Affichees(), QStringLiteral("DAC"));
    EXPECT_EQ(Ordre(), QStringLiteral("DABC"));
    EXPECT_EQ(de, 2);
    EXPECT_EQ(vers, 0);
    L.ColonneDeplacee(0, 2);
    EXPECT_EQ(Affichees(), QStringLiteral("ACD"));
    EXPECT_EQ(Ordre(), QStringLiteral("ABCD"));
}

TEST_F(Colonnes, LesTitresGroupesSontFusionnes) {
    for (const char* nom : {"A", "B", "C", "D", "E"})
        L.AjouterColonne(QString::fromLatin1(nom), 50, {});
    L.SetFixedRows(2);
    for (const char* nom : {"B", "C", "D"})
        L.SetGroupeFusionTitre(QString::fromLatin1(nom), 1, 0);
    vcl::TRect r = L.RectangleCellule(2, 0);
    EXPECT_EQ(L.RectangleTitreFusionne(QStringLiteral("C"), 3, 0, false, r), 1u);
    EXPECT_EQ(r.Left, L.RectangleCellule(1, 0).Left);
    EXPECT_EQ(r.Right, L.RectangleCellule(3, 0).Right);
    // A column without a group spans the title rows.
    vcl::TRect e = L.RectangleCellule(4, 1);
    EXPECT_EQ(L.RectangleTitreFusionne(QStringLiteral("E"), 5, 1, false, e), 0u);
    EXPECT_EQ(e.Top, L.RectangleCellule(4, 0).Top);
    // Group 0 removes the key.
    L.SetGroupeFusionTitre(QStringLiteral("C"), 0, 0);
    vcl::TRect c = L.RectangleCellule(2, 0);
    EXPECT_EQ(L.RectangleTitreFusionne(QStringLiteral("C"), 3, 0, false, c), 0u);
}

TEST_F(Colonnes, PositionsEtNomsParAbscisse) {
    AjouterABC();
    L.SetBorderStyle(vcl::TBorderStyle::bsNone);
    EXPECT_EQ(L.PositionColonneParNom(QStringLiteral("A")), 1);
    EXPECT_EQ(L.PositionColonneParNom(QStringLiteral("B")), 42);
    EXPECT_EQ(L.NomColonneALaPosition(30), QStringLiteral("A"));
    EXPECT_EQ(L.NomColonneALaPosition(60), QStringLiteral("B"));
    EXPECT_EQ(L.NomColonneALaPosition(5000), QStringLiteral("C"));
    EXPECT_TRUE(L.NomColonneALaPosition(-1).isEmpty());
}

TEST_F(Colonnes, SupprimerLesColonnesVideLesListes) {
    AjouterABC();
    L.SupprimerColonnes();
    EXPECT_EQ(L.NombreColonnes(), 0);
    EXPECT_TRUE(L.OrdreEdition().empty());
    L.AjouterColonne(QStringLiteral("X"), 30, {});
    EXPECT_EQ(L.ColCount(), 1);
    EXPECT_EQ(L.RangColParNum(1), 1);
}

} // namespace
