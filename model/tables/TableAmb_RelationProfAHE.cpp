#include "model/tables/TableAmb_RelationProfAHE.h"

#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

void TXiRelationProfAHE::DeclarerValeursInterdites() {
    TXiRelationProfAHE_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    // Before the teachers' built-in articles exist there is nothing to forbid.
    if (parDefaut != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProfesseur"), parDefaut);
}

void TXiRelationProfAHE::ListerParAHE(uint32_t AAHE, TCardinalDynArray& ANumeros) const {
    TypeRelationProfAHE cle;
    cle.NumeroAHE = AAHE;
    ANumeros = FIndexAHE->ChercherNumeros(cle);
}

void TXiRelationProfAHE::ListerParProfesseur(uint32_t AProfesseur, TCardinalDynArray& ANumeros) const {
    TypeRelationProfAHE cle;
    cle.NumeroProfesseur = AProfesseur;
    ANumeros = FIndexProfesseurAHE->ChercherNumeros(cle, 1);
}

} // namespace vsm
