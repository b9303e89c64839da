#pragma once
// Named instance markers, the stand-in for named semaphores: a name is held by
// a lock on a file of the user's runtime folder, taken by the first process
// that asks for it and kept until that process ends. The holder also listens
// on a local socket beside the lock file, through which a later process asks it
// to bring its window to the front. Both live in a folder only the user can
// enter, and the holder serves only processes of the same user.
// Main thread only.

#include <QtCore/QString>

namespace vsm::win {

enum class TEtatMarqueurInstance {
    Cree,        // this process now holds the name
    Existant,    // another process (or an earlier call of this one) holds it
    AccesRefuse, // the lock file exists and this user may not open it
    Echec        // the marker could not be made for another reason
};

// Takes the name for the life of the process. Names of any length and any
// characters are accepted: the files are named after a digest of the name.
TEtatMarqueurInstance CreerMarqueurInstance(const QString& ANom);

// Asks the holder of the name to bring its window of that class and title to
// the front (through ServicesFenetres().AmenerAuPremierPlan on its side).
// False when no holder answers.
bool DemanderPremierPlan(const QString& ANom, const QString& AClasseFenetre, const QString& ATitre);

// The folder of the markers: $XDG_RUNTIME_DIR when it is a private folder of
// this user, otherwise a private folder "vesmarin-<uid>" of the temporary folder.
QString DossierMarqueurs();
// Tests point the markers at their own folder; empty gives back the default.
void PoserDossierMarqueurs(const QString& ADossier);

} // namespace vsm::win
