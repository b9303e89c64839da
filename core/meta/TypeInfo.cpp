#include "core/meta/TypeInfo.h"

#include <cstring>

namespace vsm {

const char* NomTypeKind(TTypeKind AKind) {
    static constexpr const char* Noms[NombreTypeKinds] = {
        "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",   "tkSet",    "tkClass",
        "tkMethod",  "tkWChar",    "tkLString", "tkWString",     "tkVariant", "tkArray",    "tkRecord", "tkInterface",
        "tkInt64",   "tkDynArray", "tkUString", "tkClassRef",    "tkPointer", "tkProcedure"};
    int i = int(AKind);
    return i >= 0 && i < NombreTypeKinds ? Noms[i] : Noms[0];
}

bool FromStrinReprParDefaut(void*, const QString&) { return false; }

uint32_t OrdinalStocke(const void* AValeur, int32_t ATaille) {
    switch (ATaille) {
    case 1:
        return *static_cast<const uint8_t*>(AValeur);
    case 2: {
        uint16_t v;
        std::memcpy(&v, AValeur, 2);
        return v;
    }
    case 4: {
        uint32_t v;
        std::memcpy(&v, AValeur, 4);
        return v;
    }
    default:
        return 0;
    }
}

void RangerOrdinalStocke(void* AValeur, int32_t ATaille, uint32_t AOrdinal) {
    switch (ATaille) {
    case 1:
        *static_cast<uint8_t*>(AValeur) = uint8_t(AOrdinal);
        break;
    case 2: {
        uint16_t v = uint16_t(AOrdinal);
        std::memcpy(AValeur, &v, 2);
        break;
    }
    case 4:
        std::memcpy(AValeur, &AOrdinal, 4);
        break;
    default:
        break;
    }
}

} // namespace vsm
