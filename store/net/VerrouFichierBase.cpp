#include "store/net/VerrouFichierBase.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vsm {

namespace {

bool Existe(const QByteArray& AChemin) {
    struct stat st {};
    return ::stat(AChemin.constData(), &st) == 0;
}

// Writing is refused by the rights or by the absence of any write permission
// (the read-only attribute of the file, which even the superuser honours here).
bool PeutEcrire(const QByteArray& AChemin) {
    struct stat st {};
    if (::stat(AChemin.constData(), &st) != 0)
        return false;
    return (st.st_mode & 0222) != 0 && ::access(AChemin.constData(), W_OK) == 0;
}

QByteArray Dossier(const QString& AChemin) { return QFile::encodeName(QFileInfo(AChemin).absolutePath()); }

} // namespace

uint16_t ModeFluxOuverture(TypeModeOuvertureFichier AMode) {
    switch (AMode) {
    case GOF_LectureSeule:
        return win::fmOpenRead | win::fmShareDenyNone;
    case GOF_LectureEcriture:
        return win::fmOpenReadWrite | win::fmShareDenyWrite;
    case GOF_LectureEcritureExclusive:
        return win::fmOpenReadWrite | win::fmShareExclusive;
    case GOF_LectureSeuleExclusive:
    case GOF_Aucun:
        break;
    }
    return win::fmOpenRead | win::fmShareDenyWrite;
}

bool ModeEnEcriture(TypeModeOuvertureFichier AMode) {
    return AMode == GOF_LectureEcriture || AMode == GOF_LectureEcritureExclusive;
}

QString TVerrouFichierBase::CheminSemaphore(const QString& ACheminBase) {
    const int separateur = qMax(ACheminBase.lastIndexOf('/'), ACheminBase.lastIndexOf('\\'));
    const int point = ACheminBase.lastIndexOf('.');
    QString racine = point > separateur + 1 ? ACheminBase.left(point) : ACheminBase;
    // A base named "x.sem" must not lock itself.
    if (ACheminBase.mid(racine.size()).compare(QLatin1String(".sem"), Qt::CaseInsensitive) == 0)
        racine = ACheminBase;
    return racine + QLatin1String(".sem");
}

void TVerrouFichierBase::Liberer() {
    FSemaphore.Fermer();
    FTenu = false;
}

bool TVerrouFichierBase::Prendre(const QString& ACheminBase, TypeModeOuvertureFichier AMode) {
    Liberer();
    FCheminBase = ACheminBase;
    FMode = AMode;
    FErreur = 0;
    const bool ecriture = ModeEnEcriture(AMode);
    const QByteArray base = QFile::encodeName(ACheminBase);
    if (ecriture && ((Existe(base) && !PeutEcrire(base)) || ::access(Dossier(ACheminBase).constData(), W_OK) != 0)) {
        FErreur = EACCES;
        return false;
    }
    const QString semaphore = CheminSemaphore(ACheminBase);
    const QByteArray sem = QFile::encodeName(semaphore);
    // The companion is created when missing, never emptied.
    const int fd = ::open(sem.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    const int erreurCreation = errno;
    if (fd >= 0) {
        ::close(fd);
    } else if (!Existe(sem)) {
        FErreur = erreurCreation;
        if (!ecriture && (FErreur == EACCES || FErreur == EROFS || FErreur == EPERM)) {
            FTenu = true;
            FErreur = 0;
            return true;
        }
        return false;
    }
    if (!FSemaphore.Ouvrir(semaphore, ModeFluxOuverture(AMode))) {
        FErreur = FSemaphore.Erreur();
        return false;
    }
    FTenu = true;
    return true;
}

} // namespace vsm
