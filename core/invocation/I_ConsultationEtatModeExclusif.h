#pragma once
// The state of the exclusive mode of a shared base. No service of this edition
// provides it: the accessors report it as absent.

#include "platform/rtl/Interface.h"

namespace vsm {

struct IConsultationEtatModeExclusif : IInterface {
    static constexpr TGUID IID = "{19A0488E-871A-4A51-95C1-8135CB9E4BCD}"_guid;
    // The queries of the state are declared by the edition that provides one.
};

// The registered service; raises "Erreur interne : Extension
// "IConsultationEtatModeExclusif" non trouvée" when there is none.
IPtr<IConsultationEtatModeExclusif> ConsultationEtatModeExclusif();

// The registered service and true, or null and false.
bool TrouverConsultationEtatModeExclusif(IPtr<IConsultationEtatModeExclusif>& AService);

} // namespace vsm
