#include "model/tables/TableAmb_RelationTravailAFaireEleve.h"

#include "store/xi/IndexXi.h"

namespace vsm {

void TXiRelationTravailAFaireEleve_Base::GetNumerosDeEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeRelationTravailAFaireEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroEleveNumeroTravailAFaire->ChercherNumeros(cle, 1);
}

void TXiRelationTravailAFaireEleve_Base::GetNumerosDuTravailAFaire(uint32_t ANumeroTravailAFaire,
                                                                   TCardinalDynArray& ANumeros) {
    TypeRelationTravailAFaireEleve cle;
    cle.NumeroTravailAFaire = ANumeroTravailAFaire;
    ANumeros = FIndexNumeroTravailAFaireNumeroEleve->ChercherNumeros(cle, 1);
}

} // namespace vsm
