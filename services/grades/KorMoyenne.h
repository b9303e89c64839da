#pragma once
// The averaging options of a teaching service in each grading period (its
// period-service relations) as the service, grade and selection screens see
// them: one facade per option, the options that apply in the calculation
// period, whether a period is active for a service or may still change, and
// spreading one coefficient over the periods of the class's grading kind.
//
// Everything works on the current base; "the service" is the one under the
// service cursor and "the period" the one under the period cursor. Every
// cursor a routine moves is put back before it returns, unless the routine
// is there to position it. Facades answer true when the service call went
// through and false when anything was raised (traced, never shown).
// Main thread only.

#include "core/containers/EnsembleCardinal.h"
#include "model/tables/Type_Arrondi.h"
#include "services/grades/KorPeriodeNotation.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vsm {

// --- Facades of the period-service relation service. The variants without
// a relation number work on the relation under the relation cursor.

bool ModifierMoyenneParSousMatiere(uint32_t ARelation, bool AValeur);
bool ModifierMoyenneParSousMatiere(bool AValeur);
bool ModifierRefBulletinSurLaClasse(uint32_t ARelation, bool AValeur);
bool ModifierRefBulletinSurLaClasse(bool AValeur);
bool ModifierAvecBonus(uint32_t ARelation, bool AValeur);
bool ModifierAvecBonus(bool AValeur);
bool ModifierUniquementNotesSupA10(uint32_t ARelation, bool AValeur);
bool ModifierUniquementNotesSupA10(bool AValeur);
bool ModifierCoefficientService(uint32_t ARelation, uint16_t AValeur);
bool ModifierCoefficientService(uint16_t AValeur);
bool ModifierCoefficientNoteHaute(uint32_t ARelation, uint16_t AValeur);
bool ModifierCoefficientNoteHaute(uint16_t AValeur);
bool ModifierCoefficientNoteBasse(uint32_t ARelation, uint16_t AValeur);
bool ModifierCoefficientNoteBasse(uint16_t AValeur);
bool ModifierArrondi(uint32_t ARelation, Type_Arrondi::TypeArrondi AValeur);
bool ModifierArrondi(Type_Arrondi::TypeArrondi AValeur);
bool ModifierArrondiMoyClasseGroupe(uint32_t ARelation, Type_Arrondi::TypeArrondi AValeur);
bool ModifierArrondiMoyClasseGroupe(Type_Arrondi::TypeArrondi AValeur);
bool ModifierNombreECTS(uint32_t ARelation, int32_t AValeur);
bool InverserActivitePeriode(uint32_t ARelation);
// True at once for an empty array; false when the result reports an error.
bool ModifierActiviteServiceConnexesPourTableau(const std::vector<uint32_t>& ARelations, bool APeriodeActive);

// --- The options in force

// The coefficient answers when no relation applies, or when they differ.
inline constexpr uint16_t cCoefficientSansRelation = 0xFFFE;
inline constexpr uint16_t cCoefficientsDifferents = 0xFFFF;

// The relation cursor on the service's relation for the calculation period;
// false (cursor unmoved) when there is none.
bool PositionnerRelationCalcul(uint32_t AService);
// The relation cursor on the relation of (main period, service) of the
// assessment's link for the class; false when either is missing.
bool PositionnerRelationDevoir(uint32_t AClasse);
bool MoyenneParSousMatiereDuService();
bool MoyenneParSousMatiereDuServiceNumero(uint32_t AService);
bool AvecBonusDuService();
bool RefBulletinSurLaClasseDuService();
// Common to the periods of the class's grading kind (whole-year choice) or
// to the calculation period; cCoefficientSansRelation or
// cCoefficientsDifferents otherwise.
uint16_t CoefficientCommunDuService();
// Over the same periods: whether some relation averages by sub-subject and
// whether some does not.
void ModesMoyenneParSousMatiere(bool& AAuMoinsUnActif, bool& AAuMoinsUnInactif);
bool MoyenneParSousMatiereIdentique();

// --- Changes over several periods

// The service's (a part service: its group service's) relation without
// period gets the rounding.
void AffecterArrondiAnnuel(uint32_t AService, Type_Arrondi::TypeArrondi AArrondi);
// The coefficient of the service in the period (mode 0) or in every period
// of its class's grading kind (mode 1; mode 2: only those without
// assessments besides the first period), open periods with a relation only.
void AffecterCoefficientService(uint16_t AValeur, uint32_t APremierePeriode, uint8_t AMode);

// --- Periods and activity

// The relation and period cursors on each relation of the service, by period.
bool ParcourirRelationsDuService(TRappelParcoursBase ARappel, void* AData);
bool GenreNotationCompatible();
bool GenreNotationCompatiblePourServices(const TypeEnsembleCardinal& AServices, uint32_t APeriode);
bool ActivitePeriodeModifiable();
bool ServicesDansPeriode(uint32_t APeriode, std::span<const uint32_t> AServices);
bool ServicePeriodeActive(uint32_t APeriode);
bool ServicesActifsEnsemble(uint32_t AAutreService);
bool ServiceAvecPeriodeOuverte();

// --- Student averages in a service

struct TypeMoyenneSousMatiere;

// The raw, net and harmonised averages of the student under the student
// cursor in AService over the calculation period. AProfesseur 0: every
// teacher; AClasse 0: the student's class at each assessment's day;
// ADateLimite 0: no limit on the publication day. All three are no grade
// when the student does not follow the service; the harmonised average is
// no average with harmonisation off.
void CalculerMoyenneEleveService(uint32_t AService, uint32_t AProfesseur, uint32_t AClasse, bool AOrdreChronologique,
                                 uint16_t& AZentilMoyenne, uint16_t& AMoyenneNette, uint16_t& AMoyenneBrute,
                                 TDateTime ADateLimite, bool AAvecServicesRattaches, bool AAvecSousServices);
// The student's grades of a service added to a line, each assessment once
// per call (ADejaComptes is shared with the caller).
void AjouterNotesDuService(uint32_t AService, uint32_t AClasse, TypeMoyenneSousMatiere& ALigne,
                           bool AOrdreChronologique, TypeEnsembleCardinal& ADejaComptes, TDateTime ADateLimite);
// The student's grade for the assessment under the assessment cursor.
void AjouterNoteDuDevoir(uint32_t AClasse, TypeMoyenneSousMatiere& ALigne, TDateTime ADateLimite);

} // namespace vsm
