#pragma once
// Transactions over a school base kept only in memory: they nest and can be
// cancelled like those of a stored base, but nothing is written to a file or
// journalled. The base is not owned and must outlive this object and its
// transactions.

#include "core/containers/I_TransactionBase.h"
#include "core/objects/ObjetInterfacable.h"

#include <memory>

namespace vsm {

class TBaseXiAmb;

class TBaseTransMemoire : public TObjetInterfacable, public IBaseTrans {
    VSM_INTERFACES(TObjetInterfacable, IBaseTrans)
public:
    explicit TBaseTransMemoire(TBaseXiAmb* ABase);
    ~TBaseTransMemoire() override;

    // A new in-memory transaction, nested in the current one, which becomes current.
    IPtr<ITransactionBase> CreerTransaction(bool ASimulation) override;
    IPtr<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }
    void SetTransactionCourante(ITransactionBase* ATransaction) override;
    // True when a transaction is open and it is a simulation.
    bool EstEnSimulation() override;
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return FInvocateurs.get(); }

    bool EstEnTransaction() const { return FTransactionCourante != nullptr; }
    TBaseXiAmb* Base() const { return FBase; }

private:
    TBaseXiAmb* FBase;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FInvocateurs;
    IPtr<ITransactionBase> FTransactionCourante;
};

} // namespace vsm
