#pragma once
// Passwords and logins kept only in their scrambled form (see
// ChiffrementOrvandel.h: obfuscation, not protection), with the comparison
// mode that says how two of them are compared.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>

namespace vsm {

// The older fixed form: a 4-byte seed then up to 12 UTF-16 characters,
// completed with zero characters and scrambled without padding.
struct TypeMotDePasseChiffreV1 {
    uint8_t Octets[28] = {};
};

// The older fixed form of a login: a 4-byte seed then up to 32 UTF-16
// characters, ended by the first zero character, scrambled without padding.
struct TypeLoginChiffreV1 {
    uint32_t Valeurs[17] = {};
};
static_assert(sizeof(TypeLoginChiffreV1) == 68);

// The common part of the scrambled password and login.
class TypeValeurChiffree {
public:
    QByteArray FValeurChiffree; // empty: no value
    uint32_t FModeComparaison = 0;

    // The value in clear; raises "Erreur de déchiffrement." when it cannot be
    // unscrambled (an empty value included).
    QString GetEnClair() const;
    // Upper-case hexadecimal of the value then the four bytes of the mode in
    // memory order: "…00000000" for an exact comparison, "…01000000" without case.
    QString GetEnHexa() const;
    // Raises EConvertError "Valeur héxadécimale incorrecte" on invalid text.
    void SetEnHexa(const QString& AHexa);

    // The order of an index: the two values compared under AModeComparaison.
    static int ComparerPourIndex(const TypeValeurChiffree& AGauche, const TypeValeurChiffree& ADroite,
                                 uint32_t AModeComparaison);
    // Compared under the flags of both values.
    static int Comparer(const TypeValeurChiffree& AGauche, const TypeValeurChiffree& ADroite);
    bool MemeValeurQue(const TypeValeurChiffree& AAutre) const;
    // The value in clear and the trimmed text compared under FModeComparaison.
    bool MemeValeurQue(const QString& AEnClair) const;

protected:
    // Trims the text (blanks and control characters at both ends), scrambles it
    // and sets the comparison mode.
    void Poser(const QString& AEnClair, uint32_t AModeComparaison);
};

class TypeMotDePasseChiffre : public TypeValeurChiffree {
public:
    TypeMotDePasseChiffre() = default;
    // Converts the older form; the password is then compared without case.
    explicit TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& AMotDePasse);

    // Compared exactly.
    void SetEnClair(const QString& AEnClair) { Poser(AEnClair, 0); }
};

class TypeLoginChiffre : public TypeValeurChiffree {
public:
    TypeLoginChiffre() = default;
    // Converts the older form; the login is then compared without case.
    explicit TypeLoginChiffre(const TypeLoginChiffreV1& ALogin);

    // Compared without case.
    void SetEnClair(const QString& AEnClair);
    // The clear text in the form its own comparison mode compares (lower
    // case; without accents too in mode 3): a key for data kept per login.
    QString GetEnClairNormalise() const;
};

// Leading and trailing blanks and control characters removed.
QString SupprimerBlancsEtControles(const QString& ATexte);

} // namespace vsm
