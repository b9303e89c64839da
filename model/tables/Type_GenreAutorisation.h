#pragma once
// The rights level of a user's group (declared with the connected-user
// operations of the store, which read it) as a field of table records, and
// the detailed rights of a group: a set of up to 256 rights held in 32 bytes,
// right n being bit (n mod 8) of byte (n div 8).

#include "core/meta/TypeInfo.h"
#include "store/commands/UtilisateurConnecte.h"

#include <cstdint>

namespace vsm {

namespace detail {
inline constexpr const char* NomsTypeGenreAutorisation[] = {"GA_Admin", "GA_Modif", "GA_ModifRestreinte", "GA_Consult"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeGenreAutorisation{.Kind = tkEnumeration,
                                                         .Nom = "TypeGenreAutorisation",
                                                         .Taille = int32_t(sizeof(TypeGenreAutorisation)),
                                                         .OrdType = TOrdType::otUByte,
                                                         .MinValue = 0,
                                                         .MaxValue = 3,
                                                         .NomsValeurs = detail::NomsTypeGenreAutorisation};

struct TypeEnsembleDroits {
    uint8_t Octets[32] = {};

    bool Contient(uint8_t ADroit) const { return (Octets[ADroit / 8] >> (ADroit % 8)) & 1; }
    void Inclure(uint8_t ADroit) { Octets[ADroit / 8] |= uint8_t(1u << (ADroit % 8)); }
    void Exclure(uint8_t ADroit) { Octets[ADroit / 8] &= uint8_t(~(1u << (ADroit % 8))); }
    bool operator==(const TypeEnsembleDroits&) const = default;
};
static_assert(sizeof(TypeEnsembleDroits) == 32);

// The array becomes exactly the 32 bytes of the set.
void EnsembleDroitsVersTableau(const TypeEnsembleDroits& AEnsemble, TBytes& ATableau);
// The set of the array's first 32 bytes. A shorter array (damaged or from an
// older file) gives its bytes and no right beyond them: nothing is read past
// its end.
TypeEnsembleDroits TableauVersEnsembleDroits(const TBytes& ATableau);

} // namespace vsm
