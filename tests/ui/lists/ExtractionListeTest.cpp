#include "ui/lists/ExtractionListe.h"

#include "ui/lists/TevStringList.h"

#include "store/xi/ExceptionsXi.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vsm;

namespace {

TEST(TexteDelimite, CiteCeQuiLeDemande) {
    struct TCas {
        QStringList Champs;
        QChar Separateur;
        QString Attendu;
    } cas[] = {
        {{"Martin Paul", "12"}, u'\t', "\"Martin Paul\"\t12"},
        {{"a\tb", "c"}, u';', "\"a\tb\";c"},
        {{"dit \"non\"", "x;y"}, u';', "\"dit \"\"non\"\"\";\"x;y\""},
        {{"", "", "z"}, u';', ";;z"},
        {{""}, u';', "\"\""},
        {{"seul"}, u';', "seul"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TexteDelimite(c.Champs, c.Separateur), c.Attendu) << c.Attendu.toStdString();
}

// Two columns over four data lines kept by the test; the title row writes
// the column's name, the creation line a caption.
class Extraction : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        L.SetBounds(0, 0, 200, 60);
        auto titre = [](TTevStringList* AListe, int32_t ACol, int32_t, vcl::TRect& R, TListTevDrawState) {
            AListe->GetCanvasDessin().TextRect(R, R.Left, R.Top, AListe->NomColParRangAffiche(ACol + 1));
        };
        auto creation = [](TTevStringList* AListe, int32_t, int32_t, vcl::TRect&, TListTevDrawState) {
            AListe->GetCanvasDessin().TextOut(0, 0, QStringLiteral("nouveau"));
        };
        auto nom = [this](TTevStringList* AListe, int32_t, int32_t, vcl::TRect&, TListTevDrawState) {
            if (Echec)
                throw std::runtime_error("dessin");
            AListe->GetCanvasDessin().TextOut(0, 0, Noms[Curseur].first);
            AListe->GetCanvasDessin().TextOut(0, 0, Noms[Curseur].second);
        };
        auto image = [this](TTevStringList* AListe, int32_t, int32_t, vcl::TRect&, TListTevDrawState) {
            if (Curseur % 2 == 0)
                static_cast<TCanvasExportCSV&>(AListe->GetCanvasDessin())
                    .Draw(0, 0, QImage(4, 4, QImage::Format_RGB32));
            else
                AListe->GetCanvasDessin().TextOut(0, 0, QStringLiteral("%1").arg(Curseur));
        };
        L.AjouterColonne(QStringLiteral("Nom"), 80, {}, {}, nom, creation, titre);
        L.AjouterColonne(QStringLiteral("Absent"), 40, {}, {}, image, creation, titre);
        L.SetFixedRows(2);
        L.SetTevOptions({TTevOption::AvecCreation});
        L.SetRowCount(6);
        L.SurSauverPointeurs = [this](vcl::TCustomControl*) { Journal << "sauver"; };
        L.SurAccederAuPremier = [this](vcl::TCustomControl*, const TListCoord&) {
            Curseur = 0;
            return true;
        };
        L.SurAvancer = [this](vcl::TCustomControl*, const TListCoord&) {
            ++Curseur;
            return true;
        };
        L.SurRestaurerPointeurs = [this](vcl::TCustomControl*) { Journal << "restaurer"; };
        L.SetTopRow(4);
    }

    TTevStringList L;
    QList<QPair<QString, QString>> Noms{{"Martin", "Paul"}, {"Durand", "Léa"}, {"Petit", "Jo"}, {"Roux", "Ana"}};
    int Curseur = -1;
    bool Echec = false;
    QStringList Journal;
};

TEST_F(Extraction, ChaqueLigneSaufLaCreationDevientUneLigneDelimitee) {
    std::vector<QString> lignes;
    QStringList sansTexte;
    int32_t colonnes = 0;
    int appels = 0;
    auto bulle = [&](void*, int32_t AColonne, int32_t, QString& ANomCol, int32_t& ALargeurSup) {
        EXPECT_EQ(ALargeurSup, 0);
        EXPECT_EQ(AColonne, 2);
        ++appels;
        ANomCol = QStringLiteral("Absent");
        return QString();
    };
    auto traducteur = [](const QImage&) { return QString(); };
    ExtraireContenu(L, u'\t', nullptr, lignes, &sansTexte, colonnes, bulle, traducteur);
    EXPECT_EQ(colonnes, 2);
    EXPECT_EQ(lignes, (std::vector<QString>{"Nom\tAbsent", "\"Martin Paul\"\t", "\"Durand Léa\"\t1", "\"Petit Jo\"\t",
                                            "\"Roux Ana\"\t3"}));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(sansTexte, QStringList{"Absent"});
    EXPECT_EQ(Journal, (QStringList{"sauver", "restaurer"}));
    EXPECT_EQ(L.TopRow(), 4);
}

TEST_F(Extraction, LeTraducteurDonneLeTexteDesImages) {
    std::vector<QString> lignes;
    int32_t colonnes = 0;
    ExtraireContenu(L, u';', nullptr, lignes, nullptr, colonnes, {},
                    [](const QImage& I) { return QStringLiteral("%1px").arg(I.width()); });
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[1], QStringLiteral("\"Martin Paul\";4px"));
}

TEST_F(Extraction, LaVueEstRemiseApresUnEchec) {
    Echec = true;
    std::vector<QString> lignes;
    int32_t colonnes = 0;
    EXPECT_THROW(ExtraireContenu(L, u';', nullptr, lignes, nullptr, colonnes), std::runtime_error);
    EXPECT_EQ(L.TopRow(), 4);
    EXPECT_EQ(&L.GetCanvasDessin(), &L.Canvas());
    EXPECT_EQ(lignes.size(), 1u); // the title row came out before the failure
}

TEST_F(Extraction, UnArticleDisparuLaisseLaCelluleVide) {
    static_cast<TInfoColonneCallbacks*>(L.ColParNum(1))
        ->SetDrawCell([this](TTevStringList* AListe, int32_t, int32_t, vcl::TRect&, TListTevDrawState) {
            if (Curseur == 1)
                throw EExceptionArticleInexistant(nullptr, 7);
            AListe->GetCanvasDessin().TextOut(0, 0, Noms[Curseur].first);
        });
    std::vector<QString> lignes;
    int32_t colonnes = 0;
    ExtraireContenu(L, u';', nullptr, lignes, nullptr, colonnes);
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[1], QStringLiteral("Martin;"));
    EXPECT_EQ(lignes[2], QStringLiteral(";1"));
    EXPECT_EQ(lignes[3], QStringLiteral("Petit;"));
}

TEST_F(Extraction, UneColonneUniqueVideDonneDeuxGuillemets) {
    TTevStringList une;
    une.AjouterColonne(QStringLiteral("X"), 50, {});
    une.SetRowCount(3);
    std::vector<QString> lignes;
    int32_t colonnes = 0;
    ExtraireContenu(une, u';', nullptr, lignes, nullptr, colonnes);
    EXPECT_EQ(lignes, (std::vector<QString>{"\"\"", "\"\"", "\"\""}));
}

} // namespace
