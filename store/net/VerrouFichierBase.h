#pragma once
// The lock of a base's file set. A save replaces the base file by a rename, so
// a lock taken on the base file itself would stay on the old file: the lock
// lives on the companion ".sem" file beside it, which no save replaces. The
// lock is advisory: it holds between every opening made through this class, in
// this process and in others, with the sharing rules of the opening modes.

#include "platform/win/FichierPartage.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// The modes in which a base file is opened, in the order a base tries them.
enum TypeModeOuvertureFichier : uint8_t {
    GOF_LectureSeule = 0,             // read; others may read and write
    GOF_LectureEcriture = 1,          // read and write; others may read
    GOF_LectureEcritureExclusive = 2, // read and write; others may do nothing
    GOF_LectureSeuleExclusive = 3,    // read; others may read
    GOF_Aucun = 4,                    // no further mode; as GOF_LectureSeuleExclusive
};

// The file-stream mode (access and sharing, platform/win) of an opening mode.
uint16_t ModeFluxOuverture(TypeModeOuvertureFichier AMode);
// The mode gives write access.
bool ModeEnEcriture(TypeModeOuvertureFichier AMode);

class TVerrouFichierBase {
public:
    TVerrouFichierBase() = default;
    ~TVerrouFichierBase() = default;
    TVerrouFichierBase(const TVerrouFichierBase&) = delete;
    TVerrouFichierBase& operator=(const TVerrouFichierBase&) = delete;

    // Takes the lock of ACheminBase's file set in AMode, after releasing any
    // lock this object holds. False when another holder's mode does not share
    // what AMode asks or refuses to share what it holds (ViolationPartage), or
    // when AMode writes and the base file exists but cannot be written, or when
    // the companion file cannot be created or opened (Erreur). In a folder that
    // cannot be written, a read mode is granted without a companion file: no
    // one can replace the base file there.
    bool Prendre(const QString& ACheminBase, TypeModeOuvertureFichier AMode);
    void Liberer();

    bool Tenu() const { return FTenu; }
    TypeModeOuvertureFichier Mode() const { return FMode; }
    const QString& CheminBase() const { return FCheminBase; }
    bool ViolationPartage() const { return FSemaphore.ViolationPartage(); }
    // The system's error number of the last refusal (EBUSY for a sharing conflict).
    int Erreur() const { return FErreur; }

    // The companion of a base file: the same path with the extension ".sem".
    static QString CheminSemaphore(const QString& ACheminBase);

private:
    win::TFichierPartage FSemaphore;
    QString FCheminBase;
    TypeModeOuvertureFichier FMode = GOF_Aucun;
    int FErreur = 0;
    bool FTenu = false;
};

} // namespace vsm
