#pragma once
// Holds the teacher and class constraint tables for those who work on them;
// no query of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiClasse;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

class TRequetesContraintes : public TRequetesXi {
public:
    TRequetesContraintes(TBaseXi* ABase, TXiProfesseur* AXiProfesseur,
                         TXiContraintesProfesseur* AXiContraintesProfesseur, TXiClasse* AXiClasse,
                         TXiContraintesClasse* AXiContraintesClasse, TXiPartieDeClasse* AXiPartieDeClasse,
                         TXiGroupe* AXiGroupe, TXiSalle* AXiSalle)
        : TRequetesXi(ABase), FXiProfesseur(AXiProfesseur), FXiContraintesProfesseur(AXiContraintesProfesseur),
          FXiClasse(AXiClasse), FXiContraintesClasse(AXiContraintesClasse), FXiPartieDeClasse(AXiPartieDeClasse),
          FXiGroupe(AXiGroupe), FXiSalle(AXiSalle) {}

    TXiContraintesProfesseur* XiContraintesProfesseur() const { return FXiContraintesProfesseur; }
    TXiContraintesClasse* XiContraintesClasse() const { return FXiContraintesClasse; }

private:
    TXiProfesseur* FXiProfesseur;
    TXiContraintesProfesseur* FXiContraintesProfesseur;
    TXiClasse* FXiClasse;
    TXiContraintesClasse* FXiContraintesClasse;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiGroupe* FXiGroupe;
    TXiSalle* FXiSalle;
};

} // namespace vsm
