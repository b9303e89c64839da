// The sub-families of the families of resources.

#include "model/tables/decl/Familles.h"

namespace vsm {

TCardinalDynArray TXiSousFamille_Base::ListerParFamille(uint32_t AFamille) {
    TypeSousFamille cle;
    cle.NumeroFamille = AFamille;
    return FIndexNumeroFamilleNom->ChercherNumeros(cle, 1);
}

} // namespace vsm
