#pragma once
// The break dialog of failed assertions: asks the developer whether to stop in
// the debugger, continue, or ignore the assertion from now on, through message
// boxes whose button captions are replaced. The other threads of the process
// are meant to stay still while a box is shown (see SuspendreAutresThreads).
// No widget header leaks out of here.

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>

namespace vsm {

// Message-box flags, in the platform's encoding: the buttons (low four bits),
// the icon, the default button and the modality.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_CANCELTRYCONTINUE = 0x6;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
inline constexpr int MB_DEFBUTTON4 = 0x300;
// Our boxes are always modal for the whole application; the flag is accepted.
inline constexpr int MB_TASKMODAL = 0x2000;

// Button identifiers, the answers of a message box (0: the box could not be shown).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDCLOSE = 8;
inline constexpr int IDHELP = 9;
inline constexpr int IDTRYAGAIN = 10;
inline constexpr int IDCONTINUE = 11;

// Captions of the buttons by identifier (1 to 11); an empty one keeps the
// standard caption.
struct TypeNomsBoutons {
    std::array<QString, 11> Nom;

    // The caption of button AIdentifiant; std::out_of_range outside 1 .. 11.
    QString& operator[](int AIdentifiant) { return Nom.at(std::size_t(AIdentifiant - 1)); }
    const QString& operator[](int AIdentifiant) const { return Nom.at(std::size_t(AIdentifiant - 1)); }
};

using TypeIdentifiantThread = int;

// The threads of this process (from /proc/self/task), the calling one only
// when AAvecThreadAppelant.
QList<TypeIdentifiantThread> ThreadsDuProcessus(bool AAvecThreadAppelant);

// Suspends every other thread of the process and answers those it suspended,
// or nothing at all while a break dialog is open. ReprendreThreads resumes them.
QList<TypeIdentifiantThread> SuspendreAutresThreads();
void ReprendreThreads(const QList<TypeIdentifiantThread>& AThreads);

// How one thread is suspended and resumed. Linux offers no way for a thread to
// stop another thread of its own process safely (a stop signal stops the whole
// process, and a process may not trace its own threads), so the system's
// operation suspends nothing and answers false: the threads keep running while
// a box is shown. Tests install recording operations; null members give back
// the system's. Answers the previous operations.
struct TSuspensionThreads {
    bool (*Suspendre)(TypeIdentifiantThread AThread) = nullptr;
    void (*Reprendre)(TypeIdentifiantThread AThread) = nullptr;
};
TSuspensionThreads PoserSuspensionThreads(const TSuspensionThreads& ASuspension);

// Shows a message box with those flags and captions, with the other threads
// suspended, and answers the identifier of the button pressed.
int MessageAvecBoutons(const QString& ACaption, const QString& ATexte, int AFlags, const TypeNomsBoutons& ANoms);
// The same with the standard captions.
int MessageBoutonsStandard(const QString& ACaption, const QString& ATexte, int AFlags);

// The box itself, replaceable by tests (null gives back the real one). The real
// box is modal for the application, shows the text as plain text, and answers
// 0 without showing anything when it cannot be shown: no application object
// with widgets, or a call from a thread other than the one of the interface.
// Answers the previous box.
using TypeBoiteMessage = int (*)(const QString& ACaption, const QString& ATexte, int AFlags,
                                 const TypeNomsBoutons& ANoms);
TypeBoiteMessage PoserBoiteMessage(TypeBoiteMessage ABoite);

// Asks what to do with a failed assertion: 0 continue, 1 stop in the debugger
// (only answered when one is attached), 2 ignore this assertion from now on
// (after the confirmation ADetail). Its form is the one of the assertion
// handler's dialog, so that the application installs it as that dialog.
int DemanderPointDArret(const QString& ACaption, const QString& ATexte, const QString& ADetail);

} // namespace vsm
