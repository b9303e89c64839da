#pragma once
// Two process operations: handling the messages waiting for the main thread,
// and telling whether another instance of the program is already running.
// Main thread only.

#include <QtCore/QString>

namespace vsm {

// Hooks run around TraiterMessagesEnAttente; both empty unless installed.
using TCrochetMessages = void (*)();
void PoserCrochetsMessages(TCrochetMessages AAvant, TCrochetMessages AApres);

// Runs the hook before (when installed), handles every pending message of the
// application's queue, then runs the hook after (when installed), also when
// handling raised.
void TraiterMessagesEnAttente();

// True when another process already holds the instance name "Global\" + ANom
// (or + the application's title, cut after its last "\" or ":", when ANom is
// empty); that process is then asked to restore its window of class
// AClasseFenetre ("TApplication" when empty; titled with the title when
// AClasseFenetre is empty) and bring it to the front. A name held under another
// user's rights counts as taken. Otherwise this process now holds the name
// until it ends, and the answer is false. Never raises.
bool ApplicationDejaLancee(const QString& ANom = QString(), const QString& AClasseFenetre = QString());

// The application's title: the application object's name.
QString TitreApplication();

} // namespace vsm
