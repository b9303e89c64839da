#include "platform/win/FichierPartage.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vsm::win;

namespace {

class FichierPartage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FChemin = FDossier.path() + "/fichier.txt";
        QFile f(FChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenu");
    }
    QTemporaryDir FDossier;
    QString FChemin;
};

} // namespace

TEST_F(FichierPartage, SecondOpenFollowsTheFirstOnesSharing) {
    struct Cas {
        uint16_t premier;
        uint16_t second;
        bool accepte;
    };
    const Cas cas[] = {
        // A reader that lets others read and write: anyone may come.
        {fmOpenRead | fmShareDenyNone, fmOpenReadWrite | fmShareDenyNone, true},
        // The first one does not share writing.
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyWrite, fmOpenWrite | fmShareDenyNone, false},
        // The second one refuses to share an access the first one holds.
        {fmOpenReadWrite | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, false},
        {fmOpenRead | fmShareDenyNone, fmOpenRead | fmShareDenyWrite, true},
        // Exclusive and compatible modes share nothing.
        {fmOpenRead | fmShareExclusive, fmOpenRead | fmShareDenyNone, false},
        {fmOpenRead | fmShareCompat, fmOpenRead | fmShareDenyNone, false},
        {fmOpenRead | fmShareDenyNone, fmOpenRead | fmShareExclusive, false},
        {fmOpenWrite | fmShareDenyRead, fmOpenRead | fmShareDenyNone, false},
        {fmOpenWrite | fmShareDenyRead, fmOpenWrite | fmShareDenyNone, true},
        {fmCreate | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, true},
    };
    for (const Cas& c : cas) {
        TFichierPartage premier, second;
        ASSERT_TRUE(premier.Ouvrir(FChemin, c.premier));
        EXPECT_EQ(second.Ouvrir(FChemin, c.second), c.accepte) << std::hex << c.premier << " then " << c.second;
        EXPECT_EQ(second.ViolationPartage(), !c.accepte);
        // Once the first is closed, the second mode is accepted.
        premier.Fermer();
        second.Fermer();
        EXPECT_TRUE(second.Ouvrir(FChemin, c.second));
    }
}

TEST_F(FichierPartage, ModesHoldBetweenProcesses) {
    TFichierPartage ecrivain;
    ASSERT_TRUE(ecrivain.Ouvrir(FChemin, fmOpenReadWrite | fmShareDenyWrite));
    const QString chemin = FChemin;
    EXPECT_EQ(vsm::test::DansUnEnfant([chemin] {
                  TFichierPartage f;
                  if (f.Ouvrir(chemin, fmOpenWrite | fmShareDenyNone) || !f.ViolationPartage())
                      return 1;
                  // fmCreate is refused before it empties the file.
                  if (f.Ouvrir(chemin, fmCreate | fmShareDenyNone) || QFile(chemin).size() != 7)
                      return 2;
                  return f.Ouvrir(chemin, fmOpenRead | fmShareDenyNone) ? 0 : 3;
              }),
              0);
    ecrivain.Fermer();
    EXPECT_EQ(vsm::test::DansUnEnfant([chemin] {
                  TFichierPartage f;
                  return f.Ouvrir(chemin, fmOpenWrite | fmShareDenyNone) ? 0 : 1;
              }),
              0);
}

TEST_F(FichierPartage, SystemErrors) {
    TFichierPartage f;
    EXPECT_FALSE(f.Ouvrir(FDossier.path() + "/absent", fmOpenRead));
    EXPECT_EQ(f.Erreur(), ENOENT);
    EXPECT_FALSE(f.ViolationPartage());
    ASSERT_TRUE(f.Ouvrir(FDossier.path() + "/nouveau", fmCreate));
    EXPECT_TRUE(f.PeutLire());
    EXPECT_TRUE(f.PeutEcrire());
    // A write-only file can still hold its sharing locks.
    ::chmod(QFile::encodeName(FChemin).constData(), 0200);
    const QString chemin = FChemin;
    EXPECT_EQ(vsm::test::DansUnEnfant(
                  [chemin] {
                      TFichierPartage a, b;
                      if (::access(QFile::encodeName(chemin).constData(), W_OK) != 0)
                          return 0; // cannot be written by this user at all: nothing to check
                      return a.Ouvrir(chemin, fmOpenWrite | fmShareExclusive) &&
                                     !b.Ouvrir(chemin, fmOpenWrite | fmShareDenyNone)
                                 ? 0
                                 : 1;
                  },
                  false),
              0);
}
