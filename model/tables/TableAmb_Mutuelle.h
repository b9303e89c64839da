#pragma once
// The mutual insurers of families.

#include "model/tables/decl/AssurancesEtContrats.h"

namespace vsm {

class TXiMutuelle : public TXiMutuelle_Base {
public:
    using TXiMutuelle_Base::TXiMutuelle_Base;

    // 0 when no mutual insurer has that name (case ignored).
    uint32_t GetNumeroParNom(const QString& ANom);
    // The exact lookup, or the tolerant one when ATolerant.
    uint32_t ChercherParNom(const QString& ATexte, bool ATolerant);
};

} // namespace vsm
