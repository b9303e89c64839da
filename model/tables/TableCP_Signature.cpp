#include "model/tables/TableCP_Signature.h"

namespace vsm {

uint32_t TXiSignatureCP::ChercherParLibelle(const QString& ALibelle) const {
    TypeSignatureCP cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

uint32_t TXiSignatureCP::GetNumeroParOrigine(TypeOrigineCreationEntete AOrigine) {
    TypeSignatureCP cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

TypeModeIndexation TXiSignatureCP::DeclIndexOrigineCreation(const TypeSignatureCP& AArticle) {
    return AArticle.OrigineCreation == OCE_Pre_Principal ? modeUnique : modeNonIndexe;
}

} // namespace vsm
