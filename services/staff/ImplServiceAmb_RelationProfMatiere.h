#pragma once
// The subjects a teacher teaches. The main subjects are computed from the
// provisional service plan unless the user set the relation by hand.
// Main thread only.

#include "services/staff/IServiceRelationProfMatiere.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationProfMatiere;

class TServiceRelationProfMatiere : public TServiceAmberon, public IServiceRelationProfMatiere {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfMatiere)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationProfMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle, uint32_t& ANumeroCree) override;
    void ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere, bool AMatierePrincipale) override;
    IPtr<IResultat> ModifierMatierePrincipaleTableau(const std::vector<uint32_t>& ATableauRelationsProfMatiere,
                                                     bool AMatierePrincipale,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere, bool ACreationManuelle) override;
    // Marks as main, for every teacher but the built-in ones, the subjects with
    // the most timetable places in the provisional plan (ties give several);
    // relations set by hand keep their flag.
    void InitialiserMatierePrincipale() override;
    void Supprimer(uint32_t ANumeroRelationProfMatiere) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfMatiere,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationProfMatiere& FRelations;
};

} // namespace vsm
