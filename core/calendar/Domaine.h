#pragma once
// Week domains: the set of school weeks 1..52 in which something holds (a
// course takes place, a resource is absent, a period runs). One 8-byte value,
// little-endian: bit n of the 64-bit word is week n; bit 0 and bits 53..63
// are always 0. Every set operation masks its result to weeks 1..52.

#include "core/containers/DynArray.h"
#include "core/meta/TypeInfo.h"
#include "core/objects/ClasseFinalisable.h"

#include <QtCore/QString>

#include <cstdint>
#include <cstring>

namespace vsm {

using TypeIntervalleDomaineHebdomadaire = uint8_t; // 1..52
using TypeIntervalleDomaineMensuel = uint8_t;      // 1..13
using TypeIntervalleDomaineJours = uint8_t;        // 1..31

// The 7 bytes of a week set as stored.
struct TypeDomaineHebdomadaire {
    uint8_t Octets[7] = {};
    bool operator==(const TypeDomaineHebdomadaire&) const = default;
};

// A set of month ranks 1..13 of the school year (bit m = rank m).
struct TypeDomaineMensuel {
    uint16_t FBits = 0;

    bool Contient(int32_t AMois) const { return AMois >= 0 && AMois < 16 && (FBits >> AMois & 1u) != 0; }
    void Ajouter(int32_t AMois) {
        if (AMois >= 1 && AMois <= 13)
            FBits = uint16_t(FBits | 1u << AMois);
    }
    void Enlever(int32_t AMois) {
        if (AMois >= 1 && AMois <= 13)
            FBits = uint16_t(FBits & ~(1u << AMois));
    }
    bool EstVide() const { return FBits == 0; }
    bool operator==(const TypeDomaineMensuel&) const = default;
};

// A set of days of the month 1..31 (bit d = day d).
using TypeDomaineJours = uint32_t;
// One date-time per school week; index 0 holds week 1.
struct TypeDatesParSemaine {
    TDateTime Dates[52] = {};
    TDateTime& operator[](int32_t ASemaine) { return Dates[ASemaine - 1]; }
    TDateTime operator[](int32_t ASemaine) const { return Dates[ASemaine - 1]; }
};

struct TypeDomaine {
    TypeDomaineHebdomadaire FSemaines;
    uint8_t FEmpty = 0;

    // Weeks 1..52 of the 64-bit word.
    static constexpr uint64_t MasqueSemaines = 0x001FFFFFFFFFFFFEull;

    TypeDomaine() = default;
    // From the stored 7 bytes (the eighth is 0).
    TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) : FSemaines(ASemaines) {}
    operator TypeDomaineHebdomadaire() const { return FSemaines; }

    // The 64-bit word as stored, and a domain from a word (masked).
    uint64_t Mot() const {
        uint64_t w = uint64_t(FEmpty) << 56;
        for (int i = 0; i < 7; ++i)
            w |= uint64_t(FSemaines.Octets[i]) << (8 * i);
        return w;
    }
    static TypeDomaine DepuisMot(uint64_t AMot) {
        TypeDomaine d;
        AMot &= MasqueSemaines;
        for (int i = 0; i < 7; ++i)
            d.FSemaines.Octets[i] = uint8_t(AMot >> (8 * i));
        return d;
    }
    uint64_t MotMasque() const { return Mot() & MasqueSemaines; }

    friend bool operator==(const TypeDomaine& A, const TypeDomaine& B) { return A.MotMasque() == B.MotMasque(); }
    friend bool operator!=(const TypeDomaine& A, const TypeDomaine& B) { return !(A == B); }
    // Inclusion.
    friend bool operator<=(const TypeDomaine& A, const TypeDomaine& B) { return (A.MotMasque() & ~B.Mot()) == 0; }
    friend bool operator>=(const TypeDomaine& A, const TypeDomaine& B) { return B <= A; }
    friend TypeDomaine operator+(const TypeDomaine& A, const TypeDomaine& B) { return DepuisMot(A.Mot() | B.Mot()); }
    friend TypeDomaine operator-(const TypeDomaine& A, const TypeDomaine& B) { return DepuisMot(A.Mot() & ~B.Mot()); }
    friend TypeDomaine operator*(const TypeDomaine& A, const TypeDomaine& B) { return DepuisMot(A.Mot() & B.Mot()); }

    // Masked word of A minus masked word of B.
    static int64_t Comparer(const TypeDomaine& A, const TypeDomaine& B) {
        return int64_t(A.MotMasque()) - int64_t(B.MotMasque());
    }

    void Vider() { *this = TypeDomaine(); }
    bool EstVide() const { return Mot() == 0; }
    // The weeks present (bits 1..55), ascending.
    TIntegerDynArray ToDynArray() const;
    // "[1..5,7,9..10]"; "[]" for the empty domain.
    QString ToString() const;
    // Reads the text form; false on a malformed text, the domain then holding
    // the weeks of the items read before the failing one.
    bool FromString(const QString& AChaine);

    void AjouterSemaine(int32_t ASemaine) {
        if (ASemaine >= 1 && ASemaine <= 52)
            *this = DepuisMot(Mot() | uint64_t(1) << ASemaine);
    }
    void EnleverSemaine(int32_t ASemaine) {
        if (ASemaine >= 1 && ASemaine <= 52)
            *this = DepuisMot(Mot() & ~(uint64_t(1) << ASemaine));
    }
    void AjouterDomaine(const TypeDomaine& ADomaine) { *this = *this + ADomaine; }
    void EnleverDomaine(const TypeDomaine& ADomaine) { *this = *this - ADomaine; }
    // Weeks ASemaineDebut..ASemaineFin; nothing when the start is after the end.
    void AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin);
    bool Contient(int32_t ASemaine) const { return ASemaine >= 1 && ASemaine <= 52 && (Mot() >> ASemaine & 1u) != 0; }
    bool EstDisjoint(const TypeDomaine& ADomaine) const { return (*this * ADomaine).EstVide(); }
    int32_t NombreSemaines() const;
    // Lowest week present (scanning up to bit 55), 0 when empty.
    int32_t PremiereSemaine() const;
    // Highest week present (52 down to 1), 0 when none.
    int32_t DerniereSemaine() const;
};
static_assert(sizeof(TypeDomaine) == 8);

using TDomaineDynArray = TDynArray<TypeDomaine>;

// A domain of every week from ADebut to AFin.
TypeDomaine DomaineIntervalle(int32_t ADebut, int32_t AFin);

int32_t NombreSemainesDe(const TypeDomaine& ADomaine);
int32_t PremiereSemaineDe(const TypeDomaine& ADomaine);
int32_t DerniereSemaineDe(const TypeDomaine& ADomaine);
// The N-th week present (from 1, ascending); 0 when there are fewer than N, or N <= 0.
int32_t NiemeSemaineDe(const TypeDomaine& ADomaine, int32_t N);
// The first run of consecutive weeks, and whether it is the whole domain;
// 0, 0, false for the empty domain.
void PremierIntervalleDe(const TypeDomaine& ADomaine, int32_t& APremiere, int32_t& ADerniere, bool& AUnSeul);
void PremierIntervalleDe(const TypeDomaine& ADomaine, int32_t& APremiere, int32_t& ADerniere);
// One domain per run of consecutive weeks, ascending.
TDomaineDynArray IntervallesDe(const TypeDomaine& ADomaine);
// The month ranks all of whose weeks are in the domain.
TypeDomaineMensuel MoisCompletsDe(const TypeDomaine& ADomaine, TDateTime APremiereDate);
// All weeks of the month ranks of the set.
TypeDomaine DomaineDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate);
int32_t PremierMoisDe(const TypeDomaineMensuel& AMois);
int32_t DernierMoisDe(const TypeDomaineMensuel& AMois);

// What the registries of comparers, serializers and string representations
// find for a domain.
int32_t ComparerDomaines(const void* A, const void* B);
// The 8 bytes as one Int64 of the formatter.
int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
QString ToStringReprDomaine(const void* AContenu);

class TComparerDomaine : public TClasseNonInstanciable {
public:
    static constexpr TComparateur_ GetComparateur() { return &ComparerDomaines; }
};
class TSerializerDomaine : public TClasseNonInstanciable {
public:
    static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};
inline constexpr TStringReprDecl TStringReprDomaine{"TStringReprDomaine", &ToStringReprDomaine,
                                                    &FromStrinReprParDefaut};

inline constexpr TTypeInfo TypeInfoTypeIntervalleDomaineHebdomadaire{.Kind = tkInteger,
                                                                     .Nom = "TypeIntervalleDomaineHebdomadaire",
                                                                     .Taille = 1,
                                                                     .OrdType = TOrdType::otUByte,
                                                                     .MinValue = 1,
                                                                     .MaxValue = 52};
inline constexpr TTypeInfo TypeInfoTypeDomaineHebdomadaire{.Kind = tkSet,
                                                           .Nom = "TypeDomaineHebdomadaire",
                                                           .Taille = 7,
                                                           .MinValue = 1,
                                                           .MaxValue = 52,
                                                           .TypeElement = &TypeInfoTypeIntervalleDomaineHebdomadaire};
namespace detail {
inline constexpr TChampType ChampsTypeDomaine[] = {{"FSemaines", 0, &TypeInfoTypeDomaineHebdomadaire},
                                                   {"FEmpty", 7, &TypeInfoByte}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeDomaine{.Kind = tkRecord,
                                               .Nom = "TypeDomaine",
                                               .Taille = 8,
                                               .Champs = detail::ChampsTypeDomaine,
                                               .DefaultComparer = TComparerDomaine::GetComparateur(),
                                               .DefaultSerializer = TSerializerDomaine::GetSerialiseur(),
                                               .DefaultStringRepr = &TStringReprDomaine};

} // namespace vsm
