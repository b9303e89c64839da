#include "model/tables/TableAmb_LibelleCours.h"

namespace vsm {

void TXiLibelleCours::InitialiserArticleVide(TypeLibelleCours& AArticle) {
    TXiLibelleCours_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCLC_Utilisateur;
}

} // namespace vsm
