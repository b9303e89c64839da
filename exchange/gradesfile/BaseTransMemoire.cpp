#include "exchange/gradesfile/BaseTransMemoire.h"

#include "core/invocation/InvocateurMultiple.h"
#include "model/base/BaseXiAmb.h"
#include "store/commands/NetBaseTrans.h"

namespace vsm {

TBaseTransMemoire::TBaseTransMemoire(TBaseXiAmb* ABase)
    : FBase(ABase), FInvocateurs(std::make_unique<TGestionnaireInvocateursMultiples>()) {}

TBaseTransMemoire::~TBaseTransMemoire() = default;

IPtr<ITransactionBase> TBaseTransMemoire::CreerTransaction(bool ASimulation) {
    auto* transaction = Creer<TTransactionBaseMemoire>(this, ASimulation, FBase);
    IPtr<ITransactionBase> r(transaction);
    transaction->Debuter();
    return r;
}

void TBaseTransMemoire::SetTransactionCourante(ITransactionBase* ATransaction) {
    FTransactionCourante = IPtr<ITransactionBase>(ATransaction);
}

bool TBaseTransMemoire::EstEnSimulation() { return FTransactionCourante && FTransactionCourante->EstSimulation(); }

} // namespace vsm
