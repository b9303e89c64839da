#include "model/tables/TableAmb_Calendrier.h"

namespace vsm {

uint32_t TXiCalendrier::GetPremierCalendrier() { return IndexRang()->NumeroParRang(1); }

uint32_t TXiCalendrier::GetPremierCalendrierSauf(uint32_t ANumero) {
    for (uint32_t n : IndexRang()->Numeros())
        if (n != ANumero)
            return n;
    return 0;
}

uint32_t TXiCalendrier::GetNumeroParPosition(uint32_t APosition) { return IndexRang()->NumeroParRang(APosition); }

uint32_t TXiCalendrier::GetNumeroParModele(TypeModeleCalendrier AModele) {
    TypeCalendrier cle;
    cle.ModeleCalendrier = AModele;
    TIndexComparaison<TypeCalendrier>* index = IndexModeleCalendrierLibelle();
    return index->CompterEgaux(cle, 1) == 1 ? index->ChercherPremier(cle, 1) : 0;
}

} // namespace vsm
