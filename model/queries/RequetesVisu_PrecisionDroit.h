#pragma once
// The display side of the precision rights: it holds what their texts read
// and has no text of its own yet.

#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesVisuProfesseur;
class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiPrecisionDroit;
class TXiProfesseur;

class TRequetesVisuPrecisionDroit : public TRequetesVisu {
public:
    TRequetesVisuPrecisionDroit(TBaseXi* ABase, TXiPrecisionDroit* AXiPrecisionDroit,
                                TXiCopieUtilisateur* AXiCopieUtilisateur,
                                TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiProfesseur* AXiProfesseur,
                                TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                                TRequetesVisuProfesseur* ARequetesVisuProfesseur)
        : TRequetesVisu(ABase), FXiPrecisionDroit(AXiPrecisionDroit), FXiCopieUtilisateur(AXiCopieUtilisateur),
          FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur), FXiProfesseur(AXiProfesseur),
          FXiAutorisationProfesseur(AXiAutorisationProfesseur), FRequetesVisuProfesseur(ARequetesVisuProfesseur) {}

private:
    [[maybe_unused]] TXiPrecisionDroit* FXiPrecisionDroit;
    [[maybe_unused]] TXiCopieUtilisateur* FXiCopieUtilisateur;
    [[maybe_unused]] TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    [[maybe_unused]] TXiProfesseur* FXiProfesseur;
    [[maybe_unused]] TXiAutorisationProfesseur* FXiAutorisationProfesseur;
    [[maybe_unused]] TRequetesVisuProfesseur* FRequetesVisuProfesseur;
};

} // namespace vsm
