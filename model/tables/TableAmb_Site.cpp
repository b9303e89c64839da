#include "model/tables/TableAmb_Site.h"

namespace vsm {

void TXiSite::InitialiserArticleVide(TypeSite& AArticle) {
    TXiSite_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCS_Utilisateur;
}

TypeModeIndexation TXiSite::DeclIndexOrigineCreation(const TypeSite& AArticle) {
    return AArticle.OrigineCreation == OCS_Pre_Principal ? modeUnique : modeNonIndexe;
}

} // namespace vsm
