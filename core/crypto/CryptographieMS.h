#pragma once
// The process-wide cryptographic provider: the digests and ciphers of the
// OpenSSL default provider, fetched once and shared read-only by every thread.
// The hashing routines, the AES encryptor and the secure random source use it.

#include "core/modules/Module.h"
#include "core/objects/ClasseFinalisable.h"

#include <QtCore/QString>
#include <cstdint>
#include <openssl/types.h>

namespace vsm {

// The fetched algorithms; every pointer is valid while the provider is held.
struct TContexteCryptographique {
    EVP_MD* MD5 = nullptr;
    EVP_MD* SHA1 = nullptr;
    EVP_MD* SHA256 = nullptr;
    EVP_CIPHER* AES128CBC = nullptr;
    EVP_CIPHER* AES128ECB = nullptr;
};

class TSingletonCryptographieMS : public TClasseFinalisable {
public:
    // The name shown when the provider cannot be loaded.
    static const char* const NomFournisseur;

    // Fetches the algorithms when they are not held yet. Raises
    // "Le fournisseur cryptographique "%s" n'a pas pu être chargé." on failure.
    static void Initialiser();
    // Calls Initialiser and gives the algorithms.
    static const TContexteCryptographique& GetContexte();
    // Fills ABuffer with bytes of the cryptographically strong generator; raises
    // the standard exception "Échec de la génération d'octets aléatoires" on failure.
    static void GenererAleatoire(void* ABuffer, qsizetype ATaille);

private:
    static void Finaliser();
};

// The module entry that acquires the provider when the program starts, so that
// a missing provider fails there and not in the middle of a save.
extern const TModule ModuleCryptographie;

// The code and text of the last OpenSSL error of this thread (code 0 and an
// empty text when there is none); the thread's error queue is emptied.
struct TErreurCrypto {
    uint32_t Code = 0;
    QString Texte;
};
TErreurCrypto DerniereErreurCrypto();

// A code as the eight upper-case hexadecimal digits of the messages.
QString CodeEnHexa8(uint32_t ACode);

} // namespace vsm
