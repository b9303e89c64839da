#pragma once
// The stored forms of the activity sectors of internships
// (model/stored/decl/SallesEtSequences.toml) and the five predefined sectors
// an empty table receives.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/SallesEtSequences.h"

namespace vsm {

// When the table was empty, each predefined sector missing by label is made;
// no origin is set here. The sector table is written directly until the
// sectors' service exists; a sector it refuses is skipped.
class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
