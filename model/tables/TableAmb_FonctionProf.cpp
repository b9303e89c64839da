#include "model/tables/TableAmb_FonctionProf.h"

namespace vsm {

void TXiFonctionProf::InitialiserArticleVide(TypeFonctionProf& AArticle) {
    TXiFonctionProf_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCFP_Utilisateur;
}

TypeModeIndexation TXiFonctionProf::DeclIndexOrigineCreation(const TypeFonctionProf& AArticle) {
    return AArticle.OrigineCreation >= OCFP_Pre_Enseignement && AArticle.OrigineCreation <= OCFP_Pre_AssistEtr
               ? modeUnique
               : modeNonIndexe;
}

} // namespace vsm
