#pragma once
// The program's outgoing HTTP and HTTPS requests, over libcurl. A connection
// (TClientHttp) names a server and a port; a request (TRequeteHttp) is sent
// once with Executer and then read through its properties. Without a wait
// object the calling thread does the whole exchange; with one, a worker
// thread does it while the caller waits through the wait object.
//
// Every request has a connect and a total time-out, verifies the peer of an
// HTTPS connection (chain, host name, TLS 1.2 or later) unless the caller
// explicitly turns it off, and never follows a redirection from HTTPS to
// plain HTTP. Nothing here writes a header, a body or a URL to any log.

#include "core/http/AttenteRetourAsynchrone.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace vsm {

struct ICertificat;

// Error codes, numbered as the platform numbers them.
inline constexpr uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr uint32_t ERROR_WINHTTP_TIMEOUT = 12002;
inline constexpr uint32_t ERROR_WINHTTP_INTERNAL_ERROR = 12004;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_URL = 12005;
inline constexpr uint32_t ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;
inline constexpr uint32_t ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
inline constexpr uint32_t ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
inline constexpr uint32_t ERROR_WINHTTP_CANNOT_CONNECT = 12029;
inline constexpr uint32_t ERROR_WINHTTP_CONNECTION_ERROR = 12030;
inline constexpr uint32_t ERROR_WINHTTP_RESEND_REQUEST = 12032;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_CERT_DATE_INVALID = 12037;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_CERT_CN_INVALID = 12038;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_INVALID_CA = 12045;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_HEADER = 12153;
inline constexpr uint32_t ERROR_WINHTTP_REDIRECT_FAILED = 12156;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_FAILURE = 12175;
inline constexpr uint32_t ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR = 12178;
inline constexpr uint32_t ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY = 12185;
inline constexpr uint32_t ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY = 12186;

// "Échec de la requête http (0x…) : …", or "Échec de la requête http" for code 0.
class EExceptionWinhttp : public Exception {
public:
    explicit EExceptionWinhttp(uint32_t ACode);
    VSM_EXCEPTION_MEMBRES(EExceptionWinhttp)
};

// Limits every request takes from the settings; a request may change its own.
struct TParametresHttp {
    int DelaiConnexionMs = 60000;
    int DelaiTotalMs = 300000;
    // Immediate resends after a connection dropped before any answer.
    int NombreMaxRenvois = 2;
    int NombreMaxRedirections = 10;
    qint64 TailleMaxReponse = qint64(512) << 20;
};
const TParametresHttp& ParametresHttp();
void PoserParametresHttp(const TParametresHttp& AParametres);
class TPorteeParametresHttp {
public:
    explicit TPorteeParametresHttp(const TParametresHttp& AParametres);
    ~TPorteeParametresHttp();
    TPorteeParametresHttp(const TPorteeParametresHttp&) = delete;
    TPorteeParametresHttp& operator=(const TPorteeParametresHttp&) = delete;

private:
    TParametresHttp FPrecedents;
};

// What requests of one form share: the agent name and the form.
struct TSessionHttp {
    bool Asynchrone = false;
    QByteArray Agent;
};

class TSingletonSessionWinHttp {
public:
    // The session of the asked form, opened on first use.
    static TSessionHttp* GetSession(bool AAsynchrone);
    // Applies the machine's current proxy configuration to the open sessions.
    // The proxy comes from the environment (http_proxy, https_proxy,
    // no_proxy), which every request reads when it starts: nothing is cached.
    static void Reinitialiser();

private:
    static void Finaliser();
};

class TClientHttp {
public:
    // AAttente (may be null) selects the asynchronous form.
    TClientHttp(IAttenteRetourAsynchrone* AAttente, const QString& AServeur, uint16_t APortIp);
    ~TClientHttp();
    TClientHttp(const TClientHttp&) = delete;
    TClientHttp& operator=(const TClientHttp&) = delete;

    TSessionHttp* Session() const { return FSession; }
    const QString& Serveur() const { return FServeur; }
    uint16_t PortIp() const { return FPortIp; }
    IAttenteRetourAsynchrone* Attente() const { return FAttente.get(); }

private:
    TSessionHttp* FSession;
    QString FServeur;
    uint16_t FPortIp;
    IPtr<IAttenteRetourAsynchrone> FAttente;
};

class TRequeteHttp {
public:
    // AParamUrl is the path followed by the query.
    TRequeteHttp(TClientHttp& AClientHttp, const QString& AMethode, const QString& AParamUrl, bool AHttps);
    ~TRequeteHttp();
    TRequeteHttp(const TRequeteHttp&) = delete;
    TRequeteHttp& operator=(const TRequeteHttp&) = delete;

    // Sends the request with AContenu as the body and AEntetes as extra header
    // lines (CR LF separated; empty for none), and collects the response. The
    // status is not looked at: read StatutReponse.
    void Executer(const QByteArray& AContenu = QByteArray(), const QString& AEntetes = QString());
    // The certificate and its private key authenticate this client; a
    // certificate without its private key raises code 12185.
    void AjouterCertificatClient(ICertificat* ACertificat);

    // Choices of the caller before Executer.
    void SetDelais(int AConnexionMs, int ATotalMs);
    // Turning this off accepts any server certificate: only for a caller who
    // knowingly chose so.
    void SetVerifierPair(bool AVerifier);
    // A PEM file of the authorities to trust instead of the system's.
    void SetFichierAutorites(const QString& AChemin);

    QString StatutReponse() const;
    QString StrStatutReponse() const;
    QString TypeMimeReponse() const;
    // The status line and every header of the final response, each ended by CR LF,
    // then an empty line.
    QString TousLesEntetesReponse() const;
    const QByteArray& Reponse() const { return FReponse; }

    // Used by the transfer callbacks.
    struct TEtat;

private:
    void Preparer(const QByteArray& AContenu, const QString& AEntetes);
    uint32_t ExecuterSynchrone();
    void ExecuterAsynchrone();
    void DemarrerTravail();
    void TerminerTravail(bool AAnnuler);
    uint32_t CodeDepuisResultat(int AResultat);

    std::unique_ptr<TEtat> FEtat;
    TClientHttp& FClient;
    IPtr<IAttenteRetourAsynchrone> FAttente;
    QByteArray FReponse;
    // Set by the worker thread, read and reset by the waiting thread under FSectionCritique.
    bool FTraitee = false;
    bool FErreur = false;
    uint32_t FCodeErreur = 0;
    std::mutex FSectionCritique;
};

} // namespace vsm
