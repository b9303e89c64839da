#include "platform/win/InstanceUnique.h"

#include "platform/win/Fenetres.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <vector>

namespace vsm::win {

namespace {

// A request is the window class and the title, each ended by a zero byte.
constexpr qsizetype TailleMaxDemande = 4096;

QString& DossierImpose() {
    static QString dossier;
    return dossier;
}

// A folder that exists, is not a link, belongs to this user and is closed to others.
bool DossierPrive(const QByteArray& AChemin) {
    struct stat infos {};
    return ::lstat(AChemin.constData(), &infos) == 0 && S_ISDIR(infos.st_mode) && infos.st_uid == ::getuid() &&
           (infos.st_mode & 077) == 0;
}

QString NomFichier(const QString& ANom, const char* AExtension) {
    const QByteArray empreinte = QCryptographicHash::hash(ANom.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("vsm-") + QString::fromLatin1(empreinte) + QLatin1String(AExtension);
}

bool AdresseSocket(const QString& ANom, sockaddr_un& AAdresse) {
    const QString dossier = DossierMarqueurs();
    if (dossier.isEmpty())
        return false;
    const QByteArray chemin = QFile::encodeName(dossier + u'/' + NomFichier(ANom, ".sock"));
    std::memset(&AAdresse, 0, sizeof AAdresse);
    AAdresse.sun_family = AF_UNIX;
    if (size_t(chemin.size()) >= sizeof AAdresse.sun_path)
        return false;
    std::memcpy(AAdresse.sun_path, chemin.constData(), size_t(chemin.size()));
    return true;
}

// One connection of another process: its request is read as it arrives.
class TConnexion {
public:
    explicit TConnexion(int ADescripteur) : FDescripteur(ADescripteur) {}
    ~TConnexion() { ::close(FDescripteur); }
    TConnexion(const TConnexion&) = delete;
    TConnexion& operator=(const TConnexion&) = delete;

    // False once the connection is over (request served, closed or refused).
    bool Lire() {
        char tampon[512];
        for (;;) {
            const ssize_t lus = ::recv(FDescripteur, tampon, sizeof tampon, MSG_DONTWAIT);
            if (lus > 0) {
                FDemande.append(tampon, lus);
                if (FDemande.size() > TailleMaxDemande)
                    return false;
                if (FDemande.count('\0') >= 2) {
                    Servir();
                    return false;
                }
                continue;
            }
            if (lus < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return true;
            return false;
        }
    }

private:
    void Servir() {
        const qsizetype fin1 = FDemande.indexOf('\0');
        const qsizetype fin2 = FDemande.indexOf('\0', fin1 + 1);
        // Runs from the event loop: nothing may escape into it.
        try {
            AmenerAuPremierPlan(QString::fromUtf8(FDemande.constData(), fin1),
                                QString::fromUtf8(FDemande.constData() + fin1 + 1, fin2 - fin1 - 1));
        } catch (...) {
        }
    }

    int FDescripteur;
    QByteArray FDemande;
};

// A name this process holds: the locked file and the listening socket.
struct TMarqueur {
    int Verrou = -1;
    int Ecoute = -1;
    QByteArray CheminSocket;
    QPointer<QSocketNotifier> Notificateur;
    std::map<int, std::pair<std::unique_ptr<TConnexion>, QPointer<QSocketNotifier>>> Connexions;
};

// The held names live until the process ends (never freed: the kernel drops
// the locks when the process goes).
std::vector<TMarqueur*>& Marqueurs() {
    static auto* marqueurs = new std::vector<TMarqueur*>;
    return *marqueurs;
}

void FermerConnexion(TMarqueur* AMarqueur, int ADescripteur) {
    auto it = AMarqueur->Connexions.find(ADescripteur);
    if (it == AMarqueur->Connexions.end())
        return;
    // The notifier stops watching before its descriptor is closed.
    if (QSocketNotifier* notificateur = it->second.second) {
        notificateur->setEnabled(false);
        notificateur->deleteLater();
    }
    AMarqueur->Connexions.erase(it);
}

void Accepter(TMarqueur* AMarqueur) {
    for (;;) {
        const int descripteur = ::accept4(AMarqueur->Ecoute, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descripteur < 0)
            return;
        // Only a process of this same user may ask anything.
        ucred pair{};
        socklen_t taille = sizeof pair;
        if (::getsockopt(descripteur, SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0 || pair.uid != ::getuid()) {
            ::close(descripteur);
            continue;
        }
        auto connexion = std::make_unique<TConnexion>(descripteur);
        if (!connexion->Lire())
            continue;
        auto* notificateur = new QSocketNotifier(descripteur, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notificateur, &QSocketNotifier::activated, notificateur, [AMarqueur, descripteur] {
            auto it = AMarqueur->Connexions.find(descripteur);
            if (it != AMarqueur->Connexions.end() && !it->second.first->Lire())
                FermerConnexion(AMarqueur, descripteur);
        });
        AMarqueur->Connexions[descripteur] = {std::move(connexion), notificateur};
    }
}

// Listens on the socket of a name just taken. Without an application object
// the requests wait in the socket's queue; without a socket the name still holds.
void Ecouter(TMarqueur& AMarqueur, const QString& ANom) {
    sockaddr_un adresse{};
    if (!AdresseSocket(ANom, adresse))
        return;
    const int ecoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (ecoute < 0)
        return;
    // The name is ours: a socket file left by an earlier holder is stale.
    ::unlink(adresse.sun_path);
    if (::bind(ecoute, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(ecoute, 8) != 0) {
        ::close(ecoute);
        return;
    }
    AMarqueur.Ecoute = ecoute;
    AMarqueur.CheminSocket = adresse.sun_path;
    if (QCoreApplication::instance()) {
        TMarqueur* marqueur = &AMarqueur;
        AMarqueur.Notificateur = new QSocketNotifier(ecoute, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(AMarqueur.Notificateur, &QSocketNotifier::activated, AMarqueur.Notificateur,
                         [marqueur] { Accepter(marqueur); });
    }
}

} // namespace

QString DossierMarqueurs() {
    if (!DossierImpose().isEmpty())
        return DossierImpose();
    const QByteArray execution = qgetenv("XDG_RUNTIME_DIR");
    if (!execution.isEmpty() && execution.startsWith('/') && DossierPrive(execution))
        return QFile::decodeName(execution);
    const QByteArray prive =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/vesmarin-") + QString::number(::getuid()));
    if (::mkdir(prive.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return DossierPrive(prive) ? QFile::decodeName(prive) : QString();
}

void PoserDossierMarqueurs(const QString& ADossier) { DossierImpose() = ADossier; }

TEtatMarqueurInstance CreerMarqueurInstance(const QString& ANom) {
    const QString dossier = DossierMarqueurs();
    if (dossier.isEmpty())
        return TEtatMarqueurInstance::Echec;
    const QByteArray chemin = QFile::encodeName(dossier + u'/' + NomFichier(ANom, ".lock"));
    const int verrou = ::open(chemin.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (verrou < 0)
        return errno == EACCES || errno == EPERM ? TEtatMarqueurInstance::AccesRefuse : TEtatMarqueurInstance::Echec;
    // A lock of the open file itself: a second open, even in this process, conflicts.
    int r;
    do {
        r = ::flock(verrou, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int erreur = errno;
        ::close(verrou);
        return erreur == EWOULDBLOCK ? TEtatMarqueurInstance::Existant : TEtatMarqueurInstance::Echec;
    }
    auto* marqueur = new TMarqueur;
    marqueur->Verrou = verrou;
    Ecouter(*marqueur, ANom);
    Marqueurs().push_back(marqueur);
    return TEtatMarqueurInstance::Cree;
}

bool DemanderPremierPlan(const QString& ANom, const QString& AClasseFenetre, const QString& ATitre) {
    sockaddr_un adresse{};
    if (!AdresseSocket(ANom, adresse))
        return false;
    // Never blocks: a holder that does not serve its queue is simply not reached.
    const int descripteur = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descripteur < 0)
        return false;
    QByteArray demande = AClasseFenetre.toUtf8().replace('\0', ' ');
    demande.append('\0');
    demande.append(ATitre.toUtf8().replace('\0', ' ')).append('\0');
    bool envoye = false;
    if (demande.size() <= TailleMaxDemande &&
        ::connect(descripteur, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0) {
        qsizetype ecrits = 0;
        while (ecrits < demande.size()) {
            const ssize_t r =
                ::send(descripteur, demande.constData() + ecrits, size_t(demande.size() - ecrits), MSG_NOSIGNAL);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            ecrits += r;
        }
        envoye = ecrits == demande.size();
    }
    ::close(descripteur);
    return envoye;
}

} // namespace vsm::win
