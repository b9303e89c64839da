#include "model/queries/RequetesVisu_Profession.h"

#include "model/tables/TableAmb_Profession.h"
#include "model/tables/TableAmb_Responsable.h"

namespace vsm {

TRequetesVisuProfession::TRequetesVisuProfession(TBaseXi* ABase, TXiProfession* AXiProfession,
                                                 TXiResponsable* AXiResponsable)
    : TRequetesVisu(ABase), FXiProfession(AXiProfession), FXiResponsable(AXiResponsable) {}

void TRequetesVisuProfession::LibelleProfession(uint32_t AProfession, QString& ATexte) const {
    TypeProfession p;
    FXiProfession->LireArticleSiExiste(AProfession, p);
    ATexte = p.LibelleLong;
}

} // namespace vsm
