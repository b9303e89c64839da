#include "model/tables/TableAmb_InternetReponseQuest.h"

#include "store/xi/IndexXi.h"

namespace vsm {

void TXiInternetReponseQuest_Base::GetNumerosDeInfo(uint32_t ANumeroInternetInfosDiverses,
                                                    TCardinalDynArray& ANumeros) {
    TypeInternetReponseQuest cle;
    cle.NumeroInternetInfosDiverses = ANumeroInternetInfosDiverses;
    ANumeros = FIndexInfoEtEleve->ChercherNumeros(cle, 1);
}

void TXiInternetReponseQuest_Base::GetNumerosDeEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeInternetReponseQuest cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexEleveEtInfo->ChercherNumeros(cle, 1);
}

} // namespace vsm
