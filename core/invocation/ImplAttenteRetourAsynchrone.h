#pragma once
// Waiting on the main thread without a modal window: the waiting code disables
// the application's other windows, then steps the wait object (each step
// handles the next message, waiting for one) until its own condition holds.
// Another thread may wake the main thread or interrupt the wait.

#include "core/http/AttenteRetourAsynchrone.h"
#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <cstdint>

namespace vsm {

class TAttenteRetourAsynchrone : public TObjetInterfacable, public IAttenteRetourAsynchrone {
    VSM_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
public:
    TAttenteRetourAsynchrone() : TObjetInterfacable(true) {}

    // true: disables the visible, enabled windows of the application and
    // remembers them (a second call adds to the list); false: enables the
    // remembered windows that still exist again and forgets them. When
    // disabling fails part-way, the windows already disabled are enabled again.
    void BloquerFenetres(bool ABloquer) override;
    // Raises EAbort "Le traitement a été interrompu." once interrupted;
    // otherwise handles the next message, waiting for one.
    void Patienter() override;
    // Any thread.
    void Reveiller() override;
    // Any thread: the next Patienter raises; it stays interrupted.
    void Interrompre() override;

    bool Interrompu() const { return FInterrompu.load() != 0; }

private:
    std::atomic<int32_t> FInterrompu{0};
    QList<QPointer<QObject>> FFenetres;
};

// A new wait object, not interrupted; the caller's reference is the only one.
IPtr<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone();

// The verbs LancerEtAttendre knows: "" and "open" start the program itself,
// "runas" starts it with administrator rights after the user's authentication.
// Any other verb fails the start.

// Starts AFichier with the arguments AParametres (an argument vector, handed
// to the program as they are) in ARepertoire (the current folder when empty).
// With a wait object: the windows are disabled during the wait and enabled
// again in every case; the object is stepped until the program has ended
// (true) or, when ADelai is not 0, until more than ADelai milliseconds (taken
// as unsigned: -1 never passes) have passed, when the program and its process
// group are killed and the result is false; an interruption of the wait goes
// on to the caller and leaves the program running. Without a wait object the
// result is whether the program ended within ADelai milliseconds (0: already
// ended; -1: no limit). False when the program could not be started.
// AAffichage and AFenetre (the show mode and the parent window of the
// original platform) have no effect here.
bool LancerEtAttendre(const QString& AFichier, const QStringList& AParametres, const QString& ARepertoire,
                      const QString& AVerbe, int AAffichage, QObject* AFenetre, IAttenteRetourAsynchrone* AAttente,
                      int32_t ADelai);

} // namespace vsm
