#pragma once
// The maker's products. The store picks per-table layouts by them
// (POV_TEV for timetable bases, POV_KORVANE for grade bases).

#include <cstdint>

namespace vsm {

enum TypeProduitOrvandel : uint8_t {
    POV_NONASSIGNE = 0,
    POV_AMBERON = 1,
    POV_TEV = 2,
    POV_KORVANE = 3,
    POV_SN = 4,
    POV_BASEUTILISATEUR = 5,
    POV_CSTEST = 6,
    POV_OUTIL = 7,
};

// The products that exchange messages: POV_AMBERON .. POV_SN.
using TypeProduitMessage = TypeProduitOrvandel;
inline constexpr TypeProduitOrvandel TypeProduitMessageMin = POV_AMBERON;
inline constexpr TypeProduitOrvandel TypeProduitMessageMax = POV_SN;

// A set of TypeProduitMessage, one byte, bit n for the product of value n.
using TypeProduitsMessage = uint8_t;
inline constexpr TypeProduitsMessage ProduitMessage(TypeProduitMessage AProduit) {
    return AProduit >= TypeProduitMessageMin && AProduit <= TypeProduitMessageMax ? TypeProduitsMessage(1u << AProduit)
                                                                                  : 0;
}
inline constexpr bool ContientProduit(TypeProduitsMessage AEnsemble, TypeProduitMessage AProduit) {
    return (AEnsemble & ProduitMessage(AProduit)) != 0;
}

} // namespace vsm
