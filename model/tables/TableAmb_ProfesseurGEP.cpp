#include "model/tables/TableAmb_ProfesseurGEP.h"

#include "model/tables/TableAmb_EtablissementBase.h"

namespace vsm {

TCardinalDynArray TXiProfesseurGEP::GetNumerosParDiscipline(uint32_t ANumeroDiscipline) {
    TypeProfesseurGEP cle;
    cle.NumeroDiscipline = ANumeroDiscipline;
    return IndexNumeroDiscipline()->ChercherNumeros(cle);
}

void TXiProfesseurGEP::InitialiserArticleVide(TypeProfesseurGEP& AArticle) {
    TXiProfesseurGEP_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroDiscipline = 0;
    AArticle.NumeroEtablissementBase =
        XiEtablissementBase() ? XiEtablissementBase()->GetNumeroEtablissementPrincipal() : 0;
    AArticle.TypeRessourceProf = RP_Epp;
}

} // namespace vsm
