#pragma once
// Holds the room table and the table of the groups of rooms; it has no
// operation of its own yet.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiRelationSalles;
class TXiSalle;

class TRequetesSalle : public TRequetesXi {
public:
    TRequetesSalle(TBaseXi* ABase, TXiSalle* AXiSalle, TXiRelationSalles* AXiRelationSalles);

private:
    [[maybe_unused]] TXiSalle* FXiSalle;
    [[maybe_unused]] TXiRelationSalles* FXiRelationSalles;
};

} // namespace vsm
