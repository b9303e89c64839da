#include "model/tables/TableAmb_SMSEnvoye.h"

namespace vsm {

void TXiSMSEnvoye::DeclarerReferences() {
    TXiSMSEnvoyeCP::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreIndividuMessage, false, true, QStringLiteral("_GenreDestinataire"),
                              QStringLiteral("NumeroDestinataire"));
    DeclarerReferenceParGenre(&TypeInfoTypeGenreIndividuMessage, false, true, QStringLiteral("_GenreCible"),
                              QStringLiteral("NumeroCible"));
}

void TXiSMSEnvoye::ListerParDestinataire(uint32_t ANumero, TypeGenreIndividuMessage AGenre,
                                         TCardinalDynArray& ANumeros) const {
    ListerParDestinataireCP(ANumero, int32_t(GenreIndividuMessageVersCardinal(AGenre)), ANumeros);
}

void TXiSMSEnvoye::ListerParCible(uint32_t ANumero, TypeGenreIndividuMessage AGenre,
                                  TCardinalDynArray& ANumeros) const {
    ListerParCibleCP(ANumero, int32_t(GenreIndividuMessageVersCardinal(AGenre)), ANumeros);
}

} // namespace vsm
