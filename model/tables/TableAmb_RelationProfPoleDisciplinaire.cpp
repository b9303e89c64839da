#include "model/tables/TableAmb_RelationProfPoleDisciplinaire.h"

#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

void TXiRelationProfPoleDisciplinaire_Base::GetNumerosParNumeroPole(uint32_t ANumeroPole, TCardinalDynArray& ANumeros) {
    TypeRelationProfPoleDisciplinaire cle;
    cle.NumeroPole = ANumeroPole;
    ANumeros = FIndexNumeroPoleNumeroProf->ChercherNumeros(cle, 1);
}

void TXiRelationProfPoleDisciplinaire_Base::GetNumerosParNumeroProf(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
    TypeRelationProfPoleDisciplinaire cle;
    cle.NumeroProf = ANumeroProf;
    ANumeros = FIndexNumeroProfNumeroPole->ChercherNumeros(cle, 1);
}

void TXiRelationProfPoleDisciplinaire::DeclarerValeursInterdites() {
    TXiRelationProfPoleDisciplinaire_Base::DeclarerValeursInterdites();
    // Before the default teacher exists there is nothing to forbid.
    if (const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProf"), parDefaut);
}

} // namespace vsm
