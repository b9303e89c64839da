#include "model/queries/Requetes_PrecisionDroit.h"

#include "model/tables/TableAmb_PrecisionDroit.h"

#include <set>
#include <tuple>

namespace vsm {

TRequetesPrecisionDroit::TRequetesPrecisionDroit(TBaseXi* ABase, TXiPrecisionDroit* AXiPrecisionDroit,
                                                 TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                 TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                                 TXiProfesseur* AXiProfesseur,
                                                 TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                                                 TXiCours* AXiCours, TXiSalle* AXiSalle)
    : TRequetesXi(ABase), FXiPrecisionDroit(AXiPrecisionDroit), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur), FXiProfesseur(AXiProfesseur),
      FXiAutorisationProfesseur(AXiAutorisationProfesseur), FXiCours(AXiCours), FXiSalle(AXiSalle) {}

bool TRequetesPrecisionDroit::PrecisionsDroitIdentiques(uint32_t ACoursA, uint32_t ACoursB) const {
    const TCardinalDynArray surA = FXiPrecisionDroit->GetNumerosSurCours(ACoursA);
    const TCardinalDynArray surB = FXiPrecisionDroit->GetNumerosSurCours(ACoursB);
    if (surA.size() != surB.size())
        return false;
    // The key is unique per target, holder and kind, so with equal counts
    // every right of A finding its counterpart on B makes the two sets equal.
    using TypeCle = std::tuple<int, int, uint32_t>;
    std::set<TypeCle> clesB;
    TypePrecisionDroit d;
    for (const uint32_t n : surB)
        if (FXiPrecisionDroit->LireArticleSiExiste(n, d))
            clesB.emplace(int(d.Genre), int(d.Pour.Genre), d.Pour.NumeroPour);
    for (const uint32_t n : surA) {
        if (!FXiPrecisionDroit->LireArticleSiExiste(n, d))
            return false;
        if (!clesB.contains(TypeCle(int(d.Genre), int(d.Pour.Genre), d.Pour.NumeroPour)))
            return false;
    }
    return true;
}

} // namespace vsm
