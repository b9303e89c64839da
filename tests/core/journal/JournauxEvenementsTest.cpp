#include "core/journal/JournauxEvenements.h"
#include "core/meta/Flux.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/system/Fichiers.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

using namespace vsm;

namespace {

// The system log as a list of what it was given.
class TJournalSystemeFaux : public IJournalSysteme {
public:
    struct TEvenement {
        uint16_t Type;
        uint32_t IdMessage;
        QString Message;
    };
    bool EnregistrerSource(const QString& ASource, const QString&) override {
        Sources << ASource;
        return true;
    }
    intptr_t OuvrirSource(const QString&) override { return 7; }
    void FermerSource(intptr_t) override {}
    void Signaler(intptr_t, uint16_t AType, uint16_t, uint32_t AIdMessage, const QString& AMessage) override {
        Evenements.push_back({AType, AIdMessage, AMessage});
    }
    void Afficher() override {}

    QStringList Sources;
    std::vector<TEvenement> Evenements;
};

QString gDocumentOuvert;
bool OuvreurFaux(const QString& AChemin) {
    gDocumentOuvert = AChemin;
    return true;
}

QByteArray Lire(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Entete() { return TJournalEvenementsHTML::EntetePage().toUtf8() + "\r\n"; }

class JournauxEvenements : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FPrecedentSysteme = PoserJournalSysteme(&FSysteme);
        FPrecedentOuvreur = PoserOuvreurDocument(&OuvreurFaux);
        gDocumentOuvert.clear();
    }
    void TearDown() override {
        PoserJournalSysteme(FPrecedentSysteme);
        PoserOuvreurDocument(FPrecedentOuvreur);
    }

    IPtr<TJournalEvenementsHTML> NouveauJournal() {
        IPtr<TJournalEvenementsHTML> j(Creer<TJournalEvenementsHTML>(FDossier.path()));
        j->DeclarerCategorie(QStringLiteral("Sauvegarde"), QStringLiteral("Sauvegarde"), QString(), 4, true, 2, 1);
        return j;
    }
    QString Journal() const { return FDossier.path() + QStringLiteral("/Journal.log"); }

    QTemporaryDir FDossier;
    TJournalSystemeFaux FSysteme;
    IJournalSysteme* FPrecedentSysteme = nullptr;
    TypeOuvrirDocument FPrecedentOuvreur = nullptr;
    // 16/12/2026 22:05:07.045
    TPorteeHorloge FHorloge{EncodeDateTime(2026, 12, 16, 22, 5, 7, 45)};
    TPorteeFormatSettings FReglages{TFormatSettings::Francais()};
};

} // namespace

TEST_F(JournauxEvenements, LigneDUnEvenementApresLEntete) {
    auto j = NouveauJournal();
    j->AjouterEvenement(QStringLiteral("Sauvegarde"), QStringLiteral("Informations"), QStringLiteral("Base écrite"),
                        QStringLiteral("C:\\bases\\x.npr"), 1);
    const QByteArray attendu = Entete() + "<SCRIPT>AjouterEvenement (\"" + QByteArray::number(qint64(::getpid())) +
                               "\", \"Sauvegarde\", \"Informations\", \"Base \xC3\xA9"
                               "crite\", "
                               "\"C:\\\\bases\\\\x.npr\", \"16/12/2026\", \"22:05:07:45\");</SCRIPT>\r\n";
    EXPECT_EQ(Lire(Journal()), attendu);
    EXPECT_TRUE(Lire(Journal()).startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
}

TEST_F(JournauxEvenements, EchappementDeTouteValeurDansLeScript) {
    const struct {
        QString Texte;
        QString Attendu;
    } cas[] = {
        {QStringLiteral("dit \"oui\""), QStringLiteral("dit \\\"oui\\\"")},
        {QStringLiteral("l'élève"), QStringLiteral("l\\'élève")},
        {QStringLiteral("a\\b"), QStringLiteral("a\\\\b")},
        {QStringLiteral("un\r\ndeux"), QStringLiteral("un\\ndeux")},
        // A lone line break would end the string and break the page.
        {QStringLiteral("un\ndeux\rtrois"), QStringLiteral("un\\ndeux\\ntrois")},
        // Closing the script element, or opening a comment, is impossible.
        {QStringLiteral("</script><script>alert(1)</script>"),
         QStringLiteral("\\x3C/script\\x3E\\x3Cscript\\x3Ealert(1)\\x3C/script\\x3E")},
        {QStringLiteral("<!-- & -->"), QStringLiteral("\\x3C!-- \\x26 --\\x3E")},
        {QString(QChar(0x2028)) + QChar(0x2029), QStringLiteral("\\u2028\\u2029")},
        {QStringLiteral("tab\tnul") + QChar(0) + QChar(0x7F), QStringLiteral("tab\\x09nul\\x00\\x7F")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TJournalEvenementsHTML::Echapper(c.Texte), c.Attendu) << qPrintable(c.Texte);

    // The category name and the priority are escaped too.
    auto j = NouveauJournal();
    j->DeclarerCategorie(QStringLiteral("X"), QStringLiteral("</SCRIPT>"), QString(), 1, true, 1, 1);
    j->AjouterEvenement(QStringLiteral("X"), QStringLiteral("\"P\""), QString(), QString(), 1);
    const QByteArray contenu = Lire(Journal()).mid(Entete().size());
    EXPECT_TRUE(contenu.contains("\"\\x3C/SCRIPT\\x3E\", \"\\\"P\\\"\"")) << contenu.constData();
    EXPECT_EQ(contenu.count("</SCRIPT>"), 1);
}

TEST_F(JournauxEvenements, CategorieEtNiveau) {
    auto j = NouveauJournal();
    j->AjouterEvenement(QStringLiteral("Sauvegarde"), QStringLiteral("Informations"), QStringLiteral("i"), QString(),
                        2);
    j->AjouterEvenement(QStringLiteral("Inconnue"), QStringLiteral("Informations"), QStringLiteral("i"), QString(), 0);
    EXPECT_FALSE(QFile::exists(Journal())) << "nothing written, not even the page";

    EXPECT_EQ(j->DefinirNiveauCategorie(QStringLiteral("Sauvegarde"), 5)->NiveauActivation(), 5u) << "no bound applied";
    EXPECT_EQ(j->DefinirNiveauCategorie(QStringLiteral("Inconnue"), 5), nullptr);
    EXPECT_TRUE(j->CategorieActive(QStringLiteral("Sauvegarde"), 2));
    ASSERT_NE(j->Categorie(QStringLiteral("Interne")), nullptr);
    EXPECT_EQ(j->Categorie(QStringLiteral("Interne"))->IDMessages(), 1);
    EXPECT_TRUE(j->Categorie(QStringLiteral("Interne"))->Obligatoire());
}

TEST_F(JournauxEvenements, ArchivageAuDelaDeLaTailleMax) {
    {
        QFile f(Journal());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000001, 'x'));
    }
    auto j = NouveauJournal();
    j->AjouterEvenement(QStringLiteral("Sauvegarde"), QStringLiteral("Avertissement"), QStringLiteral("apres"),
                        QString(), 1);
    const QString sauvegarde = FDossier.path() + QStringLiteral("/Backup_16_12_26__22_05_07_045.log");
    EXPECT_EQ(Lire(sauvegarde), QByteArray(1000001, 'x'));
    const QByteArray contenu = Lire(Journal());
    ASSERT_TRUE(contenu.startsWith(Entete()));
    const QList<QByteArray> lignes = contenu.mid(Entete().size()).split('\n');
    ASSERT_EQ(lignes.size(), 3);
    const QByteArray attendu = QByteArray("\"Interne\", \"Informations\", \"Taille maximale atteinte\", "
                                          "\"Sauvegarde dans le fichier : ") +
                               sauvegarde.toUtf8() + "\"";
    EXPECT_TRUE(lignes[0].contains(attendu)) << lignes[0].constData();
    EXPECT_TRUE(lignes[1].contains("\"Avertissement\", \"apres\""));

    // A size at the limit is not archived.
    EXPECT_LE(j->Flux()->Size(), 1000000);
}

TEST_F(JournauxEvenements, AuPlusDixSauvegardesLesPlusRecentesGardees) {
    const struct { int Existantes; } cas[] = {{10}, {13}};
    for (const auto& c : cas) {
        QDir(FDossier.path()).removeRecursively();
        QDir().mkpath(FDossier.path());
        for (int i = 0; i < c.Existantes; ++i) {
            const QString nom = FDossier.path() + QStringLiteral("/backup_%1.log").arg(i, 2, 10, QChar(u'0'));
            QFile f(nom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.close();
            // The older the lower the number.
            TFile::ModifierDateDeCreationDuFichier(nom, EncodeDateTime(2026, 1, 1 + i, 0, 0, 0, 0));
        }
        {
            QFile f(Journal());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1000001, 'x'));
        }
        auto j = NouveauJournal();
        j->AjouterEvenement(QStringLiteral("Sauvegarde"), QStringLiteral("Informations"), QString(), QString(), 1);
        const QStringList restantes = QDir(FDossier.path()).entryList({QStringLiteral("Backup*")}, QDir::Files);
        EXPECT_EQ(restantes.size(), 10) << c.Existantes;
        EXPECT_TRUE(restantes.contains(QStringLiteral("Backup_16_12_26__22_05_07_045.log")));
        for (int i = 0; i < c.Existantes - 9; ++i)
            EXPECT_FALSE(restantes.contains(QStringLiteral("backup_%1.log").arg(i, 2, 10, QChar(u'0'))));
    }
}

TEST_F(JournauxEvenements, FichierSupprimeRepartAvecLaPage) {
    auto j = NouveauJournal();
    j->AjouterEvenement(QStringLiteral("Sauvegarde"), QStringLiteral("Informations"), QStringLiteral("un"), QString(),
                        1);
    ASSERT_TRUE(QFile::remove(Journal()));
    j->AjouterEvenement(QStringLiteral("Sauvegarde"), QStringLiteral("Informations"), QStringLiteral("deux"), QString(),
                        1);
    const QByteArray contenu = Lire(Journal());
    EXPECT_TRUE(contenu.startsWith(Entete()));
    EXPECT_FALSE(contenu.contains("\"un\""));
    EXPECT_TRUE(contenu.contains("\"deux\""));
}

TEST_F(JournauxEvenements, EcrireNeLeveJamais) {
    // The journal's folder is a file: nothing can be written.
    const QString fichier = FDossier.path() + QStringLiteral("/pas-un-dossier");
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    IPtr<TJournalEvenementsHTML> j(Creer<TJournalEvenementsHTML>(fichier));
    j->DeclarerCategorie(QStringLiteral("Base"), QStringLiteral("Base"), QString(), 2, true, 1, 1);
    EXPECT_NO_THROW(j->AjouterEvenement(QStringLiteral("Base"), QStringLiteral("Anomalie"), QString(), QString(), 1));
    EXPECT_NO_THROW(j->Afficher());
    EXPECT_EQ(j->Flux(), nullptr);
}

TEST_F(JournauxEvenements, AfficherOuvreUneCopieHtml) {
    auto j = NouveauJournal();
    j->SetDossierTemporaire(FDossier.path() + QStringLiteral("/tmp/"));
    QDir().mkpath(FDossier.path() + QStringLiteral("/tmp"));
    j->AjouterEvenement(QStringLiteral("Sauvegarde"), QStringLiteral("Informations"), QStringLiteral("vu"), QString(),
                        1);
    j->Afficher();
    EXPECT_EQ(gDocumentOuvert, FDossier.path() + QStringLiteral("/tmp/Journal.html"));
    EXPECT_EQ(Lire(gDocumentOuvert), Lire(Journal()));
}

TEST_F(JournauxEvenements, JournalSystemeTypeSelonLaPriorite) {
    IPtr<TJournalEvenementsWindows> j(Creer<TJournalEvenementsWindows>());
    j->DeclarerCategorie(QStringLiteral("Base"), QStringLiteral("Base de données"), QString(), 2, true, 1, 1);
    const struct {
        const char* Priorite;
        uint16_t Type;
    } cas[] = {
        {"Informations", EVENTLOG_INFORMATION_TYPE}, {"Avertissement", EVENTLOG_WARNING_TYPE},
        {"SuccesSecurite", EVENTLOG_AUDIT_SUCCESS},  {"EchecSecurite", EVENTLOG_AUDIT_FAILURE},
        {"Anomalie", EVENTLOG_ERROR_TYPE},           {"autre", EVENTLOG_ERROR_TYPE},
    };
    for (const auto& c : cas) {
        FSysteme.Evenements.clear();
        j->AjouterEvenement(QStringLiteral("Base"), QString::fromUtf8(c.Priorite), QStringLiteral("i"),
                            QStringLiteral("d"), 1);
        ASSERT_EQ(FSysteme.Evenements.size(), 1u) << c.Priorite;
        EXPECT_EQ(FSysteme.Evenements[0].Type, c.Type) << c.Priorite;
        EXPECT_EQ(FSysteme.Evenements[0].IdMessage, 2u);
        EXPECT_EQ(FSysteme.Evenements[0].Message, QStringLiteral("Base\r\ni\r\nd\r\n"));
    }
    FSysteme.Evenements.clear();
    j->AjouterEvenement(QStringLiteral("Base"), QStringLiteral("Informations"), QString(), QString(), 2);
    j->AjouterEvenement(QStringLiteral("Autre"), QStringLiteral("Informations"), QString(), QString(), 0);
    EXPECT_TRUE(FSysteme.Evenements.empty());

    EXPECT_EQ(TJournalEvenementsWindows::NomSource(QStringLiteral("vesmarin")), QStringLiteral("vesmarin "));
    EXPECT_EQ(TJournalEvenementsWindows::NomSource(QStringLiteral("Vesmarin.exe")), QStringLiteral("Vesmarin "));
}

TEST_F(JournauxEvenements, JournauxParGenre) {
    const TypeDossierApplication precedent = PoserDossierApplicationUtilisateur(nullptr);
    static QString sDossier;
    sDossier = FDossier.path();
    PoserDossierApplicationUtilisateur([] { return sDossier; });

    IPtr<TJournaux> journaux(Creer<TJournaux>());
    EXPECT_EQ(journaux->Journal(GJE_HTML), nullptr);
    journaux->CreerJournaux();
    journaux->ActiverJournal(GJE_Windows, false);
    journaux->DeclarerCategorie(QStringLiteral("Base"), QStringLiteral("Base de données"), QString(), 2, true, 1, 1);
    journaux->AjouterEvenement(QStringLiteral("Base"), QStringLiteral("Anomalie"), QStringLiteral("lecture"), QString(),
                               1);

    const QString nom = FDossier.path() + QStringLiteral("/JournalEvenements/Journal.log");
    EXPECT_EQ(journaux->NomFichier(GJE_HTML), nom);
    EXPECT_TRUE(Lire(nom).contains("\"Base de donn\xC3\xA9"
                                   "es\", \"Anomalie\", \"lecture\""));
    EXPECT_TRUE(FSysteme.Evenements.empty());
    auto* windows = dynamic_cast<TCustomJournalEvenements*>(ObjetDe(journaux->Journal(GJE_Windows).get()));
    ASSERT_NE(windows, nullptr);
    EXPECT_NE(windows->Categorie(QStringLiteral("Base")), nullptr) << "declared on an inactive journal too";
    EXPECT_EQ(journaux->NomFichier(GJE_Windows), QString());
    EXPECT_EQ(journaux->Flux(GJE_Windows), nullptr);
    EXPECT_NE(journaux->Flux(GJE_HTML), nullptr);

    journaux->ActiverJournal(GJE_Windows, true);
    journaux->AjouterEvenement(QStringLiteral("Base"), QStringLiteral("Anomalie"), QStringLiteral("x"), QString(), 1);
    EXPECT_EQ(FSysteme.Evenements.size(), 1u);

    PoserDossierApplicationUtilisateur(precedent);
}
