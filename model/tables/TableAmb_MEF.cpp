#include "model/tables/TableAmb_MEF.h"

#include "model/settings/ParametresPrevisionnel.h"

namespace vsm {

uint32_t TXiMEF::GetNumeroParCodes(const QString& ACode, const QString& ACode2) {
    TypeMEF cle;
    cle.Code = ACode;
    cle.Code2 = ACode2;
    return IndexCodeCode2()->ChercherPremier(cle);
}

TCardinalDynArray TXiMEF::GetNumerosParMEFGEP(uint32_t ANumeroMEFGEP) {
    TypeMEF cle;
    cle.NumeroMEFGEP = ANumeroMEFGEP;
    return IndexNumeroMEFGEP()->ChercherNumeros(cle);
}

TCardinalDynArray TXiMEF::GetNumerosParNiveau(uint32_t ANumeroNiveau) {
    TypeMEF cle;
    cle.NumeroNiveau = ANumeroNiveau;
    return IndexNumeroNiveauCode()->ChercherNumeros(cle, 1);
}

void TXiMEF::InitialiserArticleVide(TypeMEF& AArticle) {
    TXiMEF_Base::InitialiserArticleVide(AArticle);
    AArticle.EffectifParClasse = ParametresPrevisionnel() ? ParametresPrevisionnel()->EffectifParClasseParDefaut()
                                                          : TParametresPrevisionnel().EffectifParClasseParDefaut();
}

} // namespace vsm
