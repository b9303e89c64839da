#include "core/system/FluxFichier.h"

#include <QtCore/QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vsm {

namespace {
QString TexteErreur(const win::TFichierPartage& AFichier) {
    if (AFichier.ViolationPartage())
        return QStringLiteral("Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un autre "
                              "processus.");
    return QString::fromLocal8Bit(std::strerror(AFichier.Erreur()));
}
} // namespace

TFluxFichier::TFluxFichier(const QString& ANomFichier, uint16_t AMode) : FNomFichier(ANomFichier) {
    if (FFichier.Ouvrir(ANomFichier, AMode))
        return;
    if ((AMode & 0xFF00) == win::fmCreate)
        throw EFCreateError(
            QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(ANomFichier, TexteErreur(FFichier)));
    throw EFOpenError(
        QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(ANomFichier, TexteErreur(FFichier)));
}

TFluxFichier::~TFluxFichier() = default;

int64_t TFluxFichier::Read(void* ATampon, int64_t ACompte) {
    if (ACompte <= 0 || !FFichier.PeutLire())
        return 0;
    auto* p = static_cast<char*>(ATampon);
    int64_t lus = 0;
    while (lus < ACompte) {
        const ssize_t n = ::read(FFichier.Descripteur(), p + lus, size_t(ACompte - lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lus += n;
    }
    return lus;
}

int64_t TFluxFichier::Write(const void* ATampon, int64_t ACompte) {
    if (ACompte <= 0 || !FFichier.PeutEcrire())
        return 0;
    const auto* p = static_cast<const char*>(ATampon);
    int64_t ecrits = 0;
    while (ecrits < ACompte) {
        const ssize_t n = ::write(FFichier.Descripteur(), p + ecrits, size_t(ACompte - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        ecrits += n;
    }
    return ecrits;
}

int64_t TFluxFichier::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
    const int origine = AOrigine == TypeOrigineFlux::soDebut     ? SEEK_SET
                        : AOrigine == TypeOrigineFlux::soCourant ? SEEK_CUR
                                                                 : SEEK_END;
    const off_t r = ::lseek(FFichier.Descripteur(), off_t(ADecalage), origine);
    return r < 0 ? -1 : int64_t(r);
}

int64_t TFluxFichier::Size() const {
    struct stat s {};
    if (::fstat(FFichier.Descripteur(), &s) != 0)
        return 0;
    return int64_t(s.st_size);
}

bool TFluxFichier::SetSize(int64_t ATaille) {
    if (ATaille < 0 || !FFichier.PeutEcrire() || ::ftruncate(FFichier.Descripteur(), off_t(ATaille)) != 0)
        return false;
    if (Position() > ATaille)
        SetPosition(ATaille);
    return true;
}

bool TFluxFichier::Vider() { return FFichier.PeutEcrire() && ::fsync(FFichier.Descripteur()) == 0; }

} // namespace vsm
