#pragma once
// The students' grades on an assessment: created, changed and removed one at
// a time, each operation in a transaction of the base; on request the
// assessment's statistics follow (through the assessment service). A grade is
// stored as given: it is not compared with the assessment's scale.
// Main thread only.

#include "services/grades/IServiceNoteDEleve.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiDevoir;
class TXiEleve;
class TXiMasqueNote;
class TXiNoteDEleve;

class TServiceNoteDEleve : public TServiceAmberon, public IServiceNoteDEleve {
    VSM_INTERFACES(TServiceAmberon, IServiceNoteDEleve)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceNoteDEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
               uint32_t& ANumeroCree) override;
    // The value is written also when it is unchanged.
    void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) override;
    // The grade's masks go first, then the grade.
    void Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) override;

protected:
    void DeclarerProxies() override;

private:
    void RecalculerDevoir(uint32_t ANumeroDevoir);

    TXiDevoir& FDevoirs;
    TXiEleve& FEleves;
    TXiMasqueNote& FMasques;
    TXiNoteDEleve& FNotes;
};

} // namespace vsm
