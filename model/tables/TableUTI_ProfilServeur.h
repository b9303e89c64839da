#pragma once
// The server profiles of a users base: one server configuration each.

#include "model/tables/decl/Utilisateurs.h"

namespace vsm {

class TXiProfilServeur : public TXiProfilServeur_Base {
public:
    using TXiProfilServeur_Base::TXiProfilServeur_Base;

    // The profile of the running server (0 until the users base names it).
    uint32_t NumeroProfilCourant() const { return FNumeroProfilCourant; }
    void SetNumeroProfilCourant(uint32_t ANumero) { FNumeroProfilCourant = ANumero; }

private:
    uint32_t FNumeroProfilCourant = 0;
};

} // namespace vsm
