#pragma once
// The stored forms of the observation labels with their built-in and example
// labels, and of the observations written about students
// (model/stored/decl/NaturesEtObservations.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NaturesEtObservations.h"

namespace vsm {

// The origin is stored widened to 32 bits and read back from its low byte.
class TNetObservation : public TNetObservation_Base {
public:
    using TNetObservation_Base::TNetObservation_Base;

protected:
    void CompleterLecture(const TypeNetObservation& ASource, TypeObservation& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeObservation& ASource, TypeNetObservation& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// The author: nobody for the administration; a staff member or a teacher is
// found in the table of their kind (required when reading); any other kind
// names nobody, with the error "Individu inexistant".
class TNetObservationIndividuEleve : public TNetObservationIndividuEleve_Base {
public:
    using TNetObservationIndividuEleve_Base::TNetObservationIndividuEleve_Base;

protected:
    void CompleterLecture(const TypeNetObservationIndividuEleve& ASource, TypeObservationIndividuEleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeObservationIndividuEleve& ASource, TypeNetObservationIndividuEleve& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_Observation_RS_DefautsDeCarnet{
    "NetTableAmb_Observation_RS_DefautsDeCarnet", u"Défauts de carnet"};
inline constexpr TChaineRessource NetTableAmb_Observation_RS_ObservationsParents{
    "NetTableAmb_Observation_RS_ObservationsParents", u"Observations à l'attention des parents"};
inline constexpr TChaineRessource NetTableAmb_Observation_RS_LeconNonApprise{
    "NetTableAmb_Observation_RS_LeconNonApprise", u"Leçon non apprise"};
inline constexpr TChaineRessource NetTableAmb_Observation_RS_OubliMateriel{"NetTableAmb_Observation_RS_OubliMateriel",
                                                                           u"Oubli de matériel"};
inline constexpr TChaineRessource NetTableAmb_Observation_RS_TravailNonFait{"NetTableAmb_Observation_RS_TravailNonFait",
                                                                            u"Travail non fait"};

// The two built-in labels (found by their origin and given back their label,
// or made), and three examples of the other kind for an empty table.
class TGestionnaireArticlesInitiauxObservation : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
    // The label once done; 0 when there is none.
    uint32_t CreerObservationInitiale(bool ASansCreation, const QString& ALibelle,
                                      TypeOrigineCreationObservation AOrigine, TypeGenreObservationVS AGenre);
};

} // namespace vsm
