#pragma once
// The stored forms of the absence-counting sequences of the day
// (model/stored/decl/SallesEtSequences.toml) and the ten sequences an empty
// table receives.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/SallesEtSequences.h"

namespace vsm {

// When the table was empty, M1 to M5 (08H00 to 13H00, morning) and S0 to S4
// (13H00 to 18H00, evening), each one hour, each only when its code is
// missing; no origin is set here. The sequence table is written directly
// until the sequences' service exists; a sequence it refuses is skipped.
class TGestionnaireArticlesInitiauxSequenceAbsence : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
