#pragma once
// The orientation opinions every base starts with
// (model/stored/decl/Avis.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Avis.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_AvisOrientation_RS_TresFavorable{
    "NetTableAmb_AvisOrientation_RS_TresFavorable", u"Très favorable"};
inline constexpr TChaineRessource NetTableAmb_AvisOrientation_RS_Favorable{
    "NetTableAmb_AvisOrientation_RS_Favorable", u"Favorable"};
inline constexpr TChaineRessource NetTableAmb_AvisOrientation_RS_DoitFaireSesPreuves{
    "NetTableAmb_AvisOrientation_RS_DoitFaireSesPreuves", u"Doit faire ses preuves"};
inline constexpr TChaineRessource NetTableAmb_AvisOrientation_RS_Reserve{"NetTableAmb_AvisOrientation_RS_Reserve",
                                                                         u"Réservé"};
inline constexpr TChaineRessource NetTableAmb_AvisOrientation_RS_TresReserve{
    "NetTableAmb_AvisOrientation_RS_TresReserve", u"Très réservé"};
inline constexpr TChaineRessource NetTableAmb_AvisOrientation_RS_Defavorable{
    "NetTableAmb_AvisOrientation_RS_Defavorable", u"Défavorable"};

// Each of the six opinions that no row bears (label compared ignoring case)
// is made again whenever the rows are made (creation allowed), whatever the
// table already holds.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
