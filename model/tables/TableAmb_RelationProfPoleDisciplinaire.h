#pragma once
// The teachers of each disciplinary pole: a teacher belongs at most once to a
// pole and may belong to several. The default teacher belongs to none.

#include "model/tables/decl/RelationsProfesseursEtPoles.h"

namespace vsm {

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
public:
    using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;

    void DeclarerValeursInterdites() override;
};

} // namespace vsm
