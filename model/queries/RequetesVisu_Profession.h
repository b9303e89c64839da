#pragma once
// The label of a guardian's profession.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiProfession;
class TXiResponsable;

class TRequetesVisuProfession : public TRequetesVisu {
public:
    TRequetesVisuProfession(TBaseXi* ABase, TXiProfession* AXiProfession, TXiResponsable* AXiResponsable);

    void LibelleProfession(uint32_t AProfession, QString& ATexte) const;

private:
    TXiProfession* FXiProfession;
    TXiResponsable* FXiResponsable;
};

} // namespace vsm
