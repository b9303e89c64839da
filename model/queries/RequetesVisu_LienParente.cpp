#include "model/queries/RequetesVisu_LienParente.h"

#include "model/tables/TableAmb_LienParente.h"

namespace vsm {

TRequetesVisuLienParente::TRequetesVisuLienParente(TBaseXi* ABase, TXiLienParente* AXiLienParente)
    : TRequetesVisu(ABase), FXiLienParente(AXiLienParente) {}

void TRequetesVisuLienParente::LibelleLienParente(uint32_t ALien, QString& ATexte) const {
    TypeLienParente l;
    FXiLienParente->LireArticleSiExiste(ALien, l);
    ATexte = l.LibelleLong;
}

} // namespace vsm
