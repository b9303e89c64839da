#pragma once
// Contact details kept out of the base file (addresses read from the ministry's
// files). Several articles may carry the same ident.

#include "model/tables/decl/Coordonnees.h"

namespace vsm {

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
public:
    using TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base;

    // The addresses in that country, town, in index order.
    TCardinalDynArray NumerosDuPays(uint32_t ANumeroPays) const;
    TCardinalDynArray NumerosDeLaVille(uint32_t ANumeroVille) const;
};

} // namespace vsm
