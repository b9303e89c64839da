#include "core/invocation/I_ConsultationEtatModeExclusif.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

IPtr<IConsultationEtatModeExclusif> ConsultationEtatModeExclusif() {
    return ExtensionRequise<IConsultationEtatModeExclusif>(QStringLiteral("IConsultationEtatModeExclusif"));
}

bool TrouverConsultationEtatModeExclusif(IPtr<IConsultationEtatModeExclusif>& AService) {
    AService = Extension<IConsultationEtatModeExclusif>();
    return bool(AService);
}

} // namespace vsm
