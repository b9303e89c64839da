#include "model/queries/Requetes_ServiceGEP.h"

#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_ServiceGEP.h"
#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

TRequetesServiceGEP::TRequetesServiceGEP(TBaseXi* ABase, TXiRelationCoursServiceGEP* AXiRelationCoursServiceGEP,
                                         TXiServiceGEP* AXiServiceGEP, TXiGroupeGEP* AXiGroupeGEP,
                                         TXiRelationCoursRessource* AXiRelationCoursRessource,
                                         TXiRelationGroupeDivisionGEP* AXiRelationGroupeDivisionGEP)
    : TRequetesXi(ABase), FXiRelationCoursServiceGEP(AXiRelationCoursServiceGEP), FXiServiceGEP(AXiServiceGEP),
      FXiGroupeGEP(AXiGroupeGEP), FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiRelationGroupeDivisionGEP(AXiRelationGroupeDivisionGEP) {}

void TRequetesServiceGEP::NomGroupeGEPDeCours(uint32_t ACours, QString& ATexte) const {
    ATexte.clear();
    if (ACours == 0)
        return;
    for (const uint32_t n : FXiRelationCoursServiceGEP->GetNumerosParCoursTev(ACours)) {
        const TypeRelationCoursServiceGEP* relation = FXiRelationCoursServiceGEP->Contenu(n);
        const TypeServiceGEP* service = relation ? FXiServiceGEP->Contenu(relation->NumeroServiceGEP) : nullptr;
        if (!service || service->GenreGroupe != EstUnGroupeGEP)
            continue;
        TypeGroupeGEP groupe;
        FXiGroupeGEP->LireArticle(service->NumeroGroupe, groupe);
        ATexte = groupe.Nom;
        return;
    }
}

} // namespace vsm
