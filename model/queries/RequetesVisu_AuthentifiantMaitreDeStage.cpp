#include "model/queries/RequetesVisu_AuthentifiantMaitreDeStage.h"

#include "model/queries/Requetes_Authentifiant.h"

namespace vsm {

TRequetesVisuAuthentifiantMaitreDeStage::TRequetesVisuAuthentifiantMaitreDeStage(TBaseXi* ABase,
                                                                   TRequetesAuthentifiantMaitreDeStage* ARequetesAuthentifiant)
    : TRequetesVisuAuthentifiantIndividu(ABase, ARequetesAuthentifiant) {}

} // namespace vsm
