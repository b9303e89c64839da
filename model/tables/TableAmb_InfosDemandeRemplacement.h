#pragma once
// The replacement requests of a cancelled course: for one week of the
// cancellation, a teacher asked to replace, whether that teacher is
// excluded, and the letter sent to the teacher.

#include "core/calendar/Domaine.h"
#include "model/tables/decl/Remplacements.h"

namespace vsm {

class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
public:
    using TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base;

    // The rows of a cancellation, by week then teacher.
    TCardinalDynArray GetNumerosDeLAnnulation(uint32_t ANumeroAnnulation);
    TCardinalDynArray GetNumerosParLettreEnvoyee(uint32_t ANumeroLettre);
    TCardinalDynArray GetNumerosParProfesseur(uint32_t ANumeroProfesseur);
    // The rows of the cancellation whose week lies in the domain, in the same
    // order; a week outside 1 to 52 never does.
    TCardinalDynArray GetNumerosDeLAnnulationSurDomaine(uint32_t ANumeroAnnulation, const TypeDomaine& ADomaine);
};

} // namespace vsm
