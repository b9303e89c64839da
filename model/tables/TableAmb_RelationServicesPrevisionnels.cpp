#include "model/tables/TableAmb_RelationServicesPrevisionnels.h"

#include "model/tables/TableAmb_ServicePrevisionnel.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiRelationServicesPrevisionnels::GetNumeroParServiceFils(uint32_t ANumeroService) const {
    TypeRelationServicesPrevisionnels cle{};
    cle.NumeroServiceFils = ANumeroService;
    return FIndexFils->ChercherPremier(cle);
}

uint32_t TXiRelationServicesPrevisionnels::GetServicePere(uint32_t ANumeroService) const {
    const TypeRelationServicesPrevisionnels* lien = Contenu(GetNumeroParServiceFils(ANumeroService));
    return lien ? lien->NumeroServicePere : 0;
}

TCardinalDynArray TXiRelationServicesPrevisionnels::Fils(uint32_t ANumeroService) const {
    TypeRelationServicesPrevisionnels cle{};
    cle.NumeroServicePere = ANumeroService;
    std::vector<uint32_t> fils;
    for (uint32_t lien : FIndexPereFils->ChercherNumeros(cle, 1))
        fils.push_back(Contenu(lien)->NumeroServiceFils);
    return TCardinalDynArray(std::span<const uint32_t>(fils));
}

void TXiRelationServicesPrevisionnels::GetServicesFils(uint32_t ANumeroService, bool ARecursif,
                                                       TypeEnsembleCardinal& AEnsemble) const {
    AEnsemble.Init();
    std::vector<uint32_t> aVisiter{ANumeroService};
    while (!aVisiter.empty()) {
        const uint32_t pere = aVisiter.back();
        aVisiter.pop_back();
        for (uint32_t fils : Fils(pere))
            // Add answers false for a service already reached: a circle.
            if (AEnsemble.Add(fils) && ARecursif)
                aVisiter.push_back(fils);
    }
}

bool TXiRelationServicesPrevisionnels::EstPereSimple(uint32_t ANumeroService) const {
    const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(ANumeroService);
    return s && s->EstPere && !s->EstRegroupement;
}

void TXiRelationServicesPrevisionnels::GetDureeFils(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree,
                                                    TypeDuree& ADuree) const {
    ADuree = TypeDuree();
    if (!EstPereSimple(ANumeroService))
        return;
    for (uint32_t fils : Fils(ANumeroService)) {
        const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(fils);
        TypeDuree duree;
        if (s && !s->EstPere && FXiServicePrevisionnel->GetDuree(AGenreDuree, fils, duree))
            ADuree = ADuree + duree;
    }
}

bool TXiRelationServicesPrevisionnels::GetPremierFilsAvecDuree(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree,
                                                               uint32_t& ANumeroFils) const {
    ANumeroFils = 0;
    if (!EstPereSimple(ANumeroService))
        return false;
    for (uint32_t fils : Fils(ANumeroService)) {
        const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(fils);
        TypeDuree duree;
        if (s && !s->CreationManuelle && FXiServicePrevisionnel->GetDuree(AGenreDuree, fils, duree) && duree > 0.0) {
            ANumeroFils = fils;
            return true;
        }
    }
    return false;
}

bool TXiRelationServicesPrevisionnels::EstSansFilsManuel(uint32_t ANumeroService) const {
    if (!EstPereSimple(ANumeroService))
        return false;
    for (uint32_t fils : Fils(ANumeroService)) {
        const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(fils);
        if (s && s->CreationManuelle)
            return false;
    }
    return true;
}

} // namespace vsm
