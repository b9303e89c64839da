#include "model/tables/TableAmb_ResponsableGEP.h"

namespace vsm {

void TXiResponsableGEP::InitialiserArticleVide(TypeResponsableGEP& AArticle) {
    TXiResponsableGEP_Base::InitialiserArticleVide(AArticle);
    AArticle.IdPrv = cIdPrvNonAttribue;
}

TCardinalDynArray TXiResponsableGEP::GetNumerosParCivilite(uint32_t ANumeroCivilite) {
    TypeResponsableGEP cle;
    cle.NumeroCivilite = ANumeroCivilite;
    return FIndexCivilite->ChercherNumeros(cle);
}

TCardinalDynArray TXiResponsableGEP::GetNumerosParPays(uint32_t ANumeroPays) {
    TypeResponsableGEP cle;
    cle.NumeroPays = ANumeroPays;
    return FIndexPays->ChercherNumeros(cle);
}

TCardinalDynArray TXiResponsableGEP::GetNumerosParProfession(uint32_t ANumeroProfession) {
    TypeResponsableGEP cle;
    cle.NumeroProfession = ANumeroProfession;
    return FIndexProfession->ChercherNumeros(cle);
}

TCardinalDynArray TXiResponsableGEP::GetNumerosParSituation(uint32_t ANumeroSituation) {
    TypeResponsableGEP cle;
    cle.NumeroSituation = ANumeroSituation;
    return FIndexSituation->ChercherNumeros(cle);
}

} // namespace vsm
