#pragma once
// The stored forms of the natures of punishment and their four built-in
// natures (model/stored/decl/NaturesEtObservations.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NaturesEtObservations.h"

namespace vsm {

// Grades files before 20: the built-in natures are known by their label.
class TNetNaturePunitionKORAvantAmberon : public TNetNaturePunitionKORAvantAmberon_Base {
public:
    using TNetNaturePunitionKORAvantAmberon_Base::TNetNaturePunitionKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetNaturePunitionKORAvantAmberon& ASource, TypeNaturePunition& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_NaturePunition_RS_ExclusionCours{
    "NetTableAmb_NaturePunition_RS_ExclusionCours", u"Exclusion de cours"};
inline constexpr TChaineRessource NetTableAmb_NaturePunition_RS_Retenue{"NetTableAmb_NaturePunition_RS_Retenue",
                                                                        u"Retenue"};
inline constexpr TChaineRessource NetTableAmb_NaturePunition_RS_TIG{"NetTableAmb_NaturePunition_RS_TIG", u"TIG"};
inline constexpr TChaineRessource NetTableAmb_NaturePunition_RS_DevoirSupplementaire{
    "NetTableAmb_NaturePunition_RS_DevoirSupplementaire", u"Devoir supplémentaire"};

// The four built-in natures: each found by its origin, else by its label
// (looked up even without creation); unless creation is off, a nature found
// by its label receives the origin (its kind is kept) and a missing one is
// made.
class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // The nature of that origin once done; 0 when there is none.
    uint32_t CreerNatureInitiale(bool ASansCreation, TypeOrigineCreationNaturePunition AOrigine,
                                 TypeGenrePunition AGenre, const QString& ALibelle);
};

} // namespace vsm
