#include "model/tables/Type_QuantiteViolation.h"

#include "core/meta/I_Formatter.h"

#include <cstring>

namespace vsm {

BitSet TypeQuantiteViolation::ServicesOqp() const {
    BitSet s;
    s.FBits = uint32_t(Octets[0]) | uint32_t(Octets[1]) << 8 | uint32_t(Octets[2]) << 16 | uint32_t(Octets[3]) << 24;
    return s;
}

void TypeQuantiteViolation::SetServicesOqp(BitSet AServices) {
    for (int i = 0; i < 4; ++i)
        Octets[i] = uint8_t(AServices.FBits >> (8 * i));
}

int32_t TypeQuantiteViolation::Serialiser(IFormatterTypesSimples* AFormatter) const {
    return AFormatter->EcrireTampon(Octets, cTailleQuantiteViolation);
}

int32_t TypeQuantiteViolation::Deserialiser(IFormatterTypesSimples* AFormatter) {
    uint8_t lus[cTailleQuantiteViolation] = {};
    const int32_t n = AFormatter->LireTampon(lus, cTailleQuantiteViolation);
    if (n >= 0)
        std::memcpy(Octets, lus, sizeof lus);
    return n;
}

bool operator==(const TypeQuantiteViolation& A, const TypeQuantiteViolation& B) {
    return std::memcmp(A.Octets, B.Octets, sizeof A.Octets) == 0;
}

int32_t ComparerQuantitesViolation(const void* A, const void* B) {
    const int r = std::memcmp(A, B, cTailleQuantiteViolation);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int32_t SerialiserQuantiteViolation(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    auto* q = static_cast<TypeQuantiteViolation*>(AContenu);
    switch (AMode) {
    case mSerialise:
        return q->Serialiser(AFormatter);
    case mDeserialise:
        return q->Deserialiser(AFormatter);
    default:
        return 0;
    }
}

} // namespace vsm
