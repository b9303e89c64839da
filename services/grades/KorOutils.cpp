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

bool ParcourirCurseur(TBaseXiAmb& ABase, const TXiCourant& ATable, const TCardinalDynArray& ANumeros,
                      bool (*ARappel)(TBaseXiAmb* ABase, void* AData), void* AData) {
    TCurseurSauve sauve(ATable);
    for (uint32_t n : ANumeros) {
        ATable.GestionCourant()->Acceder(n);
        if (ARappel(&ABase, AData))
            return true;
    }
    return false;
}

} // namespace vsm
