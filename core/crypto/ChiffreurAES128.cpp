#include "core/crypto/ChiffreurAES128.h"

#include "core/crypto/CryptographieMS.h"
#include "core/crypto/Hachage.h"

#include <climits>
#include <cstring>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace vsm {

namespace {

// The platform's code for data or parameters the provider refuses.
constexpr uint32_t kDonneesIncorrectes = 0x80090005u;

struct TLibererCipher {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using TContexteCipher = std::unique_ptr<EVP_CIPHER_CTX, TLibererCipher>;

// A work buffer wiped when it goes: it may hold clear data.
class TTamponSensible {
public:
    explicit TTamponSensible(int ATaille)
        : FOctets(std::make_unique<unsigned char[]>(size_t(ATaille))), FTaille(ATaille) {}
    ~TTamponSensible() { OPENSSL_cleanse(FOctets.get(), size_t(FTaille)); }
    unsigned char* data() { return FOctets.get(); }

private:
    std::unique_ptr<unsigned char[]> FOctets;
    int FTaille;
};

[[noreturn]] void EchecCrypto() {
    const TErreurCrypto erreur = DerniereErreurCrypto();
    throw EExceptionChiffrement(erreur.Code == 0 ? kDonneesIncorrectes : erreur.Code, erreur.Texte);
}

} // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode, const QString& ATexte)
    : Exception(
          ACode == 0
              ? QStringLiteral("Échec de l'opération de chiffrement")
              : QStringLiteral("Échec de l'opération de chiffrement (0x%1) : %2").arg(CodeEnHexa8(ACode), ATexte)) {}

TChiffreurAES128::TChiffreurAES128(const TGUID& ACle, uint32_t AMode) {
    std::memcpy(FCle, &ACle, sizeof FCle);
    Preparer(AMode);
}

TChiffreurAES128::TChiffreurAES128(const QString& ACle, uint32_t AMode) {
    const TypeEmpreinteMD5 cle = EmpreinteMD5(ACle);
    std::memcpy(FCle, &cle.Valeur, sizeof FCle);
    Preparer(AMode);
}

TChiffreurAES128::TChiffreurAES128(uint32_t AMode) {
    TSingletonCryptographieMS::GenererAleatoire(FCle, sizeof FCle);
    Preparer(AMode);
}

TChiffreurAES128::~TChiffreurAES128() {
    OPENSSL_cleanse(FCle, sizeof FCle);
    OPENSSL_cleanse(FChaine, sizeof FChaine);
}

void TChiffreurAES128::Preparer(uint32_t AMode) {
    std::memset(FVecteur, 0, sizeof FVecteur);
    std::memset(FChaine, 0, sizeof FChaine);
    if (AMode != CRYPT_MODE_CBC && AMode != CRYPT_MODE_ECB) {
        OPENSSL_cleanse(FCle, sizeof FCle);
        throw EExceptionChiffrement(kDonneesIncorrectes, QStringLiteral("Mode de chaînage non pris en charge."));
    }
    FMode = AMode;
    TSingletonCryptographieMS::Initialiser();
}

TGUID TChiffreurAES128::GenererVecteurInitialisation() {
    TGUID vecteur;
    TSingletonCryptographieMS::GenererAleatoire(&vecteur, sizeof vecteur);
    return vecteur;
}

int TChiffreurAES128::TailleAvecPadding(int ATailleSansPadding) {
    if (ATailleSansPadding < 0 || ATailleSansPadding > INT_MAX - 16)
        throw EExceptionChiffrement(0);
    return (ATailleSansPadding | 15) + 1;
}

int TChiffreurAES128::TailleAvecPaddingMaison(int ATailleSansPadding) {
    if (ATailleSansPadding < 0 || ATailleSansPadding > INT_MAX - 16)
        throw EExceptionChiffrement(0);
    return (ATailleSansPadding + 15) & ~15;
}

TGUID TChiffreurAES128::Cle() const {
    TGUID cle;
    std::memcpy(&cle, FCle, sizeof cle);
    return cle;
}

TGUID TChiffreurAES128::VecteurInitialisation() const {
    TGUID vecteur;
    std::memcpy(&vecteur, FVecteur, sizeof vecteur);
    return vecteur;
}

void TChiffreurAES128::SetVecteurInitialisation(const TGUID& AVecteur) {
    std::memcpy(FVecteur, &AVecteur, sizeof FVecteur);
    std::memcpy(FChaine, FVecteur, sizeof FChaine);
}

// One operation from the current feedback register. A final operation adds or
// removes the padding and leaves the register at the vector; a non-final one
// leaves it at the last cipher block. False when the provider refuses the data.
bool TChiffreurAES128::Traiter(bool AChiffrement, bool AFinal, const unsigned char* AEntree, int ATaille,
                               unsigned char* ASortie, int& ATailleSortie) {
    const TContexteCryptographique& c = TSingletonCryptographieMS::GetContexte();
    const EVP_CIPHER* algorithme = FMode == CRYPT_MODE_ECB ? c.AES128ECB : c.AES128CBC;
    TContexteCipher ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), algorithme, nullptr, FCle, FMode == CRYPT_MODE_ECB ? nullptr : FChaine,
                          AChiffrement ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), AFinal ? 1 : 0) != 1)
        EchecCrypto();
    unsigned char derniereEntree[16] = {};
    if (!AChiffrement && !AFinal && ATaille >= 16)
        std::memcpy(derniereEntree, AEntree + ATaille - 16, 16);
    int ecrits = 0;
    int fin = 0;
    const bool ok = EVP_CipherUpdate(ctx.get(), ASortie, &ecrits, AEntree, ATaille) == 1 &&
                    EVP_CipherFinal_ex(ctx.get(), ASortie + ecrits, &fin) == 1;
    if (!ok) {
        if (!AChiffrement && AFinal)
            DerniereErreurCrypto(); // a refused padding is an answer, not an error to keep
        std::memcpy(FChaine, FVecteur, sizeof FChaine);
        return false;
    }
    ATailleSortie = ecrits + fin;
    if (AFinal)
        std::memcpy(FChaine, FVecteur, sizeof FChaine);
    else if (ATaille >= 16)
        std::memcpy(FChaine, AChiffrement ? ASortie + ATailleSortie - 16 : derniereEntree, 16);
    return true;
}

void TChiffreurAES128::Chiffrer(const void* AAChiffrer, int ATailleAChiffrer, void* AChiffre, int ATailleChiffre) {
    if (ATailleAChiffrer < 0 || ATailleChiffre != TailleAvecPadding(ATailleAChiffrer))
        throw EExceptionChiffrement(0);
    TTamponSensible sortie(ATailleChiffre + 16);
    int taille = 0;
    if (!Traiter(true, true, static_cast<const unsigned char*>(AAChiffrer), ATailleAChiffrer, sortie.data(), taille))
        EchecCrypto();
    if (taille != ATailleChiffre)
        throw EExceptionChiffrement(0);
    std::memcpy(AChiffre, sortie.data(), size_t(taille));
}

QByteArray TChiffreurAES128::Chiffrer(const void* AAChiffrer, int ATailleAChiffrer) {
    QByteArray chiffre(TailleAvecPadding(ATailleAChiffrer), Qt::Uninitialized);
    Chiffrer(AAChiffrer, ATailleAChiffrer, chiffre.data(), int(chiffre.size()));
    return chiffre;
}

QByteArray TChiffreurAES128::Chiffrer(const QByteArray& AAChiffrer) {
    if (AAChiffrer.size() > INT_MAX - 16)
        throw EExceptionChiffrement(0);
    return Chiffrer(AAChiffrer.constData(), int(AAChiffrer.size()));
}

QByteArray TChiffreurAES128::Chiffrer(const QString& AAChiffrer) {
    QByteArray clair = AAChiffrer.toUtf8();
    QByteArray chiffre = Chiffrer(clair);
    OPENSSL_cleanse(clair.data(), size_t(clair.size()));
    return chiffre;
}

bool TChiffreurAES128::TryDechiffrer(const void* ADechiffrer, void* ADechiffre, int ATailleBuffers,
                                     int& ATailleDechiffre) {
    ATailleDechiffre = 0;
    if (ATailleBuffers <= 0 || ATailleBuffers % 16 != 0)
        return false;
    TTamponSensible sortie(ATailleBuffers + 16);
    int taille = 0;
    if (!Traiter(false, true, static_cast<const unsigned char*>(ADechiffrer), ATailleBuffers, sortie.data(), taille))
        return false;
    std::memcpy(ADechiffre, sortie.data(), size_t(taille));
    ATailleDechiffre = taille;
    return true;
}

QByteArray TChiffreurAES128::Dechiffrer(const void* ADechiffrer, int ATaille) {
    QByteArray clair(std::max(ATaille, 0), Qt::Uninitialized);
    int taille = 0;
    if (!TryDechiffrer(ADechiffrer, clair.data(), ATaille, taille))
        throw EExceptionChiffrement(0);
    clair.truncate(taille);
    return clair;
}

QByteArray TChiffreurAES128::Dechiffrer(const QByteArray& ADechiffrer) {
    if (ADechiffrer.size() > INT_MAX)
        throw EExceptionChiffrement(0);
    return Dechiffrer(ADechiffrer.constData(), int(ADechiffrer.size()));
}

void TChiffreurAES128::ChiffrerPaddingMaison(void* ADonnees, int ATailleDonnees) {
    TraiterEnPlace(true, ADonnees, ATailleDonnees);
}

void TChiffreurAES128::DechiffrerPaddingMaison(void* ADonnees, int ATailleDonnees) {
    TraiterEnPlace(false, ADonnees, ATailleDonnees);
}

void TChiffreurAES128::TraiterEnPlace(bool AChiffrement, void* ADonnees, int ATailleDonnees) {
    if (ATailleDonnees < 0 || ATailleDonnees % 16 != 0)
        throw EExceptionChiffrement(0);
    if (ATailleDonnees == 0)
        return;
    TTamponSensible sortie(ATailleDonnees + 16);
    int taille = 0;
    if (!Traiter(AChiffrement, false, static_cast<const unsigned char*>(ADonnees), ATailleDonnees, sortie.data(),
                 taille))
        EchecCrypto();
    if (taille != ATailleDonnees)
        throw EExceptionChiffrement(0);
    std::memcpy(ADonnees, sortie.data(), size_t(taille));
}

} // namespace vsm
