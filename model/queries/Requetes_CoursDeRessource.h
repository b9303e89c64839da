#pragma once
// Questions that join the courses and the timetable resources: the courses of
// a resource (directly or through a related resource), the relations of a
// course with a resource, the subject and rhythm of a course as a resource
// sees it, the relations that compete with a course and the share of a
// course's duration that falls to a resource.

#include "core/calendar/Duree.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/ListeCardinal.h"
#include "core/containers/MappingCardinalListeCardinal.h"
#include "model/tables/DescripteursRessources.h"
#include "model/tables/Type_Collections_GenreRessource.h"
#include "model/tables/Type_ListesRessources.h"
#include "model/tables/decl/CoursRessources.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TRequetesAlternance;
class TRequetesCours;
class TRequetesDomaines;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesPlaces;
class TRequetesRessource;
class TXiAlternance;
class TXiCours;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TXiRelationRessourceEleve;
class TXiRelationSalles;
class TXiSalle;
struct TypeCours;

// A set of TypeParenteCours: bit p for the kinship p.
using TypeEnsembleParentesCours = uint8_t;
using TRelationCoursRessourceDynArray = TDynArray<TypeRelationCoursRessource>;

class TRequetesCoursDeRessource : public TRequetesXi {
public:
    TRequetesCoursDeRessource(TBaseXi* ABase, TXiRelationCoursRessource* AXiRelationCoursRessource,
                              TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                              TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiCours* AXiCours,
                              TXiMatiere* AXiMatiere, TXiAlternance* AXiAlternance, TXiSalle* AXiSalle,
                              TXiRelationSalles* AXiRelationSalles, TXiPartieDeClasse* AXiPartieDeClasse,
                              TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                              TRequetesRessource* ARequetesRessource, TRequetesCours* ARequetesCours,
                              TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines,
                              TRequetesEleve* ARequetesEleve, TRequetesGroupe* ARequetesGroupe);

    // --- Courses of a resource (ascending sets)
    // The courses of the resource and of its parents and components.
    void GetCoursDeRessourceEtLiees(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                                    TypeEnsembleStatut AStatuts, TypeEnsembleParentesCours AParentesExclues,
                                    TCardinalDynArray& ACours);
    // AToutesRelations: every relation counts; ARelationsSansDomaine: a
    // relation without weeks counts; ARelationParRelation: a multiple
    // resource's relations with one course are not merged first.
    void GetCoursDeRessourceParStatuts(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                       bool AToutesRelations, bool ARelationsSansDomaine, bool ARelationParRelation,
                                       const TypeDomaine& ADomaine, TCardinalDynArray& ACours);
    void GetCoursDesRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                         const TypeDomaine& ADomaine, bool AFamilleSalles, TCardinalDynArray& ACours);
    // The courses held on the very date ADate (a date with a time of day finds none).
    void GetCoursDeRessourceDuJour(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                   TDateTime ADate, TypeEnsembleParentesCours AParentesExclues,
                                   TCardinalDynArray& ACours);
    // The existing subjects of the resource's normal courses (fathers left out).
    void GetMatieresDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TCardinalDynArray& AMatieres,
                                const TypeDomaine& ADomaine);

    // --- Relations of a resource
    void GetRessourcesDeRecherche(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecComposantes,
                                  bool AFamilleSalles, TGenreRessourceEtNumeroDynArray& ARessources);
    void GetRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                 const TypeDomaine& ADomaine, bool AFamilleSalles, bool AAvecComposantes,
                                 TCardinalDynArray& ARelations);
    // The first relation of the course with the resource that meets ADomaine
    // and is not excluded.
    bool ChercherRelationNonExclue(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                   const TypeDomaine& ADomaine, const TypeListeCardinal& AExclues, uint32_t& ARelation);
    bool ChercherRelationDeRessourceDansCours(uint32_t& ARelation, TypeGenreRessource AGenre, uint32_t ANumero,
                                              uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecFils,
                                              const TypeListeCardinal& AExclues);
    bool EstCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeListeCardinal& AExclues,
                             bool AAvecFils, const TypeDomaine& ADomaine, uint32_t ACours);
    // False for a missing course.
    bool ChercherRelationDeRessourceEtLiees(uint32_t& ARelation, TypeGenreRessource AGenre, uint32_t ANumero,
                                            uint32_t ACours, const TypeDomaine& ADomaine, bool AElargi, bool AEtroit,
                                            bool AVersFils, const TypeListeCardinal& AExclues);
    bool EstCoursDeRessourceEx(TypeGenreRessource AGenre, uint32_t ANumero, const TypeListeCardinal& AExclues,
                               bool AVersFils, bool AEtroit, bool AElargi, const TypeDomaine& ADomaine,
                               uint32_t ACours);
    bool ChercherRelationParGenres(uint32_t& ARelation, uint32_t ACours, const TypeListeCardinal& AExclues,
                                   TypeEnsembleGenresRessource AGenresExclus, bool AFamilleSalles, bool AAvecGroupes,
                                   bool AAvecParents, bool AAvecComposantes, const TypeDomaine& ADomaine,
                                   TypeGenreRessource AGenre, uint32_t ANumero);
    // No resource going with it (multiple ones aside) takes part in the course over ADomaine.
    bool EstRessourceLibreDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                    const TypeDomaine& ADomaine, bool ASansComposantesDeGroupe);
    // The most relations of that kind the course has in one week with the
    // resource (and, with AAvecEnglobees, with what it holds).
    int32_t NombreMaxRelationsParSemaine(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecEnglobees,
                                         const TypeDomaine& ADomaine, uint32_t ACours);
    int32_t NombreRelationsDeSalleEtGroupe(uint32_t ASalle, uint32_t ACours, const TypeDomaine& ADomaine);
    void GetRelationsDeComposantesDeGroupes(uint32_t ACours, TypeGenreRessource AGenre, TCardinalDynArray& ARelations,
                                            const TypeDomaine& ADomaine);

    // --- A course seen from a resource
    // EExceptionArticleInexistant for a missing course (the four below too).
    // AListe is appended to.
    void GetMatieresDuCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre, TypeListeCardinal& AListe,
                                         const TypeDomaine& ADomaine, bool AAvecMatiereDuCours, uint32_t ANumero);
    uint32_t GetNumeroMatiereDuCours(uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                     uint32_t ANumero);
    void GetAlternancesDuCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre, TypeListeCardinal& AListe,
                                            const TypeDomaine& ADomaine, bool AAvecAlternanceDuCours, uint32_t ANumero);
    uint32_t GetNumeroAlternanceDuCours(uint32_t ACours, TypeGenreRessource AGenre, bool ASansAlternanceDuRythme,
                                        const TypeDomaine& ADomaine, uint32_t ANumero);
    void GetRessourcesDuCoursVuesDeRessource(TypeGenreRessource AGenreVu, bool AAvecComposantesDeGroupes,
                                             uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                             bool AFamilleSalles, bool AAvecGroupes, bool AAvecParents,
                                             bool AAvecComposantes, const TypeDomaine& ADomaine, bool ACumuler,
                                             TypeEnsemblesRessources& AEnsembles);
    void GetRessourcesDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                      MappingCardinalListeCardinal::_TEMPLATE_MAPPING& AMapping);
    bool EstMemesRessources(uint32_t ACours, const MappingCardinalListeCardinal::_TEMPLATE_MAPPING& AMapping,
                            const TypeDomaine& ADomaine);
    void GetRessourcesDuCoursHorsComposantes(uint32_t ACours, TypeEnsemblesRessources& AEnsembles);
    bool EstRessourceNonRepartieDansFils(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours);
    void GetRelationsConcurrentes(uint32_t ACours, TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                  bool AFamilleSalles, bool AAvecSemainesHorsCours,
                                  TRelationCoursRessourceDynArray& ARelations);
    // AAlternance -1: the course's rhythm as the resource sees it.
    void GetDureeCoursSurDomaine(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero, TypeDuree ADureeCours,
                                 const TypeDomaine& ADomaineReference, const TypeDomaine& ADomaineRestriction,
                                 int64_t AAlternance, TypeDuree& ADuree);

private:
    // The subjects (AAlternances false) or rhythms of the course as the resource sees it.
    void ValeursDuCoursPourRessource(bool AAlternances, uint32_t ACours, TypeGenreRessource AGenre,
                                     TypeListeCardinal& AListe, const TypeDomaine& ADomaine, bool AAvecValeurDuCours,
                                     uint32_t ANumero);
    uint32_t ValeurDeRelation(bool AAlternances, const TypeRelationCoursRessource& ARelation) const;
    uint32_t ValeurParDefaut(bool AAlternances) const;

    TXiRelationCoursRessource* FXiRelationCoursRessource;
    [[maybe_unused]] TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante;
    TXiCours* FXiCours;
    TXiMatiere* FXiMatiere;
    TXiAlternance* FXiAlternance;
    [[maybe_unused]] TXiSalle* FXiSalle;
    TXiRelationSalles* FXiRelationSalles;
    [[maybe_unused]] TXiPartieDeClasse* FXiPartieDeClasse;
    [[maybe_unused]] TParametresAnnee* FParametresAnnee;
    TRequetesPlaces* FRequetesPlaces;
    TRequetesRessource* FRequetesRessource;
    TRequetesCours* FRequetesCours;
    TRequetesAlternance* FRequetesAlternance;
    TRequetesDomaines* FRequetesDomaines;
    [[maybe_unused]] TRequetesEleve* FRequetesEleve;
    [[maybe_unused]] TRequetesGroupe* FRequetesGroupe;
};

} // namespace vsm
