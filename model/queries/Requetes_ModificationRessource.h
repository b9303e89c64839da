#pragma once
// When the timetable of a resource, or of the resources that go with it, was
// last modified.

#include "core/calendar/Domaine.h"
#include "model/tables/Type_RessourceEx.h"
#include "model/tables/decl/StructureCours.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesRessource;
class TXiModificationRessource;
class TXiRelationRessourceEleve;

class TRequetesModificationRessource : public TRequetesXi {
public:
    TRequetesModificationRessource(TBaseXi* ABase, TXiModificationRessource* AXiModificationRessource,
                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                   TRequetesRessource* ARequetesRessource);

    // The latest date, over the weeks of ADomaine, at which the timetable of
    // the resource and those that go with it (for a student, the resources he
    // is in) was modified; 0 when none was. Guardians, staff and subjects have none.
    TDateTime GetDateDerniereModification(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                          TypeGenreModificationRessource AGenreModification,
                                          const TypeDomaine& ADomaine) const;

private:
    TXiModificationRessource* FXiModificationRessource;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TRequetesRessource* FRequetesRessource;
};

} // namespace vsm
