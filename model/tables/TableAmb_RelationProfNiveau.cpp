#include "model/tables/TableAmb_RelationProfNiveau.h"

#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

void TXiRelationProfNiveau_Base::GetNumerosParNumeroNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
    TypeRelationProfNiveau cle;
    cle.NumeroNiveau = ANumeroNiveau;
    ANumeros = FIndexNumeroNiveauOrdreNumeroProf->ChercherNumeros(cle, 1);
}

void TXiRelationProfNiveau_Base::GetNumerosParNumeroProf(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
    TypeRelationProfNiveau cle;
    cle.NumeroProf = ANumeroProf;
    ANumeros = FIndexNumeroProfOrdreNumeroNiveau->ChercherNumeros(cle, 1);
}

uint32_t TXiRelationProfNiveau_Base::GetNumeroParProfNiveau(uint32_t ANumeroProf, uint32_t ANumeroNiveau) {
    TypeRelationProfNiveau cle;
    cle.NumeroProf = ANumeroProf;
    cle.NumeroNiveau = ANumeroNiveau;
    return FIndexNumeroProfNumeroNiveau->ChercherPremier(cle);
}

void TXiRelationProfNiveau::DeclarerValeursInterdites() {
    TXiRelationProfNiveau_Base::DeclarerValeursInterdites();
    // Before the default teacher exists there is nothing to forbid.
    if (const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProf"), parDefaut);
}

} // namespace vsm
