#include "platform/win/FichierAtomique.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vsm::win {

namespace {

bool EcrireTout(int AFd, const QByteArray& ADonnees) {
    const char* p = ADonnees.constData();
    qsizetype reste = ADonnees.size();
    while (reste > 0) {
        const ssize_t n = ::write(AFd, p, size_t(reste));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        reste -= n;
    }
    return true;
}

} // namespace

TypeEcritureAtomique EcrireFichierAtomique(const QString& AFichier, const QByteArray& ADonnees, mode_t AMode,
                                           bool AEchecAvantRenommage) {
    const QByteArray fichier = QFile::encodeName(AFichier);
    QByteArray modele = fichier + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? TypeEcritureAtomique::AccesRefuse
                                                                   : TypeEcritureAtomique::Echec;
    bool ok = ::fchmod(fd, AMode) == 0 && EcrireTout(fd, ADonnees) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok && !AEchecAvantRenommage;
    if (ok)
        ok = ::rename(modele.constData(), fichier.constData()) == 0;
    if (!ok) {
        ::unlink(modele.constData());
        return TypeEcritureAtomique::Echec;
    }
    const int dossier =
        ::open(QFile::encodeName(QFileInfo(AFichier).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        const bool flushe = ::fsync(dossier) == 0;
        ::close(dossier);
        if (!flushe)
            return TypeEcritureAtomique::Echec;
    }
    return TypeEcritureAtomique::Reussie;
}

TVerrouFichier::TVerrouFichier(const QString& AChemin) {
    FFd = ::open(QFile::encodeName(AChemin).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (FFd >= 0) {
        while (::flock(FFd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

TVerrouFichier::~TVerrouFichier() {
    if (FFd >= 0)
        ::close(FFd);
}

} // namespace vsm::win
