#pragma once
// The stored forms of the objects of follow-up files and their built-in and
// example objects (model/stored/decl/NaturesEtObservations.toml). Origin and
// category are stored widened to 32 bits; bases before 22 numbered the
// categories without absenteeism.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NaturesEtObservations.h"
#include "platform/rtl/Couleurs.h"

namespace vsm {

// A category numbered as before 22 in the current numbering; CD_Aucun for
// any value beyond the old ones.
TypeGenreCategorieDossier CategorieDepuisAvant22(uint8_t ACategorie);
// The origin of an object of the oldest grades files: its label trimmed,
// case ignored, against the built-in labels of its category;
// OCOD_Utilisateur for any other.
TypeOrigineCreationObjetDossier OrigineDeLibelleObjetDossier(TypeGenreCategorieDossier ACategorie,
                                                             const QString& ALibelle);

// Read back from their low byte.
class TNetObjetDossier : public TNetObjetDossier_Base {
public:
    using TNetObjetDossier_Base::TNetObjetDossier_Base;

protected:
    void CompleterLecture(const TypeNetObjetDossier& ASource, TypeObjetDossier& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeObjetDossier& ASource, TypeNetObjetDossier& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Bases before 22: the category renumbered.
class TNetObjetDossierKORAvant22_0_0 : public TNetObjetDossierKORAvant22_0_0_Base {
public:
    using TNetObjetDossierKORAvant22_0_0_Base::TNetObjetDossierKORAvant22_0_0_Base;

protected:
    void CompleterLecture(const TypeNetObjetDossierKORAvant22_0_0& ASource, TypeObjetDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12: the category renumbered, the origin known by the
// label within it.
class TNetObjetDossierKORAvant12_0_0 : public TNetObjetDossierKORAvant12_0_0_Base {
public:
    using TNetObjetDossierKORAvant12_0_0_Base::TNetObjetDossierKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetObjetDossierKORAvant12_0_0& ASource, TypeObjetDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_EnvoiCourrier{"NetTableAmb_ObjetDossier_RS_EnvoiCourrier",
                                                                            u"Envoi courrier"};
inline constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_AlerteFamille{"NetTableAmb_ObjetDossier_RS_AlerteFamille",
                                                                            u"Alerte de la famille"};
inline constexpr TChaineRessource NetTableAmb_ObjetDossier_RS_SignalementAcademique{
    "NetTableAmb_ObjetDossier_RS_SignalementAcademique", u"Signalement académique"};

// Built in, whatever the table holds: the letters of internship follow-ups
// (kept as the table's mail-sending object) and the two absenteeism alerts.
// Examples, given to an empty table only: social, health, behaviour,
// internship and absenteeism objects. Each is found by its origin; else one
// of its label and category is given them back (its origin kept); else it is
// made.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
    // The object once done; 0 when there is none.
    uint32_t CreerObjetInitial(bool ASansCreation, TypeOrigineCreationObjetDossier AOrigine,
                               TypeGenreCategorieDossier ACategorie, const QString& ALibelle, bool ADossierObligatoire,
                               TColor ACouleur);
};

} // namespace vsm
