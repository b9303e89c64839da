#pragma once
// The links of an assessment to the teaching services it is given in, with
// the principal grading period of each link and its optional secondary one;
// the two are never the same period when set here. Removing a link with
// Supprimer also removes the grades of the students who were in the link's
// class on the assessment's date and recomputes the assessment's statistics;
// Detruire removes the link alone.
// Main thread only.

#include "services/grades/IServiceRelationDevoirService.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiDevoir;
class TXiNoteDEleve;
class TXiPeriodeNotation;
class TXiRelationDevoirService;
class TXiService;

class TServiceRelationDevoirService : public TServiceAmberon, public IServiceRelationDevoirService {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationDevoirService)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationDevoirService(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                  TNetBase* ANetBase);

    // A secondary period of 0 means none; the principal one is required.
    void AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService, uint32_t ANumeroPeriodePrincipale,
                                 uint32_t ANumeroPeriodeSecondaire, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationDevoirService, TypeRelationDevoirService& ARelationDevoirService) override;
    // Clears the secondary period when it is the new principal one.
    void ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroPeriodeNotation) override;
    // Ignored when the period is the principal one; 0 clears it.
    void ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroPeriodeNotation) override;
    void ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) override;
    // For each service of ATableauServices, the periods at the same place of
    // the two period arrays (each at least as long, else refused) go to the
    // assessment's link to that service; services without a link are passed over.
    IPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(const std::vector<uint32_t>& ATableauServices,
                                                              uint32_t ANumeroDevoir,
                                                              const std::vector<uint32_t>& ATableauPeriodesNotation1,
                                                              const std::vector<uint32_t>& ATableauPeriodesNotation2,
                                                              TypeOptionOperationTableau AOption) override;
    void Detruire(uint32_t ANumeroRelationDevoirService) override;
    void Supprimer(uint32_t ANumeroRelationDevoirService) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsDevoirService,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiDevoir& FDevoirs;
    TXiNoteDEleve& FNotes;
    TXiPeriodeNotation& FPeriodes;
    TXiRelationDevoirService& FLiens;
    TXiService& FServices;
};

} // namespace vsm
