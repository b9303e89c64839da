// The automatic backup of the open grades file: its period, its nested
// suspensions, where the backup goes, and that a failed backup never costs
// the previous one.

#include "exchange/gradesfile/ConfigurationFichierExterne.h"
#include "exchange/gradesfile/KorSauvegardeAutomatique.h"
#include "platform/vcl/Controles.h"
#include "tests/store/net/BaseEssaiNetBase.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

using namespace vsm;
using namespace vsm::test_netbase;

namespace {

class SauvegardeAutomatique : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        vcl::UtiliserMinuteriesVirtuelles(true);
        Instanciateur = Creer<TInstanciateurEssai>(&Reglages);
        Base = Chemin("notes.npr");
    }
    void TearDown() override {
        TGestionSauvegardeAuto::PoserTestLecteurAmovible(nullptr);
        PoserRepertoireProgrammeFichiersExternes(QString());
        vcl::UtiliserMinuteriesVirtuelles(false);
    }
    QString Chemin(const QString& ANom) const { return FTemp.path() + u'/' + ANom; }

    QTemporaryDir FTemp;
    TReglagesEssai Reglages;
    IPtr<TInstanciateurEssai> Instanciateur;
    QString Base;
};

TEST_F(SauvegardeAutomatique, ThePeriodFollowsTheDelay) {
    EXPECT_EQ(vsm::SauvegardeAutomatique().Delai, 2u);
    TCoupleEssai c(Instanciateur);
    auto* g = new TGestionSauvegardeAuto(c.Stockee, nullptr);
    EXPECT_EQ(TGestionSauvegardeAuto::DeBase(c.Base.get()), g);
    EXPECT_TRUE(g->Timer()->Enabled());
    EXPECT_EQ(g->Timer()->Interval(), 1800000u);
    const struct {
        uint16_t Delai;
        uint32_t Minutes;
    } cas[] = {{0, 5}, {2, 15}, {11, 60}};
    for (const auto& d : cas) {
        g->InitialiserSauvegardeAutomatique(d.Delai);
        EXPECT_EQ(g->Timer()->Interval(), d.Minutes * 60000u) << d.Delai;
        EXPECT_EQ(g->Parametres().Delai, d.Delai);
    }
}

TEST_F(SauvegardeAutomatique, SuspensionsNest) {
    TCoupleEssai c(Instanciateur);
    auto* g = new TGestionSauvegardeAuto(c.Stockee, nullptr);
    TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAutoDeBase(c.Base.get(), true);
    TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAutoDeBase(c.Base.get(), true);
    TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAutoDeBase(c.Base.get(), false);
    EXPECT_FALSE(g->Timer()->Enabled());
    TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAutoDeBase(c.Base.get(), false);
    EXPECT_TRUE(g->Timer()->Enabled());
    // A resumption too many does not make the next suspension void.
    g->MettreEnAttenteSauvegardeAuto(false);
    g->MettreEnAttenteSauvegardeAuto(true);
    EXPECT_FALSE(g->Timer()->Enabled());
    // No base, or a base without backup: nothing happens.
    TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAutoDeBase(nullptr, true);
    TCoupleEssai autre(Instanciateur, 1);
    TGestionSauvegardeAuto::MettreEnAttenteSauvegardeAutoDeBase(autre.Base.get(), true);
    EXPECT_EQ(TGestionSauvegardeAuto::DeBase(autre.Base.get()), nullptr);
}

TEST_F(SauvegardeAutomatique, ATickWritesTheBackupBesideTheBase) {
    TCoupleEssai c(Instanciateur);
    c.Creer(Base);
    auto* g = new TGestionSauvegardeAuto(c.Stockee, nullptr);
    EXPECT_EQ(g->NomFichierSauvegarde(QStringLiteral(".sauv")), Chemin("notes.sauv"));

    vcl::AvancerMinuteries(1800000 - 1);
    EXPECT_FALSE(QFileInfo::exists(Chemin("notes.sauv")));
    vcl::AvancerMinuteries(1);
    EXPECT_FALSE(QFileInfo::exists(Chemin("notes.$$$")));
    // The backup is a base that opens.
    ASSERT_TRUE(QFile::copy(Chemin("notes.sauv"), Chemin("copie.npr")));
    TCoupleEssai copie(Instanciateur, 1);
    copie.Ouvrir(Chemin("copie.npr"));
    EXPECT_TRUE(copie.Stockee->EstChargee());
    EXPECT_EQ(copie.Base->Matieres->NombreArticles(), 3u);
    // The base stays on its own file.
    EXPECT_EQ(c.Stockee->NomFichier(), Base);

    // Suspended: no tick writes.
    ASSERT_TRUE(QFile::remove(Chemin("notes.sauv")));
    g->MettreEnAttenteSauvegardeAuto(true);
    vcl::AvancerMinuteries(2 * 1800000);
    EXPECT_FALSE(QFileInfo::exists(Chemin("notes.sauv")));
}

TEST_F(SauvegardeAutomatique, ABaseWithoutFileIsNeverBackedUp) {
    TCoupleEssai c(Instanciateur);
    auto* g = new TGestionSauvegardeAuto(c.Stockee, nullptr);
    EXPECT_EQ(g->NomFichierSauvegarde(QStringLiteral(".sauv")), QString());
    EXPECT_FALSE(g->Sauvegarder());
    vcl::AvancerMinuteries(1800000);
    EXPECT_TRUE(QDir(FTemp.path()).isEmpty());
}

TEST_F(SauvegardeAutomatique, ABaseOnARemovableDriveIsBackedUpInTheProgramFolder) {
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    PoserRepertoireProgrammeFichiersExternes(programme.path());
    TGestionSauvegardeAuto::PoserTestLecteurAmovible([&](const QString& AChemin) { return AChemin == Base; });
    TCoupleEssai c(Instanciateur);
    c.Creer(Base);
    auto* g = new TGestionSauvegardeAuto(c.Stockee, nullptr);
    EXPECT_EQ(g->NomFichierSauvegarde(QStringLiteral(".sauv")), programme.path() + QStringLiteral("/notes.sauv"));
    EXPECT_TRUE(g->Sauvegarder());
    EXPECT_TRUE(QFileInfo(programme.path() + QStringLiteral("/notes.sauv")).isFile());
    EXPECT_FALSE(QFileInfo::exists(Chemin("notes.sauv")));
}

TEST_F(SauvegardeAutomatique, AFailedCopyKeepsThePreviousBackup) {
    TCoupleEssai c(Instanciateur);
    c.Creer(Base);
    auto* g = new TGestionSauvegardeAuto(c.Stockee, nullptr);
    Poser(Chemin("notes.sauv"), "sauvegarde précédente");
    // The temporary name is taken by a folder: the copy cannot be written.
    ASSERT_TRUE(QDir(FTemp.path()).mkdir(QStringLiteral("notes.$$$")));
    EXPECT_FALSE(g->Sauvegarder());
    EXPECT_EQ(Lire(Chemin("notes.sauv")), QByteArray("sauvegarde précédente"));

    // A backup that cannot take the final name leaves the old one too.
    ASSERT_TRUE(QDir(FTemp.path()).rmdir(QStringLiteral("notes.$$$")));
    ASSERT_TRUE(QFile::remove(Chemin("notes.sauv")));
    ASSERT_TRUE(QDir(FTemp.path()).mkdir(QStringLiteral("notes.sauv")));
    Poser(Chemin("notes.sauv/garde"), "occupé");
    EXPECT_FALSE(g->Sauvegarder());
    EXPECT_FALSE(QFileInfo::exists(Chemin("notes.$$$")));
    EXPECT_EQ(Lire(Chemin("notes.sauv/garde")), QByteArray("occupé"));
}

} // namespace
