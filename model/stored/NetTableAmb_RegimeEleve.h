#pragma once
// The stored forms of the board regimes of the students and the three regimes
// of a new base (model/stored/decl/ReferencesEleveEtInfirmerie.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ReferencesEleveEtInfirmerie.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_RegimeEleve_RS_DemiPensionnaire{
    "NetTableAmb_RegimeEleve_RS_DemiPensionnaire", u"DEMI-PENSIONNAIRE"};
inline constexpr TChaineRessource NetTableAmb_RegimeEleve_RS_Externe{"NetTableAmb_RegimeEleve_RS_Externe", u"EXTERNE"};
inline constexpr TChaineRessource NetTableAmb_RegimeEleve_RS_Interne{"NetTableAmb_RegimeEleve_RS_Interne", u"INTERNE"};

// A table that was empty gets the half-boarder, day-student and boarder
// regimes, each unless a regime of that long label exists.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
