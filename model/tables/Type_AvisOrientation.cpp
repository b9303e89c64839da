#include "model/tables/Type_AvisOrientation.h"

#include <iterator>

namespace vsm {

QString LibelleAvisOrientation(TypeAvisOrientationConseil AAvis, bool ALong) {
    if (std::size_t(AAvis) >= std::size(LibellesAvisOrientation))
        return QString();
    return QString::fromUtf16(ALong ? LibellesAvisOrientation[AAvis] : LibellesCourtsAvisOrientation[AAvis]);
}

} // namespace vsm
