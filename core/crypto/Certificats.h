#pragma once
// X.509 certificates and certificate stores. A system store is a folder of the
// configuration tree ($XDG_CONFIG_HOME/Orvandel/Certificats/<location>/<name>)
// holding one DER file per certificate, named after its SHA-1 thumbprint; a
// PKCS#12 (PFX) file opens as a store held in memory.

#include "core/crypto/Hachage.h"
#include "platform/rtl/Interface.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>
#include <openssl/types.h>

namespace vsm {

// The roles a certificate's enhanced-key-usage extension grants.
enum TypeRoleCertificat : uint8_t {
    RC_AuthentificationClient,  // 1.3.6.1.5.5.7.3.2
    RC_AuthentificationServeur, // 1.3.6.1.5.5.7.3.1: proves the identity of a web server
};

class TypeRolesCertificat {
public:
    constexpr TypeRolesCertificat() = default;
    constexpr TypeRolesCertificat(std::initializer_list<TypeRoleCertificat> ARoles) {
        for (TypeRoleCertificat r : ARoles)
            Inclure(r);
    }
    constexpr void Inclure(TypeRoleCertificat ARole) { FBits = uint8_t(FBits | (1u << ARole)); }
    constexpr bool Contient(TypeRoleCertificat ARole) const { return (FBits >> ARole) & 1u; }
    constexpr bool EstVide() const { return FBits == 0; }
    constexpr bool operator==(const TypeRolesCertificat&) const = default;

private:
    uint8_t FBits = 0;
};

// Forms of a name, numbered as the platform numbers them.
inline constexpr uint32_t CERT_SIMPLE_NAME_STR = 1; // the values only: "Lycée Victor Hugo, FR"
inline constexpr uint32_t CERT_OID_NAME_STR = 2;    // "2.5.4.3=Lycée Victor Hugo, 2.5.4.6=FR"
inline constexpr uint32_t CERT_X500_NAME_STR = 3;   // "CN=Lycée Victor Hugo, C=FR"

// Store names the program uses.
inline constexpr const char* MAGASIN_PERSONNEL = "MY";

struct ICertificat : IInterface {
    static constexpr TGUID IID = "{4B874E05-3674-4486-A202-ED29CC1A5BA1}"_guid;
    // The certificate, or null; owned by this object.
    virtual X509* Contexte() = 0;
    // Takes ownership of AContexte (which may be null), freeing the one held before.
    virtual void SetContexte(X509* AContexte) = 0;
    // The serialised form, read back by Deserialiser.
    virtual QByteArray Serialiser() = 0;
    virtual void Deserialiser(const QByteArray& AOctets) = 0;
    // The subject in the asked form; never raises (empty without certificate).
    virtual QString GetNom(uint32_t AType) = 0;
    // From the enhanced-key-usage extension only: empty when the extension is absent.
    virtual TypeRolesCertificat GetRoles() = 0;
    // First and last day of validity as day numbers (days since 30/12/1899),
    // in local time, without the time of day.
    virtual double GetDebutValidite() = 0;
    virtual double GetFinValidite() = 0;
    // The SHA-1 thumbprint of the encoded certificate.
    virtual TypeEmpreinteSha1 GetEmpreinteSha1() = 0;
    // The private key that came with the certificate (from a PFX file), or null.
    virtual EVP_PKEY* ClePrivee() = 0;
};

struct TMagasinNatif;
using HMagasinCertificats = TMagasinNatif*;

struct IMagasinCertificats : IInterface {
    static constexpr TGUID IID = "{EFB255D9-8E5D-4655-94E5-687C46936CA1}"_guid;
    virtual HMagasinCertificats Magasin() = 0;
    // Takes ownership of AMagasin, closing the one held before.
    virtual void SetMagasin(HMagasinCertificats AMagasin) = 0;
    // Every certificate, in the store's order (by thumbprint for a folder,
    // as read for a PFX file).
    virtual QList<IPtr<ICertificat>> ListerCertificats() = 0;
    // Adds the certificate, replacing a copy with the same thumbprint, and
    // answers the copy in the store.
    virtual IPtr<ICertificat> AjouterCertificat(ICertificat* ACertificat) = 0;
    virtual IPtr<ICertificat> ChercherParEmpreinteSha1(const TypeEmpreinteSha1& AEmpreinte) = 0;
    // The first certificate whose subject contains the text (any case).
    virtual IPtr<ICertificat> ChercherParSujet(const QString& ASujet) = 0;
};

IPtr<ICertificat> CreerCertificat();
IPtr<IMagasinCertificats> CreerMagasinCertificats();

// Opens an existing system store; one that does not exist is not created.
// AOrdinateur chooses the computer's location, else the current user's.
IPtr<IMagasinCertificats> OuvrirMagasinSysteme(const QString& ANom, bool AOrdinateur);
// Creates a system store when it does not exist (what installing the program
// does), then opens it.
IPtr<IMagasinCertificats> CreerMagasinSysteme(const QString& ANom, bool AOrdinateur);
// The folder of a system store.
QString DossierMagasinSysteme(const QString& ANom, bool AOrdinateur);

bool EstFichierPfx(const QByteArray& AOctets);
// Reads a PKCS#12 file into a store held in memory; the private key stays with
// its certificate.
IPtr<IMagasinCertificats> OuvrirFichierPfx(const QByteArray& AOctets, const QString& AMotDePasse);
// A certificate from its DER encoding.
IPtr<ICertificat> ChargerCertificat(const QByteArray& AOctets);
// The issuer's name in one of the forms above; empty without a certificate.
QString NomEmetteurCertificat(ICertificat* ACertificat, uint32_t AType);

} // namespace vsm
