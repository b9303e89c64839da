#include "model/tables/TableAmb_MemoCours.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vsm {

namespace {

// Whether the two sets of weeks share a week of the year (1 to 52); bits
// outside those weeks are no weeks.
bool PartagentUneSemaine(const TypeDomaine& A, const TypeDomaine& B) {
    for (int32_t s = 1; s <= 52; ++s)
        if (A.Contient(s) && B.Contient(s))
            return true;
    return false;
}

} // namespace

void TXiMemoCours_Base::GetNumerosParNumeroCours(uint32_t ANumeroCours, TCardinalDynArray& ANumeros) {
    TypeMemoCours cle;
    cle.NumeroCours = ANumeroCours;
    ANumeros = FIndexNumeroCoursLibelle->ChercherNumeros(cle, 1);
}

void TXiMemoCours_Base::GetNumerosParCoursEtDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                    TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    TypeMemoCours cle;
    cle.NumeroCours = ANumeroCours;
    for (uint32_t n : FIndexNumeroCoursDomaine->ChercherNumeros(cle, 1))
        if (PartagentUneSemaine(Contenu(n)->Domaine, ADomaine))
            trouves.push_back(n);
    std::sort(trouves.begin(), trouves.end());
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(trouves));
}

} // namespace vsm
