#pragma once
// The stored forms of the zones students come from
// (model/stored/decl/ZonesStatutsVilles.toml) and the six predefined zones.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ZonesStatutsVilles.h"

namespace vsm {

// The origin of a zone of a grades file before 12, from its label compared
// ignoring case; another label is the user's.
TypeOrigineCreationZone OrigineCreationZoneDeLibelle(const QString& ALibelle);

class TNetZoneKORAvant12_0_0 : public TNetZoneKORAvant12_0_0_Base {
public:
    using TNetZoneKORAvant12_0_0_Base::TNetZoneKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetZoneKORAvant12_0_0& ASource, TypeZone& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_Zone_RS_PRAcademie{"NetTableAmb_Zone_RS_PRAcademie", u"PR Académie"};
inline constexpr TChaineRessource NetTableAmb_Zone_RS_Etranger{"NetTableAmb_Zone_RS_Etranger", u"Étranger"};
inline constexpr TChaineRessource NetTableAmb_Zone_RS_PUSecteur{"NetTableAmb_Zone_RS_PUSecteur", u"PU Secteur"};
inline constexpr TChaineRessource NetTableAmb_Zone_RS_PUHorsSecteur{"NetTableAmb_Zone_RS_PUHorsSecteur",
                                                                    u"PU Hors Secteur"};
inline constexpr TChaineRessource NetTableAmb_Zone_RS_PUAcademie{"NetTableAmb_Zone_RS_PUAcademie", u"PU Académie"};
inline constexpr TChaineRessource NetTableAmb_Zone_RS_PUHorsAcademie{"NetTableAmb_Zone_RS_PUHorsAcademie",
                                                                     u"PU Hors Académie"};

// The six predefined zones: each found by its origin, else by its label,
// else created when allowed; a zone found by its label or created gets its
// origin (also when nothing may be created).
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    uint32_t CreerZoneInitiale(bool ASansCreation, const QString& ALibelle, TypeOrigineCreationZone AOrigine);
};

} // namespace vsm
