#pragma once
// The reasons for leaving the establishment.

#include "model/tables/decl/ReferencesEleve.h"

namespace vsm {

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
public:
    using TXiMotifDeSortie_Base::TXiMotifDeSortie_Base;

    // The article whose long label equals ALibelle (case ignored); 0 when none.
    uint32_t GetNumeroParLibelleLong(const QString& ALibelle);
    // With ASansCasseNiAccents, the tolerant lookup (accents, case and outer
    // blanks ignored); otherwise the exact one. 0 when nothing matches.
    uint32_t GetNumeroParLibelleLongApproche(const QString& ALibelle, bool ASansCasseNiAccents);
};

} // namespace vsm
