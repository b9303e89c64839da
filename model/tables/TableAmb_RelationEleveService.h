#pragma once
// A student's bonus in a teaching service for a grading period (a grade code
// that may carry the sign bit); once per student and service/period relation.

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/decl/RelationsServices.h"

namespace vsm {

class TXiRelationEleveService : public TXiRelationEleveService_Base {
public:
    using TXiRelationEleveService_Base::TXiRelationEleveService_Base;
};

} // namespace vsm
