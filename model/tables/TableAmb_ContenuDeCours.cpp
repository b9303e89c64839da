#include "model/tables/TableAmb_ContenuDeCours.h"

#include "store/xi/IndexXi.h"

namespace vsm {

void TXiContenuDeCours_Base::GetNumerosDeCategorie(uint32_t ANumeroCategorie, TCardinalDynArray& ANumeros) {
    TypeContenuDeCours cle;
    cle.NumeroCategorie = ANumeroCategorie;
    ANumeros = FIndexNumeroCategorie->ChercherNumeros(cle);
}

} // namespace vsm
