#pragma once
// The stored forms of the grading periods of the levels
// (model/stored/decl/PeriodesEtServicesNotes.toml), and the practice-exam
// relations a new table receives.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/PeriodesEtServicesNotes.h"

namespace vsm {

// Grades files before 20 did not store the relation's origin: it is derived
// from the origins of the level and the period, once both are translated.
class TNetRelationNiveauPeriodeNotationKORAvantAmberon : public TNetRelationNiveauPeriodeNotationKORAvantAmberon_Base {
public:
    using TNetRelationNiveauPeriodeNotationKORAvantAmberon_Base::TNetRelationNiveauPeriodeNotationKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationNiveauPeriodeNotationKORAvantAmberon& ASource,
                          TypeRelationNiveauPeriodeNotation& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

using TypeNetRelationNiveauPeriodeKORAvantAmberon = TypeNetRelationNiveauPeriodeNotationKORAvantAmberon;
using TNetRelationNiveauPeriodeKORAvantAmberon = TNetRelationNiveauPeriodeNotationKORAvantAmberon;

// An empty table gets the practice-exam relations: the troisième with the
// brevet blanc, then the terminale with the bac blanc, each when both its
// level and its period exist. An existing relation of that level and period
// only receives the origin.
class TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
