#pragma once
// The stored form of the alternance-period-calendar relations
// (model/stored/decl/RelationsCoursEtAlternances.toml) and their built-in
// empty relation.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/RelationsCoursEtAlternances.h"

namespace vsm {

// The empty relation (the empty alternance over the whole year, no
// calendar): found by its origin, else made unless nothing may be made, and
// kept as the table's empty relation (0 when there is none). The yearly
// relations of the examples are made by the relation service, which the base
// does not offer yet: none is made here.
class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
    : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
};

} // namespace vsm
