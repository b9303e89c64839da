#pragma once
// Questions on the absences of timetable resources (teachers, groups,
// classes, class parts, rooms): whether two absences of one resource can be
// merged and into what, whether a resource or one related to it is absent over
// a run of places or during a course, which teachers accompany a group or a
// class that is away, and the start, end and weeks of an absence.
//
// A group-like absence is that of a group, a class or a class part.

#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/ListeCardinal.h"
#include "model/tables/DescripteursRessources.h"
#include "model/tables/Type_ListesRessources.h"
#include "model/tables/decl/AbsencesRessources.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TAssociationCardinalDomaine;
class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TRequetesRessource;
class TXiAbsenceRessource;
class TXiCours;
class TXiJourFerie;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiRelationAbsenceRessourceProf;
class TXiRelationCoursRessource;

// How two absences merge: none, into one absence, or kept apart without overlap.
enum TypeFusionAbsences : uint8_t { faAucune = 0, faUneSeule = 1, faSeparees = 2 };

// Options of AbsencesDesRessourcesLiees (bits).
inline constexpr uint8_t cAbsencesAvecClasseDePartie = 1;
inline constexpr uint8_t cAbsencesAvecComposantes = 2;

class TRequetesAbsenceRessource : public TRequetesXi {
public:
    TRequetesAbsenceRessource(TBaseXi* ABase, TXiAbsenceRessource* AXiAbsenceRessource,
                              TXiPartieDeClasse* AXiPartieDeClasse,
                              TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours,
                              TRequetesRessource* ARequetesRessource, TRequetesPlaces* ARequetesPlaces,
                              TXiRelationAbsenceRessourceProf* AXiRelationAbsenceRessourceProf,
                              TXiJourFerie* AXiJourFerie, TParametresAnnee* AParametresAnnee,
                              TParametresGrille* AParametresGrille, TXiMotifAbsenceRessource* AXiMotifAbsenceRessource);

    // --- Merging
    // Whether two absences of one resource (and, with AMemeMotif, of one
    // reason) merge, how, and into what: with faUneSeule the first record
    // replaces both; with faSeparees the earlier one is cut short just before
    // the later one, which is the second record. Both records are emptied first.
    bool Fusionner(uint32_t AAbsenceA, uint32_t AAbsenceB, bool AMemeMotif, uint8_t& AGenreFusion,
                   TypeAbsenceRessource& APremier, TypeAbsenceRessource& ASecond);
    // They merge into one absence, reasons being the same.
    bool SontFusionnables(uint32_t AAbsenceA, uint32_t AAbsenceB);

    // --- One absence
    // The open-week places and weeks of the absence's first and last open
    // places; False when either is missing. EExceptionArticleInexistant for a missing absence.
    bool DecomposerAbsence(uint32_t AAbsence, uint32_t& APlaceDebut, int32_t& ASemaineDebut, uint32_t& APlaceFin,
                           int32_t& ASemaineFin);
    // SMAucun when the absence or its reason does not exist.
    TypeStatutMotif StatutMotifDeLAbsence(uint32_t AAbsence) const;
    // The weeks from the date of its first place to that of its last; empty for a missing absence.
    void GetDomaineAbsence(uint32_t AAbsence, TypeDomaine& ADomaine);
    // 0 for a missing absence.
    TDateTime DateHeureDebut(uint32_t AAbsence);
    TDateTime DateHeureFin(uint32_t AAbsence);
    // Starts and ends on the same day; False for a missing absence.
    bool EstSurUneJournee(uint32_t AAbsence);
    // The resources concerned by the absent resource, one set per kind (the
    // sets are emptied first; they stay empty for a missing absence).
    void GetRessourcesDeLAbsence(uint32_t AAbsence, TypeEnsemblesRessources& AEnsembles);

    // --- Absences of resources
    // The absences of the resource and, with the options, of the class of a
    // class part or of the class parts of a class and the components of a group;
    // ordered by kind, resource, first place and reason when AOrdre is 1, by
    // kind, resource, reason and first place otherwise.
    void AbsencesDesRessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero, int32_t AOrdre, uint8_t AOptions,
                                    TCardinalDynArray& AAbsences);
    // One of those absences (with the class of a class part when AAvecClasse)
    // covers the places APremiere to ADerniere.
    bool EstRessourceAbsente(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APremiere, uint32_t ADerniere,
                             bool AAvecClasse);
    // The absences of each kind of the set, kind after kind, each by first
    // place; unless ADate is the school year's first date, only those ending
    // on or after the first place of ADate's day.
    void AbsencesDeGenresDepuis(TypeEnsembleGenresRessource AGenres, TCardinalDynArray& AAbsences, TDateTime ADate);

    // --- Open places
    // The year place of the open-week place in that week, moved on (back) to
    // the first (last) place of the nearest open day that is not a public
    // holiday, within the school year.
    uint32_t PremierePlaceOuvreeDepuis(uint32_t APlace, int32_t ASemaine);
    uint32_t DernierePlaceOuvreeJusquA(uint32_t APlace, int32_t ASemaine);

    // --- Accompaniment
    // The teacher absence ATeacher covers the group-like absence AAbsence with
    // the same reason, whose status for teachers is Accompagnateur (with
    // AAvecProfAttache, the teacher must also be attached to it).
    // EExceptionArticleInexistant for a missing absence.
    bool EstAccompagnement(uint32_t AAbsenceProf, uint32_t AAbsence, bool AAvecProfAttache);
    // The same, and the teacher absence accompanies no other absence.
    bool EstAccompagnementExclusif(uint32_t AAbsenceProf, uint32_t AAbsence, bool AAvecProfAttache);
    // The teacher absences, by first place, that accompany AAbsence alone and
    // whose teacher is not left out. EExceptionArticleInexistant for a missing absence.
    void AbsencesAccompagnatrices(uint32_t AAbsence, const TCardinalDynArray& AProfsExclus,
                                  TCardinalDynArray& AAbsences);
    // The teacher's absence covering the group-like absence's first place
    // accompanies it.
    bool EstProfesseurAccompagnateur(uint32_t AProfesseur, uint32_t AAbsence, bool AAvecProfAttache);
    // The attached teachers who accompany the group-like absence, ascending.
    void ProfesseursAccompagnateurs(uint32_t AAbsence, TCardinalDynArray& AProfesseurs);
    // The teacher's attachments to group-like absences that meet the places
    // APremiere to ADerniere and that the teacher does not accompany.
    // EExceptionArticleInexistant for an attachment to a missing absence.
    void RelationsProfSansAccompagnement(uint32_t APremiere, uint32_t ADerniere, uint32_t AProfesseur,
                                         TypeListeCardinal& ARelations);

    // --- Courses hindered
    // An absence of the resource meets the placement in one of its weeks
    // (those of its fortnight for an A or B placement). With AAssociation,
    // every such absence gets the weeks in which it meets it.
    bool EstRessourceAbsenteSurPlacement(TypeGenreRessource AGenre, uint32_t ANumero,
                                         const TypePlaceEtDuree& APlacement,
                                         TAssociationCardinalDomaine* AAssociation = nullptr);
    // A resource of the course (of one of its sons for a father), or the class
    // of one of its class parts, is absent during the placement.
    // EExceptionArticleInexistant for a missing course.
    bool EstCoursGeneParAbsences(uint32_t ACours, const TypePlaceEtDuree& APlacement,
                                 TAssociationCardinalDomaine* AAssociation = nullptr);

private:
    const TypeAbsenceRessource& Absence(uint32_t AAbsence) const;
    bool EstAccompagnementDe(const TypeAbsenceRessource& AAbsenceProf, uint32_t AAbsence,
                             const TypeAbsenceRessource& AGroupe, bool AAvecProfAttache);
    // Places of a day; 0 for a grid without places.
    uint32_t P() const;

    TXiAbsenceRessource* FXiAbsenceRessource;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiRelationCoursRessource* FXiRelationCoursRessource;
    TXiCours* FXiCours;
    TRequetesRessource* FRequetesRessource;
    TRequetesPlaces* FRequetesPlaces;
    TXiRelationAbsenceRessourceProf* FXiRelationAbsenceRessourceProf;
    [[maybe_unused]] TXiJourFerie* FXiJourFerie;
    TParametresAnnee* FParametresAnnee;
    TParametresGrille* FParametresGrille;
    TXiMotifAbsenceRessource* FXiMotifAbsenceRessource;
};

} // namespace vsm
