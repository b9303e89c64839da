#pragma once
// The main thread's message queue, over the Qt event loop of the application
// object. The application layer may install its own message step (the one of
// its main loop, which knows when the application is terminating).

namespace vsm::win {

// Handles every event already waiting in the calling thread's queue; never waits.
void TraiterMessagesEnFile();

// One step of the application's message loop: handles the next event, waiting
// for one when the queue is empty. The default step raises EAbort "Fermeture de
// l'application en cours" once the application object is closing down.
void TraiterMessageSuivant();

// The step the application installs; null gives back the default step.
using TEtapeMessage = void (*)();
void InstallerEtapeMessage(TEtapeMessage AEtape);

// Any thread: makes a wait of the main thread for its next event return (also
// when the wake-up comes just before the wait starts). Nothing without an
// application object.
void ReveillerThreadPrincipal();

// Whether user input (keys, mouse) waits in the main thread's queue, which long
// background work checks to give way. The user-interface layer installs the
// test; without one, no input is ever waiting.
using TTestEntreesEnAttente = bool (*)();
void InstallerTestEntreesEnAttente(TTestEntreesEnAttente ATest);
bool EntreesEnAttente();

} // namespace vsm::win
