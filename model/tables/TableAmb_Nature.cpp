#include "model/tables/TableAmb_Nature.h"

#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

TypeModeIndexation TXiNature::DeclIndexOrigineCreation(const TypeNature& AArticle) {
    const auto origine = uint32_t(AArticle.OrigineCreation);
    return origine >= uint32_t(TypeOrigineCreationNature::OCN_Pre_Apprentissage) &&
                   origine <= uint32_t(TypeOrigineCreationNature::OCN_Pre_VieActive)
               ? modeUnique
               : modeNonIndexe;
}

uint32_t TXiNature::GetNumeroParLibelle(const QString& ALibelle) {
    TypeNature cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

uint32_t TXiNature::GetNumeroParOrigine(TypeOrigineCreationNature AOrigine) {
    TypeNature cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeOrigineCreationNature TXiNature::OrigineParLibelle(const QString& ALibelle) {
    const QString texte = Trim(ALibelle);
    for (std::size_t i = 0; i < std::size(LibellesNaturesPredefinies); ++i)
        if (AnsiSameText(texte, QString::fromUtf16(LibellesNaturesPredefinies[i])))
            return TypeOrigineCreationNature(i + 1);
    return TypeOrigineCreationNature::OCN_Utilisateur;
}

bool TXiNature::ModifierOrdre(uint32_t ANumero, uint32_t AOrdre) {
    TypeNature n;
    if (!LireArticleSiExiste(ANumero, n))
        return false;
    n.Ordre = AOrdre;
    return ModifierArticle(ANumero, &n);
}

} // namespace vsm
