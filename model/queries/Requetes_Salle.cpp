#include "model/queries/Requetes_Salle.h"

namespace vsm {

TRequetesSalle::TRequetesSalle(TBaseXi* ABase, TXiSalle* AXiSalle, TXiRelationSalles* AXiRelationSalles)
    : TRequetesXi(ABase), FXiSalle(AXiSalle), FXiRelationSalles(AXiRelationSalles) {}

} // namespace vsm
