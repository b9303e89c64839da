#include "model/tables/TableAmb_AvisChefDEtablissement.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

void TXiAvisChefDEtablissement::ProtegerArticle(uint32_t ANumero) {
    if (ExisteArticle(ANumero))
        FProteges.Add(ANumero);
}

bool TXiAvisChefDEtablissement::EstModifiable(uint32_t ANumero) {
    return !EstProtege(ANumero) && TXiAvisChefDEtablissement_Base::EstModifiable(ANumero);
}

bool TXiAvisChefDEtablissement::EstSupprimable(uint32_t ANumero) {
    return !EstProtege(ANumero) && TXiAvisChefDEtablissement_Base::EstSupprimable(ANumero);
}

uint32_t TXiAvisChefDEtablissement::GetNumeroParLibelle(const QString& ALibelle) {
    return NumeroParTexte(FIndexLibelle, &TypeAvisChefDEtablissement::Libelle, ALibelle);
}

uint32_t TXiAvisChefDEtablissement::GetNumeroParOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) {
    TypeAvisChefDEtablissement cle{};
    cle.OrigineCreation = AOrigine;
    if (FiltreIndex(cle) == modeNonIndexe)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeModeIndexation TXiAvisChefDEtablissement::FiltreIndex(const TypeAvisChefDEtablissement& AArticle) {
    return AArticle.OrigineCreation >= OCACDE_TresFavorable && AArticle.OrigineCreation <= OCACDE_Defavorable
               ? modeUnique
               : modeNonIndexe;
}

} // namespace vsm
