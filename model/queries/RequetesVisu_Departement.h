#pragma once
// The name of a department.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiDepartement;

class TRequetesVisuDepartement : public TRequetesVisu {
public:
    TRequetesVisuDepartement(TBaseXi* ABase, TXiDepartement* AXiDepartement);

    // Empty when the department does not exist.
    void Libelle(uint32_t ANumeroDepartement, QString& ATexte) const;

private:
    TXiDepartement* FXiDepartement;
};

} // namespace vsm
