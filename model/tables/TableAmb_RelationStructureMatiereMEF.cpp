#include "model/tables/TableAmb_RelationStructureMatiereMEF.h"

#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_StructurePRV.h"

#include <span>
#include <vector>

namespace vsm {

TCardinalDynArray TXiRelationStructureMatiereMEF::GetNumerosParStructure(uint32_t ANumeroStructure) const {
    TypeRelationStructureMatiereMEF cle{};
    cle.NumeroStructure = ANumeroStructure;
    return FIndexStructureRelation->ChercherNumeros(cle, 1);
}

TCardinalDynArray
TXiRelationStructureMatiereMEF::GetNumerosParRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF) const {
    TypeRelationStructureMatiereMEF cle{};
    cle.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF;
    return FIndexRelationStructure->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationStructureMatiereMEF::GetRelationsMatiereMEFDeStructure(uint32_t ANumeroStructure) const {
    std::vector<uint32_t> relations;
    for (uint32_t lien : GetNumerosParStructure(ANumeroStructure))
        relations.push_back(Contenu(lien)->NumeroRelationMatiereMEF);
    return TCardinalDynArray(std::span<const uint32_t>(relations));
}

uint32_t
TXiRelationStructureMatiereMEF::GetNumeroParStructureEtRelationMatiereMEF(uint32_t ANumeroStructure,
                                                                          uint32_t ANumeroRelationMatiereMEF) const {
    TypeRelationStructureMatiereMEF cle{};
    cle.NumeroStructure = ANumeroStructure;
    cle.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF;
    return FIndexStructureRelation->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationStructureMatiereMEF::GetMEFsDeStructure(uint32_t ANumeroStructure) const {
    std::vector<uint32_t> mefs;
    for (uint32_t relation : GetRelationsMatiereMEFDeStructure(ANumeroStructure)) {
        const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(relation);
        mefs.push_back(r ? r->NumeroMEF : 0);
    }
    return TCardinalDynArray(std::span<const uint32_t>(mefs));
}

TCardinalDynArray TXiRelationStructureMatiereMEF::GetDisciplinesDeStructure(uint32_t ANumeroStructure) const {
    std::vector<uint32_t> disciplines;
    for (uint32_t relation : GetRelationsMatiereMEFDeStructure(ANumeroStructure)) {
        const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(relation);
        disciplines.push_back(r ? r->NumeroDiscipline : 0);
    }
    return TCardinalDynArray(std::span<const uint32_t>(disciplines));
}

bool TXiRelationStructureMatiereMEF::AUneSeuleRelationMatiereMEF(uint32_t ANumeroStructure) const {
    return GetNumerosParStructure(ANumeroStructure).size() == 1;
}

bool TXiRelationStructureMatiereMEF::ChercherStructureDeGenre(uint32_t ANumeroRelationMatiereMEF,
                                                              TypeGenreDureePrev AGenreDuree,
                                                              uint32_t& ANumeroStructure,
                                                              uint32_t& ANumeroRelation) const {
    ANumeroStructure = 0;
    ANumeroRelation = 0;
    const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF);
    if (!r)
        return false;
    TypeDuree heures;
    switch (AGenreDuree) {
    case gdpClasse:
        heures = r->DureeClasseEtablissement;
        break;
    case gdpDedoublee:
        heures = r->DureeDedoubleeEtablissement;
        break;
    case gdpReduite:
        heures = r->DureeReduiteEtablissement;
        break;
    }
    if (!(heures > 0.0))
        return false;
    for (uint32_t lien : GetNumerosParRelationMatiereMEF(ANumeroRelationMatiereMEF)) {
        const uint32_t structure = Contenu(lien)->NumeroStructure;
        const TypeStructurePRV* s = FXiStructurePRV->Contenu(structure);
        if (s && s->GenreDuree == AGenreDuree) {
            ANumeroStructure = structure;
            ANumeroRelation = lien;
            return true;
        }
    }
    return false;
}

} // namespace vsm
