#pragma once
// The machine-wide configuration of the HTTP server: URL reservations (a URL
// prefix and the security descriptor, in SDDL, of the accounts that may use
// it) and SSL bindings (an IP address and port bound to a certificate), with
// the calls, records and error codes of the original platform's HTTP Server
// API. The configuration is kept in one file,
// $XDG_CONFIG_HOME/Orvandel/ServeurHttp/Configuration; a folder that cannot be
// written stands for a user without administrator rights: changes answer
// ERROR_ACCESS_DENIED. Each change is written to a temporary file beside the
// configuration, flushed and renamed over it, under a lock that serialises
// the processes changing it; a failed write leaves the previous file whole.
//
// URL prefixes: "http://" or "https://" (any case), a host ("+", "*", a name
// or an address), ":" and a port from 1 to 65535, then a path; a "/" is added
// when the prefix does not end with one. Prefixes compare without regard to
// case; a prefix conflicts (ERROR_ALREADY_EXISTS) with a reserved one that
// differs only by the scheme. A reservation's descriptor must be readable
// (see platform/win/Securite.h).
//
// SSL bindings are keyed by their socket address (family, port, address and,
// for IPv6, scope), in the layout of platform/win/Sockets.h.
//
// The records hold pointers; those a query answers point into the caller's
// output buffer, after the record.

#include "platform/rtl/Guid.h"
#include "platform/win/ErreursSysteme.h"
#include "platform/win/Sockets.h"

#include <QtCore/QString>

namespace vsm::win {

struct HTTPAPI_VERSION {
    USHORT HttpApiMajorVersion;
    USHORT HttpApiMinorVersion;
};
inline constexpr HTTPAPI_VERSION HTTPAPI_VERSION_1{1, 0};
inline constexpr HTTPAPI_VERSION HTTPAPI_VERSION_2{2, 0};

inline constexpr ULONG HTTP_INITIALIZE_SERVER = 0x1;
inline constexpr ULONG HTTP_INITIALIZE_CONFIG = 0x2;

enum HTTP_SERVICE_CONFIG_ID : int {
    HttpServiceConfigIPListenList = 0,
    HttpServiceConfigSSLCertInfo = 1,
    HttpServiceConfigUrlAclInfo = 2,
};

enum HTTP_SERVICE_CONFIG_QUERY_TYPE : int {
    HttpServiceConfigQueryExact = 0,
    HttpServiceConfigQueryNext = 1,
};

struct HTTP_SERVICE_CONFIG_URLACL_KEY {
    PWSTR pUrlPrefix;
};

struct HTTP_SERVICE_CONFIG_URLACL_PARAM {
    PWSTR pStringSecurityDescriptor;
};

struct HTTP_SERVICE_CONFIG_URLACL_SET {
    HTTP_SERVICE_CONFIG_URLACL_KEY KeyDesc;
    HTTP_SERVICE_CONFIG_URLACL_PARAM ParamDesc;
};

struct HTTP_SERVICE_CONFIG_URLACL_QUERY {
    HTTP_SERVICE_CONFIG_QUERY_TYPE QueryDesc;
    HTTP_SERVICE_CONFIG_URLACL_KEY KeyDesc;
    DWORD dwToken;
};

struct HTTP_SERVICE_CONFIG_SSL_KEY {
    SOCKADDR* pIpPort;
};

struct HTTP_SERVICE_CONFIG_SSL_PARAM {
    ULONG SslHashLength;
    void* pSslHash;
    TGUID AppId;
    PWSTR pSslCertStoreName; // none: the default store, "MY"
    DWORD DefaultCertCheckMode;
    DWORD DefaultRevocationFreshnessTime;
    DWORD DefaultRevocationUrlRetrievalTimeout;
    PWSTR pDefaultSslCtlIdentifier;
    PWSTR pDefaultSslCtlStoreName;
    DWORD DefaultFlags;
};

struct HTTP_SERVICE_CONFIG_SSL_SET {
    HTTP_SERVICE_CONFIG_SSL_KEY KeyDesc;
    HTTP_SERVICE_CONFIG_SSL_PARAM ParamDesc;
};

struct HTTP_SERVICE_CONFIG_SSL_QUERY {
    HTTP_SERVICE_CONFIG_QUERY_TYPE QueryDesc;
    HTTP_SERVICE_CONFIG_SSL_KEY KeyDesc;
    DWORD dwToken;
};

// The largest certificate hash a binding takes.
inline constexpr ULONG TailleMaxEmpreinteSsl = 64;

// Version 1.0 or 2.0 with the flags above; ERROR_INVALID_PARAMETER otherwise.
// Each success needs one HttpTerminate with the same flags. The configuration
// calls answer ERROR_INVALID_HANDLE while no HTTP_INITIALIZE_CONFIG is in force.
ULONG HttpInitialize(HTTPAPI_VERSION AVersion, ULONG AOptions, void* AReserve);
ULONG HttpTerminate(ULONG AOptions, void* AReserve);

// AService and AOverlapped must be null. The record is the _SET of the
// identifier, ALongueur its size.
//   set:    ERROR_ALREADY_EXISTS when the key is taken, ERROR_INVALID_PARAMETER
//           for a record that cannot be taken (prefix, descriptor, address,
//           hash), ERROR_ACCESS_DENIED without the right to change it;
//   delete: ERROR_FILE_NOT_FOUND when the key is not there.
ULONG HttpSetServiceConfiguration(HANDLE AService, HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration,
                                  ULONG ALongueur, void* AOverlapped);
ULONG HttpDeleteServiceConfiguration(HANDLE AService, HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration,
                                     ULONG ALongueur, void* AOverlapped);
// The input is the _QUERY of the identifier: "exact" answers the record of its
// key (ERROR_FILE_NOT_FOUND when there is none), "next" the record at position
// dwToken, from 0, in the order the records were added (ERROR_NO_MORE_ITEMS
// past the last). The record and what it points to are written into the
// output buffer; ARetour (may be null) receives the size used, or the size
// needed with ERROR_INSUFFICIENT_BUFFER.
ULONG HttpQueryServiceConfiguration(HANDLE AService, HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AEntree,
                                    ULONG ALongueurEntree, void* ASortie, ULONG ALongueurSortie, ULONG* ARetour,
                                    void* AOverlapped);

// The file that keeps the configuration.
QString FichierConfigServeurHttp();

// For tests: other functions in place of the three configuration calls (a
// null member keeps the store's own); answers the ones in place before.
struct TFonctionsConfigServeurHttp {
    ULONG (*Set)(HTTP_SERVICE_CONFIG_ID, void*, ULONG) = nullptr;
    ULONG (*Delete)(HTTP_SERVICE_CONFIG_ID, void*, ULONG) = nullptr;
    ULONG (*Query)(HTTP_SERVICE_CONFIG_ID, void*, ULONG, void*, ULONG, ULONG*) = nullptr;
};
TFonctionsConfigServeurHttp PoserFonctionsConfigServeurHttp(const TFonctionsConfigServeurHttp& AFonctions);
// The store's own calls, for a replacement that passes some calls on.
ULONG SetConfigServeurHttpStore(HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration, ULONG ALongueur);
ULONG DeleteConfigServeurHttpStore(HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AConfiguration, ULONG ALongueur);
ULONG QueryConfigServeurHttpStore(HTTP_SERVICE_CONFIG_ID AIdentifiant, void* AEntree, ULONG ALongueurEntree,
                                  void* ASortie, ULONG ALongueurSortie, ULONG* ARetour);

// For tests: while set, every save writes its temporary file and then fails
// before the rename, answering ERROR_WRITE_FAULT.
void PoserEchecEnregistrementConfigServeurHttp(bool AEchec);

} // namespace vsm::win
