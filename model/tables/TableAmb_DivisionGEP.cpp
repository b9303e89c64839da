#include "model/tables/TableAmb_DivisionGEP.h"

#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_EtablissementBase.h"

namespace vsm {

TCardinalDynArray TXiDivisionGEP::GetNumerosParContrat(uint32_t ANumeroContrat) {
    TypeDivisionGEP cle;
    cle.NumeroContrat = ANumeroContrat;
    return IndexNumeroContrat()->ChercherNumeros(cle);
}

TCardinalDynArray TXiDivisionGEP::GetNumerosParProfPrincipal(uint32_t ANumeroProfPrincipal) {
    TypeDivisionGEP cle;
    cle.NumeroProfPrincipal = ANumeroProfPrincipal;
    return IndexNumeroProfPrincipal()->ChercherNumeros(cle);
}

uint32_t TXiDivisionGEP::GetNumeroParNomEtPartie(const QString& ANom, bool APartie) {
    TypeDivisionGEP cle;
    cle.Partie = APartie;
    cle.Nom = ANom;
    return IndexPartieNom()->ChercherPremier(cle);
}

void TXiDivisionGEP::InitialiserArticleVide(TypeDivisionGEP& AArticle) {
    TXiDivisionGEP_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroEtablissementBase =
        XiEtablissementBase() ? XiEtablissementBase()->GetNumeroEtablissementPrincipal() : 0;
    AArticle.NumeroContrat = XiContrat() ? XiContrat()->NumeroContratParDefaut() : 0;
}

} // namespace vsm
