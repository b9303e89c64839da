#include "model/tables/TableAmb_RelationProfsIncompatibles.h"

#include "model/tables/TableAmb_Professeur.h"

#include <vector>

namespace vsm {

void TXiRelationProfsIncompatibles::DeclarerValeursInterdites() {
    TXiRelationProfsIncompatibles_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    // Before the teachers' built-in articles exist there is nothing to forbid.
    if (parDefaut == 0)
        return;
    DeclarerValeurInterdite(QStringLiteral("NumeroProf1"), parDefaut);
    DeclarerValeurInterdite(QStringLiteral("NumeroProf2"), parDefaut);
}

TCardinalDynArray TXiRelationProfsIncompatibles::GetNumerosParProf1(uint32_t ANumeroProfesseur) {
    TypeRelationProfsIncompatibles cle;
    cle.NumeroProf1 = ANumeroProfesseur;
    return FIndexNumeroProf1NumeroProf2->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationProfsIncompatibles::GetNumerosParProf2(uint32_t ANumeroProfesseur) {
    TypeRelationProfsIncompatibles cle;
    cle.NumeroProf2 = ANumeroProfesseur;
    return FIndexNumeroProf2NumeroProf1->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationProfsIncompatibles::GetNumerosDuProfesseur(uint32_t ANumeroProfesseur) {
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosParProf1(ANumeroProfesseur))
        r.push_back(n);
    for (const uint32_t n : GetNumerosParProf2(ANumeroProfesseur))
        r.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
