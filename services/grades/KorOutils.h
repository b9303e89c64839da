#pragma once
// What the logic units share: the current school base, the record under a
// table's cursor, and a cursor put back on every way out.

#include "core/containers/DynArray.h"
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

// Puts the table's cursor on each record of ANumeros in turn and calls
// ARappel(&ABase, AData) until it answers true; the cursor goes back where it
// was, whatever happens. Answers the last answer.
bool ParcourirCurseur(TBaseXiAmb& ABase, const TXiCourant& ATable, const TCardinalDynArray& ANumeros,
                      bool (*ARappel)(TBaseXiAmb* ABase, void* AData), void* AData);

} // namespace vsm
