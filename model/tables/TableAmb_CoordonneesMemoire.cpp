#include "model/tables/TableAmb_CoordonneesMemoire.h"

namespace vsm {

TCardinalDynArray TXiCoordonneesMemoire::NumerosDuPays(uint32_t ANumeroPays) const {
    TypeCoordonnees cle;
    cle.NumeroPays = ANumeroPays;
    return FIndexNumeroPays->ChercherNumeros(cle);
}

TCardinalDynArray TXiCoordonneesMemoire::NumerosDeLaVille(uint32_t ANumeroVille) const {
    TypeCoordonnees cle;
    cle.NumeroVille = ANumeroVille;
    return FIndexNumeroVille->ChercherNumeros(cle);
}

} // namespace vsm
