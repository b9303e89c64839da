#pragma once
// The rights record of a user: one Boolean per right number 0 to 255, read
// from a group's rights set, plus the two week counts of the absence-entry
// window that the set carries in its members 223 to 234. And the default
// sets of each rights level of a group.

#include "model/tables/Type_GenreAutorisation.h"

#include <array>
#include <cstdint>

namespace vsm {

struct TypeDroitsUtilisateur {
    std::array<bool, 256> Droits{};
    // Weeks before and after today open to absence entry.
    uint32_t NombreSemainesAvant = 0;
    uint32_t NombreSemainesApres = 0;

    bool Droit(uint32_t ANumero) const { return ANumero < Droits.size() && Droits[ANumero]; }
    bool operator==(const TypeDroitsUtilisateur&) const = default;
};

// The week counts are stored in binary, six members each: member 223 + k
// (k = 0..5) weighs 2^k in the count before, member 229 + k in the count after.
inline constexpr uint8_t cPremierDroitSemainesAvant = 223;
inline constexpr uint8_t cPremierDroitSemainesApres = 229;
inline constexpr uint32_t cNombreDroitsParSemaines = 6;

TypeDroitsUtilisateur DroitsDepuisEnsemble(const TypeEnsembleDroits& AEnsemble);
// Every right of the record whose Boolean is set; the week counts go back to
// their members (a count above 63 keeps its low six bits).
TypeEnsembleDroits EnsembleDepuisDroits(const TypeDroitsUtilisateur& ADroits);

// GA_Admin: rights 1 to 255; GA_Modif: 1 to 117 and 140 to 178;
// GA_ModifRestreinte and GA_Consult: 140 to 178 and 220 to 237.
TypeEnsembleDroits EnsembleDroitsParDefaut(TypeGenreAutorisation AGenre);

} // namespace vsm
