#include "store/commands/RequeteReseau.h"

#include "store/net/NetBase.h"

namespace vsm {

void TRequeteReseau::GetBaseDeDonnees(IPtr<IBaseDeDonnees>& ABase) { ABase = nullptr; }

IPtr<IResultat> TRequeteReseau::Executer(TypeClasseComportement AComportement, void* AArgument) {
    TypeClasseComportement comportement = AComportement;
    if (!comportement) {
        IPtr<IBaseDeDonnees> base;
        GetBaseDeDonnees(base);
        if (base && base->EstNumerotee())
            comportement = &TComportementLocal;
    }
    return TOrdreReseau::Executer(comportement, AArgument);
}

} // namespace vsm
