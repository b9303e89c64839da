#pragma once
// The violated timetable constraints: one per identity (resource, days, time
// range, kind of constraint and subject constraint of a class). The resource
// is found in the table of its kind; the built-in default class, class part,
// teacher and room are never a violation's resource. A new violation is all zero.

#include "model/tables/decl/Violations.h"

namespace vsm {

class TXiViolation : public TXiViolation_Base {
public:
    using TXiViolation_Base::TXiViolation_Base;

    // The resource in the table of its kind; 0 refused.
    void DeclarerReferences() override;
    void DeclarerValeursInterdites() override;

    // The violations of a resource, in diagnostic order.
    void GetNumerosDeLaRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                 TCardinalDynArray& ANumeros);
    // The violations naming that subject constraint of a class.
    void GetNumerosParContrainteMatiere(uint32_t ANumeroContrainte, TCardinalDynArray& ANumeros);
};

} // namespace vsm
