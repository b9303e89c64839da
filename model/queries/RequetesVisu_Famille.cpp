#include "model/queries/RequetesVisu_Famille.h"

#include "model/tables/TableAmb_Famille.h"
#include "model/tables/TableAmb_RelationFamille.h"
#include "model/tables/decl/Familles.h"

namespace vsm {

TRequetesVisuFamille::TRequetesVisuFamille(TBaseXi* ABase, TXiFamille* AXiFamille,
                                           TXiRelationFamille* AXiRelationFamille, TXiSousFamille* AXiSousFamille)
    : TRequetesVisu(ABase), FXiFamille(AXiFamille), FXiRelationFamille(AXiRelationFamille),
      FXiSousFamille(AXiSousFamille) {}

void TRequetesVisuFamille::NomSousFamille(uint32_t ASousFamille, QString& ATexte) const {
    TypeSousFamille s;
    FXiSousFamille->LireArticleSiExiste(ASousFamille, s);
    ATexte = s.Nom;
}

} // namespace vsm
