#pragma once
// The platform's application object under the run template: the message pump
// over Qt's event dispatcher, the idle handler, termination, the forms it
// owns, the main window's message hooks and the handling of an exception that
// reaches the loop. One per process, used on the main thread; only
// Terminate and PosterQuitter may be called from any thread.

#include "platform/rtl/Evenement.h"

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vsm {

// A component the platform application owns (forms among them).
class TComposant {
public:
    TComposant() = default;
    TComposant(const TComposant&) = delete;
    TComposant& operator=(const TComposant&) = delete;
    virtual ~TComposant();

    void MarquerDestruction() { FEnDestruction = true; }
    bool EnDestruction() const { return FEnDestruction; }

    // Forms answer true and show, hide and tell their state.
    virtual bool EstFiche() const { return false; }
    virtual void Afficher() {}
    virtual void Masquer() {}
    virtual bool Visible() const { return false; }
    virtual bool Minimisee() const { return false; }

private:
    bool FEnDestruction = false;
};

// The platform's idle event: (sender, done flag).
using TIdleEvent = TEvenement<void(void* ASender, bool& ADone)>;
// A hook of the main window: answers true when it handled the message.
using TCrochetFenetre = TEvenement<bool(uint32_t AMessage)>;

// Kinds and buttons of the message entry point's boxes used here.
inline constexpr uint8_t cGenreMessageInformation = 0;
inline constexpr uint8_t cGenreMessageErreur = 2;
inline constexpr uint8_t cBoutonsOK = 0x04;

// The window message of the end of the user's session.
inline constexpr uint32_t WM_ENDSESSION = 22;

class TApplicationPlateforme {
public:
    static TApplicationPlateforme& Instance();

    // A QCoreApplication (or one of its descendants) exists.
    bool Existe() const;
    // Notes the main loop's dispatcher, then runs the installed initialisation
    // procedure (its exceptions go to the caller).
    void Initialize();

    // Asks the loop to end: it ends once it has handled this quit message.
    // Any thread.
    void Terminate();
    // The quit message from another thread (the service's stop request).
    static void PosterQuitter();
    bool Terminated() const { return FTerminated; }
    // Forgets a finished run, so that a new loop can start (tests).
    void Reinitialiser();

    bool Running() const { return FRunning; }
    void SetRunning(bool AValeur) { FRunning = AValeur; }

    // Handles what is waiting; when nothing was, runs the idle event and,
    // when it is done, waits for the next message and handles it.
    void HandleMessage();
    // True when the previous call found the queue empty (the first call too).
    bool FileVide() const { return FFileVide; }

    // Shows the exception being handled (never EAbort) through OnException, or,
    // without one, through the message entry point. Never raises.
    void HandleException(void* ASender);
    std::function<void(void* ASender, std::exception_ptr AException)> OnException;

    TIdleEvent OnIdle;

    // Forms.
    TComposant* MainForm() const { return FMainForm; }
    bool ShowMainForm = true;
    bool Minimisee() const { return FMinimisee; }
    void Minimize() { FMinimisee = true; }
    // Creates the component, keeps it (the first form created becomes the main
    // form) and hands it to the caller's variable.
    void CreateForm(const std::function<TComposant*()>& AFabrique, TComposant** AReference);
    int NombreComposants() const { return int(FComposants.size()); }
    // Hides every form but the main one.
    void MasquerFenetresSurgissantes();
    // Marks every owned component as being destroyed, then destroys them, the
    // last created first.
    void DetruireComposants();
    bool ShowHint = true;

    // Main-window hooks: a message goes to each hook in turn until one handles it.
    void HookMainWindow(const TCrochetFenetre& ACrochet);
    void UnhookMainWindow(const TCrochetFenetre& ACrochet);
    int NombreCrochets() const { return int(FCrochets.size()); }
    // Delivers a message to the main window: the hooks first; unhandled, the
    // platform's own handling (the session's end terminates the application).
    // Answers true when a hook handled it.
    bool EnvoyerMessageFenetre(uint32_t AMessage);

private:
    TApplicationPlateforme() = default;
    // True (once) when a quit message is waiting.
    bool ConsommerQuitter();

    std::atomic<bool> FQuitterDemande{false};
    bool FTerminated = false;
    bool FRunning = false;
    bool FFileVide = true;
    bool FMinimisee = false;
    TComposant* FMainForm = nullptr;
    std::vector<std::unique_ptr<TComposant>> FComposants;
    std::vector<TCrochetFenetre> FCrochets;
};

} // namespace vsm
