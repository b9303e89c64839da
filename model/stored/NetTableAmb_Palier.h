#pragma once
// The stored form of the competence stages (model/stored/decl/NiveauxPaliersOptions.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NiveauxPaliersOptions.h"

namespace vsm {

// A base without stages gets the default competence grid from the
// competence-grid import. That import is not part of the program yet, so the
// hook leaves the table as it is.
class TGestionnaireArticlesInitiauxPalier : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t) override {}
};

} // namespace vsm
