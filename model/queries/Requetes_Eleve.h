#pragma once
// Who belongs to what, and when: the students of a class, class part or group
// over a period, the classes, parts and groups of a student, the stretches of
// time and the weeks he spends in them, and what follows from his class.
//
// A student belongs to a class or a class part over closed spans of dates,
// one membership per span; a group has no membership of its own, its
// students are those of its components (classes and class parts) at the same
// time. A period is two dates, both included, compared as stored (no
// truncation to the day). The "SurAnnee" forms work from the first to the
// last day of the school year, the "ALaDate" forms over the one date given.
// Set results are ascending without repeats; they replace the content of the
// out array.
//
// The open end of time is the latest date there is (MaxDateTime), not 2^63:
// a date computed from it stays a date.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/calendar/Type_IntervalDatetime.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/Type_GAEV.h"
#include "model/tables/decl/Scolarite.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TParametresAnnee;
class TXiClasse;
class TXiEleve;
class TXiEtablissementBase;
class TXiFiliere;
class TXiGroupe;
class TXiInfosLivretScolaireEleve;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPeriodeNotation;
class TXiRelationEleveJeuCoefficient;
class TXiRelationGroupeComposante;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPersonnelRessource;
class TXiRelationRessourceEleve;
struct TypeRelationRessourceEleve;

class TRequetesEleve : public TRequetesXi {
public:
    TRequetesEleve(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiClasse* AXiClasse, TXiEleve* AXiEleve,
                   TXiEtablissementBase* AXiEtablissementBase, TXiGroupe* AXiGroupe,
                   TXiPartieDeClasse* AXiPartieDeClasse, TXiPeriodeNotation* AXiPeriodeNotation,
                   TXiRelationEleveJeuCoefficient* AXiRelationEleveJeuCoefficient,
                   TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                   TXiRelationNiveauPeriodeNotation* AXiRelationNiveauPeriodeNotation,
                   TXiRelationPersonnelRessource* AXiRelationPersonnelRessource,
                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                   TXiInfosLivretScolaireEleve* AXiInfosLivretScolaireEleve, TXiNiveau* AXiNiveau,
                   TXiFiliere* AXiFiliere);

    // The open end of time, and the start of all time.
    static constexpr TDateTime cFinDesTemps = MaxDateTime;

    // ---------------------------------------------------------------------
    // Students of a resource

    // Classes whatever the option; class parts and groups as the option says
    // (a GAEV part forced stands for its class, a GAEV group forced for the
    // classes of its components).
    void GetElevesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin,
                              TypeOptionElevesGAEV AOption, TCardinalDynArray& AEleves) const;
    void GetElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ARessource, TypeOptionElevesGAEV AOption,
                                      TCardinalDynArray& AEleves) const;
    void GetElevesDeRessourceSurIntervalles(TypeGenreRessource AGenre, uint32_t ARessource,
                                            const TIntervalDatetimeDynArray& AIntervalles,
                                            TypeOptionElevesGAEV AOption, TCardinalDynArray& AEleves) const;
    void GetElevesDeRessourcesSurAnnee(TypeGenreRessource AGenre, std::span<const uint32_t> ARessources,
                                       TypeOptionElevesGAEV AOption, TCardinalDynArray& AEleves) const;
    // With APeriodeEntiere, only the students in the class during all of the period.
    void GetElevesDeClasse(uint32_t AClasse, bool APeriodeEntiere, TDateTime ADebut, TDateTime AFin,
                           TCardinalDynArray& AEleves) const;
    void GetElevesDeClasseALaDate(uint32_t AClasse, TDateTime ADate, TCardinalDynArray& AEleves) const;
    uint32_t NombreElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
    void GetElevesDePartieDeClasse(uint32_t APartie, TypeOptionElevesGAEV AOption, TDateTime ADebut, TDateTime AFin,
                                   TCardinalDynArray& AEleves) const;
    uint32_t NombreElevesDePartieDeClasse(uint32_t APartie, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                          TDateTime AFin) const;
    // The option goes to each component: the group itself is not tested.
    void GetElevesDeGroupe(uint32_t AGroupe, TypeOptionElevesGAEV AOption, TDateTime ADebut, TDateTime AFin,
                           TCardinalDynArray& AEleves) const;
    uint32_t NombreElevesDeGroupe(uint32_t AGroupe, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                  TDateTime AFin) const;
    uint32_t NombreElevesDeGroupeSurAnnee(uint32_t AGroupe, TypeOptionElevesGAEV AOption) const;
    // The students of the class whose class over the period is that class.
    void GetElevesRattachesAClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                   TCardinalDynArray& AEleves) const;
    // The students whose class over the year is that class (not every student
    // who was in it during the year).
    void GetElevesDeClasseSurAnnee(uint32_t AClasse, TCardinalDynArray& AEleves) const;
    void GetElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                     TCardinalDynArray& AEleves) const;
    void GetElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe, TCardinalDynArray& AEleves) const;
    uint32_t NombreElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                            TDateTime AFin) const;
    uint32_t NombreElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe) const;
    void GetElevesDeClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine, TCardinalDynArray& AEleves) const;
    void GetElevesRattachesAClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine, TDateTime ADate,
                                             TCardinalDynArray& AEleves) const;
    // The students who were ever in APartie1 and ever in APartie2.
    void GetElevesCommunsAuxParties(uint32_t APartie1, uint32_t APartie2, TCardinalDynArray& AEleves) const;
    void GetElevesDeFiliereDeClasse(uint32_t AClasse, TCardinalDynArray& AEleves) const;
    void GetElevesDeNiveau(uint32_t ANiveau, TCardinalDynArray& AEleves) const;
    void GetElevesDeClasseAvecAvis(uint32_t AClasse, uint32_t AAvis, TCardinalDynArray& AEleves) const;
    void GetElevesDeFiliereAvecAvis(uint32_t AClasse, uint32_t AAvis, TCardinalDynArray& AEleves) const;
    // Those who left the establishment from the period's start on and before its end.
    void GetElevesSortisDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                 TCardinalDynArray& AEleves) const;
    void GetElevesSansClasse(TCardinalDynArray& AEleves) const;
    // In the order of the student table.
    void GetElevesDEtablissement(uint32_t AEtablissement, bool AParDefaut, TDateTime ADate,
                                 TCardinalDynArray& AEleves) const;
    uint32_t NombreElevesDesClassesDuProfPrincipal(uint32_t AProfesseur, TDateTime ADebut, TDateTime AFin) const;
    uint32_t NombreElevesDesClassesDeTroisiemeDuProfPrincipal(uint32_t AProfesseur, TDateTime ADebut,
                                                              TDateTime AFin) const;

    // ---------------------------------------------------------------------
    // Resources of a student

    void GetRessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                             TypeOptionElevesGAEV AOption, TCardinalDynArray& ARessources) const;
    void GetRessourcesDEleveALaDate(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADate,
                                    TypeOptionElevesGAEV AOption, TCardinalDynArray& ARessources) const;
    void GetClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin, TCardinalDynArray& AClasses) const;
    void GetClassesDEleveALaDate(uint32_t AEleve, TDateTime ADate, TCardinalDynArray& AClasses) const;
    void GetClassesDEleveSurAnnee(uint32_t AEleve, TCardinalDynArray& AClasses) const;
    uint32_t NombreClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    void GetClassesDEleveSurIntervalles(uint32_t AEleve, const TIntervalDatetimeDynArray& AIntervalles,
                                        TCardinalDynArray& AClasses) const;
    // A list: the classes of memberships ending on or after ADate, the class of
    // the latest-ending one first, each class once.
    void GetClassesDEleveDepuisDate(uint32_t AEleve, TDateTime ADate, TCardinalDynArray& AClasses) const;
    // Their classes over the year, without 0.
    void GetClassesDesEleves(std::span<const uint32_t> AEleves, TCardinalDynArray& AClasses) const;
    void GetPartiesDeClasseDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut, TDateTime AFin,
                                  TCardinalDynArray& AParties) const;
    void GetPartiesDeClasseDEleveALaDate(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADate,
                                         TCardinalDynArray& AParties) const;
    void GetPartiesDeClasseDEleveSurAnnee(uint32_t AEleve, TypeOptionElevesGAEV AOption,
                                          TCardinalDynArray& AParties) const;
    // The groups one of whose components held the student at some moment of the period.
    void GetGroupesDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut, TDateTime AFin,
                          TCardinalDynArray& AGroupes) const;
    void GetGroupesDEleveALaDate(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADate,
                                 TCardinalDynArray& AGroupes) const;
    void GetGroupesDEleveSurAnnee(uint32_t AEleve, TypeOptionElevesGAEV AOption, TCardinalDynArray& AGroupes) const;
    // At DateDeReferenceDansIntervalles; empty for no interval.
    void GetGroupesDEleveDansIntervalles(uint32_t AEleve, const TIntervalDatetimeDynArray& AIntervalles,
                                         TypeOptionElevesGAEV AOption, TDateTime ADate,
                                         TCardinalDynArray& AGroupes) const;
    void GetGroupesDEleveDansIntervallesAujourdhui(uint32_t AEleve, const TIntervalDatetimeDynArray& AIntervalles,
                                                   TypeOptionElevesGAEV AOption, TCardinalDynArray& AGroupes) const;
    void GetGroupesDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine, TypeOptionElevesGAEV AOption,
                                    TCardinalDynArray& AGroupes) const;
    // The resources of kind AGenreResultat that the students of the resource
    // have while they are in it during the period.
    void GetRessourcesDesElevesDeRessource(TypeGenreRessource AGenreResultat, TypeGenreRessource AGenre,
                                           uint32_t ARessource, TDateTime ADebut, TDateTime AFin,
                                           TCardinalDynArray& ARessources) const;
    void GetPersonnelsDesClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                       TCardinalDynArray& APersonnels) const;
    void GetNiveauxDEleve(uint32_t AEleve, TCardinalDynArray& ANiveaux) const;
    // The largest over his levels; 0 when he has none.
    int32_t GetNombreMaxDemandesFamille(uint32_t AEleve, TypeEtape AEtape) const;
    uint32_t GetFiliereDEleve(uint32_t AEleve) const;
    // 0 for a period of the school's own that his level does not use.
    uint32_t GetNumeroJeuCoefficientDEleve(uint32_t AEleve, uint32_t APeriodeNotation) const;

    // ---------------------------------------------------------------------
    // One class of a student (0 when none)

    // The class of the latest-ending membership; the smallest class among equal ends.
    uint32_t GetClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    uint32_t GetClasseDEleveSurAnnee(uint32_t AEleve) const;
    // The smallest of his classes at the date.
    uint32_t GetClasseDEleveALaDate(uint32_t AEleve, TDateTime ADate) const;
    // The class of the earliest-starting membership.
    uint32_t GetPremiereClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    // The candidate that is his class over the period, else the first
    // candidate; 0 without candidate.
    uint32_t ChoisirClasseDEleve(uint32_t AEleve, std::span<const uint32_t> AClasses, TDateTime ADebut,
                                 TDateTime AFin) const;
    uint32_t GetClasseDEleveDansIntervalles(uint32_t AEleve, const TIntervalDatetimeDynArray& AIntervalles,
                                            TDateTime ADate) const;
    uint32_t GetClasseDEleveDansIntervallesAujourdhui(uint32_t AEleve,
                                                      const TIntervalDatetimeDynArray& AIntervalles) const;
    uint32_t GetClasseDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine, TDateTime ADate) const;
    uint32_t GetClasseDEleveSurDomaineAujourdhui(uint32_t AEleve, const TypeDomaine& ADomaine) const;
    // The day of ADate when it lies in one of the (merged) intervals; else the
    // last day of the last one when ADate is after all of them; else the first
    // day of the first one starting after it. ADate's day for no interval.
    TDateTime DateDeReferenceDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TDateTime ADate) const;

    // ---------------------------------------------------------------------
    // Membership tests

    bool EstEleveDeRessource(uint32_t AEleve, TypeGenreRessource AGenre, TypeOptionElevesGAEV AOption,
                             TDateTime ADebut, TDateTime AFin, uint32_t ARessource) const;
    // With APeriodeEntiere, he must be in the class during all of the period
    // (memberships one day apart count as continuous).
    bool EstEleveDeClasse(uint32_t AEleve, uint32_t AClasse, bool APeriodeEntiere, TDateTime ADebut,
                          TDateTime AFin) const;
    bool EstEleveDeClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate) const;
    bool EstEleveDePartieDeClasse(uint32_t AEleve, uint32_t APartie, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                  TDateTime AFin) const;
    bool EstEleveDeGroupe(uint32_t AEleve, uint32_t AGroupe, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                          TDateTime AFin) const;
    bool EstEleveDeGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate) const;
    bool EstEleveDeGroupeSurAnnee(uint32_t AEleve, uint32_t AGroupe, TypeOptionElevesGAEV AOption) const;
    bool EstEleveDUneClasseDuGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) const;
    bool EstEleveDeClassePendantGroupe(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                       uint32_t AGroupe) const;
    // False for no student.
    bool ElevesSontDeRessourceALaDate(std::span<const uint32_t> AEleves, TypeGenreRessource AGenre,
                                      uint32_t ARessource, TDateTime ADate) const;
    bool AuMoinsUnEleveAvecClasse(std::span<const uint32_t> AEleves) const;
    bool EleveSansClasse(uint32_t AEleve) const;
    bool PartieDeClasseSansEleve(uint32_t APartie) const;
    bool PartiesDeClasseOntElevesCommuns(uint32_t APartie1, uint32_t APartie2) const;
    // Every student of the class part has the same weeks in it as in its class.
    bool PartieDeClasseSuitSaClasse(uint32_t APartie, const TypeDomaine& ADomaine) const;
    // Raises EExceptionArticleInexistant for a student that does not exist
    // and has no class at the date.
    bool EstEleveDEtablissement(uint32_t AEleve, uint32_t AEtablissement, bool AParDefaut, TDateTime ADate) const;
    // A group with a GAEV class part among its components, or without any
    // component and following the timetable product's membership.
    bool EstGroupeGaev(uint32_t AGroupe) const;

    // ---------------------------------------------------------------------
    // Periods, bounds, dates and week domains

    // With ACouper, each span is cut to the period; merged.
    void GetPeriodesDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                        TDateTime ADebut, TDateTime AFin, bool ACouper,
                                        TIntervalDatetimeDynArray& APeriodes) const;
    void GetPeriodesDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                     bool ACouper, TIntervalDatetimeDynArray& APeriodes) const;
    void GetPeriodesDEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                             bool ACouper, TIntervalDatetimeDynArray& APeriodes) const;
    // Without ACouper, his merged spans in the components that meet the period, whole.
    void GetPeriodesDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                     bool ACouper, TIntervalDatetimeDynArray& APeriodes) const;
    // True when he is in the resource during the period. Without membership
    // the first date is the open end and the last 0 (both 0 for a kind
    // without students).
    bool GetBornesDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                      TDateTime ADebut, TDateTime AFin, bool ACouper, TDateTime& APremiere,
                                      TDateTime& ADerniere) const;
    bool GetBornesDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin, bool ACouper,
                                   TDateTime& APremiere, TDateTime& ADerniere) const;
    bool GetBornesDEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                           bool ACouper, TDateTime& APremiere, TDateTime& ADerniere) const;
    bool GetBornesDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin, bool ACouper,
                                   TDateTime& APremiere, TDateTime& ADerniere) const;
    // The open end when none.
    TDateTime GetDateEntreeDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
    // 0 when none.
    TDateTime GetDateSortieDeClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
    TDateTime GetDateSortieDeGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin) const;
    // The weeks (1 to 52) he spends in the resource; a kind without students
    // leaves ADomaine as it is.
    void GetDomaineDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                       TDateTime ADebut, TDateTime AFin, bool ACouper, TypeOptionElevesGAEV AOption,
                                       TypeDomaine& ADomaine) const;
    void GetDomaineDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                    bool ACouper, TypeDomaine& ADomaine) const;
    void GetDomaineDEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                            bool ACouper, TypeOptionElevesGAEV AOption, TypeDomaine& ADomaine) const;
    // Without ACouper, runs of weeks that cross the edges of the period are kept whole.
    void GetDomaineDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut, TDateTime AFin, bool ACouper,
                                    TypeOptionElevesGAEV AOption, TypeDomaine& ADomaine) const;
    // The open end when none.
    TDateTime GetDateDebutPremiereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    // 0 when none.
    TDateTime GetDateDebutDerniereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    TDateTime GetDateFinDerniereClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    TDateTime GetDateDebutDerniereAffectationDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                        TDateTime AFin) const;
    // The start of the unbroken run of class memberships that holds his
    // latest one (the day after the period without membership).
    TDateTime GetDateDebutScolariteContinue(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    // The end of the unbroken run that holds his earliest-ending one (the day
    // before the period without membership).
    TDateTime GetDateFinScolariteContinue(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    // The day of the end of the last span all the students share in the resource; 0 when none.
    TDateTime GetDateFinPeriodeCommune(std::span<const uint32_t> AEleves, TypeGenreRessource AGenre,
                                       uint32_t ARessource, TDateTime ADebut, TDateTime AFin, bool ACouper) const;
    TypeIntervalDateTime GetPeriodeDeScolariteDansAnnee(uint32_t AEleve) const;
    // 0 for a student that does not exist.
    TDateTime GetDateDebutScolarite(uint32_t AEleve, bool AScolaritePrecedente) const;
    TDateTime GetDateFinScolarite(uint32_t AEleve, bool AScolaritePrecedente) const;

private:
    TDateTime DebutAnnee() const;
    TDateTime FinAnnee() const;
    bool EstPartieGaev(uint32_t APartie) const;
    uint32_t ClasseDePartie(uint32_t APartie) const;
    // The group's components of kind class or class part, by kind then number.
    TCardinalDynArray ComposantesDuGroupe(uint32_t AGroupe) const;
    // The classes of the group and the classes of its class parts.
    TypeEnsembleCardinal ClassesDesComposantes(uint32_t AGroupe) const;
    // The student's memberships of one kind meeting the period, by end date then resource.
    TCardinalDynArray AffectationsDEleve(uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADebut,
                                         TDateTime AFin) const;
    // The student's memberships of one resource meeting the period, by end date.
    TCardinalDynArray AffectationsDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                      uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const;
    const TypeRelationRessourceEleve& Affectation(uint32_t ANumero) const;

    TypeEnsembleCardinal ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                           TDateTime AFin, TypeOptionElevesGAEV AOption) const;
    TypeEnsembleCardinal ElevesDeClasse(uint32_t AClasse, bool APeriodeEntiere, TDateTime ADebut,
                                        TDateTime AFin) const;
    TypeEnsembleCardinal ElevesDePartie(uint32_t APartie, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                        TDateTime AFin) const;
    TypeEnsembleCardinal ElevesDeGroupe(uint32_t AGroupe, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                        TDateTime AFin) const;
    TypeEnsembleCardinal ElevesRattachesAClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const;
    TypeEnsembleCardinal ElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                                  TDateTime AFin) const;
    TypeEnsembleCardinal ElevesDeClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine) const;
    TypeEnsembleCardinal ElevesDeFiliereDeClasse(uint32_t AClasse) const;
    // The student has an opinion record for one of the levels with that opinion.
    bool AvisDansNiveaux(uint32_t AEleve, const TypeEnsembleCardinal& ANiveaux, uint32_t AAvis) const;
    TypeEnsembleCardinal RessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                                          TDateTime AFin, TypeOptionElevesGAEV AOption) const;
    TypeEnsembleCardinal ClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    TypeEnsembleCardinal PartiesDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                       TDateTime AFin) const;
    TypeEnsembleCardinal GroupesDEleve(uint32_t AEleve, TypeOptionElevesGAEV AOption, TDateTime ADebut,
                                       TDateTime AFin) const;
    // The membership GetClasseDEleve chooses; 0 when none.
    uint32_t DerniereAffectationDeClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    TIntervalDatetimeDynArray PeriodesDansAffectations(const TCardinalDynArray& AAffectations, TDateTime ADebut,
                                                       TDateTime AFin, bool ACouper) const;
    void DomaineDesAffectations(const TCardinalDynArray& AAffectations, TDateTime ADebut, TDateTime AFin,
                                bool ACouper, TypeDomaine& ADomaine) const;

    TParametresAnnee* FParametresAnnee;
    TXiClasse* FXiClasse;
    TXiEleve* FXiEleve;
    TXiEtablissementBase* FXiEtablissementBase;
    TXiGroupe* FXiGroupe;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiRelationEleveJeuCoefficient* FXiRelationEleveJeuCoefficient;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante;
    TXiRelationNiveauPeriodeNotation* FXiRelationNiveauPeriodeNotation;
    TXiRelationPersonnelRessource* FXiRelationPersonnelRessource;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiInfosLivretScolaireEleve* FXiInfosLivretScolaireEleve;
    TXiNiveau* FXiNiveau;
    // Kept for the callers that reach the streams through this object; no
    // answer here reads it.
    TXiFiliere* FXiFiliere;
};

} // namespace vsm
