#pragma once
// The teachers' grades files generated from the school base: one article per
// teacher, generation and export date, with what each way carried.

#include "model/tables/decl/InformationsBase.h"

namespace vsm {

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
public:
    using TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base;

    // Exactly that teacher, generation and export date; 0 when none.
    uint32_t ChercherParGeneration(uint32_t AProfesseur, uint32_t ANoGeneration, TDateTime ADateExport) const;
    // The files of a teacher, in article order.
    void ListerParProfesseur(uint32_t AProfesseur, TCardinalDynArray& ANumeros) const;
    // The article of that generation exported last (whatever its export date); 0 when none.
    uint32_t DerniereExportation(uint32_t AProfesseur, uint32_t ANoGeneration) const;
};

} // namespace vsm
