#pragma once
// The opinion and comment the head of the establishment gives a student for a
// level, for the school record booklet: one record per student and level.

#include "model/tables/decl/AvisEtInfosLivretScolaire.h"

namespace vsm {

class TXiInfosLivretScolaireEleve : public TXiInfosLivretScolaireEleve_Base {
public:
    using TXiInfosLivretScolaireEleve_Base::TXiInfosLivretScolaireEleve_Base;

    // The record of a student for a level; 0 when none.
    uint32_t GetNumeroInfos(uint32_t ANumeroEleve, uint32_t ANumeroNiveau);
    // The student's records, by level number.
    TCardinalDynArray GetNumerosInfosDeEleve(uint32_t ANumeroEleve);
    // The records that carry that opinion, by record number.
    TCardinalDynArray GetNumerosInfosAvecAvis(uint32_t ANumeroAvis);
    // The records of one level that carry that opinion, by record number.
    TCardinalDynArray GetNumerosInfosDeNiveauAvecAvis(uint32_t ANumeroNiveau, uint32_t ANumeroAvis);
    // The students of those records, ascending, each once.
    TCardinalDynArray GetElevesDeNiveauAvecAvis(uint32_t ANumeroNiveau, uint32_t ANumeroAvis);
};

} // namespace vsm
