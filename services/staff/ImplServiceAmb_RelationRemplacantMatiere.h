#pragma once
// The subjects a substitute teacher may replace; giving subjects makes the
// teacher a potential substitute.
// Main thread only.

#include "services/staff/IServiceRelationRemplacantMatiere.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationRemplacantMatiere;

class TServiceRelationRemplacantMatiere : public TServiceAmberon, public IServiceRelationRemplacantMatiere {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationRemplacantMatiere)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationRemplacantMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                      TNetBase* ANetBase);

    void Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationRemplacantMatiere) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsRemplacantMatiere,
                                     TypeOptionOperationTableau AOption) override;
    // Every subject but the built-in one, those already given kept.
    void AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) override;
    IPtr<IResultat> AffecterToutesLesMatieresAuxProfesseurs(const std::vector<uint32_t>& ANumerosProfesseurs,
                                                            TypeOptionOperationTableau AOption) override;
    // Replaces the teacher's subjects by those of its courses over the year.
    void AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur) override;
    IPtr<IResultat> AffecterLesMatieresEnseigneesAuxProfesseurs(const std::vector<uint32_t>& ANumerosProfesseurs,
                                                                TypeOptionOperationTableau AOption) override;
    // One relation per given subject; one already given refuses the whole call.
    void AffecterMatieresAuProfesseur(const std::vector<uint32_t>& ANumerosMatieres,
                                      uint32_t ANumeroProfesseur) override;
    IPtr<IResultat> AffecterMatieresAuxProfesseurs(const std::vector<uint32_t>& ANumerosMatieres,
                                                   const std::vector<uint32_t>& ANumerosProfesseurs,
                                                   TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    // Makes the teacher a potential substitute through the teacher service
    // when it is not one yet.
    void MarquerRemplacantPotentiel(uint32_t ANumeroProfesseur);

    TBaseXiAmb* FBase;
    TXiRelationRemplacantMatiere& FRelations;
};

} // namespace vsm
