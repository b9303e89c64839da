#pragma once
// The courses of a student. A student has no course of his own: he follows
// the courses of the groups, classes and class parts he belongs to, in the
// weeks in which he belongs to them. These queries derive his courses over a
// span of dates or places, whether he attends a course at a date or in a
// week, his course at a place of the year grid and the resource through which
// he has a course.
//
// A placed course is one whose state (its father's for a son) is Impose or
// Pose. Kinds of change are the 16-bit sets of TRequetesSubstituts; 0 means
// no test of changes. Sets of statuses, kinships and states are byte sets
// with bit v for the value v. Course lists are ascending and without
// duplicates unless said otherwise.

#include "core/calendar/Domaine.h"
#include "core/calendar/MappingCardinalDomaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/queries/Requetes_Substituts.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/Type_GAEV.h"
#include "model/tables/Type_ListesRessources.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesPlaces;
class TXiCours;
class TXiRelationRessourceEleve;

// A set of TypeEtatCours: bit e for the state e.
using TypeEnsembleEtatsCours = uint8_t;

// Normal, replacement and permanence teaching.
inline constexpr TypeEnsembleStatut cStatutsEnseignement = 0x15;
// Fathers left out (bit of CoursPere).
inline constexpr TypeEnsembleParentes cParentesSansPeres = 0x02;
// Impose and Pose.
inline constexpr TypeEnsembleEtatsCours cEtatsPlaces = 0x06;
// Every kind of change but an ignored overlap; every kind; days off and the
// school's own cancellations.
inline constexpr TypeEnsembleModifications cModificationsSaufSuperposition = 0x03FF;
inline constexpr TypeEnsembleModifications cModificationsToutes = 0x07FF;
inline constexpr TypeEnsembleModifications cModificationsFerieEtKorvane = 0x0180;

class TRequetesCoursDEleve : public TRequetesXi {
public:
    TRequetesCoursDEleve(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                         TXiCours* AXiCours, TXiRelationCoursRessource* AXiRelationCoursRessource,
                         TXiRelationRessourceEleve* AXiRelationRessourceEleve, TRequetesCours* ARequetesCours,
                         TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesEleve* ARequetesEleve,
                         TRequetesPlaces* ARequetesPlaces, TRequetesSubstituts* ARequetesSubstituts);

    // --- Courses of a student
    // The courses of his groups, classes and class parts between the dates
    // whose state is in AEtats; a placed course must be attended in some week
    // of the dates, an unplaced one is kept without a date test.
    void GetCoursDEleve(uint32_t ANumeroEleve, TypeEnsembleStatut AStatuts, TDateTime ADateDebut, TDateTime ADateFin,
                        TypeEnsembleParentes AParentesExclues, TypeEnsembleEtatsCours AEtats,
                        TypeOptionElevesGAEV AMode, TCardinalDynArray& ACours);
    void GetCoursDEleveSurDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                  TypeEnsembleParentes AParentesExclues, TypeEnsembleEtatsCours AEtats,
                                  TypeOptionElevesGAEV AMode, TCardinalDynArray& ACours);
    void GetCoursDEleveEnSemaine(uint32_t ANumeroEleve, int32_t ASemaine, TypeEnsembleStatut AStatuts,
                                 TypeEnsembleParentes AParentesExclues, TypeOptionElevesGAEV AMode,
                                 TCardinalDynArray& ACours);

    // --- Attendance
    bool EstEleveDuCoursALaDate(uint32_t ANumeroEleve, uint32_t ANumeroCours, TDateTime ADate,
                                TypeOptionElevesGAEV AMode);
    // At the date of the course's place in that week; False when it has none.
    bool EstEleveDuCoursEnSemaine(uint32_t ANumeroEleve, uint32_t ANumeroCours, int32_t ASemaine,
                                  TypeOptionElevesGAEV AMode);
    bool EstEleveDuCoursSurDomaine(uint32_t ANumeroEleve, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                   TypeOptionElevesGAEV AMode);

    // --- Between places of the year grid
    // The weeks in which a placed course holds a lesson between the two year
    // places (unchanged for the kinds given; attended by the student with
    // AVerifierEleve). True when there are some.
    bool GetDomaineCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t ANumeroCours, uint32_t APlaceDebut,
                                          uint32_t APlaceFin, TypeEnsembleModifications AModifications,
                                          bool AVerifierEleve, TypeOptionElevesGAEV AMode, TypeDomaine& ADomaine);
    // Course -> the weeks he attends it between the places.
    void GetCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                   TypeEnsembleStatut AStatuts, TypeEnsembleModifications AModifications,
                                   TypeOptionElevesGAEV AMode, TMappingCardinalDomaine& ACours);
    void GetListeCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                        TypeEnsembleModifications AModifications, TypeEnsembleStatut AStatuts,
                                        TypeEnsembleParentes AParentesExclues, TypeOptionElevesGAEV AMode,
                                        TCardinalDynArray& ACours);
    // His course at a year place; 0 on a closed day or when he has none.
    uint32_t GetCoursDEleveALaPlace(uint32_t ANumeroEleve, uint32_t APlace);

    // --- Between date-times
    // The placed courses of ACours[0 .. AHaut] with a lesson overlapping the
    // span (unchanged that week for the kinds given), in array order.
    void FiltrerCoursEntreDates(std::span<const uint32_t> ACours, int32_t AHaut, TDateTime ADateDebut,
                                TDateTime ADateFin, TypeEnsembleModifications AModifications,
                                TCardinalDynArray& AResultat);
    void GetCoursDEleveEntreDates(uint32_t ANumeroEleve, TypeEnsembleModifications AModifications, TDateTime ADateDebut,
                                  TDateTime ADateFin, TypeEnsembleStatut AStatuts,
                                  TypeEnsembleParentes AParentesExclues, TypeOptionElevesGAEV AMode,
                                  TCardinalDynArray& ACours);

    // --- Resources through which he has a course
    bool GetRessourcesDEleveDuCours(uint32_t ANumeroCours, uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                    TypeEnsemblesRessources& AEnsembles, TypeOptionElevesGAEV AMode);
    // Preferably a class, else a class part, else a group; the smallest of
    // that kind. With AUnique, False when a kind holds several.
    bool GetRessourceDEleveDuCours(uint32_t ANumeroCours, uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                   TypeDomaine& ADomaineRessource, TypeGenreRessourceEtNumero& ARessource,
                                   TypeOptionElevesGAEV AMode, bool AUnique);
    // 0 when he does not have the course.
    uint32_t GetMatiereDEleveDuCours(uint32_t ANumeroCours, uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                     TypeOptionElevesGAEV AMode);
    bool EstEleveDuCoursParRessourceUnique(uint32_t ANumeroCours, uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                           TypeOptionElevesGAEV AMode, TypeGenreRessourceEtNumero& ARessource);
    void GetRessourcesDuCoursVuesDeLEleve(TypeGenreRessource AGenreVu, bool AAvecComposantesDeGroupes,
                                          uint32_t ANumeroCours, uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                          bool AAjouter, TypeOptionElevesGAEV AMode,
                                          TypeEnsemblesRessources& AEnsembles);
    // The students of the course's groups, classes and class parts over the
    // weeks of the two dates, ascending.
    void GetElevesDuCours(uint32_t ANumeroCours, TypeOptionElevesGAEV AMode, TDateTime ADateDebut, TDateTime ADateFin,
                          TCardinalDynArray& AEleves);

private:
    bool EstPlace(uint32_t ANumeroCours) const;
    bool EstInchange(uint32_t ANumeroCours, int32_t ASemaine, TypeEnsembleModifications AModifications);
    void CoursPlacesEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                TypeEnsembleStatut AStatuts, TypeEnsembleParentes AParentesExclues,
                                TypeOptionElevesGAEV AMode, TCardinalDynArray& ACours);

    TParametresAnnee* FParametresAnnee;
    TParametresGrille* FParametresGrille;
    TXiCours* FXiCours;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TRequetesCours* FRequetesCours;
    TRequetesCoursDeRessource* FRequetesCoursDeRessource;
    TRequetesEleve* FRequetesEleve;
    TRequetesPlaces* FRequetesPlaces;
    TRequetesSubstituts* FRequetesSubstituts;
};

} // namespace vsm
