#include "model/tables/TableAmb_EtablissementBase.h"

#include "model/tables/TableCP_Entete.h"

namespace vsm {

uint32_t TXiEtablissementBase::GetNumeroParRang(TypeRangEtablissement ARang) const {
    if (ARang != Et_Principal)
        return 0;
    TypeEtablissementBase cle;
    cle.Rang = Et_Principal;
    return FIndexRang->ChercherPremier(cle);
}

TCardinalDynArray TXiEtablissementBase::NumerosParEntete(uint32_t ANumeroEntete) const {
    TypeEtablissementBase cle;
    cle.NumeroEnteteParDefaut = ANumeroEntete;
    return FIndexNumeroEnteteParDefaut->ChercherNumeros(cle);
}

bool TXiEtablissementBase::EstSupprimable(uint32_t ANumero) {
    const uint32_t principal = GetNumeroEtablissementPrincipal();
    return !(principal != 0 && ANumero == principal) && TXiEtablissementBase_Base::EstSupprimable(ANumero);
}

TypeModeIndexation TXiEtablissementBase::DeclIndexRang(const TypeEtablissementBase& AArticle) {
    return AArticle.Rang == Et_Principal ? modeUnique : modeNonUnique;
}

void TXiEtablissementBase::InitialiserArticleVide(TypeEtablissementBase& AArticle) {
    TXiEtablissementBase_Base::InitialiserArticleVide(AArticle);
    AArticle.Sensible = false;
    AArticle.OrigineConstruction = OC_NouvelleBase;
    AArticle.NumeroEnteteParDefaut = FXiEnteteCP->NumeroEntetePrincipal();
}

} // namespace vsm
