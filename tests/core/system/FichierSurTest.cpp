#include "core/system/FichierSur.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vsm;

namespace {

QByteArray Lire(const QString& AChemin) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<absent>");
    return f.readAll();
}

void Poser(const QString& AChemin, const QByteArray& AContenu) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AContenu);
}

// A save written in three pieces, as a formatter writes a file.
bool EnregistrerEnTroisMorceaux(TFichierSur& AFichier, const QByteArray& AContenu) {
    if (!AFichier.Ouvrir())
        return false;
    const int64_t tiers = AContenu.size() / 3;
    bool ok = true;
    ok = AFichier.Write(AContenu.constData(), tiers) == tiers && ok;
    ok = AFichier.Write(AContenu.constData() + tiers, tiers) == tiers && ok;
    const int64_t reste = AContenu.size() - 2 * tiers;
    ok = AFichier.Write(AContenu.constData() + 2 * tiers, reste) == reste && ok;
    return AFichier.Valider() && ok;
}

class FichierSur : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        D = FTemp.path();
        Cible = D + "/notes.npr";
        Bak = D + "/notes.bak";
    }
    // Every entry of the folder, so that a leftover temporary file shows.
    QStringList Entrees() const {
        return QDir(D).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir FTemp;
    QString D;
    QString Cible;
    QString Bak;
    const QByteArray Ancien = QByteArray(3000, 'a');
    const QByteArray Nouveau = QByteArray(4500, 'n');
};

} // namespace

TEST_F(FichierSur, CreatesAndReplacesLeavingNoTemporaryFile) {
    QString erreur = "x";
    ASSERT_TRUE(TFichierSur::Ecrire(Cible, Ancien, &erreur));
    EXPECT_TRUE(erreur.isEmpty());
    EXPECT_EQ(Lire(Cible), Ancien);

    ::chmod(QFile::encodeName(Cible).constData(), 0640);
    ASSERT_TRUE(TFichierSur::Ecrire(Cible, Nouveau));
    EXPECT_EQ(Lire(Cible), Nouveau);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Cible).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the new version keeps the permissions of the old one";
    EXPECT_EQ(Entrees(), QStringList{"notes.npr"});

    ASSERT_TRUE(TFichierSur::Ecrire(Cible, QByteArray()));
    EXPECT_EQ(Lire(Cible), QByteArray());
}

TEST_F(FichierSur, KeepsThePreviousVersionUnderTheBackupName) {
    ASSERT_TRUE(TFichierSur::Ecrire(Cible, Ancien, nullptr, Bak));
    EXPECT_FALSE(QFile::exists(Bak)) << "nothing to keep for a new file";

    ASSERT_TRUE(TFichierSur::Ecrire(Cible, Nouveau, nullptr, Bak));
    EXPECT_EQ(Lire(Cible), Nouveau);
    EXPECT_EQ(Lire(Bak), Ancien);
    EXPECT_EQ(Entrees(), (QStringList{"notes.bak", "notes.npr"}));
}

TEST_F(FichierSur, FormattersCanSeekBackToPatchALength) {
    TFichierSur f(Cible);
    ASSERT_TRUE(f.Ouvrir());
    const uint32_t reserve = 0;
    ASSERT_EQ(f.Write(&reserve, 4), 4);
    ASSERT_EQ(f.Write("corps", 5), 5);
    EXPECT_EQ(f.Size(), 9);
    const uint32_t longueur = 5;
    ASSERT_EQ(f.Seek(0, TypeOrigineFlux::soDebut), 0);
    ASSERT_EQ(f.Write(&longueur, 4), 4);
    ASSERT_TRUE(f.Valider());
    EXPECT_EQ(Lire(Cible), QByteArray("\x05\x00\x00\x00"
                                      "corps",
                                      9));
}

TEST_F(FichierSur, ALinkStaysAndTheFileItDesignatesIsReplaced) {
    const QString vrai = D + "/vrai.npr";
    Poser(vrai, Ancien);
    ASSERT_TRUE(QFile::link(vrai, Cible));
    ASSERT_TRUE(TFichierSur::Ecrire(Cible, Nouveau));
    EXPECT_TRUE(QFileInfo(Cible).isSymLink());
    EXPECT_EQ(Lire(vrai), Nouveau);
}

TEST_F(FichierSur, AnAbandonedSaveLeavesTheTargetUntouched) {
    Poser(Cible, Ancien);
    {
        TFichierSur f(Cible, Bak);
        ASSERT_TRUE(f.Ouvrir());
        EXPECT_TRUE(QFile::exists(f.CheminTemporaire()));
        ASSERT_EQ(f.Write(Nouveau.constData(), Nouveau.size()), Nouveau.size());
    }
    EXPECT_EQ(Lire(Cible), Ancien);
    EXPECT_EQ(Entrees(), QStringList{"notes.npr"});
}

TEST_F(FichierSur, AFolderThatCannotBeWrittenFailsAtOpening) {
    Poser(Cible, Ancien);
    ::chmod(QFile::encodeName(Cible).constData(), 0666);
    ::chmod(QFile::encodeName(D).constData(), 0555);
    // Checked by an unprivileged process: the superuser writes anywhere.
    const int code = test::DansUnEnfant(
        [&] {
            TFichierSur f(Cible);
            if (f.Ouvrir())
                return 1;
            if (f.CodeErreur() != EACCES || !f.Erreur().contains(Cible))
                return 2;
            return f.Valider() ? 3 : 0;
        },
        true);
    ::chmod(QFile::encodeName(D).constData(), 0700);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Lire(Cible), Ancien);
}

// Each injected fault before the rename makes the save fail and leaves the old
// file and the old backup exactly as they were, with no temporary file behind.
TEST_F(FichierSur, AFaultAtAnyStepBeforeTheRenameLeavesTheOldFileIntact) {
    struct Cas {
        const char* nom;
        TypePannesFichierSur pannes;
    };
    auto pannes = [](auto AModifier) {
        TypePannesFichierSur p;
        AModifier(p);
        return p;
    };
    const Cas cas[] = {
        {"first write fails", pannes([](auto& p) { p.EchecEcriture = 1; })},
        {"second write fails", pannes([](auto& p) { p.EchecEcriture = 2; })},
        {"last write is cut", pannes([](auto& p) { p.CoupureEcriture = 3; })},
        {"flush fails", pannes([](auto& p) { p.EchecFlush = true; })},
        {"keeping the backup fails", pannes([](auto& p) { p.EchecSauvegarde = true; })},
        {"rename fails", pannes([](auto& p) { p.EchecRenommage = true; })},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Poser(Cible, Ancien);
        Poser(Bak, "precedent");
        TPannesFichierSur actives(c.pannes);
        TFichierSur f(Cible, Bak);
        EXPECT_FALSE(EnregistrerEnTroisMorceaux(f, Nouveau));
        EXPECT_FALSE(f.Erreur().isEmpty());
        EXPECT_NE(f.CodeErreur(), 0);
        EXPECT_EQ(Lire(Cible), Ancien);
        EXPECT_EQ(Lire(Bak), "precedent");
        EXPECT_EQ(Entrees(), (QStringList{"notes.bak", "notes.npr"}));
    }
}

TEST_F(FichierSur, AFailedFolderFlushIsAFailedSaveWithTheNewContentInPlace) {
    Poser(Cible, Ancien);
    TypePannesFichierSur p;
    p.EchecFlushDossier = true;
    TPannesFichierSur actives(p);
    TFichierSur f(Cible);
    EXPECT_FALSE(EnregistrerEnTroisMorceaux(f, Nouveau));
    EXPECT_EQ(f.CodeErreur(), EIO);
    EXPECT_EQ(Lire(Cible), Nouveau);
}

TEST_F(FichierSur, FaultsEndWithTheirScope) {
    Poser(Cible, Ancien);
    {
        TypePannesFichierSur p;
        p.EchecRenommage = true;
        TPannesFichierSur actives(p);
        EXPECT_FALSE(TFichierSur::Ecrire(Cible, Nouveau));
    }
    EXPECT_TRUE(TFichierSur::Ecrire(Cible, Nouveau));
    EXPECT_EQ(Lire(Cible), Nouveau);
}

// A process killed at any point of a save leaves the old file or the new one,
// complete, never a mix; the backup changes only once the new version is in
// place. The child stops at the chosen step, tells the parent, which kills it.
TEST_F(FichierSur, AProcessKilledDuringASaveLeavesTheOldOrTheNewFile) {
    struct Cas {
        TypeEtapeFichierSur etape;
        int numero;
        bool nouveauAttendu;
    };
    const Cas cas[] = {
        {TypeEtapeFichierSur::efsEcriture, 1, false},    {TypeEtapeFichierSur::efsEcriture, 2, false},
        {TypeEtapeFichierSur::efsEcriture, 3, false},    {TypeEtapeFichierSur::efsFlush, 0, false},
        {TypeEtapeFichierSur::efsSauvegarde, 0, false},  {TypeEtapeFichierSur::efsRenommage, 0, false},
        {TypeEtapeFichierSur::efsFlushDossier, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "step " << int(c.etape) << " #" << c.numero);
        Poser(Cible, Ancien);
        Poser(Bak, "precedent");
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(tube[0]);
            TypePannesFichierSur p;
            p.AvantEtape = [&](TypeEtapeFichierSur AEtape, int ANumero) {
                if (AEtape == c.etape && ANumero == c.numero) {
                    const char signal = 1;
                    (void)!::write(tube[1], &signal, 1);
                    for (;;)
                        ::pause();
                }
            };
            TPannesFichierSur actives(p);
            TFichierSur f(Cible, Bak);
            EnregistrerEnTroisMorceaux(f, Nouveau);
            ::_exit(3); // the step was never reached
        }
        ::close(tube[1]);
        char signal = 0;
        const bool atteint = ::read(tube[0], &signal, 1) == 1;
        ::close(tube[0]);
        ::kill(enfant, SIGKILL);
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        ASSERT_TRUE(atteint) << "the child ended before the step";
        EXPECT_TRUE(WIFSIGNALED(statut));
        EXPECT_EQ(Lire(Cible), c.nouveauAttendu ? Nouveau : Ancien);
        EXPECT_EQ(Lire(Bak), c.nouveauAttendu ? Ancien : QByteArray("precedent"));
        // Only the killed save's temporary files may remain; remove them for the next case.
        for (const QString& e : Entrees())
            if (e.startsWith('.'))
                QFile::remove(D + "/" + e);
    }
}
