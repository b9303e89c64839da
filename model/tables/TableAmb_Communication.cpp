#include "model/tables/TableAmb_Communication.h"

#include "model/tables/TableAmb_Media.h"

namespace vsm {

TCardinalDynArray TXiCommunication_Base::NumerosDeLEleve(uint32_t ANumeroEleve) const {
    TypeCommunication cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroEleveNumeroLettreEnvoyeeDate->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiCommunication_Base::NumerosDeLaLettre(uint32_t ANumero) const {
    TypeCommunication cle;
    cle.NumeroLettreEnvoyee = ANumero;
    return FIndexNumeroLettreEnvoyee->ChercherNumeros(cle);
}

TCardinalDynArray TXiCommunication_Base::NumerosDuMedia(uint32_t ANumero) const {
    TypeCommunication cle;
    cle.NumeroMedia = ANumero;
    return FIndexNumeroMedia->ChercherNumeros(cle);
}

TCardinalDynArray TXiCommunication_Base::NumerosDuPersonnel(uint32_t ANumero) const {
    TypeCommunication cle;
    cle.NumeroPersonnel = ANumero;
    return FIndexNumeroPersonnel->ChercherNumeros(cle);
}

bool TXiCommunication::EstReception(uint32_t ANumero) const {
    const TypeCommunication* a = Contenu(ANumero);
    if (!a)
        return false;
    const TypeMedia* media = FXiMedia->Contenu(a->NumeroMedia);
    return media && !media->Envoi;
}

} // namespace vsm
