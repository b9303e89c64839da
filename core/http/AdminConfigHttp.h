#pragma once
// Administration of the machine-wide configuration of the HTTP server: the
// URL reservations (a URL prefix and the security descriptor, in SDDL, of the
// accounts that may listen on it or delegate it) and the SSL bindings (an IP
// address and port bound to a certificate of a store of the computer). Every
// failure of the platform is raised as an Exception carrying its code in eight
// hexadecimal digits and the system's text for it. Changing the configuration
// needs administrator rights; without them the platform refuses with "access
// denied" and the operation's failure message is raised.

#include "core/crypto/Hachage.h"
#include "core/http/Type_UrlDecomposee.h"
#include "platform/rtl/Guid.h"
#include "platform/win/ConfigServeurHttp.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>

namespace vsm {

struct TypeReservationUrl {
    QString PrefixeUrl; // such as "http://+:80/"
    QString Sddl;
    // The prefix cut into its parts when read from the platform; all empty and
    // zero when it cannot be cut.
    TypeUrlDecomposee PrefixeUrlDecompose;

    TypeReservationUrl() = default;
    explicit TypeReservationUrl(const win::HTTP_SERVICE_CONFIG_URLACL_SET& AUrlAcl);
    // The platform's record, pointing at this record's texts: valid while this
    // record lives unchanged.
    explicit operator win::HTTP_SERVICE_CONFIG_URLACL_SET() const;
};

struct TypeLiaisonCertificat {
    // The socket address in the platform's form, filled from MasqueReseau when
    // the record is written to the platform.
    alignas(8) std::array<uint8_t, 28> Buffer{};
    QString MasqueReseau;     // "0.0.0.0:443", "[::]:443"
    uint16_t TypeAdresse = 0; // 2 for IPv4, 23 for IPv6
    TypeEmpreinteSha1 Sha1Certificat;
    TGUID AppId;
    QString NomMagasin;      // "MY" when the platform gives none
    QString ObjetCertificat; // the certificate's simple subject, or "Certificat introuvable"

    TypeLiaisonCertificat() = default;
    // Reads the platform's record; raises "Masque réseau invalide (…) : …"
    // when the address cannot be written as text.
    explicit TypeLiaisonCertificat(const win::HTTP_SERVICE_CONFIG_SSL_SET& ASsl);
    // Parses MasqueReseau into Buffer and answers the platform's record,
    // pointing at this record's fields: valid while this record lives
    // unchanged. No store name stands for "MY". Raises "Masque réseau invalide
    // (…) : …" when the address cannot be parsed.
    explicit operator win::HTTP_SERVICE_CONFIG_SSL_SET();
};

// Orders reservations by their cut prefix: secure ones first; then the host,
// the strong wildcard "+" first, named hosts in the user locale's order (case
// significant), the weak wildcard "*" last; then the port, ascending; then
// the path and the extra information in the user locale's order.
class TComparateurReservationsUrl {
public:
    // Below, equal to or above zero as A sorts before, with or after B.
    static int Compare(const TypeReservationUrl& A, const TypeReservationUrl& B);
    bool operator()(const TypeReservationUrl& A, const TypeReservationUrl& B) const { return Compare(A, B) < 0; }
};

// Holds one connection to the platform's configuration service from
// construction to destruction.
class TAdminConfigHttp {
public:
    // Starts the socket library and the HTTP Server API for configuration;
    // raises "La connexion au service de configuration du serveur HTTP a
    // échoué (…) : …" (nothing stays started then).
    TAdminConfigHttp();
    // Closes the connection when Deconnecter was not called; a failure there
    // cannot be raised and is only traced.
    ~TAdminConfigHttp();
    TAdminConfigHttp(const TAdminConfigHttp&) = delete;
    TAdminConfigHttp& operator=(const TAdminConfigHttp&) = delete;

    // Closes the connection now; raises "La déconnexion du service de
    // configuration du serveur HTTP a échoué (…) : …". Nothing on a second call.
    void Deconnecter();

    void CreerReservation(const TypeReservationUrl& AReservation);
    void SupprimerReservation(const TypeReservationUrl& AReservation);
    // In the platform's order.
    QList<TypeReservationUrl> ListerReservationsUrl();
    static void TrierListeReservationsUrl(QList<TypeReservationUrl>& AReservations);
    // On success AReservation becomes the platform's record; any failure gives false.
    bool ChercherReservationParPrefixe(TypeReservationUrl& AReservation);
    bool PrefixeUrlDejaReserve(const QString& APrefixe);

    void CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
    void SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
    // In the platform's order.
    QList<TypeLiaisonCertificat> ListerLiaisonsCertificats();
    // On success ALiaison becomes the platform's record; any failure gives false.
    bool ChercherLiaisonParMasqueReseauEtTypeAdresse(TypeLiaisonCertificat& ALiaison);

    // The rights of the descriptor as lines, then an empty line and
    // "SDDL : <the SDDL>". Never raises: a descriptor that cannot be read or
    // explained gives no rights lines.
    static QString SddlEnClair(const QString& ASddl);
    // One SddlEnClair per reservation, in order.
    static QStringList DroitsEnClair(const QList<TypeReservationUrl>& AReservations);

private:
    bool FConnecte = false;
};

} // namespace vsm
