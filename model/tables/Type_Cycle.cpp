#include "model/tables/Type_Cycle.h"

namespace vsm {

QString LibelleCycle(TypeCycle ACycle) {
    switch (ACycle) {
    case CycleIndetermine:
        return QStringLiteral("Aucun");
    case CycleCourt:
        return QStringLiteral("Court (C.C.)");
    case CycleLong:
        return QStringLiteral("Long (C.L.)");
    }
    return QString();
}

QString LibelleCourtCycle(TypeCycle ACycle) {
    switch (ACycle) {
    case CycleCourt:
        return QStringLiteral("(C.C.)");
    case CycleLong:
        return QStringLiteral("(C.L.)");
    default:
        return QString();
    }
}

} // namespace vsm
