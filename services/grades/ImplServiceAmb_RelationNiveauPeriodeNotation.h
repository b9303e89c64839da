#pragma once
// The levels a grading period is offered to. No operation opens a
// transaction.
// Main thread only.

#include "services/grades/IServiceRelationNiveauPeriodeNotation.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiNiveau;
class TXiPeriodeNotation;
class TXiRelationNiveauPeriodeNotation;

class TServiceRelationNiveauPeriodeNotation : public TServiceAmberon, public IServiceRelationNiveauPeriodeNotation {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationNiveauPeriodeNotation)
public:
    TServiceRelationNiveauPeriodeNotation(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                          TNetBase* ANetBase);

    void CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation,
                        uint32_t& ANumeroCree) override;
    // Both the period and the level must exist; the origin stays the table's default.
    void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationNiveauPeriodeNotation) override;

protected:
    void DeclarerProxies() override;

private:
    TXiNiveau& FNiveaux;
    TXiPeriodeNotation& FPeriodes;
    TXiRelationNiveauPeriodeNotation& FRelations;
};

} // namespace vsm
