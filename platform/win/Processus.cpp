#include "platform/win/Processus.h"

#include <QtCore/QStandardPaths>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vsm::win {

namespace {

// Owns the attributes and file actions of one posix_spawn call.
class TPreparationLancement {
public:
    TPreparationLancement() {
        FAttributsPrets = ::posix_spawnattr_init(&FAttributs) == 0;
        FActionsPretes = ::posix_spawn_file_actions_init(&FActions) == 0;
    }
    ~TPreparationLancement() {
        if (FAttributsPrets)
            ::posix_spawnattr_destroy(&FAttributs);
        if (FActionsPretes)
            ::posix_spawn_file_actions_destroy(&FActions);
    }
    TPreparationLancement(const TPreparationLancement&) = delete;
    TPreparationLancement& operator=(const TPreparationLancement&) = delete;

    // A group of its own, default signal handling and an empty signal mask.
    int Preparer(const QByteArray& ADossier) {
        if (!FAttributsPrets || !FActionsPretes)
            return ENOMEM;
        sigset_t aucun;
        sigset_t tous;
        sigemptyset(&aucun);
        sigfillset(&tous);
        int r = ::posix_spawnattr_setflags(&FAttributs,
                                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        if (r == 0)
            r = ::posix_spawnattr_setpgroup(&FAttributs, 0);
        if (r == 0)
            r = ::posix_spawnattr_setsigmask(&FAttributs, &aucun);
        if (r == 0)
            r = ::posix_spawnattr_setsigdefault(&FAttributs, &tous);
        if (r == 0 && !ADossier.isEmpty())
            r = ::posix_spawn_file_actions_addchdir_np(&FActions, ADossier.constData());
        return r;
    }

    posix_spawnattr_t* Attributs() { return &FAttributs; }
    posix_spawn_file_actions_t* Actions() { return &FActions; }

private:
    posix_spawnattr_t FAttributs{};
    posix_spawn_file_actions_t FActions{};
    bool FAttributsPrets = false;
    bool FActionsPretes = false;
};

// Reaps a child this process no longer waits for.
void RecolterEnArrierePlan(pid_t APid) {
    std::thread([APid] {
        int etat = 0;
        while (::waitpid(APid, &etat, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

TProcessus::~TProcessus() {
    if (FPid > 0 && !FTermine && !Recolter(false))
        RecolterEnArrierePlan(FPid);
    if (FDescripteurFin >= 0)
        ::close(FDescripteurFin);
}

bool TProcessus::Lancer(const QString& AProgramme, const QStringList& AArguments, const QString& ADossier,
                        bool AEleve) {
    if (FPid > 0) {
        FErreur = EBUSY;
        return false;
    }
    FErreur = 0;
    if (AProgramme.isEmpty() || AProgramme.contains(QChar(0))) {
        FErreur = ENOENT;
        return false;
    }

    QStringList vecteur;
    QString programme = AProgramme;
    if (AEleve) {
        // The elevation tool wants the absolute path of the program.
        if (!programme.contains(u'/'))
            programme = QStandardPaths::findExecutable(programme);
        const QString outil = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
        if (programme.isEmpty() || outil.isEmpty()) {
            FErreur = ENOENT;
            return false;
        }
        vecteur << outil << programme;
        programme = outil;
    } else {
        vecteur << programme;
    }
    vecteur << AArguments;

    std::vector<QByteArray> octets;
    octets.reserve(size_t(vecteur.size()));
    for (const QString& argument : std::as_const(vecteur))
        octets.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(octets.size() + 1);
    for (QByteArray& argument : octets)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    TPreparationLancement preparation;
    const int r = preparation.Preparer(ADossier.toLocal8Bit());
    if (r != 0) {
        FErreur = r;
        return false;
    }
    const QByteArray chemin = programme.toLocal8Bit();
    pid_t pid = 0;
    const int lancement = programme.contains(u'/') ? ::posix_spawn(&pid, chemin.constData(), preparation.Actions(),
                                                                   preparation.Attributs(), argv.data(), environ)
                                                   : ::posix_spawnp(&pid, chemin.constData(), preparation.Actions(),
                                                                    preparation.Attributs(), argv.data(), environ);
    if (lancement != 0) {
        FErreur = lancement;
        return false;
    }
    FPid = pid;
    FTermine = false;
    FCodeSortie = -1;
    // The child is not reaped before this call, so its number cannot be reused yet.
    FDescripteurFin = int(::syscall(SYS_pidfd_open, pid, 0));
    if (FDescripteurFin >= 0)
        ::fcntl(FDescripteurFin, F_SETFD, FD_CLOEXEC);
    return true;
}

bool TProcessus::Recolter(bool AAttendre) {
    if (FPid <= 0)
        return false;
    if (FTermine)
        return true;
    int etat = 0;
    pid_t r;
    do {
        r = ::waitpid(FPid, &etat, AAttendre ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == FPid) {
        FTermine = true;
        FCodeSortie = WIFEXITED(etat) ? WEXITSTATUS(etat) : WIFSIGNALED(etat) ? 128 + WTERMSIG(etat) : -1;
        return true;
    }
    if (r < 0) {
        // Someone else reaped it (ECHILD): it has ended all the same.
        FTermine = true;
        return true;
    }
    return false;
}

bool TProcessus::Termine() { return Recolter(false); }

bool TProcessus::AttendreFin(uint32_t ADelaiMs) {
    if (FPid <= 0)
        return false;
    if (Recolter(false))
        return true;
    if (ADelaiMs == 0xFFFFFFFFu)
        return Recolter(true);
    if (ADelaiMs == 0)
        return false;
    const uint32_t debut = CompteurMillisecondes();
    for (;;) {
        const uint32_t passe = CompteurMillisecondes() - debut;
        if (passe >= ADelaiMs)
            return Recolter(false);
        const uint32_t reste = ADelaiMs - passe;
        if (FDescripteurFin >= 0) {
            pollfd attente{FDescripteurFin, POLLIN, 0};
            const int r = ::poll(&attente, 1, reste > 0x7FFFFFFFu ? 0x7FFFFFFF : int(reste));
            if (r < 0 && errno != EINTR)
                return Recolter(false);
        } else {
            // No descriptor (a kernel without them): look again every few milliseconds.
            const timespec pas{0, 5 * 1000 * 1000};
            ::nanosleep(&pas, nullptr);
        }
        if (Recolter(false))
            return true;
    }
}

void TProcessus::Terminer() {
    if (FPid <= 0 || Recolter(false))
        return;
    // Not reaped yet: the group number is still this child's.
    if (::kill(-FPid, SIGKILL) != 0)
        ::kill(FPid, SIGKILL);
    // A program that could not be killed (it changed user) is left to end by itself.
    if (!Recolter(false)) {
        if (FDescripteurFin >= 0) {
            pollfd attente{FDescripteurFin, POLLIN, 0};
            ::poll(&attente, 1, 1000);
        }
        Recolter(false);
    }
}

uint32_t CompteurMillisecondes() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return uint32_t(uint64_t(t.tv_sec) * 1000u + uint64_t(t.tv_nsec) / 1000000u);
}

} // namespace vsm::win
