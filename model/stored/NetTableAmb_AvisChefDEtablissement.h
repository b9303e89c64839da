#pragma once
// The built-in opinions of the head of establishment on exam candidacies
// (model/stored/decl/Avis.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Avis.h"

namespace vsm {

// One row per opinion from "Très favorable" to "Défavorable": found by its
// origin, else by its label (then taken as it stands, whatever its own
// origin, rank and flag), else made when creation is allowed, ranked after
// the rows already there and active. The row found or made is protected.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
