#pragma once
// The sent SMS as a school base creates them: the kinds given as
// TypeGenreIndividuMessage values, and the recipient and the person concerned
// checked against the table the base registers for their kind (none for the
// education authority, whose number is free).

#include "model/tables/TableCP_SMSEnvoye.h"
#include "model/tables/Type_GenreIndividuMessage.h"

namespace vsm {

class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
public:
    using TXiSMSEnvoyeCP::TXiSMSEnvoyeCP;

    void DeclarerReferences() override;

    // In article order. A kind outside the enumeration raises ERangeError.
    void ListerParDestinataire(uint32_t ANumero, TypeGenreIndividuMessage AGenre, TCardinalDynArray& ANumeros) const;
    void ListerParCible(uint32_t ANumero, TypeGenreIndividuMessage AGenre, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
