#include "model/queries/RequetesVisu_Regimes.h"

#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuRegimes::TRequetesVisuRegimes(TBaseXi* ABase, TXiRegimeEleve* AXiRegimeEleve,
                                           TXiRegimeSortie* AXiRegimeSortie, TXiEleve* AXiEleve)
    : TRequetesVisu(ABase), FXiRegimeEleve(AXiRegimeEleve), FXiRegimeSortie(AXiRegimeSortie), FXiEleve(AXiEleve) {}

void TRequetesVisuRegimes::LibelleRegime(uint32_t ARegime, bool ALong, QString& ATexte) const {
    ATexte.clear();
    TypeRegimeEleve r;
    if (FXiRegimeEleve->LireArticleSiExiste(ARegime, r))
        ATexte = ALong ? r.LibelleLong : r.LibelleCourt;
}

void TRequetesVisuRegimes::LibelleRegimeDEleve(uint32_t AEleve, QString& ATexte) const {
    LibelleRegime(FXiEleve->GetNumeroRegimeEleve(AEleve), true, ATexte);
    ATexte = Trim(ATexte);
}

void TRequetesVisuRegimes::CodeInternat(uint32_t ARegime, QString& ATexte) const {
    ATexte.clear();
    TypeRegimeEleve r;
    if (FXiRegimeEleve->LireArticleSiExiste(ARegime, r) && r.Internat)
        ATexte = QStringLiteral("INT");
}

void TRequetesVisuRegimes::LibelleRegimeSortie(uint32_t ARegimeSortie, QString& ATexte) const {
    ATexte.clear();
    TypeRegimeSortie r;
    if (FXiRegimeSortie->LireArticleSiExiste(ARegimeSortie, r))
        ATexte = r.Code;
}

} // namespace vsm
