#include "model/tables/Type_ContributionViolation.h"

namespace vsm {

int32_t SerialiserContributionViolation(TypeModeSerialisation AMode, void* AContenu,
                                        IFormatterTypesSimples* AFormatter) {
    auto* c = static_cast<TypeContributionViolation*>(AContenu);
    return AMode == mDeserialise ? c->Deserialiser(AFormatter) : c->Serialiser(AFormatter);
}

} // namespace vsm
