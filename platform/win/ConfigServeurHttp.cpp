#include "platform/win/ConfigServeurHttp.h"

#include "platform/win/DossiersSpeciaux.h"
#include "platform/win/FichierAtomique.h"
#include "platform/win/Securite.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QtEndian>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

namespace vsm::win {

namespace {

constexpr const char* kEntete = "ORVANDEL-SERVEURHTTP 1";
constexpr qint64 kTailleMaxFichier = 16 * 1024 * 1024;
constexpr qsizetype kTailleAdresse = 28;

std::atomic<int> gInitialisationsConfig{0};
std::atomic<int> gInitialisationsServeur{0};
std::atomic<bool> gEchecEnregistrement{false};

struct TRemplacements {
    std::mutex Verrou;
    TFonctionsConfigServeurHttp Fonctions;
};

TRemplacements& Remplacements() {
    static TRemplacements r;
    return r;
}

TFonctionsConfigServeurHttp FonctionsEnPlace() {
    TRemplacements& r = Remplacements();
    std::lock_guard<std::mutex> garde(r.Verrou);
    return r.Fonctions;
}

struct TReservation {
    QString Prefixe;
    QString Sddl;
};

struct TLiaison {
    QByteArray Adresse; // kTailleAdresse bytes, see AdresseCanonique
    QByteArray Empreinte;
    TGUID AppId;
    std::optional<QString> Magasin;
    DWORD ModeVerification = 0;
    DWORD FraicheurRevocation = 0;
    DWORD DelaiRevocation = 0;
    std::optional<QString> IdentifiantCtl;
    std::optional<QString> MagasinCtl;
    DWORD Options = 0;
};

struct TConfiguration {
    QList<TReservation> Reservations;
    QList<TLiaison> Liaisons;
};

QString Dossier() { return DossierConfiguration() + QStringLiteral("/Orvandel/ServeurHttp"); }

// ---------------------------------------------------------------- keys

bool CaractereInterdit(QChar c) {
    return c.unicode() <= 0x20 || c == u'\x7F' || c == u'?' || c == u'#' || c == u'@' || c == u'\\';
}

// The prefix as it is kept ("/" added at the end), or false when it is not one.
bool NormaliserPrefixe(const QString& APrefixe, QString& ANormal) {
    qsizetype i = 0;
    if (APrefixe.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        i = 7;
    else if (APrefixe.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        i = 8;
    else
        return false;
    for (QChar c : APrefixe)
        if (CaractereInterdit(c))
            return false;
    const qsizetype debutHote = i;
    if (i < APrefixe.size() && APrefixe.at(i) == u'[') {
        const qsizetype fin = APrefixe.indexOf(u']', i);
        if (fin < 0)
            return false;
        i = fin + 1;
    } else {
        while (i < APrefixe.size() && APrefixe.at(i) != u':' && APrefixe.at(i) != u'/')
            ++i;
    }
    if (i == debutHote || i >= APrefixe.size() || APrefixe.at(i) != u':')
        return false;
    const qsizetype debutPort = ++i;
    uint32_t port = 0;
    while (i < APrefixe.size() && APrefixe.at(i) != u'/') {
        const QChar c = APrefixe.at(i);
        if (c < u'0' || c > u'9' || i - debutPort >= 5)
            return false;
        port = port * 10 + uint32_t(c.unicode() - u'0');
        ++i;
    }
    if (i == debutPort || port == 0 || port > 65535)
        return false;
    ANormal = APrefixe.endsWith(u'/') ? APrefixe : APrefixe + u'/';
    return true;
}

bool MemePrefixe(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

QString SansSchema(const QString& APrefixe) { return APrefixe.mid(APrefixe.indexOf(QLatin1String("://")) + 3); }

// The socket address reduced to what identifies a binding: the family, the
// port, the address and, for IPv6, the scope; the rest is zero.
bool AdresseCanonique(const SOCKADDR* AAdresse, QByteArray& ACle) {
    if (!AAdresse)
        return false;
    ADDRESS_FAMILY famille;
    std::memcpy(&famille, AAdresse, sizeof famille);
    ACle = QByteArray(kTailleAdresse, 0);
    if (famille == AF_INET_WINDOWS) {
        SOCKADDR_IN a;
        std::memcpy(&a, AAdresse, sizeof a);
        std::memset(a.sin_zero, 0, sizeof a.sin_zero);
        if (a.sin_port == 0)
            return false;
        std::memcpy(ACle.data(), &a, sizeof a);
        return true;
    }
    if (famille == AF_INET6_WINDOWS) {
        SOCKADDR_IN6 a;
        std::memcpy(&a, AAdresse, sizeof a);
        a.sin6_flowinfo = 0;
        if (a.sin6_port == 0)
            return false;
        std::memcpy(ACle.data(), &a, sizeof a);
        return true;
    }
    return false;
}

bool AdresseCanoniqueStockee(const QByteArray& AOctets) {
    QByteArray cle;
    return AOctets.size() == kTailleAdresse &&
           AdresseCanonique(reinterpret_cast<const SOCKADDR*>(AOctets.constData()), cle) && cle == AOctets;
}

bool SddlLisible(const QString& ASddl) {
    PSECURITY_DESCRIPTOR descripteur = nullptr;
    const DWORD erreur = GetLastError();
    const bool ok = ConvertStringSecurityDescriptorToSecurityDescriptorW(ChaineW(ASddl), SDDL_REVISION_1, &descripteur,
                                                                         nullptr) != 0;
    LocalFree(descripteur);
    SetLastError(erreur);
    return ok;
}

// ---------------------------------------------------------------- the file

QByteArray Encoder(const QString& ATexte) { return ATexte.toUtf8().toPercentEncoding(QByteArray(), "-"); }
QString Decoder(const QByteArray& AChamp) { return QString::fromUtf8(QByteArray::fromPercentEncoding(AChamp)); }
QByteArray EncoderOptionnel(const std::optional<QString>& ATexte) { return ATexte ? Encoder(*ATexte) : "-"; }
std::optional<QString> DecoderOptionnel(const QByteArray& AChamp) {
    if (AChamp == "-")
        return std::nullopt;
    return Decoder(AChamp);
}

bool EstHexa(const QByteArray& A) {
    for (char c : A)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return A.size() % 2 == 0;
}

bool LireNombre(const QByteArray& AChamp, DWORD& AValeur) {
    bool ok = false;
    AValeur = AChamp.toUInt(&ok);
    return ok;
}

bool LireLigneLiaison(const QList<QByteArray>& AChamps, TLiaison& ALiaison) {
    if (AChamps.size() != 11 || !EstHexa(AChamps.at(1)) || !EstHexa(AChamps.at(2)))
        return false;
    ALiaison.Adresse = QByteArray::fromHex(AChamps.at(1));
    ALiaison.Empreinte = QByteArray::fromHex(AChamps.at(2));
    ALiaison.Magasin = DecoderOptionnel(AChamps.at(4));
    ALiaison.IdentifiantCtl = DecoderOptionnel(AChamps.at(8));
    ALiaison.MagasinCtl = DecoderOptionnel(AChamps.at(9));
    return AdresseCanoniqueStockee(ALiaison.Adresse) && !ALiaison.Empreinte.isEmpty() &&
           ALiaison.Empreinte.size() <= qsizetype(TailleMaxEmpreinteSsl) &&
           TGUID::TryFromString(QString::fromLatin1(AChamps.at(3)), ALiaison.AppId) &&
           LireNombre(AChamps.at(5), ALiaison.ModeVerification) &&
           LireNombre(AChamps.at(6), ALiaison.FraicheurRevocation) &&
           LireNombre(AChamps.at(7), ALiaison.DelaiRevocation) && LireNombre(AChamps.at(10), ALiaison.Options);
}

LONG Charger(TConfiguration& AConfiguration) {
    AConfiguration = TConfiguration();
    QFile f(FichierConfigServeurHttp());
    if (!f.exists())
        return ERROR_SUCCESS;
    if (!f.open(QIODevice::ReadOnly))
        return f.error() == QFileDevice::PermissionsError ? ERROR_ACCESS_DENIED : ERROR_FILE_CORRUPT;
    if (f.size() > kTailleMaxFichier)
        return ERROR_FILE_CORRUPT;
    const QList<QByteArray> lignes = f.readAll().split('\n');
    if (lignes.isEmpty() || lignes.first() != kEntete)
        return ERROR_FILE_CORRUPT;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        if (lignes.at(i).isEmpty())
            continue;
        const QList<QByteArray> champs = lignes.at(i).split(' ');
        if (champs.first() == "U" && champs.size() == 3) {
            TReservation r{Decoder(champs.at(1)), Decoder(champs.at(2))};
            QString normal;
            if (!NormaliserPrefixe(r.Prefixe, normal) || normal != r.Prefixe)
                return ERROR_FILE_CORRUPT;
            AConfiguration.Reservations.append(r);
        } else if (champs.first() == "S") {
            TLiaison l;
            if (!LireLigneLiaison(champs, l))
                return ERROR_FILE_CORRUPT;
            AConfiguration.Liaisons.append(l);
        } else {
            return ERROR_FILE_CORRUPT;
        }
    }
    return ERROR_SUCCESS;
}

LONG Enregistrer(const TConfiguration& AConfiguration) {
    QByteArray texte(kEntete);
    texte += '\n';
    for (const TReservation& r : AConfiguration.Reservations)
        texte += "U " + Encoder(r.Prefixe) + ' ' + Encoder(r.Sddl) + '\n';
    for (const TLiaison& l : AConfiguration.Liaisons)
        texte += "S " + l.Adresse.toHex() + ' ' + l.Empreinte.toHex() + ' ' + l.AppId.ToString().toLatin1() + ' ' +
                 EncoderOptionnel(l.Magasin) + ' ' + QByteArray::number(l.ModeVerification) + ' ' +
                 QByteArray::number(l.FraicheurRevocation) + ' ' + QByteArray::number(l.DelaiRevocation) + ' ' +
                 EncoderOptionnel(l.IdentifiantCtl) + ' ' + EncoderOptionnel(l.MagasinCtl) + ' ' +
                 QByteArray::number(l.Options) + '\n';
    // The machine's configuration is readable by every user.
    switch (EcrireFichierAtomique(FichierConfigServeurHttp(), texte, 0644, gEchecEnregistrement.load())) {
    case TypeEcritureAtomique::Reussie:
        return ERROR_SUCCESS;
    case TypeEcritureAtomique::AccesRefuse:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_WRITE_FAULT;
    }
}

bool Inscriptible(const QString& AChemin) { return ::access(QFile::encodeName(AChemin).constData(), W_OK) == 0; }

// Loads, changes and saves the configuration under the write lock. Changing
// needs write rights on its folder and, when it exists, on the file.
template <class F>
LONG Modifier(F AChangement) {
    const QString dossier = Dossier();
    if (!QDir().mkpath(dossier) || !Inscriptible(dossier))
        return ERROR_ACCESS_DENIED;
    // Serialises the processes that change the configuration.
    const TVerrouFichier verrou(Dossier() + QStringLiteral("/Configuration.verrou"));
    if (!verrou.Pris())
        return ERROR_ACCESS_DENIED;
    TConfiguration configuration;
    if (const LONG r = Charger(configuration); r != ERROR_SUCCESS)
        return r;
    if (const LONG r = AChangement(configuration); r != ERROR_SUCCESS)
        return r;
    const QString fichier = FichierConfigServeurHttp();
    if (QFile::exists(fichier) && !Inscriptible(fichier))
        return ERROR_ACCESS_DENIED;
    return Enregistrer(configuration);
}

qsizetype TrouverReservation(const TConfiguration& AConfiguration, const QString& APrefixe) {
    for (qsizetype i = 0; i < AConfiguration.Reservations.size(); ++i)
        if (MemePrefixe(AConfiguration.Reservations.at(i).Prefixe, APrefixe))
            return i;
    return -1;
}

qsizetype TrouverLiaison(const TConfiguration& AConfiguration, const QByteArray& AAdresse) {
    for (qsizetype i = 0; i < AConfiguration.Liaisons.size(); ++i)
        if (AConfiguration.Liaisons.at(i).Adresse == AAdresse)
            return i;
    return -1;
}

QString Texte(PCWSTR ATexte) { return ATexte ? QString::fromUtf16(ATexte) : QString(); }
std::optional<QString> TexteOptionnel(PCWSTR ATexte) {
    if (!ATexte)
        return std::nullopt;
    return QString::fromUtf16(ATexte);
}

// ---------------------------------------------------------------- answers

constexpr size_t Aligner(size_t ATaille, size_t AAlignement) {
    return (ATaille + AAlignement - 1) / AAlignement * AAlignement;
}

size_t TailleTexte(const std::optional<QString>& ATexte) {
    return ATexte ? size_t(ATexte->size() + 1) * sizeof(WCHAR) : 0;
}

// Copies the text at APosition of the output and answers its address there.
PWSTR PlacerTexte(char* ASortie, size_t& APosition, const std::optional<QString>& ATexte) {
    if (!ATexte)
        return nullptr;
    auto* cible = reinterpret_cast<PWSTR>(ASortie + APosition);
    std::memcpy(cible, ATexte->utf16(), size_t(ATexte->size()) * sizeof(WCHAR));
    cible[ATexte->size()] = 0;
    APosition += TailleTexte(ATexte);
    return cible;
}

ULONG Repondre(size_t ABesoin, ULONG ALongueurSortie, void* ASortie, ULONG* ARetour) {
    if (ARetour)
        *ARetour = ULONG(ABesoin);
    if (!ASortie || ALongueurSortie < ABesoin)
        return ERROR_INSUFFICIENT_BUFFER;
    if (reinterpret_cast<uintptr_t>(ASortie) % alignof(HTTP_SERVICE_CONFIG_SSL_SET) != 0)
        return ERROR_INVALID_PARAMETER;
    return ERROR_SUCCESS;
}

ULONG RepondreReservation(const TReservation& AReservation, void* ASortie, ULONG ALongueurSortie, ULONG* ARetour) {
    const std::optional<QString> prefixe = AReservation.Prefixe;
    const std::optional<QString> sddl = AReservation.Sddl;
    const size_t besoin = sizeof(HTTP_SERVICE_CONFIG_URLACL_SET) + TailleTexte(prefixe) + TailleTexte(sddl);
    if (const ULONG r = Repondre(besoin, ALongueurSortie, ASortie, ARetour); r != ERROR_SUCCESS)
        return r;
    char* sortie = static_cast<char*>(ASortie);
    size_t position = sizeof(HTTP_SERVICE_CONFIG_URLACL_SET);
    HTTP_SERVICE_CONFIG_URLACL_SET enregistrement{};
    enregistrement.KeyDesc.pUrlPrefix = PlacerTexte(sortie, position, prefixe);
    enregistrement.ParamDesc.pStringSecurityDescriptor = PlacerTexte(sortie, position, sddl);
    std::memcpy(sortie, &enregistrement, sizeof enregistrement);
    return ERROR_SUCCESS;
}

ULONG RepondreLiaison(const TLiaison& ALiaison, void* ASortie, ULONG ALongueurSortie, ULONG* ARetour) {
    const size_t debutAdresse = Aligner(sizeof(HTTP_SERVICE_CONFIG_SSL_SET), 8);
    const size_t debutEmpreinte = debutAdresse + size_t(kTailleAdresse);
    const size_t debutTextes = Aligner(debutEmpreinte + size_t(ALiaison.Empreinte.size()), sizeof(WCHAR));
    const size_t besoin = debutTextes + TailleTexte(ALiaison.Magasin) + TailleTexte(ALiaison.IdentifiantCtl) +
                          TailleTexte(ALiaison.MagasinCtl);
    if (const ULONG r = Repondre(besoin, ALongueurSortie, ASortie, ARetour); r != ERROR_SUCCESS)
        return r;
    char* sortie = static_cast<char*>(ASortie);
    std::memset(sortie, 0, besoin);
    std::memcpy(sortie + debutAdresse, ALiaison.Adresse.constData(), size_t(kTailleAdresse));
    std::memcpy(sortie + debutEmpreinte, ALiaison.Empreinte.constData(), size_t(ALiaison.Empreinte.size()));
    size_t position = debutTextes;
    HTTP_SERVICE_CONFIG_SSL_SET e{};
    e.KeyDesc.pIpPort = reinterpret_cast<SOCKADDR*>(sortie + debutAdresse);
    e.ParamDesc.SslHashLength = ULONG(ALiaison.Empreinte.size());
    e.ParamDesc.pSslHash = sortie + debutEmpreinte;
    e.ParamDesc.AppId = ALiaison.AppId;
    e.ParamDesc.pSslCertStoreName = PlacerTexte(sortie, position, ALiaison.Magasin);
    e.ParamDesc.DefaultCertCheckMode = ALiaison.ModeVerification;
    e.ParamDesc.DefaultRevocationFreshnessTime = ALiaison.FraicheurRevocation;
    e.ParamDesc.DefaultRevocationUrlRetrievalTimeout = ALiaison.DelaiRevocation;
    e.ParamDesc.pDefaultSslCtlIdentifier = PlacerTexte(sortie, position, ALiaison.IdentifiantCtl);
    e.ParamDesc.pDefaultSslCtlStoreName = PlacerTexte(sortie, position, ALiaison.MagasinCtl);
    e.ParamDesc.DefaultFlags = ALiaison.Options;
    std::memcpy(sortie, &e, sizeof e);
    return ERROR_SUCCESS;
}

// Checks common to the three configuration calls.
ULONG VerifierAppel(HANDLE AService, void* AConfiguration, void* AOverlapped) {
    if (gInitialisationsConfig.load() <= 0)
        return ERROR_INVALID_HANDLE;
    if (AService || AOverlapped || !AConfiguration)
        return ERROR_INVALID_PARAMETER;
    return ERROR_SUCCESS;
}

} // namespace

QString FichierConfigServeurHttp() { return Dossier() + QStringLiteral("/Configuration"); }

ULONG HttpInitialize(HTTPAPI_VERSION AVersion, ULONG AOptions, void* AReserve) {
    const bool versionConnue =
        AVersion.HttpApiMinorVersion == 0 && (AVersion.HttpApiMajorVersion == 1 || AVersion.HttpApiMajorVersion == 2);
    if (!versionConnue || AReserve || AOptions == 0 || (AOptions & ~(HTTP_INITIALIZE_SERVER | HTTP_INITIALIZE_CONFIG)))
        return ERROR_INVALID_PARAMETER;
    if (AOptions & HTTP_INITIALIZE_CONFIG)
        ++gInitialisationsConfig;
    if (AOptions & HTTP_INITIALIZE_SERVER)
        ++gInitialisationsServeur;
    return ERROR_SUCCESS;
}

ULONG HttpTerminate(ULONG AOptions, void* AReserve) {
    if (AReserve || AOptions == 0 || (AOptions & ~(HTTP_INITIALIZE_SERVER | HTTP_INITIALIZE_CONFIG)))
        return ERROR_INVALID_PARAMETER;
    if (((AOptions & HTTP_INITIALIZE_CONFIG) && gInitialisationsConfig.load() <= 0) ||
        ((AOptions & HTTP_INITIALIZE_SERVER) && gInitialisationsServeur.load() <= 0))
        return ERROR_INVALID_PARAMETER;
    if (AOptions & HTTP_INITIALIZE_CONFIG)
        --gInitialisationsConfig;
    if (AOptions & HTTP_INITIALIZE_SERVER)
        --gInitialisationsServeur;
    return ERROR_SUCCESS;
}

ULONG HttpSetServiceConfiguration(HANDLE AService, HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration,
                                  ULONG ALongueur, void* AOverlapped) {
    if (const ULONG r = VerifierAppel(AService, AConfiguration, AOverlapped); r != ERROR_SUCCESS)
        return r;
    const TFonctionsConfigServeurHttp f = FonctionsEnPlace();
    return f.Set ? f.Set(AIdentifiant, AConfiguration, ALongueur)
                 : SetConfigServeurHttpStore(AIdentifiant, AConfiguration, ALongueur);
}

ULONG HttpDeleteServiceConfiguration(HANDLE AService, HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration,
                                     ULONG ALongueur, void* AOverlapped) {
    if (const ULONG r = VerifierAppel(AService, AConfiguration, AOverlapped); r != ERROR_SUCCESS)
        return r;
    const TFonctionsConfigServeurHttp f = FonctionsEnPlace();
    return f.Delete ? f.Delete(AIdentifiant, AConfiguration, ALongueur)
                    : DeleteConfigServeurHttpStore(AIdentifiant, AConfiguration, ALongueur);
}

ULONG HttpQueryServiceConfiguration(HANDLE AService, HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AEntree,
                                    ULONG ALongueurEntree, void* ASortie, ULONG ALongueurSortie, ULONG* ARetour,
                                    void* AOverlapped) {
    if (const ULONG r = VerifierAppel(AService, AEntree, AOverlapped); r != ERROR_SUCCESS)
        return r;
    const TFonctionsConfigServeurHttp f = FonctionsEnPlace();
    return f.Query
               ? f.Query(AIdentifiant, AEntree, ALongueurEntree, ASortie, ALongueurSortie, ARetour)
               : QueryConfigServeurHttpStore(AIdentifiant, AEntree, ALongueurEntree, ASortie, ALongueurSortie, ARetour);
}

ULONG SetConfigServeurHttpStore(HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration, ULONG ALongueur) {
    if (AIdentifiant == HttpServiceConfigUrlAclInfo && ALongueur == sizeof(HTTP_SERVICE_CONFIG_URLACL_SET)) {
        HTTP_SERVICE_CONFIG_URLACL_SET e;
        std::memcpy(&e, AConfiguration, sizeof e);
        TReservation nouvelle;
        if (!e.KeyDesc.pUrlPrefix || !e.ParamDesc.pStringSecurityDescriptor ||
            !NormaliserPrefixe(Texte(e.KeyDesc.pUrlPrefix), nouvelle.Prefixe))
            return ERROR_INVALID_PARAMETER;
        nouvelle.Sddl = Texte(e.ParamDesc.pStringSecurityDescriptor);
        if (nouvelle.Sddl.isEmpty() || !SddlLisible(nouvelle.Sddl))
            return ERROR_INVALID_PARAMETER;
        return ULONG(Modifier([&](TConfiguration& AConfig) -> LONG {
            for (const TReservation& r : AConfig.Reservations)
                if (MemePrefixe(SansSchema(r.Prefixe), SansSchema(nouvelle.Prefixe)))
                    return ERROR_ALREADY_EXISTS;
            AConfig.Reservations.append(nouvelle);
            return ERROR_SUCCESS;
        }));
    }
    if (AIdentifiant == HttpServiceConfigSSLCertInfo && ALongueur == sizeof(HTTP_SERVICE_CONFIG_SSL_SET)) {
        HTTP_SERVICE_CONFIG_SSL_SET e;
        std::memcpy(&e, AConfiguration, sizeof e);
        const HTTP_SERVICE_CONFIG_SSL_PARAM& p = e.ParamDesc;
        TLiaison nouvelle;
        if (!AdresseCanonique(e.KeyDesc.pIpPort, nouvelle.Adresse) || !p.pSslHash || p.SslHashLength == 0 ||
            p.SslHashLength > TailleMaxEmpreinteSsl)
            return ERROR_INVALID_PARAMETER;
        nouvelle.Empreinte = QByteArray(static_cast<const char*>(p.pSslHash), qsizetype(p.SslHashLength));
        nouvelle.AppId = p.AppId;
        nouvelle.Magasin = TexteOptionnel(p.pSslCertStoreName);
        nouvelle.ModeVerification = p.DefaultCertCheckMode;
        nouvelle.FraicheurRevocation = p.DefaultRevocationFreshnessTime;
        nouvelle.DelaiRevocation = p.DefaultRevocationUrlRetrievalTimeout;
        nouvelle.IdentifiantCtl = TexteOptionnel(p.pDefaultSslCtlIdentifier);
        nouvelle.MagasinCtl = TexteOptionnel(p.pDefaultSslCtlStoreName);
        nouvelle.Options = p.DefaultFlags;
        return ULONG(Modifier([&](TConfiguration& AConfig) -> LONG {
            if (TrouverLiaison(AConfig, nouvelle.Adresse) >= 0)
                return ERROR_ALREADY_EXISTS;
            AConfig.Liaisons.append(nouvelle);
            return ERROR_SUCCESS;
        }));
    }
    return ERROR_INVALID_PARAMETER;
}

ULONG DeleteConfigServeurHttpStore(HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration, ULONG ALongueur) {
    if (AIdentifiant == HttpServiceConfigUrlAclInfo && ALongueur == sizeof(HTTP_SERVICE_CONFIG_URLACL_SET)) {
        HTTP_SERVICE_CONFIG_URLACL_SET e;
        std::memcpy(&e, AConfiguration, sizeof e);
        QString prefixe;
        if (!e.KeyDesc.pUrlPrefix || !NormaliserPrefixe(Texte(e.KeyDesc.pUrlPrefix), prefixe))
            return ERROR_INVALID_PARAMETER;
        return ULONG(Modifier([&](TConfiguration& AConfig) -> LONG {
            const qsizetype i = TrouverReservation(AConfig, prefixe);
            if (i < 0)
                return ERROR_FILE_NOT_FOUND;
            AConfig.Reservations.removeAt(i);
            return ERROR_SUCCESS;
        }));
    }
    if (AIdentifiant == HttpServiceConfigSSLCertInfo && ALongueur == sizeof(HTTP_SERVICE_CONFIG_SSL_SET)) {
        HTTP_SERVICE_CONFIG_SSL_SET e;
        std::memcpy(&e, AConfiguration, sizeof e);
        QByteArray adresse;
        if (!AdresseCanonique(e.KeyDesc.pIpPort, adresse))
            return ERROR_INVALID_PARAMETER;
        return ULONG(Modifier([&](TConfiguration& AConfig) -> LONG {
            const qsizetype i = TrouverLiaison(AConfig, adresse);
            if (i < 0)
                return ERROR_FILE_NOT_FOUND;
            AConfig.Liaisons.removeAt(i);
            return ERROR_SUCCESS;
        }));
    }
    return ERROR_INVALID_PARAMETER;
}

namespace {

// Answers an exact query (the record whose key ALireCle reads from the query)
// or the "next" query of token i (the i-th record of AListe).
template <class TRequete, class TCle, class FLireCle, class FTrouver, class FListe, class FRepondre>
ULONG Interroger(const void* AEntree, FLireCle ALireCle, FTrouver ATrouver, FListe AListe, FRepondre ARepondre) {
    TRequete q;
    std::memcpy(&q, AEntree, sizeof q);
    if (q.QueryDesc != HttpServiceConfigQueryExact && q.QueryDesc != HttpServiceConfigQueryNext)
        return ERROR_INVALID_PARAMETER;
    TCle cle;
    if (q.QueryDesc == HttpServiceConfigQueryExact && !ALireCle(q, cle))
        return ERROR_INVALID_PARAMETER;
    TConfiguration configuration;
    if (const LONG r = Charger(configuration); r != ERROR_SUCCESS)
        return ULONG(r);
    qsizetype i = qsizetype(q.dwToken);
    if (q.QueryDesc == HttpServiceConfigQueryExact) {
        i = ATrouver(configuration, cle);
        if (i < 0)
            return ERROR_FILE_NOT_FOUND;
    } else if (i >= AListe(configuration).size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    return ARepondre(AListe(configuration).at(i));
}

} // namespace

ULONG QueryConfigServeurHttpStore(HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AEntree, ULONG ALongueurEntree,
                                  void* ASortie, ULONG ALongueurSortie, ULONG* ARetour) {
    if (AIdentifiant == HttpServiceConfigUrlAclInfo && ALongueurEntree == sizeof(HTTP_SERVICE_CONFIG_URLACL_QUERY))
        return Interroger<HTTP_SERVICE_CONFIG_URLACL_QUERY, QString>(
            AEntree,
            [](const HTTP_SERVICE_CONFIG_URLACL_QUERY& q, QString& APrefixe) {
                return q.KeyDesc.pUrlPrefix && NormaliserPrefixe(Texte(q.KeyDesc.pUrlPrefix), APrefixe);
            },
            &TrouverReservation, [](TConfiguration& c) -> QList<TReservation>& { return c.Reservations; },
            [&](const TReservation& r) { return RepondreReservation(r, ASortie, ALongueurSortie, ARetour); });
    if (AIdentifiant == HttpServiceConfigSSLCertInfo && ALongueurEntree == sizeof(HTTP_SERVICE_CONFIG_SSL_QUERY))
        return Interroger<HTTP_SERVICE_CONFIG_SSL_QUERY, QByteArray>(
            AEntree,
            [](const HTTP_SERVICE_CONFIG_SSL_QUERY& q, QByteArray& AAdresse) {
                return AdresseCanonique(q.KeyDesc.pIpPort, AAdresse);
            },
            &TrouverLiaison, [](TConfiguration& c) -> QList<TLiaison>& { return c.Liaisons; },
            [&](const TLiaison& l) { return RepondreLiaison(l, ASortie, ALongueurSortie, ARetour); });
    return ERROR_INVALID_PARAMETER;
}

TFonctionsConfigServeurHttp PoserFonctionsConfigServeurHttp(const TFonctionsConfigServeurHttp& AFonctions) {
    TRemplacements& r = Remplacements();
    std::lock_guard<std::mutex> garde(r.Verrou);
    const TFonctionsConfigServeurHttp avant = r.Fonctions;
    r.Fonctions = AFonctions;
    return avant;
}

void PoserEchecEnregistrementConfigServeurHttp(bool AEchec) { gEchecEnregistrement = AEchec; }

} // namespace vsm::win
