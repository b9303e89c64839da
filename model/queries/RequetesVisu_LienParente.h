#pragma once
// The label of a kinship link.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiLienParente;

class TRequetesVisuLienParente : public TRequetesVisu {
public:
    TRequetesVisuLienParente(TBaseXi* ABase, TXiLienParente* AXiLienParente);

    void LibelleLienParente(uint32_t ALien, QString& ATexte) const;

private:
    TXiLienParente* FXiLienParente;
};

} // namespace vsm
