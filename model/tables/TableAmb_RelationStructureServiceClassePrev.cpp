#include "model/tables/TableAmb_RelationStructureServiceClassePrev.h"

#include "model/tables/TableAmb_StructureClassePrev.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiRelationStructureServiceClassePrev::GetNumeroParStructureEtService(uint32_t ANumeroStructure,
                                                                               uint32_t ANumeroService) const {
    TypeRelationStructureServiceClassePrev cle{};
    cle.NumeroStructure = ANumeroStructure;
    cle.NumeroService = ANumeroService;
    return FIndexStructureService->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationStructureServiceClassePrev::GetNumerosParStructure(uint32_t ANumeroStructure) const {
    TypeRelationStructureServiceClassePrev cle{};
    cle.NumeroStructure = ANumeroStructure;
    return FIndexStructureService->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationStructureServiceClassePrev::GetServicesDeStructure(uint32_t ANumeroStructure) const {
    std::vector<uint32_t> services;
    for (uint32_t lien : GetNumerosParStructure(ANumeroStructure))
        services.push_back(Contenu(lien)->NumeroService);
    return TCardinalDynArray(std::span<const uint32_t>(services));
}

TCardinalDynArray TXiRelationStructureServiceClassePrev::GetStructuresDeService(uint32_t ANumeroService) const {
    TypeRelationStructureServiceClassePrev cle{};
    cle.NumeroService = ANumeroService;
    std::vector<uint32_t> structures;
    for (uint32_t lien : FIndexServiceStructure->ChercherNumeros(cle, 1))
        structures.push_back(Contenu(lien)->NumeroStructure);
    return TCardinalDynArray(std::span<const uint32_t>(structures));
}

TCardinalDynArray
TXiRelationStructureServiceClassePrev::GetStructuresDeServiceEtDiscipline(uint32_t ANumeroService,
                                                                          uint32_t ANumeroDiscipline) const {
    std::vector<uint32_t> structures;
    for (uint32_t structure : GetStructuresDeService(ANumeroService)) {
        const TypeStructureClassePrev* s = FXiStructureClassePrev->Contenu(structure);
        if (s && s->NumeroDiscipline == ANumeroDiscipline)
            structures.push_back(structure);
    }
    return TCardinalDynArray(std::span<const uint32_t>(structures));
}

uint32_t TXiRelationStructureServiceClassePrev::GetStructureDeServiceParGenre(uint32_t ANumeroService,
                                                                              TypeGenreDureePrev AGenreDuree) const {
    uint32_t derniere = 0;
    for (uint32_t structure : GetStructuresDeService(ANumeroService)) {
        const TypeStructureClassePrev* s = FXiStructureClassePrev->Contenu(structure);
        if (s && s->GenreDuree == AGenreDuree)
            derniere = structure;
    }
    return derniere;
}

} // namespace vsm
