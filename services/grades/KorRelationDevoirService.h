#pragma once
// The assessments of a teaching service as the grade lists, report cards,
// service dialogs and the grades-file import see them, through the
// assessment-service links: the walk over a service's assessments (with its
// sub-services, its child services and the services attached to it), the
// counts built on it, the periods and closing of those links, and moving an
// assessment to another service.
//
// Everything works on the current base; "the service" is the one under the
// service cursor, "the student" the one under the student cursor, "the
// assessment" the one under the assessment cursor. Every cursor a routine
// moves is put back before it returns, unless the routine is there to
// position it. Main thread only.

#include "core/containers/EnsembleCardinal.h"
#include "services/grades/KorPeriodeNotation.h"

#include <cstdint>
#include <span>

namespace vsm {

// --- Walk over the assessments of the service under the service cursor

// Calls ARappel with the assessment cursor on each assessment (and the link
// cursor on the link that reached it) until it answers true; true when a callback stopped the walk. AFiltre holds
// teacher numbers; empty means no filter. With AFiltrePeriode only the assessments of the calculation period for the
// service's class; with ASansPeriodeCloturee those counted in a period whose grades are closed for the class are left
// out; without AAvecDoublons an assessment is met once per outermost walk, even when a callback starts another walk.
bool ParcourirDevoirsDuService(TRappelParcoursBase ARappel, void* AData, bool AAvecSousServices,
                               const TypeEnsembleCardinal& AFiltre, bool AFiltrePeriode, bool ASansPeriodeCloturee,
                               bool AAvecDoublons, bool AAvecServicesLies);
bool ParcourirDevoirsDuServiceTableau(TRappelParcoursBase ARappel, void* AData, bool AAvecSousServices,
                                      std::span<const uint32_t> AFiltre, bool AFiltrePeriode, bool ASansPeriodeCloturee,
                                      bool AAvecDoublons, bool AAvecServicesLies);

// --- Counts over the service under the cursor

// Assessments of the calculation period for which the student has a grade.
uint32_t NombreDevoirsNotesDeLEleve(bool AAvecSousServices, bool AAvecServicesLies);
// Assessments of the calculation period for the student's class on their
// day whose grade for the student is a real grade, respectively absent,
// exempt, not graded, unfit, not handed in.
uint32_t NombreDevoirsAvecNoteDeLEleve(bool AAvecSousServices, bool AAvecServicesLies);
uint32_t NombreDevoirsAbsentDeLEleve(bool AAvecSousServices, bool AAvecServicesLies);
uint32_t NombreDevoirsDispenseDeLEleve(bool AAvecSousServices, bool AAvecServicesLies);
uint32_t NombreDevoirsNonNoteDeLEleve(bool AAvecSousServices, bool AAvecServicesLies);
uint32_t NombreDevoirsInapteDeLEleve(bool AAvecSousServices, bool AAvecServicesLies);
uint32_t NombreDevoirsNonRenduDeLEleve(bool AAvecSousServices, bool AAvecServicesLies);
// As NombreDevoirsNotesDeLEleve, only when the student's class on the
// assessment's day is AClasse (0: any class).
uint32_t NombreDevoirsDeLEleveDansLaClasse(uint32_t AClasse, const TypeEnsembleCardinal& AFiltre,
                                           bool AAvecSousServices, bool AAvecServicesLies);
uint32_t NombreDevoirs(const TypeEnsembleCardinal& AFiltre, bool ASansPeriodeCloturee, bool AAvecSousServices,
                       bool AAvecServicesLies);
uint32_t NombreDevoirsDansLaPeriode(const TypeEnsembleCardinal& AFiltre, bool AAvecSousServices,
                                    bool AAvecServicesLies);
// The assessments of the calculation period the student sat (in the class,
// or the group, on their day), then those of the linked services.
uint32_t NombreDevoirsConcernantLEleve(const TypeEnsembleCardinal& AFiltre, bool AAvecSousServices);
// The service with its sub-services has at least one assessment.
bool ServiceADesDevoirs();

// --- Periods

// Positions the period and service cursors; whether the service has an
// assessment whose main or secondary period is APeriode (a service without
// class: through its child services; otherwise its own links, then its
// sub-services, then its linked services).
bool ServiceADesDevoirsDansPeriode(uint32_t APeriode, uint32_t AService);
// Some official period holds assessments of the service and its grades are
// closed there for the service.
bool ServiceADesDevoirsDansPeriodeCloturee(uint32_t AService);
// The service under the cursor is graded in every period of the links of
// the assessment under the cursor; false without links.
bool ServiceNoteDansLesPeriodesDuDevoir();
// A period 0 counts as graded; false without links.
bool ServiceNoteDansLesPeriodesDuDevoirNumero(uint32_t ADevoir, uint32_t AService);
// Grading closed for the link under the link cursor.
bool NotationClotureeRelationCourante();
uint32_t NombrePeriodesNoteesDuService();
// Walk callbacks on the link under the link cursor, adding to the
// TypeEnsembleCardinal at AData; they never stop the walk.
bool AjouterPeriodesRelation(TBaseXiAmb* ABase, void* AData);
bool AjouterPeriodePrincipaleRelation(TBaseXiAmb* ABase, void* AData);
bool AjouterPeriodeSecondaireRelation(TBaseXiAmb* ABase, void* AData);

// --- Lookups

// Puts the link cursor on the link of the assessment and service; true when
// exactly one matches (the cursor stays where it was otherwise).
bool ChercherRelationDevoirService(uint32_t ADevoir, uint32_t AService);
// 0 when there is no link.
uint32_t PeriodePrincipaleDuDevoirPourService(uint32_t ADevoir, uint32_t AService);
// Puts the link cursor on the first link of the assessment under the cursor
// whose service belongs to the class; false (cursor unmoved) when none.
bool ChercherRelationDuDevoirPourClasse(uint32_t AClasse);

// --- Changes

// The assessments picked for a change of service.
TypeEnsembleCardinal& DevoirsSelectionnes();
// Moves the assessment and its links to the target service when it is not
// locked and the target is graded in all its periods; silent otherwise.
void ChangerServiceDuDevoir(uint32_t ADevoir, uint32_t AServiceCible);
void ChangerServiceDesDevoirsSelectionnes(uint32_t AServiceCible);

} // namespace vsm
