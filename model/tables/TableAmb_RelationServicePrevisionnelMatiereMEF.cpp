#include "model/tables/TableAmb_RelationServicePrevisionnelMatiereMEF.h"

#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"

#include <span>
#include <vector>

namespace vsm {

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::GetNumerosParServicePrev(uint32_t ANumeroServicePrev) const {
    TypeRelationServicePrevisionnelMatiereMEF cle{};
    cle.NumeroServicePrev = ANumeroServicePrev;
    return FIndexServiceRelation->ChercherNumeros(cle, 1);
}

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::GetRelationsMatiereMEFDeServicePrev(uint32_t ANumeroServicePrev) const {
    std::vector<uint32_t> relations;
    for (uint32_t lien : GetNumerosParServicePrev(ANumeroServicePrev))
        relations.push_back(Contenu(lien)->NumeroRelationMatiereMEF);
    return TCardinalDynArray(std::span<const uint32_t>(relations));
}

TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::GetServicesPrevDeRelationMatiereMEF(
    uint32_t ANumeroRelationMatiereMEF) const {
    TypeRelationServicePrevisionnelMatiereMEF cle{};
    cle.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF;
    std::vector<uint32_t> services;
    for (uint32_t lien : FIndexRelationService->ChercherNumeros(cle, 1))
        services.push_back(Contenu(lien)->NumeroServicePrev);
    return TCardinalDynArray(std::span<const uint32_t>(services));
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::GetNumeroParServicePrevEtRelationMatiereMEF(
    uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF) const {
    TypeRelationServicePrevisionnelMatiereMEF cle{};
    cle.NumeroServicePrev = ANumeroServicePrev;
    cle.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF;
    return FIndexServiceRelation->ChercherPremier(cle);
}

TypeEnsembleCardinal TXiRelationServicePrevisionnelMatiereMEF::GetMEFsDeServicePrev(uint32_t ANumeroServicePrev) const {
    TypeEnsembleCardinal mefs;
    for (uint32_t relation : GetRelationsMatiereMEFDeServicePrev(ANumeroServicePrev))
        if (const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(relation))
            mefs.Add(r->NumeroMEF);
    return mefs;
}

bool TXiRelationServicePrevisionnelMatiereMEF::EstServiceRacine(uint32_t ANumeroServicePrev) const {
    return FXiServicePrevisionnel->EstRacine(ANumeroServicePrev);
}

bool TXiRelationServicePrevisionnelMatiereMEF::DureesEgales(const TypeRelationMatiereMEF& ARelation,
                                                            const TypeServicePrevisionnel& AService) {
    return AService.DureeClasse == ARelation.DureeClasseEtablissement &&
           AService.DureeReduite == ARelation.DureeReduiteEtablissement &&
           AService.DureeDedoublee == ARelation.DureeDedoubleeEtablissement;
}

bool TXiRelationServicePrevisionnelMatiereMEF::ADesDureesEgales(uint32_t ANumeroRelationMatiereMEF,
                                                                uint32_t ANumeroServicePrev) const {
    const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF);
    const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(ANumeroServicePrev);
    return r && s && DureesEgales(*r, *s);
}

bool TXiRelationServicePrevisionnelMatiereMEF::EstServiceToujoursConforme(uint32_t ANumeroServicePrev,
                                                                          uint32_t ANumeroRelationMatiereMEF) const {
    const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF);
    const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(ANumeroServicePrev);
    return r && s && s->EstPere && !s->EstRegroupement && s->NumeroMatiere == r->NumeroMatiere &&
           s->NumeroDiscipline == r->NumeroDiscipline && s->NumeroPonderation == r->NumeroPonderation &&
           DureesEgales(*r, *s);
}

TCardinalDynArray
TXiRelationServicePrevisionnelMatiereMEF::GetServicesConformes(uint32_t ANumeroRelationMatiereMEF) const {
    std::vector<uint32_t> conformes;
    for (uint32_t service : GetServicesPrevDeRelationMatiereMEF(ANumeroRelationMatiereMEF))
        if (EstServiceToujoursConforme(service, ANumeroRelationMatiereMEF))
            conformes.push_back(service);
    return TCardinalDynArray(std::span<const uint32_t>(conformes));
}

bool TXiRelationServicePrevisionnelMatiereMEF::EstServiceCorrespondant(uint32_t ANumeroServicePrev,
                                                                       uint32_t ANumeroRelationMatiereMEF) const {
    const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF);
    const TypeServicePrevisionnel* s = FXiServicePrevisionnel->Contenu(ANumeroServicePrev);
    return r && s && FXiServicePrevisionnel->EstRacine(ANumeroServicePrev) && s->NumeroMatiere == r->NumeroMatiere &&
           s->ModaliteDElection == r->ModaliteDElection && s->NumeroPonderation == r->NumeroPonderation &&
           s->NumeroDiscipline == r->NumeroDiscipline && DureesEgales(*r, *s);
}

uint32_t
TXiRelationServicePrevisionnelMatiereMEF::ChercherServicePourRelation(uint32_t ANumeroClassePrev,
                                                                      uint32_t ANumeroRelationMatiereMEF) const {
    const TypeRelationMatiereMEF* r = FXiRelationMatiereMEF->Contenu(ANumeroRelationMatiereMEF);
    if (!r)
        return 0;
    TypeEnsembleCardinal candidats;
    for (uint32_t service : FXiServicePrevisionnel->ListerParClassePrev(ANumeroClassePrev))
        if (EstServiceCorrespondant(service, ANumeroRelationMatiereMEF))
            candidats.Add(service);
    if (r->NumeroRelationMere != 0)
        for (uint32_t service : candidats.Items())
            if (GetNumeroParServicePrevEtRelationMatiereMEF(service, r->NumeroRelationMere) != 0)
                return service;
    for (uint32_t service : candidats.Items())
        if (!GetMEFsDeServicePrev(service).Contains(r->NumeroMEF))
            return service;
    return 0;
}

} // namespace vsm
