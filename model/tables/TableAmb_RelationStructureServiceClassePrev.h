#pragma once
// The forecast services that each structure of forecast classes gathers, one
// link per structure and service.

#include "model/tables/decl/StructuresPrevisionnelles.h"

namespace vsm {

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
public:
    using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;

    // 0 when none.
    uint32_t GetNumeroParStructureEtService(uint32_t ANumeroStructure, uint32_t ANumeroService) const;
    // The links of a structure, by service.
    TCardinalDynArray GetNumerosParStructure(uint32_t ANumeroStructure) const;
    // The services of a structure, the structures of a service, ascending.
    TCardinalDynArray GetServicesDeStructure(uint32_t ANumeroStructure) const;
    TCardinalDynArray GetStructuresDeService(uint32_t ANumeroService) const;
    // The existing structures of the service held by the discipline.
    TCardinalDynArray GetStructuresDeServiceEtDiscipline(uint32_t ANumeroService, uint32_t ANumeroDiscipline) const;
    // The last existing structure of the service, by number, of that kind of
    // hours; 0 when none.
    uint32_t GetStructureDeServiceParGenre(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree) const;
};

} // namespace vsm
