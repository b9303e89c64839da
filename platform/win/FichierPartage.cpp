#include "platform/win/FichierPartage.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vsm::win {

namespace {

// The bytes that stand for "holds read access", "holds write access", "does
// not share reading", "does not share writing".
constexpr off_t kBase = off_t(0x7FFFFFFF00000000LL);
constexpr off_t kAccesLecture = kBase;
constexpr off_t kAccesEcriture = kBase + 1;
constexpr off_t kRefusLecture = kBase + 2;
constexpr off_t kRefusEcriture = kBase + 3;

// True when another open file holds a lock on that byte.
bool Tenu(int AFd, off_t AOctet, bool& ATenu) {
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = AOctet;
    l.l_len = 1;
    if (::fcntl(AFd, F_OFD_GETLK, &l) != 0)
        return false;
    ATenu = l.l_type != F_UNLCK;
    return true;
}

bool Prendre(int AFd, off_t AOctet) {
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    l.l_start = AOctet;
    l.l_len = 1;
    return ::fcntl(AFd, F_OFD_SETLK, &l) == 0;
}

void FermerFd(int& AFd) {
    if (AFd >= 0)
        ::close(AFd);
    AFd = -1;
}

} // namespace

TFichierPartage::~TFichierPartage() { Fermer(); }

void TFichierPartage::Fermer() {
    FermerFd(FFd);
    FermerFd(FFdVerrous);
    FLecture = FEcriture = false;
}

bool TFichierPartage::Ouvrir(const QString& AChemin, uint16_t AMode) {
    Fermer();
    FErreur = 0;
    FViolation = false;
    const bool creation = (AMode & 0xFF00) == fmCreate;
    int drapeaux = O_CLOEXEC;
    if (creation) {
        FLecture = FEcriture = true;
        drapeaux |= O_RDWR | O_CREAT;
    } else {
        switch (AMode & 0x3) {
        case fmOpenWrite:
            FEcriture = true;
            drapeaux |= O_WRONLY;
            break;
        case fmOpenReadWrite:
            FLecture = FEcriture = true;
            drapeaux |= O_RDWR;
            break;
        default:
            FLecture = true;
            drapeaux |= O_RDONLY;
            break;
        }
    }
    const uint16_t partage = AMode & 0x00F0;
    const bool partageLecture = partage == fmShareDenyWrite || partage == fmShareDenyNone;
    const bool partageEcriture = partage == fmShareDenyRead || partage == fmShareDenyNone;

    const QByteArray chemin = QFile::encodeName(AChemin);
    FFd = ::open(chemin.constData(), drapeaux, 0666);
    if (FFd < 0) {
        FErreur = errno;
        Fermer();
        return false;
    }
    // The locks sit on a second, readable open of the same file, so that a
    // write-only open can hold them too; when the file cannot be read, the
    // main open is used when it can.
    FFdVerrous = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC);
    const int fdVerrous = FFdVerrous >= 0 ? FFdVerrous : (FLecture ? FFd : -1);
    if (fdVerrous >= 0) {
        // The guard makes the check and the taking of the locks one step.
        while (::flock(fdVerrous, LOCK_EX) != 0 && errno == EINTR) {
        }
        bool conflit = false;
        bool ok = true;
        auto verifier = [&](bool ACondition, off_t AOctet) {
            bool tenu = false;
            if (ok && !conflit && ACondition) {
                ok = Tenu(fdVerrous, AOctet, tenu);
                conflit = tenu;
            }
        };
        verifier(FLecture, kRefusLecture);
        verifier(FEcriture, kRefusEcriture);
        verifier(!partageLecture, kAccesLecture);
        verifier(!partageEcriture, kAccesEcriture);
        if (ok && !conflit) {
            ok = (!FLecture || Prendre(fdVerrous, kAccesLecture)) &&
                 (!FEcriture || Prendre(fdVerrous, kAccesEcriture)) &&
                 (partageLecture || Prendre(fdVerrous, kRefusLecture)) &&
                 (partageEcriture || Prendre(fdVerrous, kRefusEcriture));
        }
        const int erreur = errno;
        ::flock(fdVerrous, LOCK_UN);
        if (conflit || !ok) {
            FViolation = conflit;
            FErreur = conflit ? EBUSY : erreur;
            Fermer();
            return false;
        }
    }
    if (creation && ::ftruncate(FFd, 0) != 0) {
        FErreur = errno;
        Fermer();
        return false;
    }
    return true;
}

} // namespace vsm::win
