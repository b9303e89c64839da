#pragma once
// The reasons why a family does not contribute to a mutual insurer.

#include "model/tables/decl/AssurancesEtContrats.h"

namespace vsm {

class TXiRaisonNonCotisationMutuelle : public TXiRaisonNonCotisationMutuelle_Base {
public:
    using TXiRaisonNonCotisationMutuelle_Base::TXiRaisonNonCotisationMutuelle_Base;

    // 0 when no reason has that label (case ignored).
    uint32_t GetNumeroParLibelle(const QString& ALibelle);
    // The exact lookup, or the tolerant one when ATolerant.
    uint32_t ChercherParLibelle(const QString& ATexte, bool ATolerant);
};

} // namespace vsm
