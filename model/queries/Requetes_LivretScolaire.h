#pragma once
// The school record booklet: which booklet teachings a class, a group, a
// teacher or a list of services covers, which services stand for a teaching,
// the item evaluations of a class's students, and whether a service is
// printed for a student under the report-card print options.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/Type_GenreEnseignement.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TParametresAnnee;
class TParametresImpression;
class TRequetesAppreciation;
class TRequetesDevoir;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiClasse;
class TXiCorrespondanceLivretScolaire;
class TXiEnseignementLivretScolaire;
class TXiEvaluationLivretScolaire;
class TXiService;

class TRequetesLivretScolaire : public TRequetesXi {
public:
    TRequetesLivretScolaire(TBaseXi* ABase, TXiEnseignementLivretScolaire* AXiEnseignement,
                            TParametresAnnee* AParametresAnnee, TXiEvaluationLivretScolaire* AXiEvaluation,
                            TRequetesEleve* ARequetesEleve, TRequetesServiceNotation* ARequetesServiceNotation,
                            TRequetesAppreciation* ARequetesAppreciation, TParametresImpression* AParametresImpression,
                            TRequetesDevoir* ARequetesDevoir, TRequetesGroupe* ARequetesGroupe, TXiClasse* AXiClasse,
                            TXiService* AXiService, TXiCorrespondanceLivretScolaire* AXiCorrespondance);

    // Kind by kind, each kind in display order.
    void GetEnseignementsDeFiliere(uint32_t AFiliere, TCardinalDynArray& AEnseignements) const;
    void GetEnsembleEnseignementsDeClasse(uint32_t AClasse, TCardinalDynArray& AEnseignements) const;
    void GetEnseignementsDeClasse(uint32_t AClasse, TCardinalDynArray& AEnseignements) const;
    void GetEnseignementsDeProfesseurDansClasse(uint32_t AClasse, uint32_t AProfesseur,
                                                TCardinalDynArray& AEnseignements) const;
    void GetEnseignementsDeGroupe(uint32_t AGroupe, TCardinalDynArray& AEnseignements) const;
    void GetEnseignementsDeServices(std::span<const uint32_t> AServices, TCardinalDynArray& AEnseignements) const;

    void GetServicesDeClassePourEnseignement(TypeGenreEnseignement AGenre, uint32_t AMetaMatiere, uint32_t AClasse,
                                             TCardinalDynArray& AServices) const;
    void GetServicesDeGroupePourEnseignement(TypeGenreEnseignement AGenre, uint32_t AMetaMatiere, uint32_t AGroupe,
                                             TCardinalDynArray& AServices) const;
    // Ordered by the date the student last joined each service's class.
    void GetServicesDElevePourEnseignement(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AEleve,
                                           TCardinalDynArray& AServices) const;

    void GetEvaluationsLivretDeClasse(uint32_t AClasse, TCardinalDynArray& AEvaluations) const;
    void GetEvaluationsLivretDeClasses(std::span<const uint32_t> AClasses, TCardinalDynArray& AEvaluations) const;

    bool ServiceEstImprimable(uint32_t AService, uint32_t AEleve, uint32_t AClasse) const;

private:
    uint32_t FiliereDeClasse(uint32_t AClasse) const;
    TypeEnsembleCardinal ServicesDeClasse(uint32_t AClasse) const;
    TypeEnsembleCardinal ServicesCorrespondants(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre) const;
    void AjouterEnseignementsDeService(uint32_t AService, TypeEnsembleCardinal& AEnseignements) const;
    TDateTime DateEntreeDansClasseDuService(uint32_t AService, uint32_t AEleve) const;
    bool ServiceEstImprimable(uint32_t AService, uint32_t AEleve, uint32_t AClasse, TypeEnsembleCardinal& AVus) const;
    bool NotesImprimables(uint32_t AService, uint32_t AEleve) const;
    bool AppreciationsImprimables(uint32_t AService, uint32_t AEleve, uint32_t AClasse) const;

    TXiEnseignementLivretScolaire* FXiEnseignement;
    TParametresAnnee* FParametresAnnee;
    TXiEvaluationLivretScolaire* FXiEvaluation;
    TRequetesEleve* FRequetesEleve;
    TRequetesServiceNotation* FRequetesServiceNotation;
    TRequetesAppreciation* FRequetesAppreciation;
    TParametresImpression* FParametresImpression;
    TRequetesDevoir* FRequetesDevoir;
    TRequetesGroupe* FRequetesGroupe;
    TXiClasse* FXiClasse;
    TXiService* FXiService;
    TXiCorrespondanceLivretScolaire* FXiCorrespondance;
};

} // namespace vsm
