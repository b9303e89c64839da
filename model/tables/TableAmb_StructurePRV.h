#pragma once
// Next year's structures: per level, subject, election modality,
// sub-subject, discipline, kind of hours, hours and weighting, how many
// classes and groups the curriculum needs, with the real head count. One
// structure per combination; the subject table's placeholder subject is
// neither the subject nor the sub-subject of a structure.

#include "core/calendar/Duree.h"
#include "model/tables/decl/StructuresPrevisionnelles.h"

namespace vsm {

class TXiStructurePRV : public TXiStructurePRV_Base {
public:
    using TXiStructurePRV_Base::TXiStructurePRV_Base;

    void DeclarerValeursInterdites() override;

    // The structure with exactly these eight values; 0 when none.
    uint32_t GetNumeroParCaracteristiques(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                          TypeModaliteDElection AModalite, uint32_t ANumeroSousMatiere,
                                          uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree, TypeDuree ADuree,
                                          uint32_t ANumeroPonderation) const;
    // The structures of a level, in the order of the eight values.
    TCardinalDynArray GetNumerosParNiveau(uint32_t ANumeroNiveau) const;
    // The structures with that value, by number.
    TCardinalDynArray GetNumerosParMatiere(uint32_t ANumeroMatiere) const;
    TCardinalDynArray GetNumerosParSousMatiere(uint32_t ANumeroSousMatiere) const;
    TCardinalDynArray GetNumerosParDiscipline(uint32_t ANumeroDiscipline) const;
    TCardinalDynArray GetNumerosParPonderation(uint32_t ANumeroPonderation) const;
};

} // namespace vsm
