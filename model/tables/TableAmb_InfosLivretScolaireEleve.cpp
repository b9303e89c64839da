#include "model/tables/TableAmb_InfosLivretScolaireEleve.h"

#include "core/containers/TypesUtiles.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TypeInfosLivretScolaireEleve Cle(uint32_t ANumeroEleve, uint32_t ANumeroNiveau, uint32_t ANumeroAvis) {
    TypeInfosLivretScolaireEleve cle{};
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroNiveau = ANumeroNiveau;
    cle.NumeroAvisChefDetablissement = ANumeroAvis;
    return cle;
}

} // namespace

uint32_t TXiInfosLivretScolaireEleve::GetNumeroInfos(uint32_t ANumeroEleve, uint32_t ANumeroNiveau) {
    return FIndexNumeroEleveNumeroNiveau->ChercherPremier(Cle(ANumeroEleve, ANumeroNiveau, 0));
}

TCardinalDynArray TXiInfosLivretScolaireEleve::GetNumerosInfosDeEleve(uint32_t ANumeroEleve) {
    return FIndexNumeroEleveNumeroNiveau->ChercherNumeros(Cle(ANumeroEleve, 0, 0), 1);
}

TCardinalDynArray TXiInfosLivretScolaireEleve::GetNumerosInfosAvecAvis(uint32_t ANumeroAvis) {
    return FIndexNumeroAvisChefDetablissement->ChercherNumeros(Cle(0, 0, ANumeroAvis));
}

TCardinalDynArray TXiInfosLivretScolaireEleve::GetNumerosInfosDeNiveauAvecAvis(uint32_t ANumeroNiveau,
                                                                               uint32_t ANumeroAvis) {
    return FIndexNumeroNiveauNumeroAvisChefDetablissement->ChercherNumeros(Cle(0, ANumeroNiveau, ANumeroAvis));
}

TCardinalDynArray TXiInfosLivretScolaireEleve::GetElevesDeNiveauAvecAvis(uint32_t ANumeroNiveau, uint32_t ANumeroAvis) {
    std::vector<uint32_t> eleves;
    for (uint32_t n : GetNumerosInfosDeNiveauAvecAvis(ANumeroNiveau, ANumeroAvis))
        eleves.push_back(Contenu(n)->NumeroEleve);
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    return VersCardinalDynArray(eleves);
}

} // namespace vsm
