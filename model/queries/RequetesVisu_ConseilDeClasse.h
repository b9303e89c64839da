#pragma once
// The texts of a class council (none yet).

#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresGrille;
class TRequetesSessionsConseil;
class TRequetesVisuHoraireSession;
class TXiConseilDeClasse;
class TXiCours;
class TXiHoraireSession;
class TXiSessionConseil;

class TRequetesVisuConseilDeClasse : public TRequetesVisu {
public:
    TRequetesVisuConseilDeClasse(TBaseXi* ABase, TXiConseilDeClasse* AXiConseilDeClasse, TXiCours* AXiCours,
                                 TXiSessionConseil* AXiSessionConseil, TXiHoraireSession* AXiHoraireSession,
                                 TRequetesSessionsConseil* ARequetesSessionsConseil,
                                 TRequetesVisuHoraireSession* ARequetesVisuHoraireSession,
                                 TParametresGrille* AParametresGrille)
        : TRequetesVisu(ABase), FXiConseilDeClasse(AXiConseilDeClasse), FXiCours(AXiCours),
          FXiSessionConseil(AXiSessionConseil), FXiHoraireSession(AXiHoraireSession),
          FRequetesSessionsConseil(ARequetesSessionsConseil),
          FRequetesVisuHoraireSession(ARequetesVisuHoraireSession), FParametresGrille(AParametresGrille) {}

private:
    [[maybe_unused]] TXiConseilDeClasse* FXiConseilDeClasse;
    [[maybe_unused]] TXiCours* FXiCours;
    [[maybe_unused]] TXiSessionConseil* FXiSessionConseil;
    [[maybe_unused]] TXiHoraireSession* FXiHoraireSession;
    [[maybe_unused]] TRequetesSessionsConseil* FRequetesSessionsConseil;
    [[maybe_unused]] TRequetesVisuHoraireSession* FRequetesVisuHoraireSession;
    [[maybe_unused]] TParametresGrille* FParametresGrille;
};

} // namespace vsm
