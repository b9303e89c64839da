#pragma once
// The four predefined natures of a teacher's post
// (model/stored/decl/Personnels.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Personnels.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_NatureSupport_RS_CH{"NetTableAmb_NatureSupport_RS_CH", u"CH"};
inline constexpr TChaineRessource NetTableAmb_NatureSupport_RS_PEPS{"NetTableAmb_NatureSupport_RS_PEPS", u"PEPS"};
inline constexpr TChaineRessource NetTableAmb_NatureSupport_RS_BMP{"NetTableAmb_NatureSupport_RS_BMP", u"BMP"};
inline constexpr TChaineRessource NetTableAmb_NatureSupport_RS_SNB{"NetTableAmb_NatureSupport_RS_SNB", u"SNB"};

// "CH", "PEPS", "BMP" and "SNB", in this order: each found by its origin,
// else by its label, else created when allowed; a nature found by its label
// or created gets its origin (also when nothing may be created).
class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    uint32_t CreerNatureSupportInitiale(bool ASansCreation, const QString& ALibelle,
                                        TypeOrigineCreationNatureSupport AOrigine);
};

} // namespace vsm
