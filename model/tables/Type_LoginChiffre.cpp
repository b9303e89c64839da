#include "model/tables/Type_LoginChiffre.h"

#include "core/crypto/ChiffrementOrvandel.h"

#include <algorithm>
#include <cstring>

namespace vsm {

int32_t ComparateurChampLogin(const void* A, const void* B) {
    return TypeValeurChiffree::ComparerPourIndex(*static_cast<const TypeLoginChiffre*>(A),
                                                 *static_cast<const TypeLoginChiffre*>(B),
                                                 NORM_IGNORECASE | NORM_IGNORENONSPACE);
}

int32_t ComparerQByteArray(const void* A, const void* B) {
    const QByteArray& a = *static_cast<const QByteArray*>(A);
    const QByteArray& b = *static_cast<const QByteArray*>(B);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int r = a.isEmpty() ? 0 : std::memcmp(a.constData(), b.constData(), size_t(a.size()));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

} // namespace vsm
