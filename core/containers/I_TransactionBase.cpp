#include "core/containers/I_TransactionBase.h"

namespace vsm {

TInfosTransactionSupplementaire::~TInfosTransactionSupplementaire() = default;

} // namespace vsm
