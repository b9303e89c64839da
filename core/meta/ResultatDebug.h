#pragma once

#include "core/meta/Resultat.h"

namespace vsm {

// Raised by a service called with arguments that make no sense in the current
// context (an empty name, a zero number).
class TResultatBaseContexteIncorrect : public TResultat {
    VSM_OBJET_SERIALISABLE(TResultatBaseContexteIncorrect)
public:
    QString Message() override { return QStringLiteral("Contexte d'appel incorrect"); }
    bool EstErreur() override { return true; }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat)

} // namespace vsm
