#pragma once
// The student statuses.

#include "model/tables/decl/ReferencesEleve.h"

namespace vsm {

class TXiStatutEleve : public TXiStatutEleve_Base {
public:
    using TXiStatutEleve_Base::TXiStatutEleve_Base;

    // The article whose long label equals ALibelle (case ignored); 0 when none.
    uint32_t GetNumeroParLibelleLong(const QString& ALibelle);
    // With ASansCasseNiAccents, the tolerant lookup (accents, case and outer
    // blanks ignored); otherwise the exact one. 0 when nothing matches.
    uint32_t GetNumeroParLibelleLongApproche(const QString& ALibelle, bool ASansCasseNiAccents);

    // Every status number, in label order (case ignored).
    TCardinalDynArray GetNumerosParLibelle();
};

} // namespace vsm
