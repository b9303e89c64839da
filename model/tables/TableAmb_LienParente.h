#pragma once
// The kinds of kinship between a student and a guardian, as the school names
// them, each with its code in the national student-administration system.

#include "model/tables/RechercheParLibelle.h"
#include "model/tables/decl/Familles.h"

namespace vsm {

class TXiLienParente : public TXiLienParente_Base {
public:
    using TXiLienParente_Base::TXiLienParente_Base;

    // By full label as the label index compares it; 0 when none.
    uint32_t ChercherParLibelleLong(const QString& ALibelle) {
        return NumeroParTexte(FIndexLibelleLong, &TypeLienParente::LibelleLong, ALibelle);
    }
    // With ASansCasseNiAccents, the label compared trimmed, case and accents
    // ignored, on the one entry the ASCII form of the label leads to.
    uint32_t RechercherParLibelleLong(const QString& ALibelle, bool ASansCasseNiAccents) {
        return NumeroParTexte(*this, FIndexLibelleLong, &TypeLienParente::LibelleLong, ALibelle, ASansCasseNiAccents);
    }
};

} // namespace vsm
