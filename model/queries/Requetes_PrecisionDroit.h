#pragma once
// Compares the precise rights two courses carry, so that a course is only
// joined to another that grants the same rights to the same holders.

#include "store/xi/BaseXi.h"

#include <cstdint>

namespace vsm {

class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiPrecisionDroit;
class TXiProfesseur;
class TXiSalle;

class TRequetesPrecisionDroit : public TRequetesXi {
public:
    TRequetesPrecisionDroit(TBaseXi* ABase, TXiPrecisionDroit* AXiPrecisionDroit,
                            TXiCopieUtilisateur* AXiCopieUtilisateur,
                            TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiProfesseur* AXiProfesseur,
                            TXiAutorisationProfesseur* AXiAutorisationProfesseur, TXiCours* AXiCours,
                            TXiSalle* AXiSalle);

    // Course B carries, for the same holders and of the same kinds, exactly
    // the rights course A carries.
    bool PrecisionsDroitIdentiques(uint32_t ACoursA, uint32_t ACoursB) const;

private:
    TXiPrecisionDroit* FXiPrecisionDroit;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    TXiProfesseur* FXiProfesseur;
    TXiAutorisationProfesseur* FXiAutorisationProfesseur;
    TXiCours* FXiCours;
    TXiSalle* FXiSalle;
};

} // namespace vsm
