#pragma once
// The built-in teachers' functions (model/stored/decl/FonctionsEtGrades.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/FonctionsEtGrades.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_FonctionProf_RS_Enseignement{"NetTableAmb_FonctionProf_RS_Enseignement",
                                                                           u"ENSEIGNT"};
inline constexpr TChaineRessource NetTableAmb_FonctionProf_RS_Direction{"NetTableAmb_FonctionProf_RS_Direction",
                                                                        u"DIRECTION"};
inline constexpr TChaineRessource NetTableAmb_FonctionProf_RS_Surveillant{"NetTableAmb_FonctionProf_RS_Surveillant",
                                                                          u"SURVEILL."};
inline constexpr TChaineRessource NetTableAmb_FonctionProf_RS_Education{"NetTableAmb_FonctionProf_RS_Education",
                                                                        u"EDUCATION"};
inline constexpr TChaineRessource NetTableAmb_FonctionProf_RS_Documentation{
    "NetTableAmb_FonctionProf_RS_Documentation", u"DOCUMENT"};
inline constexpr TChaineRessource NetTableAmb_FonctionProf_RS_AssistEtr{"NetTableAmb_FonctionProf_RS_AssistEtr",
                                                                        u"ASSIST ETR"};

// The six built-in functions, origins 1 to 6 in order: each found by its
// origin; when missing and creation is allowed, made with its origin and
// label, or, when a function of the user's already bears that label (labels
// are unique), that function takes the origin. Each is then kept from change.
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
