#pragma once
// Holds the class-part tables for the callers that reach them through the
// base's query objects; no question of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiPartieDeClasse;
class TXiPartition;
class TXiRelationCoursRessource;

class TRequetesPartieDeClasse : public TRequetesXi {
public:
    TRequetesPartieDeClasse(TBaseXi* ABase, TXiPartieDeClasse* AXiPartieDeClasse, TXiPartition* AXiPartition,
                            TXiRelationCoursRessource* AXiRelationCoursRessource)
        : TRequetesXi(ABase), FXiPartieDeClasse(AXiPartieDeClasse), FXiPartition(AXiPartition),
          FXiRelationCoursRessource(AXiRelationCoursRessource) {}

private:
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiPartition* FXiPartition;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
};

} // namespace vsm
