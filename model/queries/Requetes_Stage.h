#pragma once
// Internships: the periods and state of one internship, the internships of a
// student, a session, a group, a teacher, an internship master or a grading
// period, the people around them, offers with free places, and the bounds of
// the time students spend on internship (used when class and group
// memberships change).
//
// Periods are compared as stored (no truncation) unless a method says it
// works by calendar day. The earliest-start searches answer the latest date
// there is (MaxDateTime) when they find nothing, the latest-end searches 0.

#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_IntervalDatetime.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/decl/Stages.h"
#include "store/xi/BaseXi.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace vsm {

class TParametresAnnee;
class TRequetesBulletin;
class TRequetesClasse;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TRequetesGroupe;
class TXiDatesSession;
class TXiDatesStage;
class TXiEleve;
class TXiOffreDeStage;
class TXiRelationSessionDeStageRessource;
class TXiRelationStageMaitreDeStage;
class TXiRelationStagePeriodeNotation;
class TXiRelationStageProfesseur;
class TXiSessionDeStage;
class TXiStage;

// A set of internship states: bit n stands for the state of value n.
using TypeEnsembleEtatsStage = uint8_t;
constexpr TypeEnsembleEtatsStage EnsembleEtatsStage(std::initializer_list<TypeEtatStage> AEtats) {
    TypeEnsembleEtatsStage e = 0;
    for (TypeEtatStage etat : AEtats)
        e |= TypeEnsembleEtatsStage(1u << uint8_t(etat));
    return e;
}

class TRequetesStage : public TRequetesXi {
public:
    TRequetesStage(TBaseXi* ABase, TXiStage* AXiStage, TXiSessionDeStage* AXiSessionDeStage,
                   TXiRelationStageMaitreDeStage* AXiRelationStageMaitreDeStage,
                   TXiRelationStageProfesseur* AXiRelationStageProfesseur, TXiDatesStage* AXiDatesStage,
                   TRequetesEleve* ARequetesEleve, TXiRelationSessionDeStageRessource* AXiRelationSessionRessource,
                   TXiEleve* AXiEleve, TParametresAnnee* AParametresAnnee,
                   TRequetesEquipePedagogique* ARequetesEquipePedagogique, TRequetesGroupe* ARequetesGroupe,
                   TXiRelationStagePeriodeNotation* AXiRelationStagePeriodeNotation,
                   TRequetesBulletin* ARequetesBulletin, TRequetesClasse* ARequetesClasse,
                   TXiOffreDeStage* AXiOffreDeStage, TXiDatesSession* AXiDatesSession);

    // ---------------------------------------------------------------------
    // One internship

    // Its periods sorted by last day; with AAnneeScolaireSeulement only those
    // lying wholly inside the school year.
    TIntervalDatetimeDynArray PeriodeValiditeStage(uint32_t AStage, bool AAnneeScolaireSeulement) const;
    // Interrupted as soon as it carries an interruption date; otherwise by
    // calendar day against its periods taken by first day: in progress within
    // a period and between two of them, not begun before the first, finished
    // after the last; not begun without any period.
    TypeEtatStage EtatStage(uint32_t AStage, TDateTime ADate) const;
    // The last day of its latest-ending period; 0 without period.
    TDateTime DateFinDeStage(uint32_t AStage) const;

    // ---------------------------------------------------------------------
    // Internships of a student

    bool EstEnStage(uint32_t AEleve, TDateTime ADate) const;
    // In the order of the student's internships. With AJusquAInterruption, an
    // interrupted internship counts only up to its interruption date.
    void StagesDEleveSurPeriode(uint32_t AEleve, bool AJusquAInterruption, TDateTime ADebut, TDateTime AFin,
                                TCardinalDynArray& AStages) const;
    bool ADesStagesSurPeriode(uint32_t AEleve, bool AJusquAInterruption, TDateTime ADebut, TDateTime AFin) const;
    void StagesNonInterrompusDEleve(uint32_t AEleve, TCardinalDynArray& AStages) const;
    // Current (not archived) internships only.
    void StagesDEleveDansPeriodeNotation(uint32_t AEleve, uint32_t APeriodeNotation,
                                         TCardinalDynArray& AStages) const;
    // The sessions of the student's internships that overlap the periods and
    // whose resources of that kind meet ARessources.
    void SessionsDeStageDEleveSurRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                            std::span<const uint32_t> ARessources,
                                            const TIntervalDatetimeDynArray& APeriodes,
                                            TCardinalDynArray& ASessions) const;

    // ---------------------------------------------------------------------
    // Bounds of the time spent on internship

    // The latest last day, not after AFin, of a period during which the
    // student is not in the resource; 0 when none. ADebut is not used.
    TDateTime DerniereFinDeStagesHorsRessource(std::span<const uint32_t> AStages, TypeGenreRessource AGenre,
                                               uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const;
    TDateTime DerniereFinDeStages(std::span<const uint32_t> AStages, TDateTime ADebut, TDateTime AFin) const;
    TDateTime DerniereFinDeStageDEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                       TDateTime ADebut, TDateTime AFin) const;
    // Over the sessions attached to the resource (and, for a class, to its
    // groups over the period).
    TDateTime DerniereFinDeStageDansRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                              TDateTime ADebut, TDateTime AFin) const;
    // The earliest first day, not before ADebut, of a period that begins by
    // AFin and during which the student is not in the resource; MaxDateTime
    // when none.
    TDateTime PremierDebutDeStagesHorsRessource(std::span<const uint32_t> AStages, TypeGenreRessource AGenre,
                                                uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremierDebutDeStages(std::span<const uint32_t> AStages, TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremierDebutDeStageDEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                        TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremierDebutDeStageDansRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                               TDateTime ADebut, TDateTime AFin) const;

    // ---------------------------------------------------------------------
    // Internships of sessions, groups, dates and grading periods

    // Their state today.
    void StagesDeSessionDansEtats(uint32_t ASession, TypeEnsembleEtatsStage AEtats, TCardinalDynArray& AStages) const;
    void StagesNonInterrompusDeSession(uint32_t ASession, TCardinalDynArray& AStages) const;
    void StagesDeGroupe(uint32_t AGroupe, TCardinalDynArray& AStages) const;
    // By calendar day.
    void StagesEnCoursALaDate(TDateTime ADate, TCardinalDynArray& AStages) const;
    // A period ending after the start of the year and beginning before ADate.
    void StagesCommencesAvant(TDateTime ADate, TCardinalDynArray& AStages) const;
    // A period beginning before the end of the year and ending after ADate.
    void StagesFinissantApres(TDateTime ADate, TCardinalDynArray& AStages) const;
    // The current uninterrupted internships of the report card's students.
    void StagesDesElevesDuBulletin(uint32_t ABulletin, uint32_t APeriodeNotation, TCardinalDynArray& AStages) const;
    uint32_t BulletinDuStagiaire(uint32_t AStage, uint32_t APeriodeNotation) const;
    void PeriodesNotationDuStagiaire(uint32_t AStage, TCardinalDynArray& APeriodes) const;
    bool EstRelationSessionRessourceUtilisee(uint32_t ARelation) const;
    bool ExisteStagiaireDeRessourceDansSession(uint32_t ASession, uint32_t ARessource,
                                               TypeGenreRessource AGenre) const;
    // The students of the session's groups, then classes, over the session's
    // span, one count per resource.
    uint32_t NombreElevesDeSession(uint32_t ASession) const;

    // ---------------------------------------------------------------------
    // People around internships

    bool EstProfesseurDeStageDEleve(uint32_t AEleve, uint32_t AProfesseur, bool AAvecStagesHorsSession) const;
    bool EstProfesseurDeStageDansClasse(uint32_t AProfesseur, uint32_t AClasse) const;
    void ElevesDeClasseSuivisParProfesseur(uint32_t AProfesseur, uint32_t AClasse, TCardinalDynArray& AEleves) const;
    void ElevesSuivisEnStageParProfesseur(uint32_t AProfesseur, TCardinalDynArray& AEleves) const;
    void ElevesSuivisEnStageParProfesseurDansSession(uint32_t AProfesseur, uint32_t ASession,
                                                     TCardinalDynArray& AEleves) const;
    // 0 among them when he follows an internship outside any session.
    void SessionsDeStageDeProfesseur(uint32_t AProfesseur, TCardinalDynArray& ASessions) const;
    // The students still in the school at the date.
    void ElevesDeMaitreDeStage(uint32_t AMaitreDeStage, TDateTime ADate, TCardinalDynArray& AEleves) const;
    void ElevesDeClasseEnStageDansSession(uint32_t ASession, uint32_t AClasse, TCardinalDynArray& AEleves) const;
    void ProfesseursDesClassesDuStagiaire(uint32_t AStage, TCardinalDynArray& AProfesseurs) const;
    void PersonnelsDesClassesDuStagiaire(uint32_t AStage, TCardinalDynArray& APersonnels) const;
    // ASujet 0: any subject. An offer is available while it has fewer
    // internships than its number of places.
    void OffresDeStageDisponibles(uint32_t AEntreprise, uint32_t ATypeDeStage, uint32_t ASujet,
                                  TCardinalDynArray& AOffres) const;

private:
    // The internship's periods by first day.
    std::vector<TypeDatesStage> PeriodesParDebut(uint32_t AStage) const;
    // ARessource 0: in no resource.
    bool EstDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                          TDateTime AFin) const;
    template <class TBorne>
    TDateTime BorneDansRessource(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
                                 TDateTime AFin, TDateTime AVide, TBorne ABorne, bool APlusGrande) const;
    TDateTime DebutAnnee() const;
    TDateTime FinAnnee() const;

    TXiStage* FXiStage;
    TXiSessionDeStage* FXiSessionDeStage;
    TXiRelationStageMaitreDeStage* FXiRelationStageMaitreDeStage;
    TXiRelationStageProfesseur* FXiRelationStageProfesseur;
    TXiDatesStage* FXiDatesStage;
    TRequetesEleve* FRequetesEleve;
    TXiRelationSessionDeStageRessource* FXiRelationSessionRessource;
    TXiEleve* FXiEleve;
    TParametresAnnee* FParametresAnnee;
    TRequetesEquipePedagogique* FRequetesEquipePedagogique;
    TRequetesGroupe* FRequetesGroupe;
    TXiRelationStagePeriodeNotation* FXiRelationStagePeriodeNotation;
    TRequetesBulletin* FRequetesBulletin;
    TRequetesClasse* FRequetesClasse;
    TXiOffreDeStage* FXiOffreDeStage;
    TXiDatesSession* FXiDatesSession;
};

} // namespace vsm
