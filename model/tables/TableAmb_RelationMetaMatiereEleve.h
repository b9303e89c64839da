#pragma once
// For a student, the subject and the service that stand for a meta-subject.
// One relation per meta-subject, subject and student.

#include "model/tables/decl/RelationsMetaMatiere.h"

namespace vsm {

class TXiRelationMetaMatiereEleve : public TXiRelationMetaMatiereEleve_Base {
public:
    using TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base;

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere, uint32_t ANumeroEleve) const;
    void ListerRelationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const;
    void ListerRelationsDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) const;
    // By service, then student.
    void ListerRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros) const;
    // By subject.
    void ListerRelationsDeMetaMatiereEtEleve(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve,
                                             TCardinalDynArray& ANumeros) const;
    // The meta-subjects the subject stands for, for that student, by meta-subject.
    void ListerMetaMatieresDEleveEtMatiere(uint32_t ANumeroEleve, uint32_t ANumeroMatiere,
                                           TCardinalDynArray& ANumerosMetaMatieres) const;
};

} // namespace vsm
