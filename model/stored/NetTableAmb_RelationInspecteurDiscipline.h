#pragma once
// The stored forms of the inspector-discipline relations
// (model/stored/decl/RelationsPersonnelEtManuels.toml).

#include "model/stored/decl/RelationsPersonnelEtManuels.h"

namespace vsm {

// Grades files before 12: the agent they named becomes the inspector the
// translator "AgentKorEnInspecteurPedagogique" gives for it (none: the
// required inspector is missing).
class TNetRelationInspecteurDisciplineKORAvant12_0_0 : public TNetRelationInspecteurDisciplineKORAvant12_0_0_Base {
public:
    using TNetRelationInspecteurDisciplineKORAvant12_0_0_Base::TNetRelationInspecteurDisciplineKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationInspecteurDisciplineKORAvant12_0_0& ASource,
                          TypeRelationInspecteurDiscipline& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
