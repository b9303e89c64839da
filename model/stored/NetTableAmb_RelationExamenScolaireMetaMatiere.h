#pragma once
// The stored forms of the tests of the school exams
// (model/stored/decl/MatieresElevesEtExamens.toml), and the tests of the
// built-in brevet series a base receives.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/MatieresElevesEtExamens.h"
#include "model/tables/decl/Matieres.h"

namespace vsm {

// The origin of the predefined subject group of each brevet subject group.
extern const TypeOrigineCreationMetaMatiere OriginesMetaMatieresEpreuvesBrevet[];

// For each brevet subject group, then each brevet series, the test the
// national definition gives (one with a code) between the predefined series
// and the predefined subject group, when both are in the base and the series
// has no test on that group yet. A test of the common core is optional.
// Nothing is created when ASansCreation.
class TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
