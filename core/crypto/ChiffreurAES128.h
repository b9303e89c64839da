#pragma once
// AES with a 128-bit key over byte buffers. Two ways of padding live side by
// side: the standard one (PKCS#7, added to the final block) and the home-made
// one, where the caller has already brought the data to whole 16-byte blocks
// and the blocks are enciphered in place, continuing the chain of the
// previous call on the same encryptor.

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guid.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>

namespace vsm {

// Chaining modes, numbered as the platform numbers them.
inline constexpr uint32_t CRYPT_MODE_CBC = 1;
inline constexpr uint32_t CRYPT_MODE_ECB = 2;

// "Échec de l'opération de chiffrement (0x…) : …", or without code and text
// when ACode is 0.
class EExceptionChiffrement : public Exception {
public:
    explicit EExceptionChiffrement(uint32_t ACode, const QString& ATexte = QString());
    VSM_EXCEPTION_MEMBRES(EExceptionChiffrement)
};

class TChiffreurAES128 {
public:
    // The key is the 16 bytes of ACle in memory order.
    TChiffreurAES128(const TGUID& ACle, uint32_t AMode);
    // The key is the MD5 digest of the UTF-8 bytes of ACle.
    TChiffreurAES128(const QString& ACle, uint32_t AMode);
    // A fresh random key.
    explicit TChiffreurAES128(uint32_t AMode);
    ~TChiffreurAES128();
    TChiffreurAES128(const TChiffreurAES128&) = delete;
    TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;

    // 16 bytes of the strong random generator.
    static TGUID GenererVecteurInitialisation();
    // The next multiple of 16 strictly above ATailleSansPadding (0 → 16, 16 → 32).
    static int TailleAvecPadding(int ATailleSansPadding);
    // ATailleSansPadding rounded up to a multiple of 16 (0 → 0, 15 → 16, 16 → 16).
    static int TailleAvecPaddingMaison(int ATailleSansPadding);

    TGUID Cle() const;
    uint32_t Mode() const { return FMode; }
    TGUID VecteurInitialisation() const;
    // Also restarts the chain from the new vector.
    void SetVecteurInitialisation(const TGUID& AVecteur);

    // Enciphers ATailleAChiffrer bytes into AChiffre, whose size must be
    // TailleAvecPadding(ATailleAChiffrer).
    void Chiffrer(const void* AAChiffrer, int ATailleAChiffrer, void* AChiffre, int ATailleChiffre);
    QByteArray Chiffrer(const void* AAChiffrer, int ATailleAChiffrer);
    QByteArray Chiffrer(const QByteArray& AAChiffrer);
    // The UTF-8 bytes of the text.
    QByteArray Chiffrer(const QString& AAChiffrer);

    // Deciphers ATailleBuffers bytes into ADechiffre (same size); false on a wrong
    // key, vector, padding or size, never raising.
    bool TryDechiffrer(const void* ADechiffrer, void* ADechiffre, int ATailleBuffers, int& ATailleDechiffre);
    QByteArray Dechiffrer(const void* ADechiffrer, int ATaille);
    QByteArray Dechiffrer(const QByteArray& ADechiffrer);

    // In place, without padding; ATailleDonnees must be a multiple of 16. The
    // chain carries over to the next home-made call.
    void ChiffrerPaddingMaison(void* ADonnees, int ATailleDonnees);
    void DechiffrerPaddingMaison(void* ADonnees, int ATailleDonnees);

private:
    // Whole blocks, in place, the chain carried over to the next call.
    void TraiterEnPlace(bool AChiffrement, void* ADonnees, int ATailleDonnees);
    void Preparer(uint32_t AMode);
    bool Traiter(bool AChiffrement, bool AFinal, const unsigned char* AEntree, int ATaille, unsigned char* ASortie,
                 int& ATailleSortie);

    unsigned char FCle[16];
    unsigned char FVecteur[16];
    // The feedback register: the vector, or the last cipher block of the
    // previous home-made call.
    unsigned char FChaine[16];
    uint32_t FMode = CRYPT_MODE_CBC;
};

} // namespace vsm
