#pragma once
// The stored form of the levels of acquisition and the eight built-in levels
// of a base (model/stored/decl/NiveauxPaliersOptions.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NiveauxPaliersOptions.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_Expert{"NetTableAmb_NiveauDAcquisition_RS_Expert",
                                                                           u"Expert"};
inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_Acquis{"NetTableAmb_NiveauDAcquisition_RS_Acquis",
                                                                           u"Acquis"};
inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_PresqueAcquis{
    "NetTableAmb_NiveauDAcquisition_RS_PresqueAcquis", u"Presque acquis"};
inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_EnCoursAcquisition{
    "NetTableAmb_NiveauDAcquisition_RS_EnCoursAcquisition", u"En cours d'acquisition"};
inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_DebutAcquisition{
    "NetTableAmb_NiveauDAcquisition_RS_DebutAcquisition", u"Début d'acquisition"};
inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_NonAcquis{
    "NetTableAmb_NiveauDAcquisition_RS_NonAcquis", u"Non acquis"};
inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_Absent{"NetTableAmb_NiveauDAcquisition_RS_Absent",
                                                                           u"Absent"};
inline constexpr TChaineRessource NetTableAmb_NiveauDAcquisition_RS_NonEvalue{
    "NetTableAmb_NiveauDAcquisition_RS_NonEvalue", u"Non évalué"};

// Each built-in level (origins 1 to 8) found by its origin or made; a level
// found keeps whatever the user changed in it.
class TGestionnaireArticlesInitiauxNiveauDAcquisition : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // 0 when none.
    uint32_t CreerNiveauDAcquisitionInitial(bool ASansCreation, TypeOrigineCreationNiveauDAcquisition AOrigine);
};

} // namespace vsm
