#include "model/tables/TableAmb_GroupeGEP.h"

#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_EtablissementBase.h"

namespace vsm {

void TXiGroupeGEP::InitialiserArticleVide(TypeGroupeGEP& AArticle) {
    TXiGroupeGEP_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroEtablissementBase = FXiEtablissementBase ? FXiEtablissementBase->GetNumeroEtablissementPrincipal() : 0;
    AArticle.NumeroContrat = FXiContrat ? FXiContrat->NumeroContratParDefaut() : 0;
}

TCardinalDynArray TXiGroupeGEP::GetNumerosGroupesGEPDuContrat(uint32_t ANumeroContrat) const {
    TypeGroupeGEP cle;
    cle.NumeroContrat = ANumeroContrat;
    return FIndexNumeroContrat->ChercherNumeros(cle, 1);
}

} // namespace vsm
