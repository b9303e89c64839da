#pragma once
// The built-in teachers' grades (model/stored/decl/FonctionsEtGrades.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/FonctionsEtGrades.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_Grade_RS_PEGC{"NetTableAmb_Grade_RS_PEGC", u"PEGC"};
inline constexpr TChaineRessource NetTableAmb_Grade_RS_AGREGE{"NetTableAmb_Grade_RS_AGREGE", u"AGREGE"};
inline constexpr TChaineRessource NetTableAmb_Grade_RS_AE{"NetTableAmb_Grade_RS_AE", u"AE"};

// The three built-in grades, origins 1 to 3 in order: each found by its
// origin, else by its label; made when missing and creation is allowed; a
// grade found by its label or made is given its origin (also when nothing
// may be made).
class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
