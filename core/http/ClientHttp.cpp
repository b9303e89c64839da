#include "core/http/ClientHttp.h"

#include "core/crypto/Certificats.h"
#include "core/crypto/CryptographieMS.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <csignal>
#include <curl/curl.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <openssl/x509_vfy.h>

namespace vsm {

namespace {

std::mutex& VerrouParametres() {
    static std::mutex verrou;
    return verrou;
}

TParametresHttp& Parametres() {
    static TParametresHttp parametres;
    return parametres;
}

TParametresHttp CopieParametres() {
    std::lock_guard<std::mutex> garde(VerrouParametres());
    return Parametres();
}

// Our stand-in for the system's message table.
QString TexteSysteme(uint32_t ACode) {
    switch (ACode) {
    case ERROR_NOT_ENOUGH_MEMORY:
        return QStringLiteral("Mémoire insuffisante pour traiter cette commande.");
    case ERROR_INVALID_PARAMETER:
        return QStringLiteral("Paramètre incorrect.");
    case ERROR_WINHTTP_TIMEOUT:
        return QStringLiteral("Le délai d'attente de l'opération a expiré.");
    case ERROR_WINHTTP_INTERNAL_ERROR:
        return QStringLiteral("Une erreur interne s'est produite.");
    case ERROR_WINHTTP_INVALID_URL:
        return QStringLiteral("L'URL n'est pas valide.");
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
        return QStringLiteral("Le schéma de l'URL n'est pas reconnu ou n'est pas pris en charge.");
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        return QStringLiteral("Le nom du serveur n'a pas pu être résolu.");
    case ERROR_WINHTTP_OPERATION_CANCELLED:
        return QStringLiteral("L'opération a été annulée.");
    case ERROR_WINHTTP_CANNOT_CONNECT:
        return QStringLiteral("Impossible d'établir une connexion avec le serveur.");
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return QStringLiteral("La connexion avec le serveur a été réinitialisée ou interrompue.");
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
        return QStringLiteral("Le certificat du serveur a expiré ou n'est pas encore valide.");
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
        return QStringLiteral("Le nom du certificat du serveur ne correspond pas au nom du serveur.");
    case ERROR_WINHTTP_SECURE_INVALID_CA:
        return QStringLiteral("L'autorité de certification du serveur n'est pas reconnue.");
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
        return QStringLiteral("La réponse du serveur n'est pas valide.");
    case ERROR_WINHTTP_REDIRECT_FAILED:
        return QStringLiteral("La redirection a échoué.");
    case ERROR_WINHTTP_SECURE_FAILURE:
        return QStringLiteral("Une erreur de sécurité s'est produite sur la connexion chiffrée.");
    default:
        return QString();
    }
}

QString TexteFixe(uint32_t ACode) {
    switch (ACode) {
    case ERROR_WINHTTP_INVALID_HEADER:
        return QStringLiteral("Entête HTTP invalide.");
    case ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR:
        return QStringLiteral("Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
    case ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY:
        return QStringLiteral("Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
    case ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY:
        return QStringLiteral(
            "L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client.");
    default:
        return QStringLiteral("Erreur non précisée.");
    }
}

QString MessageWinhttp(uint32_t ACode) {
    if (ACode == 0)
        return QStringLiteral("Échec de la requête http");
    QString texte = TexteSysteme(ACode);
    if (texte.isEmpty())
        texte = TexteFixe(ACode);
    return QStringLiteral("Échec de la requête http (0x%1) : %2").arg(CodeEnHexa8(ACode), texte);
}

QByteArray NomAgent() {
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString nom = QFileInfo(executable).completeBaseName();
    return nom.isEmpty() ? QByteArrayLiteral("Vesmarin") : nom.toUtf8();
}

bool gFinalisationInscrite = false;
std::mutex& VerrouSessions() {
    static std::mutex verrou;
    return verrou;
}
std::unique_ptr<TSessionHttp>& Session(bool AAsynchrone) {
    static std::unique_ptr<TSessionHttp> synchrone;
    static std::unique_ptr<TSessionHttp> asynchrone;
    return AAsynchrone ? asynchrone : synchrone;
}

// Characters of an HTTP method (a token).
bool MethodeValide(const QString& AMethode) {
    if (AMethode.isEmpty())
        return false;
    for (QChar c : AMethode)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || QStringLiteral("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    return true;
}

bool SansControle(const QString& ATexte) {
    for (QChar c : ATexte)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode) : Exception(MessageWinhttp(ACode)) {}

const TParametresHttp& ParametresHttp() { return Parametres(); }

void PoserParametresHttp(const TParametresHttp& AParametres) {
    std::lock_guard<std::mutex> garde(VerrouParametres());
    Parametres() = AParametres;
}

TPorteeParametresHttp::TPorteeParametresHttp(const TParametresHttp& AParametres) : FPrecedents(CopieParametres()) {
    PoserParametresHttp(AParametres);
}

TPorteeParametresHttp::~TPorteeParametresHttp() { PoserParametresHttp(FPrecedents); }

// ---------------------------------------------------------------------------

TSessionHttp* TSingletonSessionWinHttp::GetSession(bool AAsynchrone) {
    static std::once_flag initialisation;
    std::call_once(initialisation, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // TLS writes to a connection the peer has closed raise SIGPIPE, which
        // would end the program; libcurl does not guard against it when it may
        // not touch signals (as here, where requests run on several threads).
        struct sigaction actuelle {};
        if (::sigaction(SIGPIPE, nullptr, &actuelle) == 0 && actuelle.sa_handler == SIG_DFL)
            ::signal(SIGPIPE, SIG_IGN);
    });
    std::lock_guard<std::mutex> garde(VerrouSessions());
    std::unique_ptr<TSessionHttp>& session = Session(AAsynchrone);
    if (!session) {
        session = std::make_unique<TSessionHttp>();
        session->Asynchrone = AAsynchrone;
        session->Agent = NomAgent();
        if (!gFinalisationInscrite) {
            static const TInfoClasseFinalisable classe = {"TSingletonSessionWinHttp",
                                                          &TSingletonSessionWinHttp::Finaliser};
            TClasseFinalisable::InscrireFinalisation(&classe);
            gFinalisationInscrite = true;
        }
    }
    return session.get();
}

void TSingletonSessionWinHttp::Reinitialiser() {}

void TSingletonSessionWinHttp::Finaliser() {
    std::lock_guard<std::mutex> garde(VerrouSessions());
    gFinalisationInscrite = false;
    Session(false).reset();
    Session(true).reset();
}

TClientHttp::TClientHttp(IAttenteRetourAsynchrone* AAttente, const QString& AServeur, uint16_t APortIp)
    : FSession(TSingletonSessionWinHttp::GetSession(AAttente != nullptr)), FServeur(AServeur), FPortIp(APortIp),
      FAttente(AAttente) {
    if (FServeur.isEmpty() || !SansControle(FServeur) || FServeur.contains(QLatin1Char('/')) ||
        FServeur.contains(QLatin1Char('@')) || FServeur.contains(QLatin1Char('?')) ||
        FServeur.contains(QLatin1Char('#')))
        throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
}

TClientHttp::~TClientHttp() = default;

// ---------------------------------------------------------------------------

struct TRequeteHttp::TEtat {
    CURL* Curl = nullptr;
    curl_slist* Entetes = nullptr;
    QByteArray Url;
    QByteArray Methode;
    bool Https = false;
    bool VerifierPair = true;
    QByteArray FichierAutorites;
    int DelaiConnexionMs = 0;
    int DelaiTotalMs = 0;
    TParametresHttp Parametres;
    // The raw header lines of the last response received.
    QByteArray LignesEntetes;
    QByteArray Corps;
    bool TropGrand = false;
    // The client certificate and key as PEM; the key is wiped when the request goes.
    QByteArray CertificatPem;
    QByteArray ClePem;
    // The worker of the asynchronous form.
    std::thread Travail;
    CURLM* Multi = nullptr;
    std::atomic<bool> Annuler{false};

    ~TEtat() {
        if (!ClePem.isEmpty())
            OPENSSL_cleanse(ClePem.data(), size_t(ClePem.size()));
        curl_slist_free_all(Entetes);
        if (Curl)
            curl_easy_cleanup(Curl);
    }
};

namespace {

size_t RecevoirCorps(char* ADonnees, size_t ATaille, size_t ANombre, void* AEtat) {
    auto* etat = static_cast<TRequeteHttp::TEtat*>(AEtat);
    const size_t n = ATaille * ANombre;
    if (etat->Corps.size() + qint64(n) > etat->Parametres.TailleMaxReponse) {
        etat->TropGrand = true;
        return 0; // ends the transfer
    }
    etat->Corps.append(ADonnees, qsizetype(n));
    return n;
}

size_t RecevoirEntete(char* ADonnees, size_t ATaille, size_t ANombre, void* AEtat) {
    auto* etat = static_cast<TRequeteHttp::TEtat*>(AEtat);
    const size_t n = ATaille * ANombre;
    const QByteArray ligne(ADonnees, qsizetype(n));
    // A new status line starts a new response (an interim one, or a redirection).
    if (ligne.startsWith("HTTP/"))
        etat->LignesEntetes.clear();
    if (etat->LignesEntetes.size() + ligne.size() > (1 << 20))
        return 0;
    etat->LignesEntetes.append(ligne);
    return n;
}

int Progression(void* AEtat, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TRequeteHttp::TEtat*>(AEtat)->Annuler.load() ? 1 : 0;
}

// A connection dropped before any answer: the request may be sent again.
bool ConnexionPerdue(CURLcode AResultat, const TRequeteHttp::TEtat& AEtat) {
    return (AResultat == CURLE_GOT_NOTHING || AResultat == CURLE_SEND_ERROR || AResultat == CURLE_RECV_ERROR) &&
           AEtat.LignesEntetes.isEmpty();
}

} // namespace

TRequeteHttp::TRequeteHttp(TClientHttp& AClientHttp, const QString& AMethode, const QString& AParamUrl, bool AHttps)
    : FEtat(std::make_unique<TEtat>()), FClient(AClientHttp), FAttente(AClientHttp.Attente()) {
    if (!MethodeValide(AMethode))
        throw EExceptionWinhttp(ERROR_INVALID_PARAMETER);
    if (!SansControle(AParamUrl))
        throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
    FEtat->Curl = curl_easy_init();
    if (!FEtat->Curl)
        throw EExceptionWinhttp(ERROR_NOT_ENOUGH_MEMORY);
    const TParametresHttp parametres = CopieParametres();
    FEtat->Parametres = parametres;
    FEtat->DelaiConnexionMs = parametres.DelaiConnexionMs;
    FEtat->DelaiTotalMs = parametres.DelaiTotalMs;
    FEtat->Https = AHttps;
    FEtat->Methode = AMethode.toLatin1();
    QString chemin = AParamUrl;
    if (!chemin.startsWith(QLatin1Char('/')))
        chemin.prepend(QLatin1Char('/'));
    QString serveur = AClientHttp.Serveur();
    if (serveur.contains(QLatin1Char(':')) && !serveur.startsWith(QLatin1Char('[')))
        serveur = QLatin1Char('[') + serveur + QLatin1Char(']'); // an IPv6 address
    FEtat->Url = (AHttps ? QStringLiteral("https://") : QStringLiteral("http://")).toUtf8() + serveur.toUtf8() + ':' +
                 QByteArray::number(AClientHttp.PortIp()) + chemin.toUtf8();
}

TRequeteHttp::~TRequeteHttp() {
    if (FEtat->Travail.joinable())
        TerminerTravail(true);
}

void TRequeteHttp::SetDelais(int AConnexionMs, int ATotalMs) {
    FEtat->DelaiConnexionMs = AConnexionMs > 0 ? AConnexionMs : FEtat->Parametres.DelaiConnexionMs;
    FEtat->DelaiTotalMs = ATotalMs > 0 ? ATotalMs : FEtat->Parametres.DelaiTotalMs;
}

void TRequeteHttp::SetVerifierPair(bool AVerifier) { FEtat->VerifierPair = AVerifier; }

void TRequeteHttp::SetFichierAutorites(const QString& AChemin) { FEtat->FichierAutorites = QFile::encodeName(AChemin); }

void TRequeteHttp::AjouterCertificatClient(ICertificat* ACertificat) {
    if (!ACertificat || !ACertificat->Contexte())
        throw EExceptionWinhttp(ERROR_INVALID_PARAMETER);
    if (!ACertificat->ClePrivee())
        throw EExceptionWinhttp(ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY);
    auto versPem = [](auto AEcrire) {
        BIO* bio = BIO_new(BIO_s_secmem());
        QByteArray pem;
        if (bio && AEcrire(bio) == 1) {
            char* donnees = nullptr;
            const long taille = BIO_get_mem_data(bio, &donnees);
            pem = QByteArray(donnees, qsizetype(taille));
        }
        BIO_free(bio);
        return pem;
    };
    FEtat->CertificatPem = versPem([&](BIO* b) { return PEM_write_bio_X509(b, ACertificat->Contexte()); });
    FEtat->ClePem = versPem([&](BIO* b) {
        return PEM_write_bio_PrivateKey(b, ACertificat->ClePrivee(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    if (FEtat->CertificatPem.isEmpty() || FEtat->ClePem.isEmpty())
        throw EExceptionWinhttp(ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY);
}

void TRequeteHttp::Preparer(const QByteArray& AContenu, const QString& AEntetes) {
    CURL* c = FEtat->Curl;
    curl_slist_free_all(FEtat->Entetes);
    FEtat->Entetes = nullptr;
    bool typeDonne = false;
    for (const QString& ligne : AEntetes.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // A line break inside a line would add headers of its own.
        if (ligne.contains(QLatin1Char('\r')) || ligne.contains(QLatin1Char('\n')) ||
            ligne.indexOf(QLatin1Char(':')) <= 0)
            throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_HEADER);
        typeDonne = typeDonne || ligne.startsWith(QStringLiteral("Content-Type:"), Qt::CaseInsensitive);
        FEtat->Entetes = curl_slist_append(FEtat->Entetes, ligne.toUtf8().constData());
    }
    // libcurl's own additions that the request did not ask for.
    FEtat->Entetes = curl_slist_append(FEtat->Entetes, "Expect:");
    if (!typeDonne)
        FEtat->Entetes = curl_slist_append(FEtat->Entetes, "Content-Type:");

    curl_easy_setopt(c, CURLOPT_URL, FEtat->Url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, FEtat->Https ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, long(FEtat->Parametres.NombreMaxRedirections));
    curl_easy_setopt(c, CURLOPT_USERAGENT, FClient.Session()->Agent.constData());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, FEtat->Entetes);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(FEtat->DelaiConnexionMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(FEtat->DelaiTotalMs));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, FEtat->VerifierPair ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, FEtat->VerifierPair ? 2L : 0L);
    if (!FEtat->FichierAutorites.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, FEtat->FichierAutorites.constData());
    if (!FEtat->CertificatPem.isEmpty()) {
        curl_blob certificat{FEtat->CertificatPem.data(), size_t(FEtat->CertificatPem.size()), CURL_BLOB_NOCOPY};
        curl_blob cle{FEtat->ClePem.data(), size_t(FEtat->ClePem.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &certificat);
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
        curl_easy_setopt(c, CURLOPT_SSLKEY_BLOB, &cle);
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &RecevoirCorps);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, FEtat.get());
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &RecevoirEntete);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, FEtat.get());
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progression);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, FEtat.get());

    const QByteArray& methode = FEtat->Methode;
    if (methode == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else if (methode == "GET" && AContenu.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else {
        // Any other method, or a body: the body goes as it is, with its length.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(AContenu.size()));
        curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, AContenu.isEmpty() ? "" : AContenu.constData());
        if (methode != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, methode.constData());
    }
}

uint32_t TRequeteHttp::CodeDepuisResultat(int AResultat) {
    const CURLcode r = CURLcode(AResultat);
    if (FEtat->TropGrand)
        return ERROR_NOT_ENOUGH_MEMORY;
    switch (r) {
    case CURLE_OK:
        return 0;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_WINHTTP_TIMEOUT;
    case CURLE_URL_MALFORMAT:
        return ERROR_WINHTTP_INVALID_URL;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ERROR_WINHTTP_UNRECOGNIZED_SCHEME;
    case CURLE_COULDNT_RESOLVE_HOST:
        return ERROR_WINHTTP_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR;
    case CURLE_COULDNT_CONNECT:
        return ERROR_WINHTTP_CANNOT_CONNECT;
    case CURLE_ABORTED_BY_CALLBACK:
        return ERROR_WINHTTP_OPERATION_CANCELLED;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return ConnexionPerdue(r, *FEtat) ? ERROR_WINHTTP_RESEND_REQUEST : ERROR_WINHTTP_CONNECTION_ERROR;
    case CURLE_PARTIAL_FILE:
        return 0xFFFFFFFFu; // a short body: "Échec de la requête http"
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
        return ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
    case CURLE_TOO_MANY_REDIRECTS:
        return ERROR_WINHTTP_REDIRECT_FAILED;
    case CURLE_OUT_OF_MEMORY:
        return ERROR_NOT_ENOUGH_MEMORY;
    case CURLE_PEER_FAILED_VERIFICATION: {
        long verification = X509_V_OK;
        curl_easy_getinfo(FEtat->Curl, CURLINFO_SSL_VERIFYRESULT, &verification);
        switch (verification) {
        case X509_V_OK: // the chain holds: libcurl's own host check is what failed
        case X509_V_ERR_UNSPECIFIED:
        case X509_V_ERR_HOSTNAME_MISMATCH:
        case X509_V_ERR_IP_ADDRESS_MISMATCH:
            return ERROR_WINHTTP_SECURE_CERT_CN_INVALID;
        case X509_V_ERR_CERT_HAS_EXPIRED:
        case X509_V_ERR_CERT_NOT_YET_VALID:
            return ERROR_WINHTTP_SECURE_CERT_DATE_INVALID;
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
            return ERROR_WINHTTP_SECURE_INVALID_CA;
        default:
            return ERROR_WINHTTP_SECURE_FAILURE;
        }
    }
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return ERROR_WINHTTP_SECURE_FAILURE;
    default:
        return ERROR_WINHTTP_INTERNAL_ERROR;
    }
}

uint32_t TRequeteHttp::ExecuterSynchrone() {
    FEtat->Corps.clear();
    FEtat->LignesEntetes.clear();
    FEtat->TropGrand = false;
    return CodeDepuisResultat(curl_easy_perform(FEtat->Curl));
}

void TRequeteHttp::Executer(const QByteArray& AContenu, const QString& AEntetes) {
    Preparer(AContenu, AEntetes);
    FReponse.clear();
    if (FAttente) {
        ExecuterAsynchrone();
    } else {
        for (int renvois = 0;; ++renvois) {
            const uint32_t code = ExecuterSynchrone();
            if (code == 0)
                break;
            if (code == ERROR_WINHTTP_RESEND_REQUEST && renvois < FEtat->Parametres.NombreMaxRenvois)
                continue;
            throw EExceptionWinhttp(code == ERROR_WINHTTP_RESEND_REQUEST ? ERROR_WINHTTP_CONNECTION_ERROR
                                    : code == 0xFFFFFFFFu                ? 0
                                                                         : code);
        }
    }
    FReponse = std::move(FEtat->Corps);
    FEtat->Corps.clear();
}

// The worker thread of the asynchronous form: one transfer, then the flags
// under the lock, then the wake-up (outside the lock).
void TRequeteHttp::DemarrerTravail() {
    FEtat->Corps.clear();
    FEtat->LignesEntetes.clear();
    FEtat->TropGrand = false;
    FEtat->Annuler = false;
    FEtat->Multi = curl_multi_init();
    if (!FEtat->Multi || curl_multi_add_handle(FEtat->Multi, FEtat->Curl) != CURLM_OK) {
        if (FEtat->Multi)
            curl_multi_cleanup(FEtat->Multi);
        FEtat->Multi = nullptr;
        throw EExceptionWinhttp(ERROR_WINHTTP_INTERNAL_ERROR);
    }
    FEtat->Travail = std::thread([this] {
        CURLM* multi = FEtat->Multi;
        CURLcode resultat = CURLE_OK;
        int enCours = 1;
        while (enCours > 0) {
            if (curl_multi_perform(multi, &enCours) != CURLM_OK) {
                resultat = CURLE_OUT_OF_MEMORY;
                break;
            }
            if (enCours == 0)
                break;
            if (FEtat->Annuler.load()) {
                resultat = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int restants = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &restants))
            if (message->msg == CURLMSG_DONE)
                resultat = message->data.result;
        const uint32_t code = CodeDepuisResultat(resultat);
        {
            std::lock_guard<std::mutex> garde(FSectionCritique);
            if (code == 0) {
                FTraitee = true;
            } else {
                FErreur = true;
                FCodeErreur = code;
            }
        }
        FAttente->Reveiller();
    });
}

void TRequeteHttp::TerminerTravail(bool AAnnuler) {
    if (AAnnuler) {
        FEtat->Annuler = true;
        curl_multi_wakeup(FEtat->Multi);
    }
    if (FEtat->Travail.joinable())
        FEtat->Travail.join();
    curl_multi_remove_handle(FEtat->Multi, FEtat->Curl);
    curl_multi_cleanup(FEtat->Multi);
    FEtat->Multi = nullptr;
}

void TRequeteHttp::ExecuterAsynchrone() {
    {
        std::lock_guard<std::mutex> garde(FSectionCritique);
        FTraitee = false;
        FErreur = false;
        FCodeErreur = 0;
    }
    DemarrerTravail();
    int renvois = 0;
    for (;;) {
        bool traitee = false;
        bool erreur = false;
        uint32_t code = 0;
        {
            std::lock_guard<std::mutex> garde(FSectionCritique);
            traitee = std::exchange(FTraitee, false);
            erreur = std::exchange(FErreur, false);
            code = std::exchange(FCodeErreur, 0);
        }
        if (traitee) {
            TerminerTravail(false);
            return;
        }
        if (erreur) {
            TerminerTravail(false);
            if (code == ERROR_WINHTTP_RESEND_REQUEST && renvois < FEtat->Parametres.NombreMaxRenvois) {
                ++renvois;
                DemarrerTravail();
                continue;
            }
            throw EExceptionWinhttp(code == ERROR_WINHTTP_RESEND_REQUEST ? ERROR_WINHTTP_CONNECTION_ERROR
                                    : code == 0xFFFFFFFFu                ? 0
                                                                         : code);
        }
        try {
            FAttente->Patienter();
        } catch (...) {
            // An interrupted wait stops the transfer before the exception goes on.
            TerminerTravail(true);
            throw;
        }
    }
}

QString TRequeteHttp::TousLesEntetesReponse() const { return QString::fromLatin1(FEtat->LignesEntetes); }

QString TRequeteHttp::StatutReponse() const {
    const QList<QByteArray> mots = FEtat->LignesEntetes.left(FEtat->LignesEntetes.indexOf('\n')).trimmed().split(' ');
    return mots.size() >= 2 ? QString::fromLatin1(mots[1]) : QString();
}

QString TRequeteHttp::StrStatutReponse() const {
    const QByteArray ligne = FEtat->LignesEntetes.left(FEtat->LignesEntetes.indexOf('\n')).trimmed();
    const qsizetype premier = ligne.indexOf(' ');
    const qsizetype second = premier < 0 ? -1 : ligne.indexOf(' ', premier + 1);
    return second < 0 ? QString() : QString::fromLatin1(ligne.mid(second + 1));
}

QString TRequeteHttp::TypeMimeReponse() const {
    for (const QByteArray& ligne : FEtat->LignesEntetes.split('\n')) {
        const qsizetype deuxPoints = ligne.indexOf(':');
        if (deuxPoints > 0 && ligne.left(deuxPoints).trimmed().compare("Content-Type", Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(ligne.mid(deuxPoints + 1).trimmed());
    }
    return QString();
}

} // namespace vsm
