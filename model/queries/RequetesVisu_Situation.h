#pragma once
// The label of a situation.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiSituation;

class TRequetesVisuSituation : public TRequetesVisu {
public:
    TRequetesVisuSituation(TBaseXi* ABase, TXiSituation* AXiSituation);

    void Libelle(uint32_t ASituation, QString& ATexte) const;

private:
    TXiSituation* FXiSituation;
};

} // namespace vsm
