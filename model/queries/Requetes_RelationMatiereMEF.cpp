#include "model/queries/Requetes_RelationMatiereMEF.h"

#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_StructurePRV.h"

namespace vsm {

TRequetesRelationMatiereMEF::TRequetesRelationMatiereMEF(TBaseXi* ABase,
                                                         TXiRelationMatiereMEF* AXiRelationMatiereMEF,
                                                         TXiRelationRelationsMatiereMEF* AXiRelationRelationsMatiereMEF,
                                                         TXiMEF* AXiMEF, TXiStructurePRV* AXiStructurePRV)
    : TRequetesXi(ABase), FXiRelationMatiereMEF(AXiRelationMatiereMEF),
      FXiRelationRelationsMatiereMEF(AXiRelationRelationsMatiereMEF), FXiMEF(AXiMEF),
      FXiStructurePRV(AXiStructurePRV) {}

bool TRequetesRelationMatiereMEF::ChercherStructurePRV(uint32_t ARelation, TypeGenreDureePrev AGenreDuree,
                                                       uint32_t& AStructure) const {
    const TypeRelationMatiereMEF* relation = FXiRelationMatiereMEF->Contenu(ARelation);
    if (!relation)
        return false;
    const TypeMEF* mef = FXiMEF->Contenu(relation->NumeroMEF);
    if (!mef)
        return false;
    uint32_t matiere = relation->NumeroMatiere;
    if (const TypeRelationMatiereMEF* mere = FXiRelationMatiereMEF->Contenu(relation->NumeroRelationMere))
        matiere = mere->NumeroMatiere;
    TypeDuree duree{};
    switch (AGenreDuree) {
    case gdpClasse:
        duree = relation->DureeClasseEtablissement;
        break;
    case gdpDedoublee:
        duree = relation->DureeDedoubleeEtablissement;
        break;
    case gdpReduite:
        duree = relation->DureeReduiteEtablissement;
        break;
    }
    AStructure = FXiStructurePRV->GetNumeroParCaracteristiques(mef->NumeroNiveau, matiere,
                                                               relation->ModaliteDElection, relation->NumeroMatiere,
                                                               relation->NumeroDiscipline, AGenreDuree, duree,
                                                               relation->NumeroPonderation);
    return AStructure != 0;
}

} // namespace vsm
