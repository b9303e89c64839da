#pragma once
// The families resources are filed in; each says which kinds of resource it
// may hold.

#include "model/tables/decl/Familles.h"

namespace vsm {

// The set holding FAM_Aucun alone: the kinds of a family that does not exist.
inline constexpr uint8_t GenresFamilleAucun = 1u << FAM_Aucun;

class TXiFamille : public TXiFamille_Base {
public:
    using TXiFamille_Base::TXiFamille_Base;

    // 0 when none.
    uint32_t ChercherParNom(const QString& ANom);
    // GenresFamilleAucun for a missing family.
    uint8_t GetGenresFamille(uint32_t ANumero) const;
    // The families that may hold that kind, by name; empty for a kind past FAM_Cours.
    TCardinalDynArray ListerDuGenre(TypeGenreFamille AGenre);
};

} // namespace vsm
