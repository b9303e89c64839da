#pragma once
// A teacher's running sums per meta-subject and level, kept by the assessment
// service as long grade codes: averages times coefficients, deviations above
// and below times coefficients, and coefficients. Moyennes / Coefficients is
// the coefficient-weighted average of the teacher's assessment averages.

#include "model/tables/decl/RelationsMetaMatiere.h"

namespace vsm {

class TXiRelationProfMetaMatiere : public TXiRelationProfMetaMatiere_Base {
public:
    using TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base;

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau, uint32_t ANumeroProfesseur) const;
    // By teacher, then level.
    void ListerRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros) const;
    // By teacher, then meta-subject.
    void ListerRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const;
    // By meta-subject.
    void ListerRelationsDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
