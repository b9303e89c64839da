#pragma once
// The record service of the links between class parts: it stores one
// direction of a link per record, as it is told, with no rule of its own (the
// same part twice or parts of two classes are stored without complaint). The
// management of part links keeps both directions and refuses what it must;
// only the store's checks apply here.
// Main thread only.

#include "services/structure/IServiceRelationPartiesDeClasse.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationPartiesDeClasse;

class TServiceRelationPartiesDeClasse : public TServiceAmberon, public IServiceRelationPartiesDeClasse {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationPartiesDeClasse)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationPartiesDeClasse(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                    TNetBase* ANetBase);

    void CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse, uint32_t& ANumeroCree) override;
    // One direction, from ANumeroPartie1 to ANumeroPartie2.
    void Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire, uint32_t& ANumeroCree) override;
    void ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) override;
    // In one transaction: a failure that stops the loop undoes the whole array.
    IPtr<IResultat> ModifierObligatoireTableau(const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse,
                                               bool AObligatoire, TypeOptionOperationTableau AOption) override;
    void ModifierCreationManuelle(uint32_t ANumeroRelationPartiesDeClasse, bool ACreationManuelle) override;
    IPtr<IResultat> ModifierCreationManuelleTableau(const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse,
                                                    bool ACreationManuelle,
                                                    TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationPartiesDeClasse) override;
    // In one transaction, like ModifierObligatoireTableau.
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiRelationPartiesDeClasse& FRelations;
};

} // namespace vsm
