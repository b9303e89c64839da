#pragma once
// Timetables seen from a resource: the courses of a resource with their
// weeks, the weeks and lengths of a course's sessions between two places of
// the year grid, a teacher's previous session of a course, and the half-days
// in which a student has lessons.

#include "core/calendar/Domaine.h"
#include "core/calendar/Duree.h"
#include "core/calendar/MappingCardinalDomaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/queries/Requetes_Substituts.h"
#include "model/tables/Type_DemiJournee.h"
#include "store/xi/BaseXi.h"

#include <map>

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesDispense;
class TRequetesEleve;
class TRequetesPlaces;
class TXiCours;
class TXiGroupe;
class TXiRelationCoursRessource;

// The half-days of each date.
using TDictionnaireDemiJournees = std::map<TDateTime, TypeSetDemiJournee>;

class TRequetesEmploiDuTemps : public TRequetesXi {
public:
    TRequetesEmploiDuTemps(TBaseXi* ABase, TXiCours* AXiCours, TXiRelationCoursRessource* AXiRelationCoursRessource,
                           TXiGroupe* AXiGroupe, TParametresAnnee* AParametresAnnee,
                           TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesPlaces* ARequetesPlaces,
                           TRequetesSubstituts* ARequetesSubstituts, TRequetesCours* ARequetesCours,
                           TRequetesCoursDEleve* ARequetesCoursDEleve, TRequetesEleve* ARequetesEleve,
                           TRequetesDispense* ARequetesDispense, TParametresGrille* AParametresGrille);

    // --- Courses of a resource
    // Each placed course of the resource's relations -> the weeks of ADomaine
    // in which it runs for the resource (unchanged for the kinds given). A
    // class sees a course of one of its parts only in the weeks in which one
    // of its students belongs to that part on the session's date.
    void GetDomainesCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                     const TypeDomaine& ADomaine, TypeEnsembleModifications AModifications,
                                     bool AFamilleSalles, bool AAvecComposantes, TMappingCardinalDomaine& ACours);
    // The courses of that mapping, ascending.
    void GetCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                             const TypeDomaine& ADomaine, TypeEnsembleModifications AModifications,
                             bool AFamilleSalles, bool AAvecComposantes, TCardinalDynArray& ACours);
    void GetCoursDeRessourceEnSemaine(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                      int32_t ASemaine, TypeEnsembleModifications AModifications,
                                      bool AFamilleSalles, bool AAvecComposantes, TCardinalDynArray& ACours);
    // ADomaine within the course's effective weeks, less the changed ones.
    void GetDomaineNonModifie(uint32_t ACours, const TypeDomaine& ADomaine, TypeEnsembleModifications AModifications,
                              TypeDomaine& ADomaineResultat);

    // --- Sessions between two year places, both included
    void GetDomaineCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                    TypeEnsembleModifications AModifications, TypeDomaine& ADomaine);
    void GetDureeCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  TypeEnsembleModifications AModifications, TypeDuree& ADuree);
    // The sum over the resource's courses in the weeks of the two places' dates.
    void GetDureeCoursDeRessourceEntrePlaces(TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                             uint32_t APlaceDebut, uint32_t APlaceFin,
                                             TypeEnsembleModifications AModifications, bool AFamilleSalles,
                                             bool AAvecComposantes, TypeDuree& ADuree);

    // --- The teacher's previous session
    // The date of the teacher's latest session before the reference course's
    // session of week ASemaine, of the same subject and with the same
    // teachers, groups, classes and class parts (rooms may differ); earlier
    // the same day only with AMemeJourPermis, changed weeks only with
    // AAvecModifies. 0, no course and week 0 when there is none.
    TDateTime ChercherSeancePrecedente(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACoursReference,
                                       bool AMemeJourPermis, bool AAvecModifies, uint32_t& ACoursTrouve,
                                       int32_t& ASemaineTrouvee);
    uint32_t GetCoursSeancePrecedente(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACoursReference,
                                      bool AMemeJourPermis, bool AAvecModifies);
    TDateTime GetDateSeancePrecedente(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACoursReference,
                                      bool AMemeJourPermis, bool AAvecModifies);

    // --- A student's half-days with lessons
    // Date -> the half-days in which the student has a lesson between the two
    // dates (brought into the school year); lessons the student is exempted
    // from are left out with AAvecDispenses. The walk stops once every open
    // half-day of the range is found.
    void GetDemiJourneesDEleve(uint32_t AEleve, bool AAvecDispenses, TDateTime ADateDebut, TDateTime ADateFin,
                               TDictionnaireDemiJournees& ADemiJournees);

private:
    bool EstCoursPlace(uint32_t ACours) const;
    // Calls AAction for each week between the two places in which the course
    // runs unchanged, with the bounds of the span within the week grid.
    template <class Action>
    void ParcourirSemainesEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                      TypeEnsembleModifications AModifications, Action AAction);
    // A place's rank among the open places of its week; a place on a closed
    // day stands just before the next open day (AFin: just after the previous one).
    int64_t PlaceDansSemaine(uint32_t APlace, int32_t& ASemaine, bool AFin);

    TXiCours* FXiCours;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    [[maybe_unused]] TXiGroupe* FXiGroupe;
    TParametresAnnee* FParametresAnnee;
    TRequetesCoursDeRessource* FRequetesCoursDeRessource;
    TRequetesPlaces* FRequetesPlaces;
    TRequetesSubstituts* FRequetesSubstituts;
    TRequetesCours* FRequetesCours;
    TRequetesCoursDEleve* FRequetesCoursDEleve;
    TRequetesEleve* FRequetesEleve;
    TRequetesDispense* FRequetesDispense;
    TParametresGrille* FParametresGrille;
};

} // namespace vsm
