#include "model/tables/TableCP_SMSEnvoye.h"

namespace vsm {

uint32_t TXiSMSEnvoyeCP::ChercherParKvSMID(const QString& AId) const {
    TypeSMSEnvoyeCP cle;
    cle.KvSMID = AId;
    return FIndexKvSMID->ChercherPremier(cle);
}

void TXiSMSEnvoyeCP::ListerParSMSType(uint32_t ASMSType, TCardinalDynArray& ANumeros) const {
    TypeSMSEnvoyeCP cle;
    cle.NumeroSMSType = ASMSType;
    ANumeros = FIndexSMSType->ChercherNumeros(cle);
}

void TXiSMSEnvoyeCP::ListerParDestinataireCP(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros) const {
    TypeSMSEnvoyeCP cle;
    cle.NumeroDestinataire = ANumero;
    cle._GenreDestinataire = AGenre;
    ANumeros = FIndexDestinataire->ChercherNumeros(cle);
}

void TXiSMSEnvoyeCP::ListerParCibleCP(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros) const {
    TypeSMSEnvoyeCP cle;
    cle.NumeroCible = ANumero;
    cle._GenreCible = AGenre;
    ANumeros = FIndexCible->ChercherNumeros(cle);
}

} // namespace vsm
