#pragma once
// The stored forms of the exit regimes and the default regime every base
// keeps (model/stored/decl/ReferencesEleveEtInfirmerie.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ReferencesEleveEtInfirmerie.h"

namespace vsm {

// The regime of empty code, found or made, becomes the table's default one
// (0 when there is none).
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm
