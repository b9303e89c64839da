#pragma once
// The stored-secret scrambler: passwords and logins are kept in bases, settings
// blocks and the registry in this form rather than in clear.
//
// This is OBFUSCATION, NOT PROTECTION. The scrambler takes no key: anyone who
// has this code (or the constants below) unscrambles every value. It only
// keeps a value from being read at a glance and exists so that stored values
// stay readable across versions. Never rely on it where a secret must really
// be protected: use real encryption with a key the user owns, or do not
// store the secret.
//
// A scrambled value is a 4-byte seed followed by the clear bytes and their
// padding (1 to 16 bytes, each equal to their count), combined with a
// keystream started from the seed. The same text scrambles differently each
// time, so compare values with ComparerChiffres, never byte by byte.

#include "platform/rtl/Exceptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <functional>

namespace vsm {

// Comparison flags, numbered as the platform numbers them.
inline constexpr uint32_t NORM_IGNORECASE = 1;
inline constexpr uint32_t NORM_IGNORENONSPACE = 2; // accents ignored (and, in this collation, case too)

// The constants of the keystream generator. Values scrambled under other
// constants cannot be read back, so they change only together with every
// stored value; they live here, with their defaults, and not in the code.
struct TParametresChiffrementOrvandel {
    std::array<uint16_t, 4> ConstantesDepart{0x6B2D, 0x3C91, 0xA5E7, 0x1F48};
    int TailleTable = 61; // 1 to 4096

    bool operator==(const TParametresChiffrementOrvandel&) const = default;
};

// The constants in force.
const TParametresChiffrementOrvandel& ParametresChiffrementOrvandel();
// Installs other constants (the settings store does at start-up); raises
// EArgumentException when the table size is out of range.
void PoserParametresChiffrementOrvandel(const TParametresChiffrementOrvandel& AParametres);

// Installs other constants until the end of the scope (tests).
class TPorteeParametresChiffrementOrvandel {
public:
    explicit TPorteeParametresChiffrementOrvandel(const TParametresChiffrementOrvandel& AParametres);
    ~TPorteeParametresChiffrementOrvandel();
    TPorteeParametresChiffrementOrvandel(const TPorteeParametresChiffrementOrvandel&) = delete;
    TPorteeParametresChiffrementOrvandel& operator=(const TPorteeParametresChiffrementOrvandel&) = delete;

private:
    TParametresChiffrementOrvandel FPrecedents;
};

// The source of the seeds: a new 32-bit value at each call. It needs no
// strength; the default is a linear congruential generator started from the
// clock. Returns the source it replaces; an empty function restores the default.
using TypeSourceGraine = std::function<uint32_t()>;
TypeSourceGraine PoserSourceGraine(TypeSourceGraine ASource);

namespace ChiffrementOrvandel {

// Combines ATaille bytes of ASource with the keystream of the seed into
// ADestination (which may be ASource). An odd size raises ERangeError
// "La mémoire tampon de chiffrement doit être de taille paire".
void ChiffrerTampon(const void* ASource, void* ADestination, qsizetype ATaille, qsizetype ATailleGraine,
                    const void* AGraine);

QByteArray Chiffrer(const QByteArray& AClair);
// The UTF-8 bytes of the text.
QByteArray Chiffrer(const QString& AClair);

// False (and an empty result) when the value is not a scrambled value.
bool TryDechiffrer(const QByteArray& AChiffre, QByteArray& AClair);
bool TryDechiffrer(const QByteArray& AChiffre, QString& AClair);
// The same, raising "Erreur de déchiffrement.".
QByteArray Dechiffrer(const QByteArray& AChiffre);
QString DechiffrerChaine(const QByteArray& AChiffre);

// −1, 0 or 1: the unscrambled texts compared in the user's locale with the
// flags (0: exact; NORM_IGNORECASE; NORM_IGNORENONSPACE). Identical values compare equal without
// being unscrambled. A value that cannot be unscrambled raises
// "Erreur de déchiffrement.".
int ComparerChiffres(const QByteArray& AGauche, const QByteArray& ADroite, uint32_t AModeComparaison);

// The comparison under ComparerChiffres, on texts in clear.
int ComparerTextes(const QString& AGauche, const QString& ADroite, uint32_t AModeComparaison);

// The text put in the form under which the flags compare it, for use as a
// key: NORM_IGNORECASE alone lower-cases it; with NORM_IGNORENONSPACE too it
// is lower-cased then folded to ASCII ("é" -> "e"); any other mode keeps it.
QString NormaliserSelonMode(const QString& ATexte, uint32_t AModeComparaison);

// Reads the older fixed form: a 4-byte seed then UTF-16 characters scrambled
// without padding, ended by the first zero character.
QString DechiffrerChaineV1(const void* ABuffer, qsizetype ATaille);

} // namespace ChiffrementOrvandel

} // namespace vsm
