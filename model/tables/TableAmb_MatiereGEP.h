#pragma once
// The ministry's subjects as imported, each belonging to an establishment of
// the base (the principal one for a new subject). Within an establishment the
// code and the registration number are each unique.

#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

class TXiMatiereGEP : public TXiMatiereGEP_Base {
public:
    using TXiMatiereGEP_Base::TXiMatiereGEP_Base;

    // The subject of that establishment with that code, that registration
    // number; 0 when none.
    uint32_t GetNumeroParCode(uint32_t ANumeroEtablissementBase, const QString& ACode);
    uint32_t GetNumeroParMatricule(uint32_t ANumeroEtablissementBase, const QString& AMatricule);

protected:
    void InitialiserArticleVide(TypeMatiereGEP& AArticle) override;
};

} // namespace vsm
