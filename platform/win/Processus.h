#pragma once
// A program started by this process, from an argument vector: no shell ever
// reads the arguments, so no text given to Lancer can become a command.
// The program runs in a process group of its own and inherits neither the
// descriptors this process opened with close-on-exec nor its signal mask.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <sys/types.h>

namespace vsm::win {

class TProcessus {
public:
    TProcessus() = default;
    // A program still running is left running; it is reaped in the background
    // once it ends, so that it never stays a zombie.
    ~TProcessus();
    TProcessus(const TProcessus&) = delete;
    TProcessus& operator=(const TProcessus&) = delete;

    // Starts AProgramme (looked up in PATH when it holds no "/") with its
    // arguments, in ADossier when it is not empty. With AEleve the program is
    // started through the desktop's elevation tool (pkexec), which asks the user
    // to authenticate. False when the program could not be started; Erreur()
    // then gives the system's error number.
    bool Lancer(const QString& AProgramme, const QStringList& AArguments, const QString& ADossier, bool AEleve = false);

    bool Lance() const { return FPid > 0; }
    pid_t Pid() const { return FPid; }
    int Erreur() const { return FErreur; }
    // A descriptor that becomes readable once the program has ended (-1 when not started).
    int DescripteurFin() const { return FDescripteurFin; }

    // Whether the program has ended; never waits.
    bool Termine();
    // Waits at most ADelaiMs milliseconds for the end (0xFFFFFFFF: no limit).
    bool AttendreFin(uint32_t ADelaiMs);
    // Ends the program and the processes it started in its group, and reaps it.
    void Terminer();
    // The exit status once ended: the exit code, or 128 + the signal that ended it.
    int CodeSortie() const { return FCodeSortie; }

private:
    bool Recolter(bool AAttendre);

    pid_t FPid = 0;
    int FDescripteurFin = -1;
    int FErreur = 0;
    bool FTermine = false;
    int FCodeSortie = -1;
};

// The milliseconds counter of the system clock since start, on 32 bits: it
// wraps after about 49 days, so durations are unsigned 32-bit differences.
uint32_t CompteurMillisecondes();

} // namespace vsm::win
