#pragma once
// Super-subjects: the labels under which services are gathered on report
// cards. No two share a label, case ignored.

#include "model/tables/decl/SousEtSurMatieres.h"

namespace vsm {

class TXiSurMatiere : public TXiSurMatiere_Base {
public:
    using TXiSurMatiere_Base::TXiSurMatiere_Base;

    // Empty for a missing super-subject.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
};

} // namespace vsm
