#include "model/tables/TableAmb_Zone.h"

namespace vsm {

namespace {
bool EstOriginePredefinie(TypeOrigineCreationZone AOrigine) {
    return AOrigine >= OCZ_Pre_PRAcademie && AOrigine <= OCZ_Pre_PUSecteur;
}
} // namespace

bool TXiZone::ChangerOrdre(uint32_t ANumero, uint32_t AOrdre) {
    const TypeZone* a = Contenu(ANumero);
    if (!a)
        return false;
    TypeZone zone = *a;
    zone.Ordre = AOrdre;
    return ModifierArticle(ANumero, &zone);
}

bool TXiZone::EstModifiable(uint32_t ANumero) {
    const TypeZone* a = Contenu(ANumero);
    return a && !EstOriginePredefinie(a->OrigineCreation);
}

bool TXiZone::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeModeIndexation TXiZone::DeclIndexOrigineCreation(const TypeZone& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiZone::InitialiserArticleVide(TypeZone& AArticle) {
    TXiZone_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCZ_Utilisateur;
}

} // namespace vsm
