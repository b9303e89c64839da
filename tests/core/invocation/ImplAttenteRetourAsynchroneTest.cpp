// The asynchronous wait object and the launch of a program with a wait.

#include "core/invocation/ImplAttenteRetourAsynchrone.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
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

// Stand-ins for the interface layer's windows: an "enabled" property each.
class TFenetresFactices {
public:
    TFenetresFactices() {
        win::TServicesFenetres services;
        services.FenetresADesactiver = [this] {
            QList<QObject*> liste;
            for (QObject* fenetre : std::as_const(FFenetres))
                if (fenetre->property("enabled").toBool())
                    liste << fenetre;
            return liste;
        };
        services.ActiverFenetre = [this](QObject* AFenetre, bool AActive) {
            if (!AActive && AFenetre == FEchecSur)
                throw Exception(QStringLiteral("fenêtre perdue"));
            AFenetre->setProperty("enabled", AActive);
        };
        win::InstallerServicesFenetres(services);
    }
    ~TFenetresFactices() {
        win::InstallerServicesFenetres({});
        qDeleteAll(FFenetres);
    }
    QObject* Ajouter(bool AActive = true) {
        auto* fenetre = new QObject;
        fenetre->setProperty("enabled", AActive);
        FFenetres << fenetre;
        return fenetre;
    }
    void Detruire(QObject* AFenetre) {
        FFenetres.removeOne(AFenetre);
        delete AFenetre;
    }
    QList<bool> Etats() const {
        QList<bool> etats;
        for (QObject* fenetre : FFenetres)
            etats << fenetre->property("enabled").toBool();
        return etats;
    }
    QObject* FEchecSur = nullptr;

private:
    QList<QObject*> FFenetres;
};

QString MessageAbort(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const EAbort& e) {
        return e.Message();
    }
    return QStringLiteral("<pas d'EAbort>");
}

class AttenteRetourAsynchrone : public ::testing::Test {
protected:
    void SetUp() override { AssurerApplication(); }
};

} // namespace

TEST_F(AttenteRetourAsynchrone, WakeUpFromAnotherThreadEndsTheStep) {
    IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    // Given before the step starts or during it, the wake-up is not lost.
    std::thread reveil([&] { attente->Reveiller(); });
    reveil.join();
    attente->Patienter();
    std::thread reveilPendant([&] { attente->Reveiller(); });
    attente->Patienter();
    reveilPendant.join();
}

TEST_F(AttenteRetourAsynchrone, InterruptionFromAnotherThreadAbortsEveryLaterStep) {
    IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    std::thread interruption([&] { attente->Interrompre(); });
    interruption.join();
    EXPECT_EQ(MessageAbort([&] { attente->Patienter(); }), QStringLiteral("Le traitement a été interrompu."));
    EXPECT_EQ(MessageAbort([&] { attente->Patienter(); }), QStringLiteral("Le traitement a été interrompu."));
}

TEST_F(AttenteRetourAsynchrone, DisablesTheEnabledWindowsAndEnablesThemAgain) {
    TFenetresFactices fenetres;
    fenetres.Ajouter();
    fenetres.Ajouter(false);
    QObject* detruite = fenetres.Ajouter();
    fenetres.Ajouter();

    IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    attente->BloquerFenetres(true);
    EXPECT_EQ(fenetres.Etats(), QList<bool>({false, false, false, false}));
    fenetres.Detruire(detruite);
    attente->BloquerFenetres(false);
    EXPECT_EQ(fenetres.Etats(), QList<bool>({true, false, true})) << "a window disabled before stays disabled";
    attente->BloquerFenetres(false);
    EXPECT_EQ(fenetres.Etats(), QList<bool>({true, false, true})) << "the list was forgotten";
}

TEST_F(AttenteRetourAsynchrone, AFailurePartWayEnablesTheWindowsAlreadyDisabled) {
    TFenetresFactices fenetres;
    fenetres.Ajouter();
    fenetres.FEchecSur = fenetres.Ajouter();
    fenetres.Ajouter();
    IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    EXPECT_THROW(attente->BloquerFenetres(true), Exception);
    EXPECT_EQ(fenetres.Etats(), QList<bool>({true, true, true}));
}

TEST_F(AttenteRetourAsynchrone, TwoDisablingsAreBothUndone) {
    TFenetresFactices fenetres;
    fenetres.Ajouter();
    IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    attente->BloquerFenetres(true);
    fenetres.Ajouter();
    attente->BloquerFenetres(true);
    attente->BloquerFenetres(false);
    EXPECT_EQ(fenetres.Etats(), QList<bool>({true, true}));
}

// ---------------------------------------------------------------------------

namespace {

const QString kSh = QStringLiteral("/bin/sh");

// A wait object of the test: runs an action at its first step, then waits as
// the real one does.
class TAttenteEspion : public TObjetInterfacable, public IAttenteRetourAsynchrone {
    VSM_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
public:
    explicit TAttenteEspion(std::function<void(IAttenteRetourAsynchrone*)> APremierPas = {})
        : FPremierPas(std::move(APremierPas)) {}
    void BloquerFenetres(bool ABloquer) override {
        (ABloquer ? Blocages : Deblocages)++;
        FReelle->BloquerFenetres(ABloquer);
    }
    void Patienter() override {
        if (Pas++ == 0 && FPremierPas)
            FPremierPas(FReelle.get());
        FReelle->Patienter();
    }
    void Reveiller() override { FReelle->Reveiller(); }
    void Interrompre() override { FReelle->Interrompre(); }

    int Pas = 0;
    int Blocages = 0;
    int Deblocages = 0;

private:
    IPtr<IAttenteRetourAsynchrone> FReelle = CreerAttenteRetourAsynchrone();
    std::function<void(IAttenteRetourAsynchrone*)> FPremierPas;
};

class LancerEtAttendreTest : public AttenteRetourAsynchrone {
protected:
    void SetUp() override {
        AttenteRetourAsynchrone::SetUp();
        ASSERT_TRUE(FDossier.isValid());
        FGarde = FDossier.filePath(QStringLiteral("garde"));
        FFifo = FDossier.filePath(QStringLiteral("pid"));
        QFile garde(FGarde);
        ASSERT_TRUE(garde.open(QIODevice::WriteOnly));
        ASSERT_EQ(::mkfifo(QFile::encodeName(FFifo).constData(), 0600), 0);
    }
    // Lets the programs still running end by themselves.
    void TearDown() override { QFile::remove(FGarde); }

    // A program that tells its number through the pipe, then runs while the guard file exists.
    QStringList ProgrammeLong() const {
        return {QStringLiteral("-c"), QStringLiteral("echo $$ > \"$1\"; while [ -e \"$2\" ]; do sleep 0.02; done"),
                QStringLiteral("sh"), FFifo, FGarde};
    }
    // Reads the program's number from the pipe (waits until the program has written it).
    pid_t LirePid() const {
        QFile fifo(FFifo);
        if (!fifo.open(QIODevice::ReadOnly))
            return 0;
        return pid_t(fifo.readLine().trimmed().toInt());
    }

    QTemporaryDir FDossier;
    QString FGarde;
    QString FFifo;
};

} // namespace

TEST_F(LancerEtAttendreTest, AProgramThatEndsGivesTrue) {
    struct Cas {
        const char* Nom;
        bool AvecAttente;
        int32_t Delai;
    };
    for (const Cas& cas : {Cas{"wait object, no limit", true, 0}, Cas{"wait object, limit", true, 60000},
                           Cas{"wait object, -1", true, -1}, Cas{"no wait object, no limit", false, -1},
                           Cas{"no wait object, limit", false, 60000}}) {
        SCOPED_TRACE(cas.Nom);
        IPtr<TAttenteEspion> attente(cas.AvecAttente ? Creer<TAttenteEspion>() : nullptr);
        EXPECT_TRUE(LancerEtAttendre(kSh, {QStringLiteral("-c"), QStringLiteral("exit 3")}, QString(), QString(), 1,
                                     nullptr, attente.get(), cas.Delai));
        if (attente) {
            EXPECT_GE(attente->Pas, 1);
            EXPECT_EQ(attente->Blocages, 1);
            EXPECT_EQ(attente->Deblocages, 1);
        }
    }
}

TEST_F(LancerEtAttendreTest, ArgumentsReachTheProgramAsTheyAre) {
    const QString texte = QStringLiteral("a  b; touch injecte $(touch injecte2) 'é'");
    const QString sortie = FDossier.filePath(QStringLiteral("sous dossier"));
    ASSERT_TRUE(QDir().mkpath(sortie));
    IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    ASSERT_TRUE(LancerEtAttendre(
        kSh, {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > sortie"), QStringLiteral("sh"), texte}, sortie,
        QStringLiteral("open"), 1, nullptr, attente.get(), 0));
    QFile fichier(sortie + QStringLiteral("/sortie"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "written in the given folder";
    EXPECT_EQ(QString::fromUtf8(fichier.readAll()), texte);
    EXPECT_FALSE(QFile::exists(sortie + QStringLiteral("/injecte")));
    EXPECT_FALSE(QFile::exists(sortie + QStringLiteral("/injecte2")));
}

TEST_F(LancerEtAttendreTest, AStartThatFailsGivesFalseAndEnablesTheWindows) {
    TFenetresFactices fenetres;
    fenetres.Ajouter();
    struct Cas {
        const char* Nom;
        QString Fichier;
        QString Repertoire;
        QString Verbe;
    };
    for (const Cas& cas :
         {Cas{"no such program", QStringLiteral("/nulle/part/programme"), QString(), QString()},
          Cas{"no such program in PATH", QStringLiteral("programme-qui-n-existe-pas"), QString(), QString()},
          Cas{"no such folder", kSh, QStringLiteral("/nulle/part"), QString()},
          Cas{"unknown verb", kSh, QString(), QStringLiteral("print")}}) {
        SCOPED_TRACE(cas.Nom);
        IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
        EXPECT_FALSE(LancerEtAttendre(cas.Fichier, {QStringLiteral("-c"), QStringLiteral("exit 0")}, cas.Repertoire,
                                      cas.Verbe, 1, nullptr, attente.get(), 0));
        EXPECT_EQ(fenetres.Etats(), QList<bool>({true}));
    }
}

TEST_F(LancerEtAttendreTest, AProgramStillRunningAtTheLimitIsKilled) {
    pid_t pid = 0;
    IPtr<TAttenteEspion> attente(Creer<TAttenteEspion>([&](IAttenteRetourAsynchrone*) { pid = LirePid(); }));
    EXPECT_FALSE(LancerEtAttendre(kSh, ProgrammeLong(), QString(), QString(), 1, nullptr, attente.get(), 50));
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), -1) << "the program is gone";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(attente->Deblocages, 1);
}

TEST_F(LancerEtAttendreTest, WithoutAWaitObjectTheLimitOnlyStopsTheWaiting) {
    for (int32_t delai : {0, 50}) {
        SCOPED_TRACE(delai);
        EXPECT_FALSE(LancerEtAttendre(kSh, ProgrammeLong(), QString(), QString(), 1, nullptr, nullptr, delai));
        const pid_t pid = LirePid();
        ASSERT_GT(pid, 0);
        EXPECT_EQ(::kill(pid, 0), 0) << "left running";
    }
}

TEST_F(LancerEtAttendreTest, AnInterruptedWaitAbortsAndEnablesTheWindows) {
    TFenetresFactices fenetres;
    fenetres.Ajouter();
    pid_t pid = 0;
    IPtr<TAttenteEspion> attente(Creer<TAttenteEspion>([&](IAttenteRetourAsynchrone* AReelle) {
        pid = LirePid();
        EXPECT_EQ(fenetres.Etats(), QList<bool>({false})) << "disabled during the wait";
        std::thread([AReelle] { AReelle->Interrompre(); }).join();
    }));
    EXPECT_EQ(MessageAbort(
                  [&] { LancerEtAttendre(kSh, ProgrammeLong(), QString(), QString(), 1, nullptr, attente.get(), 0); }),
              QStringLiteral("Le traitement a été interrompu."));
    EXPECT_EQ(fenetres.Etats(), QList<bool>({true}));
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0) << "an interruption leaves the program running";
}
