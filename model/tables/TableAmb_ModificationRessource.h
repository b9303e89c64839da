#pragma once
// For each resource (teacher, group, class, class part, room, student,
// guardian, staff member) and series of dates (the timetable, the updated
// timetable), when the resource's timetable of each week was last changed
// (0: never). The resource is checked in the table of its kind.

#include "core/calendar/Type_GenreRessource.h"
#include "model/tables/decl/StructureCours.h"

namespace vsm {

class TXiModificationRessource : public TXiModificationRessource_Base {
public:
    using TXiModificationRessource_Base::TXiModificationRessource_Base;

    void DeclarerReferences() override;

    // The row of that resource and series; 0 when none.
    uint32_t GetNumeroModification(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                   TypeGenreModificationRessource AGenreModification);
    // The rows of a resource, both series.
    TCardinalDynArray GetNumerosDeLaRessource(uint32_t ANumeroRessource, TypeGenreRessourceEx AGenreRessourceEx);
};

// The five timetable kinds map onto each other; any other extended kind
// gives Professeur, any other kind InvalideEx.
TypeGenreRessource GenreRessourceDeGenreRessourceEx(TypeGenreRessourceEx AGenreEx);
TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre);

} // namespace vsm
