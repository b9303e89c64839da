#include "core/objects/Comparaison.h"

#include <cstdint>

namespace vsm {

namespace {
int Borner(int AResultat) { return AResultat < 0 ? -1 : (AResultat > 0 ? 1 : 0); }

IComparable* Comparable(TObjetInterfacable* AObjet) { return dynamic_cast<IComparable*>(AObjet); }
} // namespace

int TCustomComparable::ComparerObjets(TObjetInterfacable* A, TObjetInterfacable* B, int32_t AOrdre) {
    if (IComparable* a = Comparable(A))
        return Borner(a->CompareTo(B, AOrdre));
    if (IComparable* b = Comparable(B))
        return -Borner(b->CompareTo(A, AOrdre));
    return ComparerReferences(A, B, AOrdre);
}

int ComparerReferences(const void* A, const void* B, int32_t AOrdre) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(A), b = reinterpret_cast<uintptr_t>(B);
    const int r = a < b ? -1 : (a > b ? 1 : 0);
    return AOrdre == 1 ? -r : r;
}

} // namespace vsm
