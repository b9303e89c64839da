#include "services/grades/ServiceRequis.h"

#include "platform/rtl/Exceptions.h"

namespace vsm {

void ErreurServiceSansInterface(const TGUID& AIID) {
    throw Exception(QStringLiteral("Erreur interne : le service recensé ne répond pas à l'interface ") +
                    AIID.ToString());
}

} // namespace vsm
