#include "core/meta/TypeInfo.h"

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

} // namespace vsm
