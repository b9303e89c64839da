#pragma once
// The subjects a teacher teaches, and which are the teacher's main subjects
// (the table does not limit them to one). Neither the default teacher nor the
// default subject takes part.

#include "model/tables/decl/RelationsProfesseursEtPoles.h"

namespace vsm {

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
public:
    using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

    void DeclarerValeursInterdites() override;
};

} // namespace vsm
