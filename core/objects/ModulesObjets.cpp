#include "core/objects/ModulesObjets.h"

#include "core/objects/ClasseFinalisable.h"

namespace vsm {

namespace {
TCompteurModule gClasseFinalisable;

void InitialiserClasseFinalisable() { gClasseFinalisable.Initialiser(); }
void FinaliserClasseFinalisable() {
    if (gClasseFinalisable.Finaliser())
        TClasseFinalisable::FinaliserClasses();
}
} // namespace

const TModule ModuleClasseFinalisable = {"ClasseFinalisable", &InitialiserClasseFinalisable,
                                         &FinaliserClasseFinalisable};

} // namespace vsm
