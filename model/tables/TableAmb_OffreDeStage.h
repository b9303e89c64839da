#pragma once
// The internship offers of the companies: a kind of internship on a subject,
// with a number of places.

#include "model/tables/decl/Entreprises.h"

namespace vsm {

class TXiOffreDeStage : public TXiOffreDeStage_Base {
public:
    using TXiOffreDeStage_Base::TXiOffreDeStage_Base;

    // The company's offers, by kind of internship.
    TCardinalDynArray GetNumerosOffresDEntreprise(uint32_t ANumeroEntreprise);
    // The offers of that kind, by company.
    TCardinalDynArray GetNumerosOffresDeType(uint32_t ANumeroTypeDeStage);
    // The offers on that subject, in number order.
    TCardinalDynArray GetNumerosOffresDeSujet(uint32_t ANumeroSujetDeStage);
};

} // namespace vsm
