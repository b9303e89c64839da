#pragma once
// Fixed-width text fields of stored records. A short string of width N is a
// plain value of 2 + 2N bytes: its length in use, then N UTF-16 characters,
// zeros after the text. Records that hold only such fields and numbers can be
// copied, compared and written as plain memory.
//
// Storing a text keeps its first N characters (no error). Reading a record
// whose stored length exceeds its width raises "Une chaîne courte de taille
// <length> ne peut être traitée en tant que TypeChaineCourte<N>"; the comparer
// and the text form clamp such a length to the width instead.
//
// TypeChaineCourte255Ansi holds 255 bytes of the Windows-1252 code page
// (older file layouts).

#include "core/meta/TypeInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vsm {

namespace detail {
// The work of the short strings, once for every width.
QString VersTexteChaineCourte(uint32_t ALongueur, const char16_t* ACaracteres, int ALargeur);
void DepuisTexteChaineCourte(const QString& ATexte, uint16_t& ALongueur, char16_t* ACaracteres, int ALargeur);
QString DepuisAnsiCourte(const TShortString& AShortString);
int32_t ComparerChaineCourte(const void* A, const void* B, int ALargeur);
int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter,
                               int ALargeur);
QString ReprChaineCourte(const void* AContenu, int ALargeur);
bool DepuisReprChaineCourte(void* AContenu, const QString& ARepr, int ALargeur);

// "TypeChaineCourte<N>" and "TypeCaracteresChaineCourte<N>" as constant texts.
template <int N, std::size_t K>
consteval auto NomAvecLargeur(const char (&APrefixe)[K]) {
    std::array<char, 40> r{};
    int i = 0;
    for (; i < int(K) - 1; ++i)
        r[i] = APrefixe[i];
    char chiffres[8] = {};
    int n = 0;
    for (int v = N; v > 0; v /= 10)
        chiffres[n++] = char('0' + v % 10);
    while (n > 0)
        r[i++] = chiffres[--n];
    return r;
}
} // namespace detail

template <int N>
struct TypeChaineCourte {
    static_assert(N >= 1 && N <= 65535);
    using TypeCaracteres = char16_t[N];

    uint16_t FLongueur = 0;
    char16_t FCaracteres[N] = {};

    TypeChaineCourte() = default;
    // From text: the first N characters, the rest zero-filled.
    TypeChaineCourte(const QString& AChaine) { detail::DepuisTexteChaineCourte(AChaine, FLongueur, FCaracteres, N); }
    TypeChaineCourte(const char16_t* AChaine) : TypeChaineCourte(QString::fromUtf16(AChaine)) {}
    TypeChaineCourte& operator=(const QString& AChaine) {
        detail::DepuisTexteChaineCourte(AChaine, FLongueur, FCaracteres, N);
        return *this;
    }

    // To text; raises on a stored length beyond the width.
    operator QString() const { return Texte(); }
    QString Texte() const { return detail::VersTexteChaineCourte(FLongueur, FCaracteres, N); }

    // A length-prefixed 8-bit text in the Windows-1252 code page.
    void DepuisChaineFixeAnsi(const TShortString& AShortString) { *this = detail::DepuisAnsiCourte(AShortString); }

    // Byte-identical records (the comparison is case-sensitive).
    friend bool operator==(const TypeChaineCourte& AGauche, const TypeChaineCourte& ADroite) {
        return std::memcmp(&AGauche, &ADroite, sizeof(TypeChaineCourte)) == 0;
    }
    friend bool operator==(const TypeChaineCourte& AGauche, const QString& ADroite) {
        return AGauche.Texte() == ADroite;
    }
    friend QString operator+(const TypeChaineCourte& AGauche, const QString& ADroite) {
        return AGauche.Texte() + ADroite;
    }
    friend QString operator+(const QString& AGauche, const TypeChaineCourte& ADroite) {
        return AGauche + ADroite.Texte();
    }

    static constexpr int Largeur = N;
    // The comparer (locale, case ignored), the serializer and the text form.
    static int32_t ComparerChaineCourte(const void* A, const void* B) { return detail::ComparerChaineCourte(A, B, N); }
    static int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                          IFormatterTypesSimples* AFormatter) {
        return detail::SerialiserChaineCourte(AMode, AContenu, AFormatter, N);
    }
    static QString ToStringRepr(const void* AContenu) { return detail::ReprChaineCourte(AContenu, N); }
    static bool FromStrinRepr(void* AContenu, const QString& ARepr) {
        return detail::DepuisReprChaineCourte(AContenu, ARepr, N);
    }
    static TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
    static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};

// The type descriptor of each width, with its comparer, serializer and text form.
template <int N>
struct TInfosChaineCourte {
    static constexpr auto NomType = detail::NomAvecLargeur<N>("TypeChaineCourte");
    static constexpr auto NomCaracteres = detail::NomAvecLargeur<N>("TypeCaracteresChaineCourte");
    static constexpr TDimensionType Dimensions[] = {{&TypeInfoInteger, 0, N - 1}};
    static constexpr TTypeInfo Caracteres{.Kind = tkArray,
                                          .Nom = NomCaracteres.data(),
                                          .Taille = 2 * N,
                                          .Dimensions = Dimensions,
                                          .TypeElement = &TypeInfoChar,
                                          .TailleElement = 2};
    static constexpr TChampType Champs[] = {{"FLongueur", 0, &TypeInfoWord}, {"FCaracteres", 2, &Caracteres}};
    static constexpr TStringReprDecl Repr{NomType.data(), &TypeChaineCourte<N>::ToStringRepr,
                                          &TypeChaineCourte<N>::FromStrinRepr};
    static constexpr TTypeInfo Info{.Kind = tkRecord,
                                    .Nom = NomType.data(),
                                    .Taille = 2 + 2 * N,
                                    .Champs = Champs,
                                    .DefaultComparer = &TypeChaineCourte<N>::ComparerChaineCourte,
                                    .DefaultSerializer = &TypeChaineCourte<N>::SerialiserChaineCourte,
                                    .DefaultStringRepr = &Repr};
};
template <int N>
inline constexpr const TTypeInfo& TypeInfoChaineCourte = TInfosChaineCourte<N>::Info;

using TypeChaineCourte1 = TypeChaineCourte<1>;
using TypeChaineCourte2 = TypeChaineCourte<2>;
using TypeChaineCourte3 = TypeChaineCourte<3>;
using TypeChaineCourte4 = TypeChaineCourte<4>;
using TypeChaineCourte5 = TypeChaineCourte<5>;
using TypeChaineCourte6 = TypeChaineCourte<6>;
using TypeChaineCourte8 = TypeChaineCourte<8>;
using TypeChaineCourte10 = TypeChaineCourte<10>;
using TypeChaineCourte11 = TypeChaineCourte<11>;
using TypeChaineCourte12 = TypeChaineCourte<12>;
using TypeChaineCourte13 = TypeChaineCourte<13>;
using TypeChaineCourte15 = TypeChaineCourte<15>;
using TypeChaineCourte16 = TypeChaineCourte<16>;
using TypeChaineCourte20 = TypeChaineCourte<20>;
using TypeChaineCourte25 = TypeChaineCourte<25>;
using TypeChaineCourte28 = TypeChaineCourte<28>;
using TypeChaineCourte30 = TypeChaineCourte<30>;
using TypeChaineCourte32 = TypeChaineCourte<32>;
using TypeChaineCourte40 = TypeChaineCourte<40>;
using TypeChaineCourte45 = TypeChaineCourte<45>;
using TypeChaineCourte46 = TypeChaineCourte<46>;
using TypeChaineCourte50 = TypeChaineCourte<50>;
using TypeChaineCourte60 = TypeChaineCourte<60>;
using TypeChaineCourte65 = TypeChaineCourte<65>;
using TypeChaineCourte80 = TypeChaineCourte<80>;
using TypeChaineCourte100 = TypeChaineCourte<100>;
using TypeChaineCourte127 = TypeChaineCourte<127>;
using TypeChaineCourte150 = TypeChaineCourte<150>;
using TypeChaineCourte160 = TypeChaineCourte<160>;
using TypeChaineCourte200 = TypeChaineCourte<200>;
using TypeChaineCourte254 = TypeChaineCourte<254>;
using TypeChaineCourte255 = TypeChaineCourte<255>;

// 255 bytes of the Windows-1252 code page.
struct TypeChaineCourte255Ansi {
    uint8_t FLongueur = 0;
    char FCaracteres[255] = {};

    TypeChaineCourte255Ansi() = default;
    // The text in Windows-1252, its first 255 bytes.
    TypeChaineCourte255Ansi(const QString& AChaine);
    TypeChaineCourte255Ansi& operator=(const QString& AChaine) { return *this = TypeChaineCourte255Ansi(AChaine); }

    operator QString() const { return Texte(); }
    QString Texte() const;
    operator TypeChaineCourte255() const { return TypeChaineCourte255(Texte()); }
    // The bytes in use, unconverted.
    QByteArray Octets() const;
    // The bytes taken as they are, the first 255 kept.
    void DepuisChaineFixeAnsi(const TShortString& AShortString);

    friend bool operator==(const TypeChaineCourte255Ansi& AGauche, const TypeChaineCourte255Ansi& ADroite) {
        return std::memcmp(&AGauche, &ADroite, sizeof(TypeChaineCourte255Ansi)) == 0;
    }
    friend bool operator==(const TypeChaineCourte255Ansi& AGauche, const QString& ADroite) {
        return AGauche.Texte() == ADroite;
    }
    friend QString operator+(const TypeChaineCourte255Ansi& AGauche, const QString& ADroite) {
        return AGauche.Texte() + ADroite;
    }
    friend QString operator+(const QString& AGauche, const TypeChaineCourte255Ansi& ADroite) {
        return AGauche + ADroite.Texte();
    }

    static int32_t ComparerChaineCourteAnsi(const void* A, const void* B);
    static int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormatter);
    static QString ToStringRepr(const void* AContenu);
    static bool FromStrinRepr(void* AContenu, const QString& ARepr);
};
static_assert(sizeof(TypeChaineCourte255Ansi) == 256);

extern const TTypeInfo TypeInfoChaineCourte255Ansi;

} // namespace vsm
