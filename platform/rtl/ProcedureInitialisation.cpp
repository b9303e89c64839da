#include "platform/rtl/ProcedureInitialisation.h"

namespace vsm {

namespace {
TProcedureInitialisation gProcedure = nullptr;
} // namespace

TProcedureInitialisation DefinirProcedureInitialisation(TProcedureInitialisation AProcedure) {
    const TProcedureInitialisation precedente = gProcedure;
    gProcedure = AProcedure;
    return precedente;
}

void ExecuterProcedureInitialisation() {
    if (gProcedure)
        gProcedure();
}

} // namespace vsm
