#pragma once
// The teaching services. Every creation ends with the completion of the new
// service: a main service of a whole class or group becomes its own parent, a
// group service gets one part service per class of the group, a sub-service
// of a group service one part per part of its parent, a co-taught service one
// sub-service per teacher, and every service that is not a part gets its
// grading-period relations (the whole year for a main service, then each
// period) and its teacher's meta-subject relations.
//
// The co-teacher list of Creer is the only one that is ever non-empty: the
// services created by the completion itself take no co-teachers.
// Main thread only.

#include "core/containers/DynArray.h"
#include "services/structure/IServiceService.h"
#include "store/commands/ServiceAmberon.h"

#include <span>

namespace vsm {

class TBaseXiAmb;
class TXiService;

class TServiceService : public TServiceAmberon, public IServiceService {
    VSM_INTERFACES(TServiceAmberon, IServiceService)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceService(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // Creates the article from AService as it stands, then completes it with
    // the co-teachers given. No transaction of its own.
    void Creer(TypeService& AService, const std::vector<uint32_t>& ATabNoCoEnseignant,
               uint32_t& ANumeroCree) override;
    // A sub-service of ANumeroService on that sub-subject (of the group
    // service when ANumeroService is a part service). An existing one is
    // reused, except that a co-taught service gets a new one for each other
    // teacher. With assessments in open periods, nothing is created (0) unless
    // ADeplacerDevoirs; the assessments then move to the sub-service, or with
    // ASurNouveauSousService to the teacher's sub-service named after the
    // subject. A teacher of 0 is refused.
    void CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                          bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                          uint32_t& ANumeroCree) override;
    // The class share of a group service, with the group service's
    // assessments tied to it. Does nothing for a service that is not a group
    // service (ANumeroCree then unchanged).
    void CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                            uint32_t& ANumeroCree) override;

    // The whole record, its identity kept; nothing else is maintained.
    void Modifier(uint32_t ANumeroService, TypeService& AService) override;
    // The co-teaching flag and the display options that go with it, on the
    // service, on its parts, and EstIssuDeCoEnseignement on its sub-services.
    // Creates and deletes no sub-service.
    void ModifierStatutCoEnseignement(uint32_t ANumeroService, bool AEstEnCoEnseignement) override;
    void ModifierVolumeHoraire(uint32_t ANumeroService, const TypeDuree& AVolumeHoraire) override;
    void ModifierEstIssuDeCoEnseignement(uint32_t ANumeroService, bool AEstIssuDeCoEnseignement) override;
    IPtr<IResultat> ModifierEstIssuDeCoEnseignementTableau(const std::vector<uint32_t>& ATableauServices,
                                                           bool AEstIssuDeCoEnseignement,
                                                           TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    // Creates the article (its identity given by the store) and completes it.
    uint32_t CreerEtCompleter(TypeService AService, std::span<const uint32_t> ACoEnseignants);
    void Completer(uint32_t ANumero, std::span<const uint32_t> ACoEnseignants);
    void CreerPartiesDuNouveauService(uint32_t ANumero);
    void CreerRelationsProfMetaMatiere(uint32_t ANumero);
    void CreerRelationsPeriodes(uint32_t ANumero);
    // The sub-services of the co-teachers of main service AService, the
    // responsible first; answers how many were created.
    uint32_t CreerSousServicesCoEnseignants(uint32_t AService, uint32_t AResponsable,
                                            std::span<const uint32_t> ACoEnseignants);
    // The sub-service of ABase on that sub-subject: found under the main key,
    // or made as a copy of ABase (with ANumeroProfesseur when not 0) whose open
    // periods get ACoefficient.
    uint32_t SousServiceDe(uint32_t ABase, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                           uint32_t ANumeroProfesseur, bool AReutiliser);
    void AppliquerCoefficient(uint32_t ASousService, uint16_t ACoefficient);
    // Grades closed in the period for the service's class; for a service
    // without class, for the class of any of its parts.
    bool EstNoteClotureePourService(uint32_t APeriode, uint32_t AService) const;
    // The assessment-service relations of AService's assessments move to
    // ACible (open periods only with APeriodesOuvertes).
    void DeplacerDevoirs(uint32_t ASource, uint32_t ACible, bool APeriodesOuvertes);
    // Whether the service has assessments; with its sub-services and child
    // services when it has sub-services.
    bool ADesDevoirs(uint32_t AService) const;
    // The co-teaching flags and display options of a main service.
    void FixerCoEnseignement(uint32_t AService, bool AEstEnCoEnseignement);
    // The sub-subject of that subject and label; 0 when none.
    uint32_t SousMatiereDeLibelle(uint32_t AMatiere, const QString& ALibelle) const;

    TBaseXiAmb* FBaseAmb;
    TXiService& FServices;
};

} // namespace vsm
