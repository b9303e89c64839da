#pragma once
// The built-in kinds of establishment (model/stored/decl/EtablissementsEtEntetes.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_GenreEtablissement_RS_College{
    "NetTableAmb_GenreEtablissement_RS_College", u"COLLEGE"};
inline constexpr TChaineRessource NetTableAmb_GenreEtablissement_RS_Lycee{"NetTableAmb_GenreEtablissement_RS_Lycee",
                                                                          u"LYCEE"};

// The empty kind (kept by the table as its default kind), then "COLLEGE"
// and "LYCEE": each found by its origin, else by its label (and then given
// its origin), made when missing and creation is allowed.
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
