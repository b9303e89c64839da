#pragma once
// The curriculum rows (subject of a MEF) that each forecast service covers,
// one link per service and row, and how a service matches a row: same
// subject, discipline and weighting, and the establishment's hours of the row
// as the service's hours.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/ArbresPrevisionnels.h"

namespace vsm {

struct TypeRelationMatiereMEF;
struct TypeServicePrevisionnel;

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
public:
    using TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base;

    // The links of a service, by row.
    TCardinalDynArray GetNumerosParServicePrev(uint32_t ANumeroServicePrev) const;
    // The rows of a service, ascending.
    TCardinalDynArray GetRelationsMatiereMEFDeServicePrev(uint32_t ANumeroServicePrev) const;
    // The services covering a row, ascending.
    TCardinalDynArray GetServicesPrevDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF) const;
    // 0 when none.
    uint32_t GetNumeroParServicePrevEtRelationMatiereMEF(uint32_t ANumeroServicePrev,
                                                         uint32_t ANumeroRelationMatiereMEF) const;
    // The MEFs of the rows of a service that still exist.
    TypeEnsembleCardinal GetMEFsDeServicePrev(uint32_t ANumeroServicePrev) const;
    bool EstServiceRacine(uint32_t ANumeroServicePrev) const;

    // Each test is false when the service or the row is missing.
    // The service's whole-class, reduced and split hours are the row's hours
    // chosen by the establishment.
    bool ADesDureesEgales(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroServicePrev) const;
    // A father, not a grouping, of the row's subject, discipline and
    // weighting, with the row's hours (the election modality aside).
    bool EstServiceToujoursConforme(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF) const;
    // The services covering the row that are still in line with it, ascending.
    TCardinalDynArray GetServicesConformes(uint32_t ANumeroRelationMatiereMEF) const;
    // A root service of the row's subject, election modality, weighting and
    // discipline, with the row's hours.
    bool EstServiceCorrespondant(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF) const;
    // Among the matching services of the forecast class, by number: the first
    // one already linked to the row's mother row, else the first one that
    // covers no row of the row's MEF yet; 0 when none.
    uint32_t ChercherServicePourRelation(uint32_t ANumeroClassePrev, uint32_t ANumeroRelationMatiereMEF) const;

private:
    static bool DureesEgales(const TypeRelationMatiereMEF& ARelation, const TypeServicePrevisionnel& AService);
};

} // namespace vsm
