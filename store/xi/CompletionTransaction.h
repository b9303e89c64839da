#pragma once
// What a base keeps outside its tables has to be put back when a transaction
// is cancelled. The base attaches one completion object (AttacherObjet); its
// transaction owner hands it every new transaction, nested ones included, to
// add its rollback records.

#include "core/containers/I_TransactionBase.h"

namespace vsm {

class ICompletionTransaction {
public:
    virtual ~ICompletionTransaction() = default;
    virtual void CompleterTransaction(ITransactionBase& ATransaction) = 0;
};

} // namespace vsm
