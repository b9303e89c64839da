#pragma once
// The head offices companies may belong to, each with its coordinates record.

#include "model/tables/decl/Coordonnees.h"
#include "model/tables/decl/Entreprises.h"

namespace vsm {

class TXiSiegeSocial : public TXiSiegeSocial_Base {
public:
    using TXiSiegeSocial_Base::TXiSiegeSocial_Base;

    // The head office's coordinates; the coordinates table's new record when
    // the head office or its coordinates are absent.
    void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
};

} // namespace vsm
