#pragma once
// Student statuses: which are in use (current or previous schooling) and
// which may be deleted.

#include "core/containers/DynArray.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TXiEleve;
class TXiStatutEleve;

class TRequetesStatutEleve : public TRequetesXi {
public:
    TRequetesStatutEleve(TBaseXi* ABase, TXiEleve* AXiEleve, TXiStatutEleve* AXiStatutEleve);

    bool ExisteElevesSansStatut() const;
    // A status given in the current schooling (False for 0).
    bool StatutAEleves(uint32_t AStatut) const;
    // A status given in the previous year's schooling (False for 0).
    bool StatutAElevesPrecedents(uint32_t AStatut) const;
    bool StatutEstUtilise(uint32_t AStatut) const;
    // The statuses of the current schooling; 0 too with AAvecAucun when a
    // student has none.
    void GetStatutsUtilises(bool AAvecAucun, TCardinalDynArray& AStatuts) const;
    uint32_t NombreStatutsUtilises(bool AAvecAucun) const;
    bool StatutEstSupprimable(uint32_t AStatut) const;

private:
    TXiEleve* FXiEleve;
    TXiStatutEleve* FXiStatutEleve;
};

} // namespace vsm
