#pragma once
// The two predefined teachers' statuses (model/stored/decl/ZonesStatutsVilles.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ZonesStatutsVilles.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_Statut_RS_Definitif{"NetTableAmb_Statut_RS_Definitif", u"Définitif"};
inline constexpr TChaineRessource NetTableAmb_Statut_RS_Provisoire{"NetTableAmb_Statut_RS_Provisoire", u"Provisoire"};

// "Définitif" then "Provisoire": each found by its origin, else by its
// label (which then gets the origin only, its status left as it is), else
// created with its origin and status when allowed.
class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    uint32_t CreerStatutInitial(bool ASansCreation, const QString& ALibelle,
                                TypeOrigineCreationStatutProfesseur AOrigine, TypeStatutProfesseur AStatut);
};

} // namespace vsm
