#include "model/queries/RequetesVisu_GroupeGEP.h"

#include "model/tables/TableAmb_GroupeGEP.h"

namespace vsm {

TRequetesVisuGroupeGEP::TRequetesVisuGroupeGEP(TBaseXi* ABase, TXiGroupeGEP* AXiGroupeGEP)
    : TRequetesVisu(ABase), FXiGroupeGEP(AXiGroupeGEP) {}

void TRequetesVisuGroupeGEP::Nom(uint32_t AGroupe, QString& ATexte) const {
    ATexte.clear();
    if (AGroupe == 0)
        return;
    TypeGroupeGEP g;
    FXiGroupeGEP->LireArticle(AGroupe, g);
    ATexte = g.Nom;
}

} // namespace vsm
