#include "model/tables/TableAmb_HoraireSession.h"

namespace vsm {

TCardinalDynArray TXiHoraireSession::GetNumerosHorairesDeSession(uint32_t ANumeroSession) const {
    TypeHoraireSession cle;
    cle.NumeroSession = ANumeroSession;
    return FIndexNumeroSessionPlaceDansJourPositionPlage->ChercherNumeros(cle, 1);
}

void TXiHoraireSession::InitialiserArticleVide(TypeHoraireSession& AArticle) {
    TXiHoraireSession_Base::InitialiserArticleVide(AArticle);
    Affichage(AArticle.AffichageHeure, TypeSortie::Ecran) = true;
    Affichage(AArticle.AffichageHeure, TypeSortie::Imprimante) = true;
}

} // namespace vsm
