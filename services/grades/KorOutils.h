#pragma once
// What the logic units share: the current school base, the record under a
// table's cursor, and a cursor put back on every way out.

#include "store/xi/GestionCourant.h"

#include <cstdint>

namespace vsm {

class TBaseXiAmb;

// The current base; raises when it is not a school base.
TBaseXiAmb& BaseEtablissementCourante();

// The record under the table's cursor; 0 when the table has no cursor.
inline uint32_t Courant(const TXiCourant& ATable) {
    return ATable.GestionCourant() ? ATable.GestionCourant()->Numero() : 0;
}

// Puts the cursor back on the record it was on, whatever happens.
class TCurseurSauve {
public:
    explicit TCurseurSauve(TGestionCourant_* ACurseur) : FCurseur(ACurseur), FAvant(ACurseur ? ACurseur->Numero() : 0) {}
    explicit TCurseurSauve(const TXiCourant& ATable) : TCurseurSauve(ATable.GestionCourant()) {}
    ~TCurseurSauve() {
        if (FCurseur && FCurseur->Numero() != FAvant)
            FCurseur->Acceder(FAvant);
    }
    TCurseurSauve(const TCurseurSauve&) = delete;
    TCurseurSauve& operator=(const TCurseurSauve&) = delete;

private:
    TGestionCourant_* FCurseur;
    uint32_t FAvant;
};

} // namespace vsm
