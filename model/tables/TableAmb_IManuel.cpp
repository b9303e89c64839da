#include "model/tables/TableAmb_IManuel.h"

namespace vsm {

void TXiIManuel_Base::GetNumerosParNumeroProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) {
    TypeIManuel cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexNumeroProfesseur->ChercherNumeros(cle);
}

void TXiIManuel::InitialiserArticleVide(TypeIManuel& AArticle) {
    TXiIManuel_Base::InitialiserArticleVide(AArticle);
    AArticle.Statut = 0;
}

} // namespace vsm
