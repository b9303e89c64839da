#include "core/system/FichierSur.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace vsm {

namespace {

std::atomic<const TypePannesFichierSur*> gPannes{nullptr};

const TypePannesFichierSur* Pannes() { return gPannes.load(std::memory_order_acquire); }

void AvantEtape(TypeEtapeFichierSur AEtape, int ANumero = 0) {
    const TypePannesFichierSur* p = Pannes();
    if (p && p->AvantEtape)
        p->AvantEtape(AEtape, ANumero);
}

QString TexteSysteme(int ACode) { return QString::fromLocal8Bit(std::strerror(ACode)); }

// A file name must stay under the system's limit once the random part is added.
QByteArray NomCourt(const QByteArray& ANom) { return ANom.size() > 200 ? ANom.left(200) : ANom; }

// Creates a new file, exclusively, named ADossier/.<ANom>.<random>.tmp. The
// mode is the usual one for a new file (the process's mask applies). -1 when
// no name could be taken after a bounded number of tries.
int CreerTemporaire(const QByteArray& ADossier, const QByteArray& ANom, QByteArray& AChemin, int& AErreur) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        QByteArray suffixe(8, '\0');
        for (char& c : suffixe)
            c = kAlphabet[QRandomGenerator::system()->bounded(int(sizeof(kAlphabet) - 1))];
        AChemin = ADossier + "/." + NomCourt(ANom) + '.' + suffixe + ".tmp";
        const int fd = ::open(AChemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        AErreur = errno;
        if (AErreur != EEXIST)
            return -1;
    }
    return -1;
}

// Flushes a folder's entries. A file system that cannot flush folders is not a failure.
int FlushDossier(const QByteArray& ADossier) {
    const int fd = ::open(ADossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int erreur = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        erreur = errno;
    ::close(fd);
    return erreur;
}

bool EcrireTout(int AFd, const char* ADonnees, int64_t ACompte, int& AErreur, int64_t* AEcrits = nullptr) {
    int64_t ecrits = 0;
    if (AEcrits)
        *AEcrits = 0;
    while (ecrits < ACompte) {
        const ssize_t n = ::write(AFd, ADonnees + ecrits, size_t(ACompte - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            AErreur = n < 0 ? errno : ENOSPC;
            return false;
        }
        ecrits += n;
        if (AEcrits)
            *AEcrits = ecrits;
    }
    return true;
}

QByteArray DossierDe(const QByteArray& AChemin) {
    const int i = AChemin.lastIndexOf('/');
    if (i < 0)
        return QByteArrayLiteral(".");
    return i == 0 ? QByteArrayLiteral("/") : AChemin.left(i);
}

QByteArray NomDe(const QByteArray& AChemin) { return AChemin.mid(AChemin.lastIndexOf('/') + 1); }

// The file that a save of APath replaces: APath itself, or the file its link designates.
QByteArray Cible(const QString& AChemin) {
    QFileInfo info(QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(AChemin)));
    if (info.isSymLink()) {
        const QString vrai = info.canonicalFilePath();
        return QFile::encodeName(vrai.isEmpty() ? info.symLinkTarget() : vrai);
    }
    return QFile::encodeName(info.absoluteFilePath());
}

} // namespace

TPannesFichierSur::TPannesFichierSur(const TypePannesFichierSur& APannes)
    : FPannes(APannes), FPrecedentes(gPannes.exchange(&FPannes)) {}

TPannesFichierSur::~TPannesFichierSur() { gPannes.store(FPrecedentes); }

TFichierSur::TFichierSur(const QString& AChemin, const QString& ACheminSauvegarde)
    : FChemin(AChemin), FCheminSauvegarde(ACheminSauvegarde) {}

TFichierSur::~TFichierSur() { Abandonner(); }

bool TFichierSur::Echouer(const QString& AOperation, int ACode) {
    if (FErreur.isEmpty()) {
        FErreur = QStringLiteral("%1 \"%2\" : %3").arg(AOperation, FChemin, TexteSysteme(ACode));
        FCodeErreur = ACode;
    }
    return false;
}

bool TFichierSur::Ouvrir() {
    Abandonner();
    FErreur.clear();
    FCodeErreur = 0;
    FNombreEcritures = 0;
    FEchecEcriture = false;
    if (FChemin.isEmpty())
        return Echouer(QStringLiteral("Impossible d'enregistrer le fichier"), ENOENT);
    const QByteArray cible = Cible(FChemin);
    QByteArray temporaire;
    int erreur = 0;
    FFd = CreerTemporaire(DossierDe(cible), NomDe(cible), temporaire, erreur);
    if (FFd < 0)
        return Echouer(QStringLiteral("Impossible de créer le fichier temporaire de"), erreur ? erreur : EEXIST);
    FCheminTemporaire = QFile::decodeName(temporaire);
    // The new version keeps the permissions of the one it replaces.
    struct stat st {};
    if (::stat(cible.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(FFd, st.st_mode & 07777);
    return true;
}

void TFichierSur::Abandonner() {
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
    if (!FCheminTemporaire.isEmpty())
        ::unlink(QFile::encodeName(FCheminTemporaire).constData());
    FCheminTemporaire.clear();
}

int64_t TFichierSur::Write(const void* ATampon, int64_t ACompte) {
    if (FFd < 0 || ACompte <= 0)
        return 0;
    const int numero = ++FNombreEcritures;
    AvantEtape(TypeEtapeFichierSur::efsEcriture, numero);
    const auto* donnees = static_cast<const char*>(ATampon);
    int64_t compte = ACompte;
    int erreur = 0;
    if (const TypePannesFichierSur* p = Pannes()) {
        if (p->EchecEcriture == numero) {
            FEchecEcriture = true;
            Echouer(QStringLiteral("Impossible d'écrire le fichier"), EIO);
            return 0;
        }
        if (p->CoupureEcriture == numero) {
            compte = ACompte / 2;
            erreur = ENOSPC;
        }
    }
    int64_t ecrits = 0;
    int erreurEcriture = 0;
    if (!EcrireTout(FFd, donnees, compte, erreurEcriture, &ecrits))
        erreur = erreurEcriture;
    if (erreur != 0) {
        FEchecEcriture = true;
        Echouer(QStringLiteral("Impossible d'écrire le fichier"), erreur);
        return ecrits;
    }
    return ACompte;
}

int64_t TFichierSur::Read(void* ATampon, int64_t ACompte) {
    if (FFd < 0 || ACompte <= 0)
        return 0;
    auto* p = static_cast<char*>(ATampon);
    int64_t lus = 0;
    while (lus < ACompte) {
        const ssize_t n = ::read(FFd, p + lus, size_t(ACompte - lus));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lus += n;
    }
    return lus;
}

int64_t TFichierSur::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
    if (FFd < 0)
        return -1;
    const int origine = AOrigine == TypeOrigineFlux::soDebut     ? SEEK_SET
                        : AOrigine == TypeOrigineFlux::soCourant ? SEEK_CUR
                                                                 : SEEK_END;
    return ::lseek(FFd, off_t(ADecalage), origine);
}

int64_t TFichierSur::Size() const {
    struct stat st {};
    if (FFd < 0 || ::fstat(FFd, &st) != 0)
        return 0;
    return st.st_size;
}

bool TFichierSur::SetSize(int64_t ATaille) {
    if (FFd < 0 || ATaille < 0)
        return false;
    if (::ftruncate(FFd, off_t(ATaille)) != 0) {
        FEchecEcriture = true;
        return Echouer(QStringLiteral("Impossible d'écrire le fichier"), errno);
    }
    return true;
}

bool TFichierSur::PreparerVersionPrecedente(const QByteArray& ACible, QByteArray& ACopie) {
    ACopie.clear();
    const int source = ::open(ACible.constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        if (errno == ENOENT)
            return true; // nothing to keep
        return Echouer(QStringLiteral("Impossible de conserver la version précédente de"), errno);
    }
    // A copy, not a link: the kept version must not change if someone still
    // writes through an open handle of the file being replaced.
    const QByteArray sauvegarde = QFile::encodeName(QFileInfo(FCheminSauvegarde).absoluteFilePath());
    int erreur = 0;
    const int fd = CreerTemporaire(DossierDe(sauvegarde), NomDe(sauvegarde), ACopie, erreur);
    bool ok = fd >= 0;
    if (ok) {
        struct stat st {};
        if (::fstat(source, &st) == 0)
            ::fchmod(fd, st.st_mode & 07777);
        char tampon[65536];
        for (;;) {
            const ssize_t n = ::read(source, tampon, sizeof tampon);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                erreur = errno;
                ok = false;
                break;
            }
            if (n == 0)
                break;
            if (!EcrireTout(fd, tampon, n, erreur)) {
                ok = false;
                break;
            }
        }
        if (ok && ::fsync(fd) != 0) {
            erreur = errno;
            ok = false;
        }
        if (::close(fd) != 0 && ok) {
            erreur = errno;
            ok = false;
        }
        if (!ok) {
            ::unlink(ACopie.constData());
            ACopie.clear();
        }
    }
    ::close(source);
    if (!ok)
        return Echouer(QStringLiteral("Impossible de conserver la version précédente de"), erreur ? erreur : EIO);
    return true;
}

bool TFichierSur::Valider() {
    if (FFd < 0) {
        if (FErreur.isEmpty())
            Echouer(QStringLiteral("Impossible d'enregistrer le fichier"), EBADF);
        return false;
    }
    if (FEchecEcriture) {
        Abandonner();
        return false;
    }
    const TypePannesFichierSur* pannes = Pannes();
    const QByteArray cible = Cible(FChemin);
    const QByteArray temporaire = QFile::encodeName(FCheminTemporaire);

    AvantEtape(TypeEtapeFichierSur::efsFlush);
    if ((pannes && pannes->EchecFlush) || ::fsync(FFd) != 0) {
        Echouer(QStringLiteral("Impossible d'écrire sur le disque le fichier"),
                pannes && pannes->EchecFlush ? EIO : errno);
        Abandonner();
        return false;
    }
    const int fd = FFd;
    FFd = -1;
    if (::close(fd) != 0) {
        Echouer(QStringLiteral("Impossible d'écrire sur le disque le fichier"), errno);
        Abandonner();
        return false;
    }

    // The previous version is copied aside now and takes the backup name only
    // once the new version is in place: a failed save leaves the old backup too.
    QByteArray copie;
    if (!FCheminSauvegarde.isEmpty()) {
        AvantEtape(TypeEtapeFichierSur::efsSauvegarde);
        if (pannes && pannes->EchecSauvegarde) {
            Echouer(QStringLiteral("Impossible de conserver la version précédente de"), EIO);
            Abandonner();
            return false;
        }
        if (!PreparerVersionPrecedente(cible, copie)) {
            Abandonner();
            return false;
        }
    }

    AvantEtape(TypeEtapeFichierSur::efsRenommage);
    if ((pannes && pannes->EchecRenommage) || ::rename(temporaire.constData(), cible.constData()) != 0) {
        Echouer(QStringLiteral("Impossible de remplacer le fichier"), pannes && pannes->EchecRenommage ? EIO : errno);
        if (!copie.isEmpty())
            ::unlink(copie.constData());
        Abandonner();
        return false;
    }
    FCheminTemporaire.clear();

    bool ok = true;
    if (!copie.isEmpty()) {
        const QByteArray sauvegarde = QFile::encodeName(QFileInfo(FCheminSauvegarde).absoluteFilePath());
        if (::rename(copie.constData(), sauvegarde.constData()) != 0) {
            ok = Echouer(QStringLiteral("Impossible de conserver la version précédente de"), errno);
            ::unlink(copie.constData());
        } else if (DossierDe(sauvegarde) != DossierDe(cible)) {
            if (const int erreur = FlushDossier(DossierDe(sauvegarde)))
                ok = Echouer(QStringLiteral("Impossible d'écrire sur le disque le dossier du fichier"), erreur);
        }
    }

    AvantEtape(TypeEtapeFichierSur::efsFlushDossier);
    const int erreur = pannes && pannes->EchecFlushDossier ? EIO : FlushDossier(DossierDe(cible));
    if (erreur != 0)
        return Echouer(QStringLiteral("Impossible d'écrire sur le disque le dossier du fichier"), erreur);
    return ok;
}

bool TFichierSur::Ecrire(const QString& AChemin, const QByteArray& AContenu, QString* AErreur,
                         const QString& ACheminSauvegarde) {
    TFichierSur fichier(AChemin, ACheminSauvegarde);
    const bool ok = fichier.Ouvrir() && fichier.Write(AContenu.constData(), AContenu.size()) == AContenu.size() &&
                    fichier.Valider();
    if (AErreur)
        *AErreur = ok ? QString() : fichier.Erreur();
    return ok;
}

} // namespace vsm
