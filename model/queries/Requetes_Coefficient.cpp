#include "model/queries/Requetes_Coefficient.h"

#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Service.h"

namespace vsm {

TRequetesCoefficient::TRequetesCoefficient(TBaseXi* ABase, TXiService* AXiService,
                                           TXiPeriodeNotation* AXiPeriodeNotation,
                                           TXiCoefficientGeneral* AXiCoefficientGeneral)
    : TRequetesXi(ABase), FXiService(AXiService), FXiPeriodeNotation(AXiPeriodeNotation),
      FXiCoefficientGeneral(AXiCoefficientGeneral) {}

bool TRequetesCoefficient::EstPeriodeDeCoefficient(uint32_t APeriode) const {
    if (APeriode == 0)
        return false;
    return APeriode == FXiPeriodeNotation->GetNumeroPeriodeOfficielle(pnTrimestre1) ||
           !FXiPeriodeNotation->EstPeriodeOfficielle(APeriode);
}

uint32_t TRequetesCoefficient::CoefficientDeContexte(uint32_t AMatiere, uint32_t AClasse, uint32_t AJeu,
                                                     uint32_t APeriode) const {
    TypeCoefficientGeneral cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClasse = AClasse;
    cle.NumeroJeuCoefficient = AJeu;
    cle.NumeroSimulation = 0;
    cle.NumeroPeriodeNotation = APeriode;
    return FXiCoefficientGeneral->IndexMatiereClasse()->ChercherPremier(cle, 5);
}

uint32_t TRequetesCoefficient::GetCoefficientGeneralDuService(uint32_t AService, uint32_t ASimulation,
                                                              uint32_t AJeuCoefficient, uint32_t APeriode,
                                                              bool& AUnique) const {
    AUnique = true;
    uint32_t periode = APeriode;
    FXiPeriodeNotation->NormaliserNumeroPeriode(periode);
    if (!EstPeriodeDeCoefficient(periode))
        return 0;

    TypeService service;
    FXiService->LireArticle(AService, service);
    uint32_t rattachement = AService;
    if (service.IdentServiceRattachement != 0)
        if (const uint32_t n = FXiService->NumeroDIdent(service.IdentServiceRattachement); n != 0)
            rattachement = n;
    TypeService s;
    FXiService->LireArticle(rattachement, s);

    if (ASimulation != 0) {
        TypeCoefficientGeneral cle{};
        cle.NumeroMatiere = FXiService->GetNumeroMatiereDuService(s);
        cle.NumeroSimulation = ASimulation;
        return FXiCoefficientGeneral->IndexMatiereSimulation()->ChercherPremier(cle, 2);
    }
    const uint32_t matiere = FXiService->GetNumeroMatiereDuService(AService);
    if (AJeuCoefficient != 0)
        return s.NumeroClasse == 0 ? 0 : CoefficientDeContexte(matiere, s.NumeroClasse, AJeuCoefficient, periode);
    if (s.NumeroClasse != 0)
        return CoefficientDeContexte(matiere, s.NumeroClasse, 0, periode);

    TCardinalDynArray rattaches;
    FXiService->GetNumerosServicesRattaches(rattachement, rattaches);
    uint32_t commun = 0;
    for (const uint32_t r : rattaches) {
        const TypeService* attache = FXiService->Contenu(r);
        const uint32_t coefficient =
            attache ? CoefficientDeContexte(FXiService->GetNumeroMatiereDuService(*attache), attache->NumeroClasse, 0,
                                            periode)
                    : 0;
        if (coefficient == 0)
            return 0;
        if (commun != 0 && coefficient != commun) {
            AUnique = false;
            return 0;
        }
        commun = coefficient;
    }
    return commun;
}

uint16_t TRequetesCoefficient::GetCoefficientDuService(uint32_t AService, uint32_t ASimulation,
                                                       uint32_t AJeuCoefficient, uint32_t APeriode) const {
    bool unique = true;
    const uint32_t n = GetCoefficientGeneralDuService(AService, ASimulation, AJeuCoefficient, APeriode, unique);
    if (const TypeCoefficientGeneral* c = FXiCoefficientGeneral->Contenu(n))
        return c->Coefficient;
    return unique ? cCoefficientUn : cCoefficientIndetermine;
}

} // namespace vsm
