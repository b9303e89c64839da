#pragma once
// A student's national-exam information at one level of the common base (one
// record per student and level): the common-base validation and attestation
// date, the head's opinion, the regional-language A2 evaluation (0 not filled
// in, 1 validated, 2 not validated, 3 absent) and the pillar record carrying
// the modern-language A2 validation. The exam certifies the level coded "P3";
// the P3 accessors look there. No lookup raises: an absent record reads as 0.

#include "model/tables/decl/Brevet.h"

#include <span>

namespace vsm {

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
public:
    using TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base;

    // 0 when none.
    uint32_t ChercherParEleveEtPalier(uint32_t AEleve, uint32_t APalier) const;
    uint32_t ChercherParEleveP3(uint32_t AEleve) const;

    // By level.
    TCardinalDynArray ListerParEleve(uint32_t AEleve) const;
    TCardinalDynArray ListerParAvisChefDEtablissement(uint32_t AAvis) const;
    TCardinalDynArray ListerParNiveauDAcquisitionSocle(uint32_t ANiveau) const;
    TCardinalDynArray ListerParPalier(uint32_t APalier) const;
    TCardinalDynArray ListerParRelationElevePilier(uint32_t ARelation) const;

    // The date of the student's P3 record; 0 when none.
    TDateTime GetDateAttestationSocleP3(uint32_t AEleve) const;

    // The pillar record the student's record for the level names; 0 when none.
    uint32_t NumeroRelationElevePilier(uint32_t AEleve, uint32_t APalier) const;
    uint32_t NumeroRelationElevePilierP3(uint32_t AEleve) const;
    // The P3 pillar records of the students, in their order, zeros left out.
    TCardinalDynArray ListerRelationsElevePilierP3(std::span<const uint32_t> AEleves) const;
    bool EstRelationElevePilierDe(uint32_t ARelation, uint32_t AEleve, uint32_t APalier) const;

    // The teaching service of that pillar record; 0 when there is no record,
    // it names none, or the pillar record does not exist.
    uint32_t NumeroServiceDeRelationElevePilier(uint32_t AEleve, uint32_t APalier) const;
    uint32_t NumeroServiceP3(uint32_t AEleve) const;

    // The head's opinion of the student's P3 record; 0 when none.
    uint32_t NumeroAvisChefDEtablissementP3(uint32_t AEleve) const;
    // For each student that has a P3 record, in the array's order, its opinion
    // (zeros and repeats kept); students without one are left out.
    TCardinalDynArray ListerAvisChefDEtablissementP3(std::span<const uint32_t> AEleves) const;

    // The regional-language evaluation of the student's P3 record; 0 when none.
    uint32_t EvaluationA2LangueRegionaleP3(uint32_t AEleve) const;
    // The distinct evaluations of the students, in order of first appearance
    // (a student without a P3 record counts as 0).
    TCardinalDynArray ListerEvaluationsA2LangueRegionaleP3(std::span<const uint32_t> AEleves) const;

private:
    uint32_t PalierP3() const;
    const TypeInfosBrevetEleve* RecordP3(uint32_t AEleve) const;
};

} // namespace vsm
