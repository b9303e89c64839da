#pragma once
// The label of a professional domain.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiDomaineProfessionnel;

class TRequetesVisuDomaineProfessionnel : public TRequetesVisu {
public:
    TRequetesVisuDomaineProfessionnel(TBaseXi* ABase, TXiDomaineProfessionnel* AXiDomaineProfessionnel);

    void Libelle(uint32_t ADomaine, QString& ATexte) const;

private:
    TXiDomaineProfessionnel* FXiDomaineProfessionnel;
};

} // namespace vsm
