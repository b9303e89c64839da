#include "model/tables/TableAmb_RelationSessionRencontreProfSalle.h"

#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"

namespace vsm {

void TXiRelationSessionRencontreProfSalle::DeclarerValeursInterdites() {
    TXiRelationSessionRencontreProfSalle_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    // Before the teachers' built-in articles exist there is nothing to forbid.
    if (parDefaut != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProfesseur"), parDefaut);
}

void TXiRelationSessionRencontreProfSalle::InitialiserArticleVide(TypeRelationSessionRencontreProfSalle& AArticle) {
    TXiRelationSessionRencontreProfSalle_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroProfesseur = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    AArticle.NumeroSalle = FXiSalle ? FXiSalle->GetNumeroSalleParDefaut() : 0;
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle_Base::ListerParProfesseur(uint32_t AProfesseur) {
    TypeRelationSessionRencontreProfSalle cle;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexNumeroProfesseurNumeroSessionRencontreNumeroSalle->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle_Base::ListerParSalle(uint32_t ASalle) {
    TypeRelationSessionRencontreProfSalle cle;
    cle.NumeroSalle = ASalle;
    return FIndexNumeroSalleNumeroSessionRencontreNumeroProfesseur->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle_Base::ListerParSession(uint32_t ASession) {
    TypeRelationSessionRencontreProfSalle cle;
    cle.NumeroSessionRencontre = ASession;
    return FIndexNumeroSessionRencontreNumeroProfesseurNumeroSalle->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle_Base::ListerParSessionEtProfesseur(uint32_t ASession,
                                                                                          uint32_t AProfesseur) {
    TypeRelationSessionRencontreProfSalle cle;
    cle.NumeroSessionRencontre = ASession;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexNumeroSessionRencontreNumeroProfesseurNumeroSalle->ChercherNumeros(cle, 2);
}

} // namespace vsm
