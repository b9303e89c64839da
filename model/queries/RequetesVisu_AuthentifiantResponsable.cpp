#include "model/queries/RequetesVisu_AuthentifiantResponsable.h"

#include "model/queries/Requetes_Authentifiant.h"

namespace vsm {

TRequetesVisuAuthentifiantResponsable::TRequetesVisuAuthentifiantResponsable(TBaseXi* ABase,
                                                                   TRequetesAuthentifiantResponsable* ARequetesAuthentifiant)
    : TRequetesVisuAuthentifiantIndividu(ABase, ARequetesAuthentifiant) {}

} // namespace vsm
