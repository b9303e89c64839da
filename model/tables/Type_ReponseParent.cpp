#include "model/tables/Type_ReponseParent.h"

#include <iterator>

namespace vsm {

QString LibelleReponseParent(TypeReponseParent AReponse) {
    if (std::size_t(AReponse) >= std::size(LibellesReponseParent))
        return QString();
    return QString::fromUtf16(LibellesReponseParent[AReponse]);
}

} // namespace vsm
