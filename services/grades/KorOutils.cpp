#include "services/grades/KorOutils.h"

#include "platform/rtl/Exceptions.h"
#include "model/base/BaseXiAmb.h"
#include "services/facades/AccesBaseCourante.h"

namespace vsm {

TBaseXiAmb& BaseEtablissementCourante() {
    auto* base = dynamic_cast<TBaseXiAmb*>(BaseXiCourante());
    if (!base)
        throw Exception(QStringLiteral("Erreur interne : la base courante n'est pas une base d'établissement"));
    return *base;
}

} // namespace vsm
