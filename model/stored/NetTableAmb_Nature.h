#pragma once
// The stored forms of the natures of orientation decisions and the five
// built-in natures (model/stored/decl/OrientationsNatures.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/OrientationsNatures.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_Nature_RS_Apprentissage{"NetTableAmb_Nature_RS_Apprentissage",
                                                                      u"Apprentissage"};
inline constexpr TChaineRessource NetTableAmb_Nature_RS_Passage{"NetTableAmb_Nature_RS_Passage", u"Passage"};
inline constexpr TChaineRessource NetTableAmb_Nature_RS_Redoublement{"NetTableAmb_Nature_RS_Redoublement",
                                                                     u"Redoublement"};
inline constexpr TChaineRessource NetTableAmb_Nature_RS_ReOrientation{"NetTableAmb_Nature_RS_ReOrientation",
                                                                      u"Réorientation"};
inline constexpr TChaineRessource NetTableAmb_Nature_RS_VieActive{"NetTableAmb_Nature_RS_VieActive", u"Vie active"};

// A nature a command creates is put last in lists: its place becomes the
// number of natures.
class TNetNature : public TNetNature_Base {
public:
    using TNetNature_Base::TNetNature_Base;
    void ApresChangement(int32_t AGenre, uint32_t ANumero) override;
};

class TNetNatureKORAvantAmberon : public TNetNatureKORAvantAmberon_Base {
public:
    using TNetNatureKORAvantAmberon_Base::TNetNatureKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetNatureKORAvantAmberon& ASource, TypeNature& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// The five built-in natures: each found by its origin, else by its label,
// else made; the origin is given only when creation is allowed.
class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // 0 when none.
    uint32_t CreerNatureInitiale(bool ASansCreation, TypeOrigineCreationNature AOrigine, const QString& ALibelle);
};

} // namespace vsm
