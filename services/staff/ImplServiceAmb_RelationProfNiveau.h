#pragma once
// The levels a teacher may teach, with an order of preference (2 for the
// levels the system gives) and a maximum number of classes.
// Main thread only.

#include "services/staff/IServiceRelationProfNiveau.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationProfNiveau;

class TServiceRelationProfNiveau : public TServiceAmberon, public IServiceRelationProfNiveau {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfNiveau)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationProfNiveau(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre, bool ACreationManuelle,
               uint32_t& ANumeroCree) override;
    void ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau, int32_t ANombreMaxClasses) override;
    void ModifierOrdre(uint32_t ANumeroRelationProfNiveau, int32_t AOrdre) override;
    void ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau, bool ACreationManuelle) override;
    IPtr<IResultat> ModifierCreationManuelleTableau(const std::vector<uint32_t>& ATableauRelationsProfNiveau,
                                                    bool ACreationManuelle,
                                                    TypeOptionOperationTableau AOption) override;
    // Relates the teacher to every standard level it lacks, order 2; nothing
    // for the built-in teachers.
    void CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) override;
    void Supprimer(uint32_t ANumeroRelationProfNiveau) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfNiveau,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationProfNiveau& FRelations;
};

} // namespace vsm
