#pragma once
// Father-son links between forecast services: a service has at most one
// father. The walks below a service end even when the links turn in a
// circle: each service is visited once.

#include "core/calendar/Duree.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/ArbresPrevisionnels.h"
#include "model/tables/decl/Previsionnel.h"

namespace vsm {

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
public:
    using TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base;

    // The link whose son is the service; 0 when none.
    uint32_t GetNumeroParServiceFils(uint32_t ANumeroService) const;
    // The service's father through its link; 0 when none.
    uint32_t GetServicePere(uint32_t ANumeroService) const;
    // The direct sons; with ARecursif every service below, at any depth.
    void GetServicesFils(uint32_t ANumeroService, bool ARecursif, TypeEnsembleCardinal& AEnsemble) const;

    // For an existing father that is not a grouping (otherwise the zero
    // duration): the hours of that kind of its direct sons that are no
    // fathers themselves.
    void GetDureeFils(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree, TypeDuree& ADuree) const;
    // For the same fathers: the first direct son, by number, not made by hand
    // and with some hours of that kind. False and 0 when none.
    bool GetPremierFilsAvecDuree(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree, uint32_t& ANumeroFils) const;
    // An existing father, not a grouping, none of whose direct sons was made
    // by hand.
    bool EstSansFilsManuel(uint32_t ANumeroService) const;

private:
    // The direct sons, ascending.
    TCardinalDynArray Fils(uint32_t ANumeroService) const;
    bool EstPereSimple(uint32_t ANumeroService) const;
};

} // namespace vsm
