#pragma once
// The timetable constraints the placement does not respect, and the courses
// taking part in each. A relation stores the parent courses of its course
// and of its accomplice, derived here. Main thread only.

#include "services/school/IServiceViolation.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiCours;
class TXiRelationViolationCours;
class TXiViolation;

class TServiceViolation : public TServiceAmberon, public IServiceViolation {
    VSM_INTERFACES(TServiceAmberon, IServiceViolation)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceViolation(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override;
    // The references are checked and the parent courses derived, also in
    // ARelation; a missing course raises.
    void CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) override;
    void ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                        TypeRelationViolationCours& ARelation) override;
    void SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) override;
    // The violation's relations, then the violation; all or nothing.
    void Supprimer(uint32_t ANumeroViolation) override;

protected:
    void DeclarerProxies() override;

private:
    // Derives the parent courses, then checks the references.
    void PreparerRelation(TypeRelationViolationCours& ARelation);

    TXiViolation& FViolations;
    TXiRelationViolationCours& FRelations;
    TXiCours& FCours;
};

} // namespace vsm
