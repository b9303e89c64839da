#pragma once
// The teachers kept out of the restricted teaching team of a class, each
// teacher once per class.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/decl/Services.h"

namespace vsm {

class TXiHorsEquipePedagogiqueRestreinte : public TXiHorsEquipePedagogiqueRestreinte_Base {
public:
    using TXiHorsEquipePedagogiqueRestreinte_Base::TXiHorsEquipePedagogiqueRestreinte_Base;

    // The entries of a class, of a teacher.
    void GetNumerosDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const;
    void GetNumerosDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
    // The teachers of the entries of a class, in the order of its entries.
    void GetNumerosProfesseursDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
