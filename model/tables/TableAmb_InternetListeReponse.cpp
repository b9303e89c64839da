#include "model/tables/TableAmb_InternetListeReponse.h"

namespace vsm {

// By text: the index on list and display rank is not the one used.
void TXiInternetListeReponse_Base::GetNumerosParNumeroEnumere(uint32_t ANumeroEnumere,
                                                              TCardinalDynArray& ANumeros) const {
    TypeInternetListeReponse cle;
    cle.NumeroEnumere = ANumeroEnumere;
    ANumeros = FIndexEnumereTexte->ChercherNumeros(cle, 1);
}

} // namespace vsm
