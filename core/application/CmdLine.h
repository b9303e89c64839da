#pragma once
// The process's command line. The program's own arguments end at the first
// argument that is exactly "--"; what follows belongs to a debugging tool and
// is hidden from the switch lookups. A switch is "-" or "/" followed by its
// name (case counts); its value is the argument after it.

#include "core/objects/ClasseFinalisable.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace vsm {

class TCmdLine : public TClasseNonInstanciable {
public:
    // The number of own arguments, the program path not counted.
    static int ParamCount();
    // The argument at that position (0: the program path); empty past ParamCount.
    static QString ParamStr(int APosition);
    // True when the argument at that position is "-" or "/" followed by aCommutateur, exactly.
    static bool IemeParametreEst(int APosition, const QString& aCommutateur);
    // The argument after the first occurrence of the switch (empty when the switch
    // is last); false, aValeur untouched, when the switch is absent.
    static bool ValeurParam(const QString& aCommutateur, QString& aValeur);
    // The arguments after "--", in order.
    static QStringList ParamsDbg();
};

} // namespace vsm
