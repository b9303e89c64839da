#pragma once
// The insurance companies that cover students.

#include "model/tables/decl/AssurancesEtContrats.h"

namespace vsm {

class TXiCompagnieAssurance : public TXiCompagnieAssurance_Base {
public:
    using TXiCompagnieAssurance_Base::TXiCompagnieAssurance_Base;

    // 0 when no company has that name (case ignored).
    uint32_t GetNumeroParNom(const QString& ANom);
    // The exact lookup, or the tolerant one when ATolerant.
    uint32_t ChercherParNom(const QString& ATexte, bool ATolerant);
};

} // namespace vsm
