#pragma once
// The settings stores of the platform layer (registry, HTTP server
// configuration) replace their file whole: the new content goes to a
// temporary file beside it, is flushed, renamed over the old file, then the
// folder is flushed, so a failure never leaves a half-written store. Writers
// of one store are serialised across processes by a lock file.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <sys/types.h>

namespace vsm::win {

enum class TypeEcritureAtomique { Reussie, AccesRefuse, Echec };

// Replaces AFichier by ADonnees, the new file with the permissions AMode.
// AEchecAvantRenommage fails the write just before the rename (tests).
TypeEcritureAtomique EcrireFichierAtomique(const QString& AFichier, const QByteArray& ADonnees, mode_t AMode,
                                           bool AEchecAvantRenommage = false);

// An exclusive lock on the file AChemin (created when missing) for the
// object's life. Read access is enough to hold it, so that every user of a
// shared store can.
class TVerrouFichier {
public:
    explicit TVerrouFichier(const QString& AChemin);
    ~TVerrouFichier();
    TVerrouFichier(const TVerrouFichier&) = delete;
    TVerrouFichier& operator=(const TVerrouFichier&) = delete;
    bool Pris() const { return FFd >= 0; }

private:
    int FFd = -1;
};

} // namespace vsm::win
