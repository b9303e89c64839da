// The process-wide switches of the extension registry, the pump of pending
// messages and the instance check between two processes.

#include "core/invocation/I_ConsultationEtatModeExclusif.h"
#include "core/invocation/I_ModeCommit.h"
#include "core/invocation/I_NotificationChgt.h"
#include "core/invocation/ImplModeCommitApplication.h"
#include "core/invocation/UtilitaireApplication.h"
#include "core/objects/DictionnaireExtensions.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Fenetres.h"
#include "platform/win/InstanceUnique.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vsm;

namespace {

void AssurerApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nom[] = "test_core_invocation";
        static char* argv[] = {nom, nullptr};
        new QCoreApplication(argc, argv);
    }
}

class TModeCommitEdition : public TObjetInterfacable, public IModeCommit {
    VSM_INTERFACES(TObjetInterfacable, IModeCommit)
public:
    bool SansJournalisation() override { return true; }
};

class ModesApplication : public ::testing::Test {
protected:
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    }
};

} // namespace

TEST_F(ModesApplication, CommitModeIsInstalledOnceAndAlwaysJournals) {
    EXPECT_FALSE(ModeCommit());
    InstallerModeCommitApplication();
    IPtr<IModeCommit> mode = ModeCommit();
    ASSERT_TRUE(mode);
    EXPECT_FALSE(mode->SansJournalisation());
    InstallerModeCommitApplication();
    EXPECT_EQ(ModeCommit(), mode) << "a second installation keeps the registered object";
}

TEST_F(ModesApplication, AnEditionsOwnCommitModeIsKept) {
    IPtr<IModeCommit> propre(Creer<TModeCommitEdition>());
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, propre.get());
    InstallerModeCommitApplication();
    EXPECT_EQ(ModeCommit(), propre);
    EXPECT_TRUE(ModeCommit()->SansJournalisation());
}

TEST_F(ModesApplication, AbsentSwitchesAnswerNothingOrRaiseTheInternalError) {
    IPtr<IConsultationEtatModeExclusif> etat;
    EXPECT_FALSE(TrouverConsultationEtatModeExclusif(etat));
    EXPECT_FALSE(etat);
    EXPECT_FALSE(NotificationChgt());
    try {
        ConsultationEtatModeExclusif();
        FAIL() << "no exception";
    } catch (const EAbort&) {
        FAIL() << "must not be silent";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée"));
    }
}

// ---------------------------------------------------------------------------

namespace {

QStringList gJournal;

void Avant() { gJournal << QStringLiteral("avant"); }
void Apres() { gJournal << QStringLiteral("après"); }

} // namespace

TEST(TraiterMessagesEnAttente, HandlesPendingMessagesBetweenTheHooks) {
    AssurerApplication();
    gJournal.clear();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { gJournal << QStringLiteral("message"); }, Qt::QueuedConnection);
    TraiterMessagesEnAttente();
    EXPECT_EQ(gJournal, QStringList({QStringLiteral("message")})) << "no hook installed";

    PoserCrochetsMessages(&Avant, &Apres);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { gJournal << QStringLiteral("message"); }, Qt::QueuedConnection);
    gJournal.clear();
    TraiterMessagesEnAttente();
    PoserCrochetsMessages(nullptr, nullptr);
    EXPECT_EQ(gJournal, QStringList({QStringLiteral("avant"), QStringLiteral("message"), QStringLiteral("après")}));
}

// ---------------------------------------------------------------------------
// The instance check. The second instance is this test program started again
// on the one test below, told by its environment which name to ask for.

namespace {

constexpr char kVarDossier[] = "VSM_TEST_INSTANCE_DOSSIER";
constexpr char kVarNom[] = "VSM_TEST_INSTANCE_NOM";

struct TDemande {
    QString Classe;
    QString Titre;
};

class ApplicationDejaLanceeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssurerApplication();
        ASSERT_TRUE(FDossier.isValid());
        win::PoserDossierMarqueurs(FDossier.path());
        FDemandes.clear();
        win::TServicesFenetres services;
        services.AmenerAuPremierPlan = [this](const QString& AClasse, const QString& ATitre) {
            FDemandes.push_back({AClasse, ATitre});
            if (FBoucle && FDemandes.size() >= FAttendues)
                FBoucle->quit();
        };
        win::InstallerServicesFenetres(services);
    }
    void TearDown() override {
        win::InstallerServicesFenetres({});
        win::PoserDossierMarqueurs(QString());
        QCoreApplication::setApplicationName(QStringLiteral("test_core_invocation"));
    }

    // Runs the event loop until that many requests to come to the front have
    // been served (the guard only stops a broken run from hanging).
    void AttendreDemandes(size_t ANombre) {
        if (FDemandes.size() >= ANombre)
            return;
        FAttendues = ANombre;
        QEventLoop boucle;
        FBoucle = &boucle;
        QTimer::singleShot(30000, &boucle, &QEventLoop::quit);
        boucle.exec();
        FBoucle = nullptr;
    }

    QTemporaryDir FDossier;
    std::vector<TDemande> FDemandes;
    size_t FAttendues = 0;
    QEventLoop* FBoucle = nullptr;
};

} // namespace

TEST_F(ApplicationDejaLanceeTest, SecondProcessIsRefusedAndBringsTheFirstToTheFront) {
    const QString nom = QStringLiteral("Vesmarin-deux-processus");
    EXPECT_FALSE(ApplicationDejaLancee(nom, QStringLiteral("TFenetrePrincipale"))) << "the first process";

    QProcess second;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(kVarDossier), FDossier.path());
    environnement.insert(QString::fromLatin1(kVarNom), nom);
    second.setProcessEnvironment(environnement);
    second.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SecondeInstance.DejaLancee")});
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().constData();

    AttendreDemandes(1);
    ASSERT_EQ(FDemandes.size(), 1u);
    EXPECT_EQ(FDemandes[0].Classe, QStringLiteral("TFenetrePrincipale"));
    EXPECT_EQ(FDemandes[0].Titre, QString()) << "a window class given: no title";
}

// Runs only as the second process of the test above.
TEST(SecondeInstance, DejaLancee) {
    if (qEnvironmentVariableIsEmpty(kVarNom))
        GTEST_SKIP() << "started by the two-process test only";
    win::PoserDossierMarqueurs(qEnvironmentVariable(kVarDossier));
    EXPECT_TRUE(ApplicationDejaLancee(qEnvironmentVariable(kVarNom), QStringLiteral("TFenetrePrincipale")));
}

TEST_F(ApplicationDejaLanceeTest, EmptyNameTakesTheTitleAfterItsLastBackslashOrColon) {
    QCoreApplication::setApplicationName(QStringLiteral("C:\\Programmes\\Korvane:Carnet"));
    EXPECT_FALSE(ApplicationDejaLancee());
    // The same name given explicitly is the one just taken.
    EXPECT_TRUE(ApplicationDejaLancee(QStringLiteral("Carnet"), QStringLiteral("TAutre")));
    EXPECT_TRUE(ApplicationDejaLancee());
    EXPECT_FALSE(ApplicationDejaLancee(QStringLiteral("Korvane:Carnet"))) << "an explicit name is taken as it is";

    AttendreDemandes(2);
    ASSERT_EQ(FDemandes.size(), 2u);
    EXPECT_EQ(FDemandes[0].Classe, QStringLiteral("TAutre"));
    EXPECT_EQ(FDemandes[0].Titre, QString());
    EXPECT_EQ(FDemandes[1].Classe, QStringLiteral("TApplication")) << "no class given";
    EXPECT_EQ(FDemandes[1].Titre, QStringLiteral("Carnet"));
}

TEST_F(ApplicationDejaLanceeTest, LongAndOddNamesAreDistinctNames) {
    const QString longNom = QString(300, u'é') + QStringLiteral("/../x");
    EXPECT_FALSE(ApplicationDejaLancee(longNom));
    EXPECT_FALSE(ApplicationDejaLancee(longNom + u'y'));
    EXPECT_TRUE(ApplicationDejaLancee(longNom));
}

TEST_F(ApplicationDejaLanceeTest, ANameHeldUnderAnotherUsersRightsCountsAsTaken) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ::chmod(QFile::encodeName(FDossier.path()).constData(), 0777);
    const QString nom = QStringLiteral("Vesmarin-autre-utilisateur");
    EXPECT_FALSE(ApplicationDejaLancee(nom));
    const int code = test::DansUnEnfant(
        [&] {
            // The runtime folder check of the child is skipped by the imposed folder.
            return ApplicationDejaLancee(nom) ? 0 : 1;
        },
        true);
    EXPECT_EQ(code, 0);
}
