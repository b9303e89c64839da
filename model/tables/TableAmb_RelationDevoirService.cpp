#include "model/tables/TableAmb_RelationDevoirService.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiRelationDevoirService_Base::ChercherParDevoirEtService(uint32_t ANumeroDevoir,
                                                                  uint32_t ANumeroService) const {
    TypeRelationDevoirService cle;
    cle.NumeroDevoir = ANumeroDevoir;
    cle.NumeroService = ANumeroService;
    return FIndexNumeroDevoirNumeroService->ChercherPremier(cle, 2);
}

void TXiRelationDevoirService_Base::ListerRelationsDeDevoir(uint32_t ANumeroDevoir,
                                                            TCardinalDynArray& ANumeros) const {
    TypeRelationDevoirService cle;
    cle.NumeroDevoir = ANumeroDevoir;
    ANumeros = FIndexNumeroDevoirNumeroService->ChercherNumeros(cle, 1);
}

void TXiRelationDevoirService_Base::ListerRelationsDeService(uint32_t ANumeroService,
                                                             TCardinalDynArray& ANumeros) const {
    TypeRelationDevoirService cle;
    cle.NumeroService = ANumeroService;
    ANumeros = FIndexNumeroServiceNumeroPeriodeNotationSecondaire->ChercherNumeros(cle, 1);
}

void TXiRelationDevoirService_Base::ListerParPeriodePrincipale(uint32_t ANumeroPeriode,
                                                               TCardinalDynArray& ANumeros) const {
    TypeRelationDevoirService cle;
    cle.NumeroPeriodeNotationPrincipale = ANumeroPeriode;
    ANumeros = FIndexNumeroPeriodeNotationPrincipale->ChercherNumeros(cle, 1);
}

void TXiRelationDevoirService_Base::ListerParPeriodeSecondaire(uint32_t ANumeroPeriode,
                                                               TCardinalDynArray& ANumeros) const {
    TypeRelationDevoirService cle;
    cle.NumeroPeriodeNotationSecondaire = ANumeroPeriode;
    ANumeros = FIndexNumeroPeriodeNotationSecondaire->ChercherNumeros(cle, 1);
}

void TXiRelationDevoirService_Base::ListerServicesDeDevoir(uint32_t ANumeroDevoir,
                                                           TCardinalDynArray& AServices) const {
    TCardinalDynArray relations;
    ListerRelationsDeDevoir(ANumeroDevoir, relations);
    std::vector<uint32_t> services;
    for (uint32_t n : relations)
        services.push_back(Contenu(n)->NumeroService);
    AServices = TCardinalDynArray(std::span<const uint32_t>(services));
}

uint32_t TXiRelationDevoirService::GetServiceDeDevoir(uint32_t ANumeroDevoir) const {
    TCardinalDynArray services;
    ListerServicesDeDevoir(ANumeroDevoir, services);
    return services.empty() ? 0 : services[0];
}

void TXiRelationDevoirService::InitialiserArticleVide(TypeRelationDevoirService& AArticle) {
    TXiRelationDevoirService_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroPeriodeNotationPrincipale = FXiPeriodeNotation->GetNumeroPeriodeOfficielle(pnTrimestre1);
}

} // namespace vsm
