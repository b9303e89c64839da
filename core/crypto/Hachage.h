#pragma once
// MD5, SHA-1 and SHA-256 digests of bytes, of text (its UTF-8 bytes) and of
// whole streams, with their hexadecimal forms.

#include "platform/rtl/Guid.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <cstdint>

class QIODevice;

namespace vsm {

// Algorithm identifiers, numbered as the platform numbers them.
enum TypeAlgorithmeHachage : uint32_t {
    CALG_MD5 = 0x8003,
    CALG_SHA1 = 0x8004,
    CALG_SHA_256 = 0x800C,
};

struct TypeEmpreinteMD5 {
    TGUID Valeur; // the 16 bytes of the digest, in memory order

    friend bool operator==(const TypeEmpreinteMD5& AGauche, const TypeEmpreinteMD5& ADroite) {
        return AGauche.Valeur == ADroite.Valeur;
    }
};
static_assert(sizeof(TypeEmpreinteMD5) == 16);

using TValeurEmpreinteSha1 = std::array<uint8_t, 20>;
struct TypeEmpreinteSha1 {
    TValeurEmpreinteSha1 Valeur{};

    friend bool operator==(const TypeEmpreinteSha1& AGauche, const TypeEmpreinteSha1& ADroite) {
        return AGauche.Valeur == ADroite.Valeur;
    }
};

using TypeEmpreinteSha256 = std::array<uint8_t, 32>;

TypeEmpreinteMD5 EmpreinteMD5(const void* ABuffer, qsizetype ATaille);
TypeEmpreinteMD5 EmpreinteMD5(const QByteArray& AOctets);
TypeEmpreinteMD5 EmpreinteMD5(const QString& ATexte);
// The digest of the whole stream, whatever its position, which is kept.
TypeEmpreinteMD5 EmpreinteMD5(QIODevice& AFlux);

TypeEmpreinteSha1 EmpreinteSha1(const void* ABuffer, qsizetype ATaille);
TypeEmpreinteSha1 EmpreinteSha1(const QByteArray& AOctets);

TypeEmpreinteSha256 EmpreinteSha256(const QByteArray& AOctets);
TypeEmpreinteSha256 EmpreinteSha256(const QString& ATexte);
TypeEmpreinteSha256 EmpreinteSha256(QIODevice& AFlux);

// The common steps: digest ATaille bytes into ASortie, which must take
// ATailleAttendue bytes. Failures raise "Échec de l'opération de hachage
// (0x…) : …" or "La valeur de hachage n'a pas la taille attendue".
void CalculerEmpreinte(TypeAlgorithmeHachage AAlgorithme, const void* ABuffer, qsizetype ATaille, int ATailleAttendue,
                       void* ASortie);
// The same over a whole stream: an in-memory buffer is hashed in place, any
// other stream from its start in pieces of 16,384 bytes; its position is kept.
void CalculerEmpreinteFlux(TypeAlgorithmeHachage AAlgorithme, QIODevice& AFlux, void* ASortie, int ATailleAttendue);

QString EmpreinteEnHexa(const TypeEmpreinteMD5& AEmpreinte);
QString EmpreinteEnHexa(const TypeEmpreinteSha1& AEmpreinte);
QString EmpreinteEnHexa(const TypeEmpreinteSha256& AEmpreinte);

} // namespace vsm
