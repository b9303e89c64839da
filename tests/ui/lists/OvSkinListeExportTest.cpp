#include "ui/lists/OvSkinListe.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/lists/ExtractionListe.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A skinned list whose cells write "<prefix><column><row>" and whose title
// cells write the column's name.
std::unique_ptr<TOvSkinListe> Liste(const QString& APrefixe, int32_t AColonnes, int32_t ARangees) {
    auto l = std::make_unique<TOvSkinListe>();
    l->SetFixedCols(0);
    auto titre = [](TTevStringList* AListe, int32_t ACol, int32_t, vcl::TRect& R, TListTevDrawState) {
        AListe->GetCanvasDessin().TextRect(R, R.Left, R.Top, AListe->NomColParRangAffiche(ACol + 1));
    };
    auto cellule = [APrefixe](TTevStringList* AListe, int32_t ACol, int32_t ARow, vcl::TRect&, TListTevDrawState) {
        AListe->GetCanvasDessin().TextOut(0, 0, QStringLiteral("%1%2%3").arg(APrefixe).arg(ACol).arg(ARow));
    };
    for (int32_t c = 0; c < AColonnes; ++c)
        l->AjouterColonne(QStringLiteral("%1%2").arg(APrefixe.toUpper()).arg(c), 40, {}, {}, cellule, {}, titre);
    l->SetRowCount(ARangees);
    return l;
}

class CopieListe : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    static QString PressePapiers() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(CopieListe, OneListGivesTabSeparatedLinesEndedByCrLf) {
    auto l = Liste(QStringLiteral("a"), 2, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    l->CopierListe();
    EXPECT_EQ(PressePapiers(), QStringLiteral("A0\tA1\r\na01\ta11\r\na02\ta12\r\n"));
    // The copy button does the same.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    l->AscenseurV().Bouton(blCopie)->PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, 1, 1);
    l->AscenseurV().Bouton(blCopie)->PerformMouseUp(vcl::TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_EQ(PressePapiers(), QStringLiteral("A0\tA1\r\na01\ta11\r\na02\ta12\r\n"));
}

// The image cache's replacement texts, as the application installs them.
class Fournisseur : public TObjetInterfacable, public IFournisseurTexteRemplacementImage {
    VSM_INTERFACES(TObjetInterfacable, IFournisseurTexteRemplacementImage)
public:
    QString TexteRemplacement(const QImage& AGraphic) override {
        return AGraphic.width() == 4 ? QStringLiteral("coche") : QString();
    }
    void EnregistrerTexteRemplacement(const QString&, const QString&, const QString&) override {}
};

TEST_F(CopieListe, PicturesGiveTheHintOrTheirReplacementText) {
    auto l = std::make_unique<TOvSkinListe>();
    l->SetFixedCols(0);
    l->SetFixedRows(0);
    auto image = [](TTevStringList* AListe, int32_t, int32_t, vcl::TRect&, TListTevDrawState) {
        static_cast<TCanvasExportCSV&>(AListe->GetCanvasDessin()).Draw(0, 0, QImage(4, 4, QImage::Format_RGB32));
    };
    l->AjouterColonne(QStringLiteral("Image"), 40, {}, {}, image);
    l->SetRowCount(1);
    QStringList sansTexte;
    EXPECT_EQ(l->TexteCopie(&sansTexte), QStringLiteral("\"\"\r\n")); // one empty field is quoted
    EXPECT_EQ(sansTexte, QStringList{QString()});

    FournisseurTexteRemplacementImage() = Creer<Fournisseur>();
    EXPECT_EQ(l->TexteCopie(), QStringLiteral("coche\r\n"));
    l->SurAccederHint = [](TOvSkinListe*, int32_t, int32_t, QString&, int32_t&) { return QStringLiteral("bulle"); };
    EXPECT_EQ(l->TexteCopie(), QStringLiteral("bulle\r\n"));
    FournisseurTexteRemplacementImage() = nullptr;
}

class GroupeListes : public CopieListe {
protected:
    void SetUp() override {
        Groupe = Creer<TGestionExportCSVMultiListes>();
        A = Liste(QStringLiteral("a"), 2, 3);
        B = Liste(QStringLiteral("b"), 1, 3);
    }
    QString Texte() {
        QString t;
        Groupe->ExporterTexte(u';', t);
        return t;
    }
    IPtr<IGestionExportCSVMultiListes> Groupe;
    std::unique_ptr<TOvSkinListe> A, B, C;
};

TEST_F(GroupeListes, ListsSideBySideAreJoinedBySeparators) {
    Groupe->AjouterListe(A.get(), {0, 0}, 0, 0);
    Groupe->AjouterListe(B.get(), {0, 1}, 0, 1);
    EXPECT_EQ(Texte(), QStringLiteral("A0;A1;B0\r\na01;a11;b01\r\na02;a12;b02\r\n"));
    // Copying any list of the group copies the whole group, with tabulations.
    B->CopierListe();
    EXPECT_EQ(PressePapiers(), QStringLiteral("A0\tA1\tB0\r\na01\ta11\tb01\r\na02\ta12\tb02\r\n"));
}

TEST_F(GroupeListes, ListUnderAnotherGetsFillerLinesAndIsShiftedRight) {
    Groupe->AjouterListe(A.get(), {0, 0}, 0, 0);
    Groupe->AjouterListe(B.get(), {1, 0}, 2, 2);
    // Block-row 1: two filler lines as wide as the slot column (A's two
    // cells, so one separator), then B's lines two columns to the right.
    EXPECT_EQ(Texte(), QStringLiteral("A0;A1\r\na01;a11\r\na02;a12\r\n"
                                      ";\r\n;\r\n"
                                      ";;B0\r\n;;b01\r\n;;b02\r\n"));
}

TEST_F(GroupeListes, EmptySlotsAndShortListsGiveFillerOnly) {
    C = Liste(QStringLiteral("c"), 1, 2);
    Groupe->AjouterListe(A.get(), {0, 1}, 0, 0); // slot 0 of block-row 0 stays empty
    Groupe->AjouterListe(B.get(), {1, 0}, 0, 0);
    Groupe->AjouterListe(C.get(), {1, 1}, 0, 0); // one line fewer than B
    // The empty slot is as wide as B (one cell): no filler separator, then
    // the join before A.
    EXPECT_EQ(Texte(), QStringLiteral(";A0;A1\r\n;a01;a11\r\n;a02;a12\r\n"
                                      "B0;C0\r\nb01;c01\r\nb02;\r\n"));
}

TEST_F(GroupeListes, ListsKeepTheGroupAndLeaveItWhenFreed) {
    TGestionExportCSVMultiListes* g = static_cast<TGestionExportCSVMultiListes*>(Groupe.get());
    Groupe->AjouterListe(A.get(), {0, 0}, 0, 0);
    Groupe->AjouterListe(B.get(), {0, 1}, 0, 1);
    EXPECT_EQ(A->GestionExportCSVMultiListes.get(), Groupe.get());
    Groupe = nullptr; // the lists keep it alive
    B.reset();
    EXPECT_EQ(g->Placements()[0][1].Liste, nullptr);
    QString t;
    A->GestionExportCSVMultiListes->ExporterTexte(u';', t);
    EXPECT_EQ(t, QStringLiteral("A0;A1\r\na01;a11\r\na02;a12\r\n"));
    // Moved to another group, a list leaves the first one.
    IPtr<IGestionExportCSVMultiListes> autre = Creer<TGestionExportCSVMultiListes>();
    IPtr<IGestionExportCSVMultiListes> premier = A->GestionExportCSVMultiListes;
    autre->AjouterListe(A.get(), {0, 0}, 0, 0);
    EXPECT_EQ(g->Placements()[0][0].Liste, nullptr);
    // A negative position places nothing.
    autre->AjouterListe(A.get(), {-1, 0}, 0, 0);
    EXPECT_EQ(static_cast<TGestionExportCSVMultiListes*>(autre.get())->Placements().size(), 1u);
}

} // namespace
