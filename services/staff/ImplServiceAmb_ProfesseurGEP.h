#pragma once
// The teachers as the ministry's school-management system describes them.
// Deleting one first detaches what points to it: the ministry divisions it
// heads, the links of the base's teachers to it (deleted or only detached),
// its ministry services; the whole deletion is one transaction.
// Main thread only.

#include "services/staff/IServiceProfesseurGEP.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiProfesseurGEP;

class TServiceProfesseurGEP : public TServiceAmberon, public IServiceProfesseurGEP {
    VSM_INTERFACES(TServiceAmberon, IServiceProfesseurGEP)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceProfesseurGEP(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The record as given; no other check.
    void CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) override;
    // 0 clears the discipline; any other number must be a ministry discipline.
    void ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) override;
    void ModifierNom(uint32_t ANumeroProfesseurGEP, const QString& ANom) override;
    void ModifierPrenom(uint32_t ANumeroProfesseurGEP, const QString& APrenom) override;
    void ModifierTraite(uint32_t ANumeroProfesseurGEP, bool ATraite) override;
    IPtr<IResultat> ModifierTraiteTableau(const std::vector<uint32_t>& ATableauProfesseursGEP, bool ATraite,
                                          TypeOptionOperationTableau AOption) override;
    // The school base must exist (0 is refused).
    void ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroEtablissementBase) override;
    // With ADeleteRelationsGEP the links of the base's teachers to the record
    // are deleted; otherwise they only lose the record and keep the person's
    // ministry identifier.
    void Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProfesseursGEP, bool ADeleteRelationsGEP,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiProfesseurGEP& FProfesseurs;
};

} // namespace vsm
