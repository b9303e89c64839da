#pragma once
// A timetable resource named without knowing its table: its genre (teacher,
// group, class, class part, room, student, guardian, staff member, subject)
// and its article number in the table of that genre. Resources order by genre,
// then by number; lists keep insertion order, sets ascending order, both by
// value with copy-on-write storage.

#include "core/containers/EnsembleGenerique.h"
#include "core/containers/ListeGenerique.h"
#include "core/meta/TypeInfo.h"

#include <cstdint>
#include <span>

namespace vsm {

enum TypeGenreRessourceEx : uint8_t {
    ProfesseurEx = 0,
    GroupeEx = 1,
    ClasseEx = 2,
    PartieEx = 3,
    SalleEx = 4,
    EleveEx = 5,
    ResponsableEx = 6,
    PersonnelEx = 7,
    MatiereEx = 8,
    InvalideEx = 9,
};
// A set of genres: bit g for genre g.
using TypeEnsembleGenreRessourceEx = uint16_t;

namespace detail {
inline constexpr const char* NomsGenreRessourceEx[] = {"ProfesseurEx", "GroupeEx",  "ClasseEx",      "PartieEx",
                                                       "SalleEx",      "EleveEx",   "ResponsableEx", "PersonnelEx",
                                                       "MatiereEx",    "InvalideEx"};
} // namespace detail

inline constexpr TTypeInfo TypeInfoGenreRessourceEx{.Kind = tkEnumeration,
                                                    .Nom = "TypeGenreRessourceEx",
                                                    .Taille = 1,
                                                    .OrdType = TOrdType::otUByte,
                                                    .MinValue = 0,
                                                    .MaxValue = 9,
                                                    .NomsValeurs = detail::NomsGenreRessourceEx};

struct TypeRessourceEx {
    TypeGenreRessourceEx Genre = ProfesseurEx;
    uint32_t Numero = 0;

    void Init(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
        Genre = AGenre;
        Numero = ANumero;
    }
    void InitInvalide() { Init(InvalideEx, 0); }
    // No number, or the invalid genre.
    bool EstInvalide() const { return Numero == 0 || Genre == InvalideEx; }

    friend bool operator==(const TypeRessourceEx& A, const TypeRessourceEx& B) {
        return A.Genre == B.Genre && A.Numero == B.Numero;
    }
    friend bool operator<(const TypeRessourceEx& A, const TypeRessourceEx& B) {
        return A.Genre < B.Genre || (A.Genre == B.Genre && A.Numero < B.Numero);
    }
};

// The order of the containers (found by argument-dependent lookup).
inline int32_t ComparerElements(const TypeRessourceEx& A, const TypeRessourceEx& B) noexcept {
    return A < B ? -1 : (B < A ? 1 : 0);
}
inline bool Inferieur(const TypeRessourceEx& A, const TypeRessourceEx& B) noexcept { return A < B; }

using TypeRessourceExDynArray = TDynArray<TypeRessourceEx>;
using TypeListeRessourceEx = TListeGenerique<TypeRessourceEx>;
using TypeEnsembleRessourceEx = TEnsembleGenerique<TypeRessourceEx>;
extern template class TListeGenerique<TypeRessourceEx>;
extern template class TEnsembleGenerique<TypeRessourceEx>;

TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero);
// One resource of AGenre per number, in order.
TypeRessourceExDynArray RessourcesExDeNumeros(TypeGenreRessourceEx AGenre, std::span<const uint32_t> ANumeros);
TypeRessourceExDynArray CopieRessourcesEx(std::span<const TypeRessourceEx> ARessources);
// The numbers in order, whatever their genres.
TCardinalDynArray NumerosDeRessourcesEx(std::span<const TypeRessourceEx> ARessources);
// The genres of the resources that have a number.
TypeEnsembleGenreRessourceEx GenresDeRessourcesEx(std::span<const TypeRessourceEx> ARessources);

} // namespace vsm
