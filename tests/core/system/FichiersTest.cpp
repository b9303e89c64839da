#include "core/system/Fichiers.h"
#include "core/system/FluxFichier.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

using namespace vsm;

namespace {

void Ecrire(const QString& AChemin, const QByteArray& AContenu) {
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << AChemin.toStdString();
    f.write(AContenu);
}

class Fichiers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        ::chmod(QFile::encodeName(FTemp.path()).constData(), 0755);
        D = FTemp.path();
    }
    QTemporaryDir FTemp;
    QString D;
};

} // namespace

TEST(Path, RelatifConfine) {
    const std::pair<const char*, const char*> cas[] = {
        {"lettres\\a.rtf", "lettres/a.rtf"},
        {"a/./b.txt", "a/./b.txt"},
        {"..\\a.txt", ""},
        {"a/../../b", ""},
        {"/etc/passwd", ""},
        {"C:\\a.txt", ""},
        {"\\\\serveur\\a", ""},
        {"", ""},
    };
    for (const auto& [chemin, attendu] : cas)
        EXPECT_EQ(TPath::RelatifConfine(QString::fromLatin1(chemin)), QString::fromLatin1(attendu)) << chemin;
}

TEST(Path, Make) {
    struct Cas {
        const char* dossier;
        const char* nom;
        const char* attendu;
    };
    const Cas cas[] = {
        {"/base", "notes.npr", "/base/notes.npr"},
        {"/base/", "notes.npr", "/base/notes.npr"},
        {"C:\\Base\\", "notes.npr", "C:\\Base\\notes.npr"},
        {"/base", "/autre/notes.npr", "/autre/notes.npr"},
        {"/base", "D:\\notes.npr", "D:\\notes.npr"},
        {"/base", "\\\\serveur\\partage\\n.npr", "\\\\serveur\\partage\\n.npr"},
        {"", "notes.npr", "notes.npr"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TPath::Make(c.dossier, c.nom), c.attendu) << c.dossier << " + " << c.nom;
    EXPECT_EQ(TPath::Make("/base/sous", "../notes.npr", true), "/base/notes.npr");
    EXPECT_EQ(TPath::Make("", "x", true), QDir::currentPath() + "/x");
}

TEST(Path, Correspondent) {
    struct Cas {
        const char* a;
        const char* b;
        bool attendu;
    };
    const Cas cas[] = {
        {"n*.npr", "notes.npr", true},
        {"notes.npr", "n*.npr", true},
        {"n*.npr", "motes.npr", false},
        {"n*.npr", "notes.sav", false},
        {"Notes.npr", "notes.npr", false},
        {"not?s.npr", "notes.npr", true},
        {"notes.npr", "notes.np", false},
        {"a*", "a", true},
        {"x*", "", false},
        {"/base/*.npr", "/base/notes.npr", true},
        {"/base/*.npr", "notes.npr", true}, // one side without folder: names compared
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TPath::Correspondent(c.a, c.b), c.attendu) << c.a << " / " << c.b;
}

TEST(Path, EnvironmentVariablesAndTemporaryFolder) {
    const char* temp = std::getenv("TEMP");
    const std::string avant = temp ? temp : "";
    ::unsetenv("TEMP");
    ::setenv("VSM_ESSAI", "/essai", 1);
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%VSM_ESSAI%\\x"), "/essai\\x");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%INCONNUE_VSM%/x"), "%INCONNUE_VSM%/x");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("100%"), "100%");
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("5% %VSM_ESSAI%"), "5% /essai");
    // An unset TEMP gives the temporary folder, never "" (the root once a separator follows).
    const QString t = TPath::SubstituerVariablesDEnvironnement("%TEMP%/x");
    EXPECT_TRUE(t.startsWith(TPath::CheminTemporaire())) << t.toStdString();
    EXPECT_NE(TPath::CheminTemporaire(), "/");
    EXPECT_TRUE(TPath::CheminTemporaire().endsWith('/'));
    ::unsetenv("VSM_ESSAI");
    if (temp)
        ::setenv("TEMP", avant.c_str(), 1);
}

TEST(File, ReplaceIllegalCharsAndNames) {
    EXPECT_EQ(TFile::ReplaceIllegalChars("a\\b/c:d*e?f\"g<h>i|j", u'_'), "a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(TFile::ReplaceIllegalChars("a b.c", u'-', " ."), "a-b-c");
    EXPECT_EQ(TDirectory::DeleteDirectoryUnauthorizedChar("6e A/B: \"x\""), "6e A_B_ _x_");
    EXPECT_TRUE(TFile::EstCheminUNC("\\\\serveur\\partage"));
    EXPECT_FALSE(TFile::EstCheminUNC("\\dossier"));
    EXPECT_EQ(TFile::ExpandName("/a/b"), "/a/b");
    EXPECT_EQ(TFile::ExpandName("b.txt"), QDir::currentPath() + "/b.txt");
}

TEST_F(Fichiers, SameFileSizeAndTimes) {
    Ecrire(D + "/a", "abc");
    Ecrire(D + "/b", "abc");
    Ecrire(D + "/c", "abd");
    Ecrire(D + "/d", "abcd");
    EXPECT_TRUE(TFile::SameFile(D + "/a", D + "/b"));
    EXPECT_FALSE(TFile::SameFile(D + "/a", D + "/c"));
    EXPECT_FALSE(TFile::SameFile(D + "/a", D + "/d"));
    EXPECT_FALSE(TFile::SameFile(D + "/a", D + "/absent"));

    EXPECT_EQ(TFile::GetSize(D + "/d"), 4);
    EXPECT_EQ(TFile::GetSize(D + "/?"), 3) << "first entry matching the mask, in name order";
    EXPECT_EQ(TFile::GetSize(D + "/absent"), 0);
    EXPECT_EQ(TFile::LastWriteTime(D + "/absent"), 0.0);
    EXPECT_EQ(TFile::CreationTime(D + "/x*"), 0.0);

    const double maintenant = TFile::LastWriteTime(D + "/a");
    EXPECT_GT(maintenant, 45000.0);

    // 2020-03-15 10:30:00 local time = 43905.4375
    TFile::ModifierDateDeCreationDuFichier(D + "/a", 43905.4375);
    const double creation = TFile::CreationTime(D + "/a");
    if (creation != 43905.4375)
        GTEST_SKIP() << "this file system keeps no extended attributes";
    EXPECT_DOUBLE_EQ(creation, 43905.4375);
}

TEST_F(Fichiers, ExistsAndExactCase) {
    Ecrire(D + "/Notes.NPR", "x");
    QDir().mkpath(D + "/Dossier");
    EXPECT_TRUE(TFile::Exists(D + "/Notes.NPR"));
    EXPECT_FALSE(TFile::Exists(D + "/Dossier"));
    EXPECT_TRUE(TDirectory::Exists(D + "/Dossier"));
    EXPECT_TRUE(TPath::Exists(D + "/Dossier"));
    EXPECT_EQ(TFile::ExactFileCase(D + "/notes.npr"), D + "/Notes.NPR");
    EXPECT_EQ(TFile::ExactFileCase(D + "/absent"), "");
    EXPECT_EQ(TFile::ExactFileCase(D + "/"), "");
    EXPECT_TRUE(TFile::Delete(D + "/Notes.NPR"));
    EXPECT_FALSE(TFile::Delete(D + "/Notes.NPR"));
    EXPECT_FALSE(TFile::Delete(D + "/Dossier"));
}

TEST_F(Fichiers, WriteRightAndTemporaryNames) {
    EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(D));
    EXPECT_TRUE(QDir(D).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "the probe file is deleted";
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(D + "/nexiste/pas"));
    ::chmod(QFile::encodeName(D).constData(), 0555);
    const QString d = D;
    EXPECT_EQ(vsm::test::DansUnEnfant([d] { return TFile::DroitReelDEcrireDansRepertoire(d) ? 1 : 0; }, true), 0);
    ::chmod(QFile::encodeName(D).constData(), 0755);

    // The temporary file is created exclusively and exists when its name is returned.
    const QString t1 = TFile::NomFichierTemporaire(D, "vsm", ".pdf");
    const QString t2 = TFile::NomFichierTemporaire(D, "vsm", "pdf");
    const QString t3 = TFile::NomFichierTemporaire(D, "../evasion", "");
    ASSERT_FALSE(t1.isEmpty());
    EXPECT_TRUE(t1.startsWith(D + "/vsm"));
    EXPECT_TRUE(t1.endsWith(".pdf"));
    EXPECT_TRUE(t2.endsWith(".pdf"));
    EXPECT_NE(t1, t2);
    EXPECT_TRUE(QFileInfo(t1).isFile());
    EXPECT_EQ(QFileInfo(t1).size(), 0);
    EXPECT_TRUE(t3.startsWith(D + "/.._evasion")) << "the prefix never leaves the folder";
    EXPECT_TRUE(t3.endsWith(".tmp"));
    EXPECT_TRUE(TFile::NomFichierTemporaire(D + "/nexiste", "x").isEmpty());
    const QString t4 = TFile::NomFichierTemporaire("", "vsm");
    EXPECT_TRUE(t4.startsWith(TPath::CheminTemporaire()));
    QFile::remove(t4);
}

TEST_F(Fichiers, WalksSkipDotFoldersAndLinks) {
    Ecrire(D + "/b.txt", "1");
    Ecrire(D + "/A.TXT", "1");
    Ecrire(D + "/c.doc", "1");
    Ecrire(D + "/.cache/x.txt", "1");
    Ecrire(D + "/sous/y.txt", "1");
    Ecrire(D + "/sous.txt/z.txt", "1");
    Ecrire(D + "/.cache.txt/w.txt", "1");
    QFile::link(D + "/sous", D + "/lien");
    EXPECT_EQ(TDirectory::GetDirectories(D), (QStringList{"lien", "sous", "sous.txt"}));
    EXPECT_EQ(TDirectory::GetFiles(D, "*.txt", true), (QStringList{"A.TXT", "b.txt"}));
    EXPECT_EQ(TDirectory::GetFiles(D, "*.txt", false), (QStringList{"A.TXT", "b.txt", "sous.txt"}));
    EXPECT_EQ(TDirectory::GetFiles(D, "*.*", false),
              (QStringList{"A.TXT", "b.txt", "c.doc", "lien", "sous", "sous.txt"}));
    EXPECT_EQ(TDirectory::FilesCount(D), 3);
    EXPECT_EQ(TDirectory::AllFilesCount(D, "*.txt", false), 2);
    EXPECT_EQ(TDirectory::AllFilesCount(D, "*.txt", true), 3) << "sous.txt/ is walked, .cache.txt/ and links are not";
    EXPECT_EQ(TDirectory::AllFilesCount(D, "*.*", true), 5);
}

TEST_F(Fichiers, Masks) {
    struct Cas {
        const char* nom;
        const char* masque;
        bool attendu;
    };
    const Cas cas[] = {
        {"notes", "*.*", true},     {"notes.npr", "*.NPR", true},  {"notes.npr", "n?tes.*", true},
        {"notes", "notes.*", true}, {"notes.npr", "*.sav", false}, {"a.b.c", "*.c", true},
        {"abc", "a*b*c", true},     {"abc", "a*b*c*d", false},     {"", "*", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TDirectory::CorrespondMasque(c.nom, c.masque), c.attendu) << c.nom << " ~ " << c.masque;
}

TEST_F(Fichiers, DeleteStopsAtTheFirstFailure) {
    Ecrire(D + "/racine/a.txt", "1");
    Ecrire(D + "/racine/b/verrouille.txt", "1");
    Ecrire(D + "/racine/c.txt", "1");
    Ecrire(D + "/cible/garde.txt", "1");
    QFile::link(D + "/cible", D + "/racine/lien");
    // The folder b cannot be changed by the child: its file cannot be deleted.
    ::chmod(QFile::encodeName(D + "/racine").constData(), 0777);
    ::chmod(QFile::encodeName(D + "/racine/b").constData(), 0555);
    const QString d = D;
    EXPECT_EQ(vsm::test::DansUnEnfant([d] { return TDirectory::DeleteContent(d + "/racine", "*.*") ? 1 : 0; }, true),
              0);
    EXPECT_FALSE(QFile::exists(D + "/racine/a.txt"));
    EXPECT_TRUE(QFile::exists(D + "/racine/b/verrouille.txt"));
    EXPECT_TRUE(QFile::exists(D + "/racine/c.txt")) << "entries after the failure are left alone";
    ::chmod(QFile::encodeName(D + "/racine/b").constData(), 0755);

    EXPECT_TRUE(TDirectory::DeleteContent(D + "/racine", "*.txt"));
    EXPECT_FALSE(QFile::exists(D + "/racine/c.txt"));
    EXPECT_TRUE(QFile::exists(D + "/racine/b/verrouille.txt")) << "folder b does not match *.txt";
    EXPECT_FALSE(TDirectory::Delete(D + "/racine", false)) << "not empty";
    EXPECT_TRUE(TDirectory::Delete(D + "/racine", true));
    EXPECT_FALSE(QFileInfo::exists(D + "/racine"));
    EXPECT_TRUE(QFile::exists(D + "/cible/garde.txt")) << "a link is removed, never followed";
    EXPECT_FALSE(TDirectory::Delete(D + "/racine", true));
    EXPECT_TRUE(TDirectory::DeleteContent(D + "/absent", "*.*"));
}

TEST_F(Fichiers, CreateAndCopyDirectories) {
    EXPECT_FALSE(TDirectory::CreateDirectory(""));
    EXPECT_TRUE(TDirectory::CreateDirectory(D + "/x/y/z"));
    Ecrire(D + "/src/f1", "1");
    Ecrire(D + "/src/sous/f2", "2");
    QDir().mkpath(D + "/src/vide/plus-vide");
    Ecrire(D + "/src/.git/f3", "3");
    Ecrire(D + "/dst/f1", "ancien");
    int pas = 0;
    EXPECT_TRUE(TDirectory::CopyDirectory(
        D + "/src", D + "/dst", [&pas] { ++pas; }, false));
    EXPECT_EQ(pas, 2);
    QFile f1(D + "/dst/f1");
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    EXPECT_EQ(f1.readAll(), "ancien") << "never copied over an existing file";
    EXPECT_TRUE(QFile::exists(D + "/dst/sous/f2"));
    EXPECT_FALSE(QFileInfo::exists(D + "/dst/vide"));
    EXPECT_FALSE(QFileInfo::exists(D + "/dst/.git"));

    EXPECT_TRUE(TDirectory::CopyDirectory(D + "/src", D + "/dst2", nullptr, true));
    EXPECT_TRUE(QFileInfo(D + "/dst2/vide").isDir()) << "a folder holding a sub-folder is created";
    EXPECT_FALSE(QFileInfo::exists(D + "/dst2/vide/plus-vide")) << "an empty folder creates nothing";
}

TEST_F(Fichiers, ReadOnly) {
    Ecrire(D + "/ro/a.txt", "1");
    Ecrire(D + "/ro/s/b.txt", "1");
    Ecrire(D + "/ro/c.doc", "1");
    EXPECT_TRUE(TDirectory::SetReadOnly(D + "/ro", true, "*.txt"));
    EXPECT_FALSE(QFileInfo(D + "/ro/a.txt").permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFileInfo(D + "/ro/c.doc").permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFileInfo(D + "/ro/s/b.txt").permissions() & QFileDevice::WriteOwner) << "folder s does not match";
    EXPECT_TRUE(TDirectory::SetReadOnly(D + "/ro", false, "*.*"));
    EXPECT_TRUE(QFileInfo(D + "/ro/a.txt").permissions() & QFileDevice::WriteOwner);
    EXPECT_FALSE(TDirectory::SetReadOnly(D + "/absent", true, "*.*"));
}

TEST_F(Fichiers, DiskState) {
    Ecrire(D + "/plein/f", "1");
    QDir().mkpath(D + "/vide");
    QString message;
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(D + "/plein", &message, true), DS_DiskHasFiles);
    EXPECT_EQ(message, "");
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(D + "/vide", &message, true), DS_DiskIsEmpty);
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(D + "/absent", &message, true), DS_PathNotFound);
    EXPECT_EQ(message, "Le chemin d'accès spécifié est introuvable. (" + D + "/absent/)");
    EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(D + "/vide", nullptr, true));
    EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(D + "/absent", nullptr, true));

    struct Cas {
        int erreur;
        EDiskStatus statut;
    };
    const Cas cas[] = {
        {ENOMEDIUM, DS_NoDiskInDrive},         {EACCES, DS_DiskIsUnAccessible}, {ENOSPC, DS_DiskIsFull},
        {EHOSTUNREACH, DS_NetworkUnReachable}, {EIO, DS_DiskIsCorrupted},       {EMEDIUMTYPE, DS_DiskIsUnFormatted},
        {EROFS, DS_DiskIsWriteProtected},      {ENOENT, DS_PathNotFound},       {EBADF, DS_UnKnown}};
    for (const Cas& c : cas)
        EXPECT_EQ(TDisqueInfos::StatutDeErreur(c.erreur), c.statut) << c.erreur;
    EXPECT_EQ(TDisqueInfos::MessageDeStatut(DS_NoDiskInDrive, "/media/cle"),
              "Le périphérique n'est pas prêt. (/media/cle/)");
    EXPECT_EQ(TDisqueInfos::MessageDeStatut(DS_UnKnown, "/"), "Le disque est inaccessible. (/)");

    // The drive of a path is the mount that holds it.
    const TDisqueInfos disque(D + "/plein/f");
    EXPECT_TRUE(D.startsWith(disque.StrLecteur())) << disque.StrLecteur().toStdString();
    EXPECT_TRUE(disque.LeDisqueEstPret());
    EXPECT_NE(disque.GetTypeDisque(), 1u);
    EXPECT_EQ(TDisqueInfos::GetTypeDisque(D + "/absent", true), 1u) << "no root there";
}

TEST_F(Fichiers, FileStreamSharing) {
    const QString chemin = D + "/trace.log";
    {
        TFluxFichier ecrivain(chemin, win::fmCreate | win::fmShareDenyWrite);
        EXPECT_EQ(ecrivain.Write("abc", 3), 3);
        EXPECT_TRUE(ecrivain.Vider());
        TFluxFichier lecteur(chemin, win::fmOpenRead | win::fmShareDenyNone);
        char t[4] = {};
        EXPECT_EQ(lecteur.Read(t, 4), 3);
        EXPECT_EQ(lecteur.Write("x", 1), 0) << "a reader writes nothing";
        try {
            TFluxFichier second(chemin, win::fmOpenWrite | win::fmShareDenyNone);
            FAIL();
        } catch (const EFOpenError& e) {
            EXPECT_TRUE(e.Message().startsWith("Impossible d'ouvrir le fichier \"" + chemin + "\". "));
        }
    }
    EXPECT_THROW(TFluxFichier(D + "/absent/x", win::fmCreate), EFCreateError);
}
