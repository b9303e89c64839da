#pragma once
// The labels of the board regimes and of the leaving regimes.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiEleve;
class TXiRegimeEleve;
class TXiRegimeSortie;

class TRequetesVisuRegimes : public TRequetesVisu {
public:
    TRequetesVisuRegimes(TBaseXi* ABase, TXiRegimeEleve* AXiRegimeEleve, TXiRegimeSortie* AXiRegimeSortie,
                         TXiEleve* AXiEleve);

    // Every text is empty for a regime or student that does not exist.
    void LibelleRegime(uint32_t ARegime, bool ALong, QString& ATexte) const;
    // The long label of the student's current regime, trimmed.
    void LibelleRegimeDEleve(uint32_t AEleve, QString& ATexte) const;
    // "INT" for a boarding regime.
    void CodeInternat(uint32_t ARegime, QString& ATexte) const;
    void LibelleRegimeSortie(uint32_t ARegimeSortie, QString& ATexte) const;

private:
    TXiRegimeEleve* FXiRegimeEleve;
    TXiRegimeSortie* FXiRegimeSortie;
    TXiEleve* FXiEleve;
};

} // namespace vsm
