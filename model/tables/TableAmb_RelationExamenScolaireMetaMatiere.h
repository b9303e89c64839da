#pragma once
// The tests of each school exam, one per subject group: place in the exam's
// list, official code, weight, optional or left out of the computed result.

#include "model/tables/decl/MentionsEtExamens.h"

namespace vsm {

class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
public:
    using TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base;

    // 0 when the exam has no test on that subject group.
    uint32_t GetNumeroParExamenMetaMatiere(uint32_t ANumeroExamenScolaire, uint32_t ANumeroMetaMatiere);
    // The tests of an exam in their order (then by number).
    TCardinalDynArray GetNumerosParNumeroExamenScolaire(uint32_t ANumeroExamenScolaire);
    TCardinalDynArray GetNumerosParNumeroMetaMatiere(uint32_t ANumeroMetaMatiere);
    // The subject groups an exam tests, by increasing number.
    TCardinalDynArray GetMetaMatieresDExamen(uint32_t ANumeroExamenScolaire);
    // The exams (by exam, repeats kept) that test the subject group; with
    // AAvecEquivalence, Latin, Greek and regional languages stand for one another.
    TCardinalDynArray GetExamensDeMetaMatiere(uint32_t ANumeroMetaMatiere, bool AAvecEquivalence);
    // False when the exam has no test on that subject group.
    bool EstFacultatif(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire);
};

} // namespace vsm
