#pragma once
// The school's subjects and their ministry subjects: a school subject is linked
// at most once to a ministry subject and the other way round. A link may name
// no ministry subject (0) and keep only its code and registration number.

#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
public:
    using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

    // The links of a school subject (by ministry subject), of a ministry subject
    // (by school subject).
    TCardinalDynArray GetNumerosParMatiere(uint32_t ANumeroMatiere);
    TCardinalDynArray GetNumerosParMatiereGEP(uint32_t ANumeroMatiereGEP);
    // The ministry subjects of the school subject's links, in ministry-subject
    // order; a link without one gives 0 (first).
    TCardinalDynArray GetMatieresGEPDeMatiere(uint32_t ANumeroMatiere);
    // The first ministry subject of the school subject that belongs to that
    // establishment; links without one are passed over. 0 when none.
    uint32_t GetMatiereGEPDeMatiereEtEtablissement(uint32_t ANumeroMatiere, uint32_t ANumeroEtablissementBase);
};

} // namespace vsm
