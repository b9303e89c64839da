#pragma once
// The other establishments a teacher is attached to, once each. The default
// teacher is attached to none.

#include "model/tables/decl/RelationsProfesseursEtPoles.h"

namespace vsm {

class TXiRelationProfesseurEtablissementVS : public TXiRelationProfesseurEtablissementVS_Base {
public:
    using TXiRelationProfesseurEtablissementVS_Base::TXiRelationProfesseurEtablissementVS_Base;

    void DeclarerValeursInterdites() override;
};

} // namespace vsm
