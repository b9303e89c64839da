#include "model/tables/Type_OrigineCreationAvisChefDEtablissement.h"

#include <iterator>

namespace vsm {

QString LibelleOrigineCreationAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine) {
    const auto i = std::size_t(AOrigine);
    return i < std::size(LibellesOrigineCreationAvisChefDEtablissement)
               ? QString::fromUtf16(LibellesOrigineCreationAvisChefDEtablissement[i])
               : QString();
}

} // namespace vsm
