#pragma once
// The discipline in charge of each class or group of a forecast structure,
// by position: one discipline per structure, kind and position; 0 while none
// is chosen.

#include "model/tables/decl/StructuresPrevisionnelles.h"

namespace vsm {

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
public:
    using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;

    // The positions of a structure, by kind then position.
    TCardinalDynArray GetNumerosParStructure(uint32_t ANumeroStructure) const;
    // The positions held by a discipline, by number.
    TCardinalDynArray GetNumerosParDiscipline(uint32_t ANumeroDiscipline) const;
    // The positions of the structure that the discipline holds or that no
    // discipline holds yet.
    TCardinalDynArray GetNumerosParStructureEtDiscipline(uint32_t ANumeroStructure, uint32_t ANumeroDiscipline) const;
    // The same for every structure of the subject, structure after structure.
    TCardinalDynArray GetNumerosParMatiereEtDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) const;
    TCardinalDynArray GetNumerosParStructureEtGenre(uint32_t ANumeroStructure, TypeGenreStructure AGenre) const;
};

} // namespace vsm
