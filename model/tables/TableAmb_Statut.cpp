#include "model/tables/TableAmb_Statut.h"

namespace vsm {

namespace {

bool EstOriginePredefinie(TypeOrigineCreationStatutProfesseur AOrigine) {
    return AOrigine == OCST_Pre_Provisoire || AOrigine == OCST_Pre_Definitif;
}

} // namespace

uint32_t TXiStatut::GetNumeroParOrigine(TypeOrigineCreationStatutProfesseur AOrigine) {
    if (!EstOriginePredefinie(AOrigine))
        return 0;
    TypeStatut cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

bool TXiStatut::EstModifiable(uint32_t ANumero) {
    const TypeStatut* a = Contenu(ANumero);
    return !a || !EstOriginePredefinie(a->OrigineCreation);
}

void TXiStatut::InitialiserArticleVide(TypeStatut& AArticle) {
    TXiStatut_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCST_Utilisateur;
    AArticle.Statut = STP_Definitif;
}

TypeModeIndexation TXiStatut::DeclIndexOrigineCreation(const TypeStatut& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

} // namespace vsm
