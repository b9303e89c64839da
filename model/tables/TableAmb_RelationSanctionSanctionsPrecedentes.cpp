// The previous sanctions a sanction takes into account.

#include "model/tables/decl/ExecutionsPunitions.h"

#include <vector>

namespace vsm {

TCardinalDynArray TXiRelationSanctionSanctionsPrecedentes_Base::GetNumerosParSanction(uint32_t ANumeroSanction) {
    TypeRelationSanctionSanctionsPrecedentes cle;
    cle.NumeroSanction = ANumeroSanction;
    return FIndexNumeroSanctionNumeroSanctionPrecedente->ChercherNumeros(cle, 1);
}

TCardinalDynArray
TXiRelationSanctionSanctionsPrecedentes_Base::GetNumerosParSanctionPrecedente(uint32_t ANumeroSanction) {
    TypeRelationSanctionSanctionsPrecedentes cle;
    cle.NumeroSanctionPrecedente = ANumeroSanction;
    return FIndexNumeroSanctionPrecedente->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationSanctionSanctionsPrecedentes_Base::GetSanctionsPrecedentes(uint32_t ANumeroSanction) {
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosParSanction(ANumeroSanction))
        r.push_back(Contenu(n)->NumeroSanctionPrecedente);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

TCardinalDynArray TXiRelationSanctionSanctionsPrecedentes_Base::GetSanctionsSuivantes(uint32_t ANumeroSanction) {
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosParSanctionPrecedente(ANumeroSanction))
        r.push_back(Contenu(n)->NumeroSanction);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
