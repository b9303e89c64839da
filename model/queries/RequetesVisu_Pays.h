#pragma once
// The name of a country.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiPays;

class TRequetesVisuPays : public TRequetesVisu {
public:
    TRequetesVisuPays(TBaseXi* ABase, TXiPays* AXiPays);

    // Empty when the country does not exist.
    void Nom(uint32_t ANumeroPays, QString& ATexte) const;

private:
    TXiPays* FXiPays;
};

} // namespace vsm
