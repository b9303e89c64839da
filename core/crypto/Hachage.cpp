#include "core/crypto/Hachage.h"

#include "core/crypto/CryptographieMS.h"
#include "core/crypto/Hexa.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>
#include <cstring>
#include <memory>
#include <openssl/evp.h>

namespace vsm {

namespace {

constexpr qint64 kTaillePiece = 16384;
// The platform's code for an unknown algorithm.
constexpr uint32_t kAlgorithmeInconnu = 0x80090008u;

[[noreturn]] void EchecHachage(uint32_t ACode, const QString& ATexte) {
    throw Exception(QStringLiteral("Échec de l'opération de hachage (0x%1) : %2").arg(CodeEnHexa8(ACode), ATexte));
}

[[noreturn]] void EchecHachageCrypto() {
    const TErreurCrypto erreur = DerniereErreurCrypto();
    EchecHachage(erreur.Code, erreur.Texte);
}

const EVP_MD* Algorithme(TypeAlgorithmeHachage AAlgorithme) {
    const TContexteCryptographique& c = TSingletonCryptographieMS::GetContexte();
    switch (AAlgorithme) {
    case CALG_MD5:
        return c.MD5;
    case CALG_SHA1:
        return c.SHA1;
    case CALG_SHA_256:
        return c.SHA256;
    }
    EchecHachage(kAlgorithmeInconnu, QStringLiteral("Algorithme non valide spécifié."));
}

struct TLibererHachage {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using THachage = std::unique_ptr<EVP_MD_CTX, TLibererHachage>;

THachage Commencer(TypeAlgorithmeHachage AAlgorithme) {
    const EVP_MD* algorithme = Algorithme(AAlgorithme);
    THachage h(EVP_MD_CTX_new());
    if (!h || EVP_DigestInit_ex(h.get(), algorithme, nullptr) != 1)
        EchecHachageCrypto();
    return h;
}

void Ajouter(EVP_MD_CTX* AHachage, const void* ABuffer, qsizetype ATaille) {
    if (ATaille > 0 && EVP_DigestUpdate(AHachage, ABuffer, size_t(ATaille)) != 1)
        EchecHachageCrypto();
}

void Terminer(EVP_MD_CTX* AHachage, int ATailleAttendue, void* ASortie) {
    unsigned char valeur[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    if (EVP_DigestFinal_ex(AHachage, valeur, &taille) != 1)
        EchecHachageCrypto();
    if (int(taille) != ATailleAttendue)
        throw Exception(QStringLiteral("La valeur de hachage n'a pas la taille attendue"));
    std::memcpy(ASortie, valeur, taille);
}

// Puts the stream back where it was, whatever happens.
class TPositionGardee {
public:
    explicit TPositionGardee(QIODevice& AFlux) : FFlux(AFlux), FPosition(AFlux.pos()) {}
    ~TPositionGardee() { FFlux.seek(FPosition); }

private:
    QIODevice& FFlux;
    qint64 FPosition;
};

} // namespace

void CalculerEmpreinte(TypeAlgorithmeHachage AAlgorithme, const void* ABuffer, qsizetype ATaille, int ATailleAttendue,
                       void* ASortie) {
    THachage h = Commencer(AAlgorithme);
    Ajouter(h.get(), ABuffer, ATaille);
    Terminer(h.get(), ATailleAttendue, ASortie);
}

void CalculerEmpreinteFlux(TypeAlgorithmeHachage AAlgorithme, QIODevice& AFlux, void* ASortie, int ATailleAttendue) {
    if (auto* memoire = qobject_cast<QBuffer*>(&AFlux)) {
        const QByteArray& octets = memoire->data();
        CalculerEmpreinte(AAlgorithme, octets.constData(), octets.size(), ATailleAttendue, ASortie);
        return;
    }
    if (!AFlux.isOpen() || !AFlux.isReadable() || AFlux.isSequential())
        EchecHachage(0, QStringLiteral("Le flux ne peut pas être relu depuis son début."));
    THachage h = Commencer(AAlgorithme);
    TPositionGardee position(AFlux);
    if (!AFlux.seek(0))
        EchecHachage(0, AFlux.errorString());
    qint64 reste = AFlux.size();
    QByteArray piece(int(kTaillePiece), Qt::Uninitialized);
    while (reste > 0) {
        const qint64 lus = AFlux.read(piece.data(), std::min(reste, kTaillePiece));
        if (lus <= 0)
            EchecHachage(0, lus < 0 ? AFlux.errorString() : QStringLiteral("Fin de flux inattendue."));
        Ajouter(h.get(), piece.constData(), lus);
        reste -= lus;
    }
    Terminer(h.get(), ATailleAttendue, ASortie);
}

TypeEmpreinteMD5 EmpreinteMD5(const void* ABuffer, qsizetype ATaille) {
    TypeEmpreinteMD5 e{};
    CalculerEmpreinte(CALG_MD5, ABuffer, ATaille, 16, &e.Valeur);
    return e;
}

TypeEmpreinteMD5 EmpreinteMD5(const QByteArray& AOctets) { return EmpreinteMD5(AOctets.constData(), AOctets.size()); }

TypeEmpreinteMD5 EmpreinteMD5(const QString& ATexte) { return EmpreinteMD5(ATexte.toUtf8()); }

TypeEmpreinteMD5 EmpreinteMD5(QIODevice& AFlux) {
    TypeEmpreinteMD5 e{};
    CalculerEmpreinteFlux(CALG_MD5, AFlux, &e.Valeur, 16);
    return e;
}

TypeEmpreinteSha1 EmpreinteSha1(const void* ABuffer, qsizetype ATaille) {
    TypeEmpreinteSha1 e;
    CalculerEmpreinte(CALG_SHA1, ABuffer, ATaille, int(e.Valeur.size()), e.Valeur.data());
    return e;
}

TypeEmpreinteSha1 EmpreinteSha1(const QByteArray& AOctets) {
    return EmpreinteSha1(AOctets.constData(), AOctets.size());
}

TypeEmpreinteSha256 EmpreinteSha256(const QByteArray& AOctets) {
    TypeEmpreinteSha256 e{};
    CalculerEmpreinte(CALG_SHA_256, AOctets.constData(), AOctets.size(), int(e.size()), e.data());
    return e;
}

TypeEmpreinteSha256 EmpreinteSha256(const QString& ATexte) { return EmpreinteSha256(ATexte.toUtf8()); }

TypeEmpreinteSha256 EmpreinteSha256(QIODevice& AFlux) {
    TypeEmpreinteSha256 e{};
    CalculerEmpreinteFlux(CALG_SHA_256, AFlux, e.data(), int(e.size()));
    return e;
}

QString EmpreinteEnHexa(const TypeEmpreinteMD5& AEmpreinte) { return BinaireEnHexa(&AEmpreinte.Valeur, 16); }

QString EmpreinteEnHexa(const TypeEmpreinteSha1& AEmpreinte) {
    return BinaireEnHexa(AEmpreinte.Valeur.data(), qsizetype(AEmpreinte.Valeur.size()));
}

QString EmpreinteEnHexa(const TypeEmpreinteSha256& AEmpreinte) {
    return BinaireEnHexa(AEmpreinte.data(), qsizetype(AEmpreinte.size()));
}

} // namespace vsm
