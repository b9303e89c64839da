#pragma once
// The stored forms of the natures of sanction and their eight built-in
// natures (model/stored/decl/NaturesEtObservations.toml). Bases before 22
// numbered origins and kinds without the exclusion from class and the
// accountability measure.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NaturesEtObservations.h"

namespace vsm {

// The origin and kind of a nature of a base from 20 to 22, from its label
// and its old origin and kind (numbered as then).
void OrigineEtGenreDepuisAvant22(const QString& ALibelle, uint8_t AOrigine, uint8_t AGenre,
                                 TypeOrigineCreationNatureSanction& AOrigineNouvelle, TypeGenreSanction& AGenreNouveau);

// Bases from 20 to 22: origin and kind renumbered; the built-in temporary
// exclusion takes its current label.
class TNetNatureSanctionAmbAvant22_0_0 : public TNetNatureSanctionAmbAvant22_0_0_Base {
public:
    using TNetNatureSanctionAmbAvant22_0_0_Base::TNetNatureSanctionAmbAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetNatureSanctionAmbAvant22_0_0& ASource, TypeNatureSanction& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 20: the origin is known by the label, the kind follows
// from the origin (or, for the user's natures, from whether the old kind was
// "other exclusion").
class TNetNatureSanctionKORAvantAmberon : public TNetNatureSanctionKORAvantAmberon_Base {
public:
    using TNetNatureSanctionKORAvantAmberon_Base::TNetNatureSanctionKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetNatureSanctionKORAvantAmberon& ASource, TypeNatureSanction& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_NatureSanction_RS_ExclusionTemporaireEtablissement{
    "NetTableAmb_NatureSanction_RS_ExclusionTemporaireEtablissement", u"Exclusion temporaire de l'établissement"};
inline constexpr TChaineRessource NetTableAmb_NatureSanction_RS_ExclusionTemporaireClasse{
    "NetTableAmb_NatureSanction_RS_ExclusionTemporaireClasse", u"Exclusion temporaire de la classe"};
inline constexpr TChaineRessource NetTableAmb_NatureSanction_RS_Responsabilisation{
    "NetTableAmb_NatureSanction_RS_Responsabilisation", u"Mesure de responsabilisation"};
// The words an old user label must hold to stand for an exclusion from class.
inline constexpr TChaineRessource NetTableAmb_NatureSanction_RS_MotExclusion{
    "NetTableAmb_NatureSanction_RS_MotExclusion", u"Exclusion"};
inline constexpr TChaineRessource NetTableAmb_NatureSanction_RS_MotClasse{"NetTableAmb_NatureSanction_RS_MotClasse",
                                                                          u"Classe"};

// The eight built-in natures: each found by its origin; failing that, and
// unless creation is off, found by its label or made, then given both its
// origin and its kind.
class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    // The nature of that origin once done; 0 when there is none.
    uint32_t CreerNatureInitiale(bool ASansCreation, TypeOrigineCreationNatureSanction AOrigine,
                                 TypeGenreSanction AGenre, const QString& ALibelle);
};

} // namespace vsm
