#include "model/tables/TableAmb_SessionDeStageHistorique.h"

#include <vector>

namespace vsm {

TCardinalDynArray TXiSessionDeStageHistorique::GetNumerosDeLAnnee(int32_t AAnnee) {
    TypeSessionDeStageHistorique cle;
    cle.Annee = AAnnee;
    return FIndexAnneeNumeroTypeDeStageLibelle->ChercherNumeros(cle, 1);
}

TIntegerDynArray TXiSessionDeStageHistorique::GetAnnees() {
    std::vector<int32_t> annees;
    // The index runs by year: each new year closes the run of the previous one.
    for (uint32_t n : FIndexAnneeNumeroTypeDeStageLibelle->Numeros()) {
        const int32_t annee = Contenu(n)->Annee;
        if (annees.empty() || annees.back() != annee)
            annees.push_back(annee);
    }
    return TIntegerDynArray(std::span<const int32_t>(annees));
}

} // namespace vsm
