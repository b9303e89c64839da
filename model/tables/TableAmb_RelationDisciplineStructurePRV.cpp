#include "model/tables/TableAmb_RelationDisciplineStructurePRV.h"

#include "model/tables/TableAmb_StructurePRV.h"

#include <span>
#include <vector>

namespace vsm {

TCardinalDynArray TXiRelationDisciplineStructurePRV::GetNumerosParStructure(uint32_t ANumeroStructure) const {
    TypeRelationDisciplineStructurePRV cle{};
    cle.NumeroStructure = ANumeroStructure;
    return FIndexStructureGenreIndice->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationDisciplineStructurePRV::GetNumerosParDiscipline(uint32_t ANumeroDiscipline) const {
    TypeRelationDisciplineStructurePRV cle{};
    cle.NumeroDiscipline = ANumeroDiscipline;
    return FIndexDiscipline->ChercherNumeros(cle, 1);
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::GetNumerosParStructureEtDiscipline(uint32_t ANumeroStructure,
                                                                      uint32_t ANumeroDiscipline) const {
    std::vector<uint32_t> positions;
    for (uint32_t n : GetNumerosParStructure(ANumeroStructure)) {
        const uint32_t discipline = Contenu(n)->NumeroDiscipline;
        if (discipline == 0 || discipline == ANumeroDiscipline)
            positions.push_back(n);
    }
    return TCardinalDynArray(std::span<const uint32_t>(positions));
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::GetNumerosParMatiereEtDiscipline(uint32_t ANumeroMatiere,
                                                                    uint32_t ANumeroDiscipline) const {
    std::vector<uint32_t> positions;
    for (uint32_t structure : FXiStructurePRV->GetNumerosParMatiere(ANumeroMatiere))
        for (uint32_t n : GetNumerosParStructureEtDiscipline(structure, ANumeroDiscipline))
            positions.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(positions));
}

TCardinalDynArray TXiRelationDisciplineStructurePRV::GetNumerosParStructureEtGenre(uint32_t ANumeroStructure,
                                                                                   TypeGenreStructure AGenre) const {
    TypeRelationDisciplineStructurePRV cle{};
    cle.NumeroStructure = ANumeroStructure;
    cle.GenreStructure = AGenre;
    return FIndexStructureGenreIndice->ChercherNumeros(cle, 2);
}

} // namespace vsm
