#pragma once
// The two predefined weightings of teaching hours
// (model/stored/decl/Personnels.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Personnels.h"

namespace vsm {

// The unit weighting 60/60, kept as the table's default one, then the
// predefined 50/60, protected: each found by its two values, else created
// when allowed.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    uint32_t CreerPonderationInitiale(bool ASansCreation, double ANumerateur, double ADenominateur);
};

} // namespace vsm
