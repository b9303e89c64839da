#pragma once
// The competence evaluations of the current year. A teacher evaluates the
// students of a teaching service, a staff member those of a class or a group
// in a subject. Deleting an evaluation deletes its items, and with them the
// students' results, through the item service. Turning "acquired by default"
// on gives every student concerned the acquired level on the items where they
// have no result yet.
// Main thread only.

#include "services/grades/IServiceEvaluation.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiEvaluation;
class TXiMatiere;
class TXiService;

class TServiceEvaluation : public TServiceAmberon, public IServiceEvaluation {
    VSM_INTERFACES(TServiceAmberon, IServiceEvaluation)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceEvaluation(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // Writes the record as it is, GUID included.
    void CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) override;
    // Both start from the table's defaults and get a GUID no other evaluation has.
    void CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, uint32_t ANumeroService,
                           const QString& ALibelle, uint32_t& ANumeroCree) override;
    void CreerDePersonnel(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                          const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroEvaluation, const QString& ALibelle) override;
    void ModifierDescriptif(uint32_t ANumeroEvaluation, const QString& ADescriptif) override;
    // Forgets any back-dating.
    void ModifierDateValidation(uint32_t ANumeroEvaluation, TDateTime ADateValidation) override;
    // Switching it on fills in the missing results of the evaluation's items.
    void ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation, bool AAcquiseParDefaut) override;
    // A staff evaluation's modern-language service; other evaluations are left as they are.
    void ModifierServiceLVE(uint32_t ANumeroEvaluation, uint32_t ANumeroServiceLVE) override;
    void ModifierDatePublication(uint32_t ANumeroEvaluation, TDateTime ADatePublication) override;
    void ModifierPrive(uint32_t ANumeroEvaluation, bool APrive) override;
    // The first back-dating keeps the date it replaces in DateOrigine.
    void AntiDater(uint32_t ANumeroEvaluation, TDateTime ADate) override;
    void Supprimer(uint32_t ANumeroEvaluation) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEvaluations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiEvaluation& FEvaluations;
    TXiMatiere& FMatieres;
    TXiService& FServices;
};

} // namespace vsm
