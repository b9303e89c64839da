#pragma once
// The log of the SMS sent through the gateway, common to every product of the
// family: one article per message and recipient. The kinds of the recipient
// and of the person concerned are stored values here.

#include "model/tables/decl/MailsEtSMSEnvoyes.h"

namespace vsm {

class TXiSMSEnvoyeCP : public TXiSMSEnvoyeCP_Base {
public:
    using TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base;

    // The message with that gateway identifier; 0 when none.
    uint32_t ChercherParKvSMID(const QString& AId) const;
    // The messages sent with that SMS model, in article order.
    void ListerParSMSType(uint32_t ASMSType, TCardinalDynArray& ANumeros) const;
    // The messages sent to / about that person of that kind (a stored value), in article order.
    void ListerParDestinataireCP(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros) const;
    void ListerParCibleCP(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
