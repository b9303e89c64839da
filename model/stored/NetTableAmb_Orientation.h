#pragma once
// The stored forms of the orientations (model/stored/decl/OrientationsNatures.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/OrientationsNatures.h"

namespace vsm {

// A base without orientations gets the reference list of orientations,
// specialities and options. The loading of that list is not part of the
// program yet, so the hook leaves the table as it is.
class TGestionnaireArticlesInitiauxOrientation : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t) override {}
};

} // namespace vsm
