#include "core/application/GestionnaireServicesSystemd.h"

#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QProcess>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vsm {

namespace {

const QString kPrefixeCle = QStringLiteral("X-Orvandel-");

// The write end of the pipe that the SIGTERM handler writes to.
std::atomic<int> gTubeSignal{-1};

void SurSigterm(int) {
    const int fd = gTubeSignal.load();
    if (fd >= 0) {
        const char c = 'T';
        // Only async-signal-safe calls here.
        [[maybe_unused]] const ssize_t n = ::write(fd, &c, 1);
    }
}

// A value on one line: line breaks become blanks, "%" is doubled (systemd
// expands "%" specifiers in most values).
QString ValeurUnite(const QString& AValeur) {
    QString v = AValeur;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    v.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return v;
}

QString LireValeurUnite(const QString& AValeur) {
    QString v = AValeur;
    return v.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// The "key=value" lines of a unit file (the last one of a key wins).
bool LireUnite(const QString& AChemin, QHash<QString, QString>& AValeurs) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString texte = QString::fromUtf8(f.readAll());
    for (const QString& ligne : texte.split(u'\n')) {
        const qsizetype egal = ligne.indexOf(u'=');
        if (egal <= 0 || ligne.startsWith(u'#') || ligne.startsWith(u'['))
            continue;
        AValeurs[ligne.left(egal).trimmed()] = ligne.mid(egal + 1).trimmed();
    }
    return true;
}

bool EnvoyerNotification(const QByteArray& AMessage) {
    const QByteArray chemin = qgetenv("NOTIFY_SOCKET");
    if (chemin.isEmpty() || chemin.size() >= int(sizeof(sockaddr_un::sun_path)))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
    // "@" names a socket of the abstract namespace.
    if (adresse.sun_path[0] == '@')
        adresse.sun_path[0] = '\0';
    const socklen_t longueur = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(chemin.size()));
    const ssize_t n = ::sendto(fd, AMessage.constData(), size_t(AMessage.size()), MSG_NOSIGNAL,
                               reinterpret_cast<const sockaddr*>(&adresse), longueur);
    ::close(fd);
    return n == AMessage.size();
}

} // namespace

TGestionnaireServicesSystemd::TGestionnaireServicesSystemd() = default;

TGestionnaireServicesSystemd::~TGestionnaireServicesSystemd() {
    for (int& fd : FTubeArret) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

QString TGestionnaireServicesSystemd::DossierUnites() {
    return win::DossierConfiguration() + QStringLiteral("/systemd/user");
}

QString TGestionnaireServicesSystemd::NomFichierUnite(const QString& ANom) {
    return DossierUnites() + u'/' + ANom + QStringLiteral(".service");
}

QString TGestionnaireServicesSystemd::CiterArgument(const QString& AArgument) {
    QString r = QStringLiteral("\"");
    for (const QChar c : AArgument) {
        switch (c.unicode()) {
        case u'\\':
            r += QStringLiteral("\\\\");
            break;
        case u'"':
            r += QStringLiteral("\\\"");
            break;
        case u'\n':
            r += QStringLiteral("\\n");
            break;
        case u'\r':
            r += QStringLiteral("\\r");
            break;
        case u'\t':
            r += QStringLiteral("\\t");
            break;
        case u'%':
            r += QStringLiteral("%%");
            break;
        case u'$':
            r += QStringLiteral("$$");
            break;
        default:
            r += c;
        }
    }
    return r + u'"';
}

QStringList TGestionnaireServicesSystemd::SeparerArguments(const QString& AValeur) {
    QStringList resultat;
    QString courant;
    bool dansMot = false;
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < AValeur.size(); ++i) {
        const QChar c = AValeur[i];
        if (entreGuillemets) {
            if (c == u'\\' && i + 1 < AValeur.size()) {
                const QChar s = AValeur[++i];
                courant += s == u'n' ? QChar(u'\n') : s == u'r' ? QChar(u'\r') : s == u't' ? QChar(u'\t') : s;
            } else if (c == u'"') {
                entreGuillemets = false;
            } else {
                courant += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t') {
            if (dansMot)
                resultat << courant;
            courant.clear();
            dansMot = false;
        } else if (c == u'"') {
            entreGuillemets = true;
            dansMot = true;
        } else {
            courant += c;
            dansMot = true;
        }
    }
    if (dansMot)
        resultat << courant;
    for (QString& a : resultat)
        a.replace(QStringLiteral("%%"), QStringLiteral("%")).replace(QStringLiteral("$$"), QStringLiteral("$"));
    return resultat;
}

QString TGestionnaireServicesSystemd::TexteUnite(const TConfigurationService& AConfiguration,
                                                 uint32_t ARedemarrageSecondes) {
    QString exec = CiterArgument(AConfiguration.Programme);
    for (const QString& a : AConfiguration.Arguments)
        exec += u' ' + CiterArgument(a);
    QString t;
    t += QStringLiteral("[Unit]\n");
    t += QStringLiteral("Description=") + ValeurUnite(AConfiguration.NomAffiche) + u'\n';
    t += kPrefixeCle + QStringLiteral("Description=") + ValeurUnite(AConfiguration.Description) + u'\n';
    t += kPrefixeCle + QStringLiteral("Groupe=") + ValeurUnite(AConfiguration.Groupe) + u'\n';
    t += QStringLiteral("\n[Service]\nType=notify\nNotifyAccess=main\n");
    t += QStringLiteral("ExecStart=") + exec + u'\n';
    if (ARedemarrageSecondes > 0)
        t += QStringLiteral("Restart=on-failure\nRestartSec=") + QString::number(ARedemarrageSecondes) + u'\n';
    if (AConfiguration.TypeDemarrage == SERVICE_AUTO_START)
        t += QStringLiteral("\n[Install]\nWantedBy=default.target\n");
    return t;
}

int TGestionnaireServicesSystemd::Systemctl(const QStringList& AArguments, QString* ASortie) {
    QProcess p;
    p.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + AArguments);
    if (!p.waitForStarted(5000))
        return -1;
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    if (ASortie)
        *ASortie = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool TGestionnaireServicesSystemd::EcrireUnite(const QString& ANom, const QString& ATexte) {
    if (!QDir().mkpath(DossierUnites()))
        return false;
    const QString cible = NomFichierUnite(ANom);
    const QString temporaire = cible + QStringLiteral(".tmp");
    QFile f(temporaire);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray octets = ATexte.toUtf8();
    const bool ecrit = f.write(octets) == octets.size() && f.flush() && ::fsync(f.handle()) == 0;
    f.close();
    if (!ecrit || ::rename(QFile::encodeName(temporaire).constData(), QFile::encodeName(cible).constData()) != 0) {
        QFile::remove(temporaire);
        return false;
    }
    return true;
}

bool TGestionnaireServicesSystemd::Disponible() { return !win::DossierConfiguration().isEmpty(); }

bool TGestionnaireServicesSystemd::CreerService(const TConfigurationService& AConfiguration) {
    if (!NomServiceAcceptable(AConfiguration.Nom) || QFileInfo::exists(NomFichierUnite(AConfiguration.Nom)))
        return false;
    if (!EcrireUnite(AConfiguration.Nom, TexteUnite(AConfiguration, 0)))
        return false;
    Systemctl({QStringLiteral("daemon-reload")});
    if (AConfiguration.TypeDemarrage == SERVICE_AUTO_START)
        Systemctl({QStringLiteral("enable"), AConfiguration.Nom + QStringLiteral(".service")});
    return true;
}

bool TGestionnaireServicesSystemd::DefinirDescription(const QString& ANom, const QString& ADescription) {
    TConfigurationService c;
    if (!LireConfiguration(ANom, c))
        return false;
    c.Description = ADescription;
    QHash<QString, QString> valeurs;
    LireUnite(NomFichierUnite(ANom), valeurs);
    const uint32_t redemarrage = valeurs.value(QStringLiteral("RestartSec")).toUInt();
    return EcrireUnite(ANom, TexteUnite(c, redemarrage));
}

bool TGestionnaireServicesSystemd::DefinirActionsEchec(const QString& ANom, uint32_t,
                                                       const std::vector<TActionEchec>& AActions) {
    TConfigurationService c;
    if (!LireConfiguration(ANom, c))
        return false;
    // systemd restarts after one fixed delay: the first restart action gives it.
    uint32_t redemarrage = 0;
    for (const TActionEchec& a : AActions) {
        if (a.Type == SC_ACTION_RESTART) {
            redemarrage = std::max<uint32_t>(1, a.Delai / 1000);
            break;
        }
    }
    return EcrireUnite(ANom, TexteUnite(c, redemarrage));
}

bool TGestionnaireServicesSystemd::SupprimerService(const QString& ANom) {
    if (!NomServiceAcceptable(ANom) || !QFileInfo::exists(NomFichierUnite(ANom)))
        return false;
    Systemctl({QStringLiteral("disable"), ANom + QStringLiteral(".service")});
    if (!QFile::remove(NomFichierUnite(ANom)))
        return false;
    Systemctl({QStringLiteral("daemon-reload")});
    return true;
}

uint32_t TGestionnaireServicesSystemd::EtatService(const QString& ANom) {
    if (!NomServiceAcceptable(ANom))
        return 0;
    QString sortie;
    const int code = Systemctl(
        {QStringLiteral("show"), QStringLiteral("--property=ActiveState,LoadState"), ANom + QStringLiteral(".service")},
        &sortie);
    QString actif, charge;
    if (code == 0) {
        for (const QString& ligne : sortie.split(u'\n')) {
            if (ligne.startsWith(QStringLiteral("ActiveState=")))
                actif = ligne.mid(12).trimmed();
            else if (ligne.startsWith(QStringLiteral("LoadState=")))
                charge = ligne.mid(10).trimmed();
        }
    }
    const bool fichier = QFileInfo::exists(NomFichierUnite(ANom));
    if (actif == QStringLiteral("active") || actif == QStringLiteral("reloading"))
        return SERVICE_RUNNING;
    if (actif == QStringLiteral("activating"))
        return SERVICE_START_PENDING;
    if (actif == QStringLiteral("deactivating"))
        return SERVICE_STOP_PENDING;
    if (!fichier && (charge.isEmpty() || charge == QStringLiteral("not-found")))
        return 0;
    return SERVICE_STOPPED;
}

bool TGestionnaireServicesSystemd::ArreterService(const QString& ANom) {
    if (!NomServiceAcceptable(ANom))
        return false;
    return Systemctl({QStringLiteral("stop"), QStringLiteral("--no-block"), ANom + QStringLiteral(".service")}) == 0;
}

bool TGestionnaireServicesSystemd::EnumererServices(std::vector<TServiceEnumere>& AServices) {
    AServices.clear();
    const QDir dossier(DossierUnites());
    if (!dossier.exists())
        return true;
    for (const QString& fichier : dossier.entryList({QStringLiteral("*.service")}, QDir::Files, QDir::Name)) {
        QHash<QString, QString> valeurs;
        if (!LireUnite(dossier.filePath(fichier), valeurs))
            continue;
        TServiceEnumere s;
        s.Nom = fichier.chopped(8);
        s.NomAffiche = LireValeurUnite(valeurs.value(QStringLiteral("Description")));
        s.Etat = SERVICE_STOPPED;
        AServices.push_back(s);
    }
    return true;
}

bool TGestionnaireServicesSystemd::LireConfiguration(const QString& ANom, TConfigurationService& AConfiguration) {
    QHash<QString, QString> valeurs;
    if (!NomServiceAcceptable(ANom) || !LireUnite(NomFichierUnite(ANom), valeurs))
        return false;
    const QStringList exec = SeparerArguments(valeurs.value(QStringLiteral("ExecStart")));
    AConfiguration = TConfigurationService();
    AConfiguration.Nom = ANom;
    AConfiguration.NomAffiche = LireValeurUnite(valeurs.value(QStringLiteral("Description")));
    AConfiguration.Description = LireValeurUnite(valeurs.value(kPrefixeCle + QStringLiteral("Description")));
    AConfiguration.Groupe = LireValeurUnite(valeurs.value(kPrefixeCle + QStringLiteral("Groupe")));
    AConfiguration.Programme = exec.value(0);
    AConfiguration.Arguments = exec.mid(1);
    AConfiguration.TypeService = SERVICE_WIN32_OWN_PROCESS;
    AConfiguration.TypeDemarrage = valeurs.contains(QStringLiteral("WantedBy")) ? SERVICE_AUTO_START : 3;
    AConfiguration.ControleErreur = SERVICE_ERROR_NORMAL;
    return true;
}

bool TGestionnaireServicesSystemd::AssurerTubeArret() {
    return FTubeArret[0] >= 0 || ::pipe2(FTubeArret, O_CLOEXEC | O_NONBLOCK) == 0;
}

bool TGestionnaireServicesSystemd::LireOrdreGroupes(QStringList&) { return false; }
bool TGestionnaireServicesSystemd::EcrireOrdreGroupes(const QStringList&) { return false; }

void TGestionnaireServicesSystemd::Attendre(uint32_t AMillisecondes) { ::usleep(useconds_t(AMillisecondes) * 1000); }

uint32_t TGestionnaireServicesSystemd::ExecuterRepartiteur(const QString&, const std::function<void()>& AMain,
                                                           const std::function<void(uint32_t)>& AControle) {
    // systemd marks the processes it starts with their invocation's identifier.
    if (qEnvironmentVariableIsEmpty("INVOCATION_ID"))
        return ERROR_FAILED_SERVICE_CONTROLLER_CONNECT;
    int tubeSignal[2];
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        if (!AssurerTubeArret())
            return uint32_t(errno);
    }
    if (::pipe2(tubeSignal, O_CLOEXEC | O_NONBLOCK) != 0)
        return uint32_t(errno);
    gTubeSignal.store(tubeSignal[1]);
    struct sigaction action {};
    struct sigaction precedente {};
    action.sa_handler = &SurSigterm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &precedente);

    AMain();
    bool fini = false;
    while (!fini) {
        pollfd attente[2] = {{tubeSignal[0], POLLIN, 0}, {FTubeArret[0], POLLIN, 0}};
        if (::poll(attente, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        char tampon[16];
        if (attente[0].revents & POLLIN) {
            while (::read(tubeSignal[0], tampon, sizeof tampon) > 0) {
            }
            AControle(SERVICE_CONTROL_STOP);
        }
        if (attente[1].revents & POLLIN) {
            while (::read(FTubeArret[0], tampon, sizeof tampon) > 0) {
            }
            fini = true;
        }
    }
    ::sigaction(SIGTERM, &precedente, nullptr);
    gTubeSignal.store(-1);
    ::close(tubeSignal[0]);
    ::close(tubeSignal[1]);
    return 0;
}

bool TGestionnaireServicesSystemd::SignalerStatut(const QString&, const TStatutService& AStatut) {
    switch (AStatut.dwCurrentState) {
    case SERVICE_RUNNING:
        return EnvoyerNotification(QByteArrayLiteral("READY=1"));
    case SERVICE_STOP_PENDING:
        return EnvoyerNotification(QByteArrayLiteral("STOPPING=1"));
    case SERVICE_STOPPED: {
        // A stop reported before the dispatcher waits stays in the pipe.
        std::lock_guard<std::mutex> verrou(FVerrou);
        if (AssurerTubeArret()) {
            const char c = 'S';
            [[maybe_unused]] const ssize_t n = ::write(FTubeArret[1], &c, 1);
        }
        return true;
    }
    default:
        return true;
    }
}

} // namespace vsm
