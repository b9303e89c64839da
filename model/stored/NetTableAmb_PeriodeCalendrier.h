#pragma once
// The stored forms of the calendar periods and the full-year period every
// base keeps (model/stored/decl/NotesEtPeriodes.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NotesEtPeriodes.h"

namespace vsm {

// Two leading blanks put it first in label order.
inline constexpr TChaineRessource NetTableAmb_PeriodeCalendrier_RS_AnneeComplete{
    "NetTableAmb_PeriodeCalendrier_RS_AnneeComplete", u"  Année Complète"};

// The full-year period (every week 1 to 52), found by its origin or made,
// then kept by the table (0 when there is none).
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    uint32_t CreerPeriodeAnneeComplete(bool ASansCreation);
};

} // namespace vsm
