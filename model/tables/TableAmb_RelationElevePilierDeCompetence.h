#pragma once
// A student's record for one pillar of the competence framework at one level,
// general (service 0) or for one teaching service: the pillar's validation
// (an acquisition level, a remark, a date), parent of the element, competence
// and sub-item validations.

#include "model/tables/decl/CompetencesEleves.h"

#include <span>

namespace vsm {

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
public:
    using TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base;

    // 0 when none.
    uint32_t ChercherParElevePilierPalierService(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                 uint32_t AService) const;
    // A level or a non-empty remark.
    bool EstRenseigne(uint32_t ARecord) const;

    // By pillar, level, service.
    TCardinalDynArray ListerParEleve(uint32_t AEleve) const;
    // By level, student.
    TCardinalDynArray ListerParPilier(uint32_t APilier) const;
    // By student.
    TCardinalDynArray ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
    // By level, service.
    TCardinalDynArray ListerParEleveEtPilier(uint32_t AEleve, uint32_t APilier) const;
    TCardinalDynArray ListerParElevePilierPalier(uint32_t AEleve, uint32_t APilier, uint32_t APalier) const;
    TCardinalDynArray ListerParElevesPilierPalier(std::span<const uint32_t> AEleves, uint32_t APilier,
                                                  uint32_t APalier) const;
    TCardinalDynArray ListerParService(uint32_t AService) const;
    TCardinalDynArray ListerParNiveauDAcquisition(uint32_t ANiveau) const;
    TCardinalDynArray ListerParPalier(uint32_t APalier) const;

    // The distinct pillars of the student's records, in ListerParEleve order.
    TCardinalDynArray ListerPiliersDEleve(uint32_t AEleve) const;
    TypeEnsembleCardinal EnsembleElevesDePilier(uint32_t APilier) const;
    // For each pillar of the student, its first record at the level / all of
    // them.
    TCardinalDynArray ListerParEleveEtPalier(uint32_t AEleve, uint32_t APalier) const;
    TCardinalDynArray ListerParEleveEtPalierTousServices(uint32_t AEleve, uint32_t APalier) const;

    // Modern language ("LVE-A2") and "INFCOM" at "P3".
    TCardinalDynArray ListerLVEParEleve(uint32_t AEleve) const;
    TCardinalDynArray ListerLVEParElevePalier(uint32_t AEleve, uint32_t APalier) const;
    uint32_t ChercherLVEParElevePalierService(uint32_t AEleve, uint32_t APalier, uint32_t AService) const;
    uint32_t ChercherLVEP3ParEleveService(uint32_t AEleve, uint32_t AService) const;
    // The distinct services of a class among the student's language records, in
    // record order.
    TCardinalDynArray ListerServicesLVEDeEleve(uint32_t AEleve) const;
    TCardinalDynArray ListerServicesLVEDeElevePalier(uint32_t AEleve, uint32_t APalier) const;
    TCardinalDynArray ListerServicesLVEDeEleveP3(uint32_t AEleve) const;
    // The language services every given student has; empty for no student.
    TypeEnsembleCardinal ServicesLVECommuns(std::span<const uint32_t> AEleves) const;
    uint32_t ChercherINFCOMP3ParEleve(uint32_t AEleve) const;
    TCardinalDynArray ListerINFCOMP3ParEleves(std::span<const uint32_t> AEleves) const;

private:
    uint32_t PilierLVE() const;
    uint32_t PalierP3() const;
    TCardinalDynArray ServicesDeClasse(const TCardinalDynArray& ARecords) const;
};

} // namespace vsm
