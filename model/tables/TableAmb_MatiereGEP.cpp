#include "model/tables/TableAmb_MatiereGEP.h"

#include "model/tables/TableAmb_EtablissementBase.h"

namespace vsm {

void TXiMatiereGEP::InitialiserArticleVide(TypeMatiereGEP& AArticle) {
    TXiMatiereGEP_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroEtablissementBase = XiEtablissementBase()->GetNumeroEtablissementPrincipal();
}

uint32_t TXiMatiereGEP::GetNumeroParCode(uint32_t ANumeroEtablissementBase, const QString& ACode) {
    TypeMatiereGEP cle;
    cle.NumeroEtablissementBase = ANumeroEtablissementBase;
    cle.Code = ACode;
    return FIndexEtablissementCode->ChercherPremier(cle);
}

uint32_t TXiMatiereGEP::GetNumeroParMatricule(uint32_t ANumeroEtablissementBase, const QString& AMatricule) {
    TypeMatiereGEP cle;
    cle.NumeroEtablissementBase = ANumeroEtablissementBase;
    cle.Matricule = AMatricule;
    return FIndexEtablissementMatricule->ChercherPremier(cle);
}

} // namespace vsm
