#include "model/tables/TableAmb_DossierProgression.h"

#include "core/containers/TypesUtiles.h"
#include "store/xi/IndexXi.h"

#include <vector>

namespace vsm {

void TXiDossierProgression::GetNumerosDeProgression(uint32_t ANumeroProgression, TCardinalDynArray& ANumeros) {
    TypeDossierProgression cle;
    cle.NumeroProgression = ANumeroProgression;
    ANumeros = FIndexNumeroProgressionOrdre->ChercherNumeros(cle, 1);
}

int32_t TXiDossierProgression::GetDernierOrdre(uint32_t ANumeroProgression) {
    TCardinalDynArray n;
    GetNumerosDeProgression(ANumeroProgression, n);
    return n.empty() ? 0 : GetOrdre(n[n.Length() - 1]);
}

void TXiDossierProgression::GetNumerosOrdonnes(uint32_t ANumeroProgression, TCardinalDynArray& ANumeros) {
    GetNumerosOrdonnesAPartirDe(ANumeroProgression, 1, ANumeros);
}

void TXiDossierProgression::GetNumerosOrdonnesAPartirDe(uint32_t ANumeroProgression, int32_t AOrdre,
                                                        TCardinalDynArray& ANumeros) {
    TCardinalDynArray tous;
    GetNumerosDeProgression(ANumeroProgression, tous);
    std::vector<uint32_t> r;
    for (uint32_t n : tous)
        if (const int32_t o = GetOrdre(n); o > 0 && o >= AOrdre)
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

} // namespace vsm
