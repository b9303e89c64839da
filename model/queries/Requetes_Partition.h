#pragma once
// Holds the partition tables and the class-part queries for the callers that
// reach them through the base's query objects; no question of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesPartieDeClasse;
class TXiPartieDeClasse;
class TXiPartition;
class TXiRelationPartiesDeClasse;

class TRequetesPartition : public TRequetesXi {
public:
    TRequetesPartition(TBaseXi* ABase, TXiPartieDeClasse* AXiPartieDeClasse, TXiPartition* AXiPartition,
                       TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse,
                       TRequetesPartieDeClasse* ARequetesPartieDeClasse)
        : TRequetesXi(ABase), FXiPartieDeClasse(AXiPartieDeClasse), FXiPartition(AXiPartition),
          FXiRelationPartiesDeClasse(AXiRelationPartiesDeClasse), FRequetesPartieDeClasse(ARequetesPartieDeClasse) {}

private:
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiPartition* FXiPartition;
    TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse;
    TRequetesPartieDeClasse* FRequetesPartieDeClasse;
};

} // namespace vsm
