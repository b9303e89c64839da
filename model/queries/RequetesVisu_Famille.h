#pragma once
// The texts of families and their sub-families.

#include "store/xi/BaseXi.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TXiFamille;
class TXiRelationFamille;
class TXiSousFamille;

class TRequetesVisuFamille : public TRequetesVisu {
public:
    TRequetesVisuFamille(TBaseXi* ABase, TXiFamille* AXiFamille, TXiRelationFamille* AXiRelationFamille,
                         TXiSousFamille* AXiSousFamille);

    void NomSousFamille(uint32_t ASousFamille, QString& ATexte) const;

private:
    TXiFamille* FXiFamille;
    TXiRelationFamille* FXiRelationFamille;
    TXiSousFamille* FXiSousFamille;
};

} // namespace vsm
