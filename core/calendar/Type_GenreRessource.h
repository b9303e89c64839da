#pragma once
// Timetable resources (a teacher, a group, a class, a class part, a room) and
// the map from a resource to its week domain.

#include "core/calendar/Domaine.h"
#include "core/meta/TypeInfo.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace vsm {

enum class TypeGenreRessource : uint8_t { Professeur = 0, Groupe = 1, Classe = 2, PartieDivision = 3, Salle = 4 };
inline constexpr int cNbGenresRessource = 5;

namespace detail {
inline constexpr const char* NomsTypeGenreRessource[] = {"Professeur", "Groupe", "Classe", "PartieDivision", "Salle"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeGenreRessource{.Kind = tkEnumeration,
                                                      .Nom = "TypeGenreRessource",
                                                      .Taille = int32_t(sizeof(TypeGenreRessource)),
                                                      .OrdType = TOrdType::otUByte,
                                                      .MinValue = 0,
                                                      .MaxValue = cNbGenresRessource - 1,
                                                      .NomsValeurs = detail::NomsTypeGenreRessource};

struct TypeGenreRessourceEtNumero {
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;

    void Init(TypeGenreRessource AGenre, uint32_t ANumero) {
        Genre = AGenre;
        Numero = ANumero;
    }
    friend bool operator==(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
        return A.Genre == B.Genre && A.Numero == B.Numero;
    }
    // By kind, then by number.
    friend bool operator<(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
        return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
    }
};
static_assert(sizeof(TypeGenreRessourceEtNumero) == 8);
using TGenreRessourceEtNumeroDynArray = TDynArray<TypeGenreRessourceEtNumero>;

// The same without alignment: the kind byte, then the number, little-endian.
struct TypeGenreRessourceEtNumeroPacked {
    uint8_t Octets[5] = {};

    TypeGenreRessource Genre() const { return TypeGenreRessource(Octets[0]); }
    uint32_t Numero() const {
        uint32_t n;
        std::memcpy(&n, Octets + 1, 4);
        return n;
    }
    bool operator==(const TypeGenreRessourceEtNumeroPacked&) const = default;
};
static_assert(sizeof(TypeGenreRessourceEtNumeroPacked) == 5);

TypeGenreRessourceEtNumeroPacked CreerRessourcePacked(TypeGenreRessource AGenre, uint32_t ANumero);

struct THachageRessource {
    size_t operator()(const TypeGenreRessourceEtNumeroPacked& ACle) const noexcept;
};

// At most one entry per resource, and never an empty domain after Enlever.
class TDomaineParRessource
    : public std::unordered_map<TypeGenreRessourceEtNumeroPacked, TypeDomaine, THachageRessource> {
public:
    // The resource's domain becomes its union with ADomaine (a new entry holds ADomaine).
    void Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
    void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
    // The resource's domain loses the weeks of ADomaine; an entry left empty is
    // removed; a resource without an entry is left alone.
    void Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine);
    void Enlever(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
};

} // namespace vsm
