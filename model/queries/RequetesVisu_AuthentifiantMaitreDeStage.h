#pragma once
// The login and password texts of an internship master's credentials.

#include "model/queries/RequetesVisu_Authentifiant.h"

namespace vsm {

class TRequetesAuthentifiantMaitreDeStage;

class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiantIndividu {
public:
    TRequetesVisuAuthentifiantMaitreDeStage(TBaseXi* ABase, TRequetesAuthentifiantMaitreDeStage* ARequetesAuthentifiant);
};

} // namespace vsm
