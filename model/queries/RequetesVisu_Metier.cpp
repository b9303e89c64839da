#include "model/queries/RequetesVisu_Metier.h"

#include "model/tables/decl/Metiers.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuMetier::TRequetesVisuMetier(TBaseXi* ABase, TXiMetier* AXiMetier)
    : TRequetesVisu(ABase), FXiMetier(AXiMetier) {}

void TRequetesVisuMetier::Libelle(uint32_t AMetier, QString& ATexte) const {
    TypeMetier m;
    FXiMetier->LireArticleSiExiste(AMetier, m);
    ATexte = Trim(m.Libelle);
}

void TRequetesVisuMetier::Libelles(const TCardinalDynArray& AMetiers, QString& ATexte) const {
    ATexte.clear();
    for (const uint32_t n : AMetiers) {
        TypeMetier m;
        FXiMetier->LireArticleSiExiste(n, m);
        ATexte = ATexte.isEmpty() ? m.Libelle : QString(ATexte + u',' + m.Libelle);
    }
}

} // namespace vsm
