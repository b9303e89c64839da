#pragma once
// The built-in week patterns of courses
// (model/stored/decl/AlignementsAlternances.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/AlignementsAlternances.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_Alternance_RS_H{"NetTableAmb_Alternance_RS_H", u"H"};
inline constexpr TChaineRessource NetTableAmb_Alternance_RS_Q{"NetTableAmb_Alternance_RS_Q", u"Q"};
inline constexpr TChaineRessource NetTableAmb_Alternance_RS_Q1{"NetTableAmb_Alternance_RS_Q1", u"Q1"};
inline constexpr TChaineRessource NetTableAmb_Alternance_RS_Q2{"NetTableAmb_Alternance_RS_Q2", u"Q2"};

// The empty pattern, weekly (H) and the fortnights (Q, Q1, Q2): each found by
// its origin only, made when missing and creation is allowed (its numerator
// the year's weeks of classes, half of them rounded up for a fortnight), then
// kept by the table as its built-in pattern of that origin (0 when none).
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
