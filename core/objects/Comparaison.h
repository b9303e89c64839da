#pragma once
// Comparison of objects: through IComparable when either object offers it,
// otherwise by address.

#include "core/objects/Comparaisons_TypesCommuns.h"
#include "core/objects/ObjetInterfacable.h"

namespace vsm {

struct IComparable : IInterface {
    static constexpr TGUID IID = "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}"_guid;
    virtual TypeResultatComparaison CompareTo(TObjetInterfacable* AAutre, int32_t AOrdre) = 0;
};

// The base of comparable objects; derived classes give CompareTo.
class TCustomComparable : public TObjetInterfacable, public IComparable {
    VSM_INTERFACES(TObjetInterfacable, IComparable)
public:
    using TObjetInterfacable::TObjetInterfacable;

    // The first object's CompareTo when it is comparable, else the negation of
    // the second's, else ComparerReferences. No reference is taken on either
    // object, so objects held by nobody are compared safely.
    static int ComparerObjets(TObjetInterfacable* A, TObjetInterfacable* B, int32_t AOrdre);
};

// The two addresses as unsigned numbers; AOrdre = 1 (descending) negates the result.
int ComparerReferences(const void* A, const void* B, int32_t AOrdre);

} // namespace vsm
