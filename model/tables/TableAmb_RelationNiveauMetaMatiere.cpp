#include "model/tables/TableAmb_RelationNiveauMetaMatiere.h"

namespace vsm {

uint32_t TXiRelationNiveauMetaMatiere::ChercherParMetaMatiereEtNiveau(uint32_t ANumeroMetaMatiere,
                                                                      uint32_t ANumeroNiveau) const {
    TypeRelationNiveauMetaMatiere cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.NumeroNiveau = ANumeroNiveau;
    return IndexCle()->ChercherPremier(cle);
}

void TXiRelationNiveauMetaMatiere::ListerRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                                TCardinalDynArray& ANumeros) const {
    TypeRelationNiveauMetaMatiere cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANumeros = IndexCle()->ChercherNumeros(cle, 1);
}

void TXiRelationNiveauMetaMatiere::ListerRelationsDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) const {
    TypeRelationNiveauMetaMatiere cle;
    cle.NumeroNiveau = ANumeroNiveau;
    ANumeros = IndexNiveauOrdre()->ChercherNumeros(cle, 1);
}

bool TXiRelationNiveauMetaMatiere::GetEstAffiche(uint32_t ANumero) const {
    const TypeRelationNiveauMetaMatiere* r = Contenu(ANumero);
    return r && r->EstAffiche;
}

bool TXiRelationNiveauMetaMatiere::NiveauAMetaMatiereAffichee(uint32_t ANumeroNiveau) const {
    TCardinalDynArray numeros;
    ListerRelationsDeNiveau(ANumeroNiveau, numeros);
    for (uint32_t n : numeros)
        if (Contenu(n)->EstAffiche)
            return true;
    return false;
}

bool TXiRelationNiveauMetaMatiere::SetEstAffiche(uint32_t ANumero, bool AValeur) {
    TypeRelationNiveauMetaMatiere r;
    if (!LireArticleSiExiste(ANumero, r))
        return false;
    r.EstAffiche = AValeur;
    return ModifierArticle(ANumero, &r);
}

void TXiRelationNiveauMetaMatiere::InitialiserArticleVide(TypeRelationNiveauMetaMatiere& AArticle) {
    TXiRelationNiveauMetaMatiere_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroNiveau = 0;
    AArticle.Ordre = 0;
    AArticle.EstAffiche = true;
}

} // namespace vsm
