#include "core/crypto/CryptographieMS.h"

#include "platform/rtl/Exceptions.h"

#include <mutex>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vsm {

const char* const TSingletonCryptographieMS::NomFournisseur = "OpenSSL default";

namespace {

// Guards the acquisition only; once filled the context is read without a lock.
std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}

TContexteCryptographique& Contexte() {
    static TContexteCryptographique contexte;
    return contexte;
}

bool gAcquis = false;

void Liberer(TContexteCryptographique& c) {
    EVP_MD_free(c.MD5);
    EVP_MD_free(c.SHA1);
    EVP_MD_free(c.SHA256);
    EVP_CIPHER_free(c.AES128CBC);
    EVP_CIPHER_free(c.AES128ECB);
    c = TContexteCryptographique{};
}

TCompteurModule gCompteur;
void InitialiserModule() {
    if (gCompteur.Initialiser())
        TSingletonCryptographieMS::Initialiser();
}
void FinaliserModule() { gCompteur.Finaliser(); }

} // namespace

const TModule ModuleCryptographie = {"Cryptographie", &InitialiserModule, &FinaliserModule};

void TSingletonCryptographieMS::Initialiser() {
    std::lock_guard<std::mutex> garde(Verrou());
    if (gAcquis)
        return;
    TContexteCryptographique c;
    c.MD5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    c.SHA1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    c.SHA256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    c.AES128CBC = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    c.AES128ECB = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
    if (!c.MD5 || !c.SHA1 || !c.SHA256 || !c.AES128CBC || !c.AES128ECB) {
        Liberer(c);
        ERR_clear_error();
        throw Exception(QStringLiteral("Le fournisseur cryptographique \"%1\" n'a pas pu être chargé.")
                            .arg(QString::fromLatin1(NomFournisseur)));
    }
    Contexte() = c;
    gAcquis = true;
    static const TInfoClasseFinalisable classe = {"TSingletonCryptographieMS", &TSingletonCryptographieMS::Finaliser};
    InscrireFinalisation(&classe);
}

void TSingletonCryptographieMS::Finaliser() {
    std::lock_guard<std::mutex> garde(Verrou());
    Liberer(Contexte());
    gAcquis = false;
}

const TContexteCryptographique& TSingletonCryptographieMS::GetContexte() {
    Initialiser();
    return Contexte();
}

void TSingletonCryptographieMS::GenererAleatoire(void* ABuffer, qsizetype ATaille) {
    if (ATaille <= 0)
        return;
    if (ATaille > INT32_MAX || RAND_bytes(static_cast<unsigned char*>(ABuffer), int(ATaille)) != 1) {
        ERR_clear_error();
        throw Exception(QStringLiteral("Échec de la génération d'octets aléatoires"));
    }
}

TErreurCrypto DerniereErreurCrypto() {
    TErreurCrypto erreur;
    const unsigned long code = ERR_peek_last_error();
    if (code != 0) {
        erreur.Code = static_cast<uint32_t>(code);
        char texte[256] = {};
        ERR_error_string_n(code, texte, sizeof texte);
        const char* raison = ERR_reason_error_string(code);
        erreur.Texte = QString::fromUtf8(raison ? raison : texte);
    }
    ERR_clear_error();
    return erreur;
}

QString CodeEnHexa8(uint32_t ACode) { return QStringLiteral("%1").arg(ACode, 8, 16, QLatin1Char('0')).toUpper(); }

} // namespace vsm
