#pragma once
// The civility written before a person's name.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiCivilite;

class TRequetesVisuCivilite : public TRequetesVisu {
public:
    TRequetesVisuCivilite(TBaseXi* ABase, TXiCivilite* AXiCivilite);

    // The name without blanks at either end; empty when the civility does not exist.
    void Nom(uint32_t ANumeroCivilite, QString& ATexte) const;

private:
    TXiCivilite* FXiCivilite;
};

} // namespace vsm
