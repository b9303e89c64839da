#pragma once
// Which student did which homework, and when: one completion per student and homework.

#include "model/tables/decl/CahierDeTexte.h"

namespace vsm {

class TXiRelationTravailAFaireEleve : public TXiRelationTravailAFaireEleve_Base {
public:
    using TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base;
};

} // namespace vsm
