#pragma once
// The running sums of assessment statistics of a teacher per subject group
// and level; the sums are stored as the caller gives them.
// Main thread only.

#include "services/grades/IServiceRelationProfMetaMatiere.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationProfMetaMatiere;

class TServiceRelationProfMetaMatiere : public TServiceAmberon, public IServiceRelationProfMetaMatiere {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfMetaMatiere)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationProfMetaMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                    TNetBase* ANetBase);

    void CreerSurModele(TypeRelationProfMetaMatiere& ARelationProfMetaMatiere, uint32_t& ANumeroCree) override;
    // The teacher, subject group and level must exist.
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRelationProfMetaMatiere,
                  TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) override;
    void Supprimer(uint32_t ANumeroRelationProfMetaMatiere) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfMetaMatiere,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationProfMetaMatiere& FRelations;
};

} // namespace vsm
