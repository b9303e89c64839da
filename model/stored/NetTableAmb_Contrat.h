#pragma once
// The stored forms of the contracts and their built-in row
// (model/stored/decl/ContactsEtReferences.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ContactsEtReferences.h"

namespace vsm {

// The contract with an empty code: found by its code, made when missing and
// creation is allowed, then recorded as the table's default contract.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm
