#pragma once
// The login and password texts of a guardian's credentials.

#include "model/queries/RequetesVisu_Authentifiant.h"

namespace vsm {

class TRequetesAuthentifiantResponsable;

class TRequetesVisuAuthentifiantResponsable : public TRequetesVisuAuthentifiantIndividu {
public:
    TRequetesVisuAuthentifiantResponsable(TBaseXi* ABase, TRequetesAuthentifiantResponsable* ARequetesAuthentifiant);
};

} // namespace vsm
