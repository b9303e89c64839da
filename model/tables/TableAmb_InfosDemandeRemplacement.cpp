#include "model/tables/TableAmb_InfosDemandeRemplacement.h"

#include <vector>

namespace vsm {

TCardinalDynArray TXiInfosDemandeRemplacement::GetNumerosDeLAnnulation(uint32_t ANumeroAnnulation) {
    TypeInfosDemandeRemplacement cle;
    cle.NumeroAnnulation = ANumeroAnnulation;
    return FIndexNumeroAnnulationSemaineRemplacementNumeroProfesseur->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiInfosDemandeRemplacement::GetNumerosParLettreEnvoyee(uint32_t ANumeroLettre) {
    TypeInfosDemandeRemplacement cle;
    cle.NumeroLettreEnvoyee = ANumeroLettre;
    return FIndexNumeroLettreEnvoyee->ChercherNumeros(cle);
}

TCardinalDynArray TXiInfosDemandeRemplacement::GetNumerosParProfesseur(uint32_t ANumeroProfesseur) {
    TypeInfosDemandeRemplacement cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexNumeroProfesseur->ChercherNumeros(cle);
}

TCardinalDynArray TXiInfosDemandeRemplacement::GetNumerosDeLAnnulationSurDomaine(uint32_t ANumeroAnnulation,
                                                                                 const TypeDomaine& ADomaine) {
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosDeLAnnulation(ANumeroAnnulation)) {
        const uint32_t semaine = Contenu(n)->SemaineRemplacement;
        // Contient only answers for weeks 1 to 52.
        if (semaine <= 52 && ADomaine.Contient(int32_t(semaine)))
            r.push_back(n);
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
