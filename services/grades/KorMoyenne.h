#pragma once
// The averaging options of a teaching service in each grading period (its
// period-service relations) as the service, grade and selection screens see
// them: one facade per option, the options that apply in the calculation
// period, whether a period is active for a service or may still change, and
// spreading one coefficient over the periods of the class's grading kind;
// then every average: a student's in a service, his general and
// subject-group averages, class, group and establishment averages with
// ranks, yearly averages from the period averages, and the exam points.
//
// Everything works on the current base; "the service" is the one under the
// service cursor and "the period" the one under the period cursor. Every
// cursor a routine moves is put back before it returns, unless the routine
// is there to position it. Facades answer true when the service call went
// through and false when anything was raised (traced, never shown).
// Main thread only.

#include "core/containers/EnsembleCardinal.h"
#include "core/options/Type_DescriptionCalculMoyenne.h"
#include "model/tables/Type_Arrondi.h"
#include "model/tables/Type_Note.h"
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

// --- General, subject-group, class and group averages
//
// Every routine below works on the calculation period and answers the raw,
// net and harmonised averages of grade codes; the harmonised one is only
// meaningful with harmonisation on. AProfesseur 0: every teacher; AClasse 0:
// the student's class at each assessment's day. A student's average in a
// service is his yearly average when the calculation period is the whole
// year. The cursors a routine moves are put back before it returns.

struct TypeTripleMoyennes {
    uint16_t MoyenneBrute = 0xFFFF;
    uint16_t MoyenneNette = 0xFFFF;
    uint16_t ZentilMoyenne = 0xFFFF;
};

// The general average of the student under the student cursor over AServices.
void MoyenneGeneraleEleveSurServices(const TypeEnsembleCardinal& AServices, uint32_t AProfesseur, uint32_t AClasse,
                                     TypeTripleMoyennes& AMoyennes);
// Over the services he follows in the calculation period that count in the
// general average, of AClasse or without class.
void MoyenneGeneraleEleve(uint32_t AProfesseur, uint32_t AClasse, TypeTripleMoyennes& AMoyennes,
                          TDateTime ADateLimite = 0);
// Over his services of a subject group, of one as his exam defines it, or of several.
void MoyenneEleveMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, uint32_t AClasse,
                             TypeTripleMoyennes& AMoyennes);
void MoyenneEleveMetaMatiereExamen(uint32_t AMetaMatiere, uint32_t AProfesseur, uint32_t AClasse,
                                   TypeTripleMoyennes& AMoyennes);
void MoyenneEleveMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t AProfesseur, uint32_t AClasse,
                              TypeTripleMoyennes& AMoyennes);

// The average of the students of the service under the service cursor.
void MoyenneClasseService(uint32_t AProfesseur, uint32_t AClasse, bool AAvecSousServices, TypeTripleMoyennes& AMoyennes,
                          bool AAvecServicesRattaches);
// The class average of AService for the class under the class cursor (the
// group under the group cursor), with the rank of AEleve's net average (0
// without student or for an average that is no number); ANotes, when given,
// receives the students' net averages.
void MoyenneClasseServiceAvecRang(uint32_t AService, uint32_t AEleve, bool AAvecSousServices,
                                  TypeTableauDeNotes* ANotes, uint32_t& ARang, TypeTripleMoyennes& AMoyennes,
                                  TDateTime ADateLimite, bool AAvecServicesRattaches);
void MoyenneGroupeServiceAvecRang(uint32_t AService, uint32_t AEleve, bool AAvecSousServices,
                                  TypeTableauDeNotes* ANotes, uint32_t& ARang, TypeTripleMoyennes& AMoyennes,
                                  bool ASansClasse, TDateTime ADateLimite, bool AAvecServicesRattaches);
// The average of the students' general averages: yearly ones for AGenre 1.
void MoyenneGeneraleClasse(uint32_t AClasse, uint32_t AProfesseur, uint32_t AEleve, TypeTableauDeNotes* ANotes,
                           uint32_t& ARang, TypeTripleMoyennes& AMoyennes, uint8_t AGenre);
// The same for the class under the class cursor.
void MoyenneGeneraleClasseDesEleves(uint32_t AProfesseur, uint32_t AEleve, TypeTripleMoyennes& AMoyennes,
                                    uint32_t& ARang, TDateTime ADateLimite = 0);
// Subject-group averages of the class (group) under its cursor, of every class.
void MoyenneClasseMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes);
void MoyenneClasseMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t AProfesseur,
                               TypeTripleMoyennes& AMoyennes);
void MoyenneGroupeMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes);
// The average of the classes' averages, and the average of all their students.
void MoyenneEtablissementMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes);
void MoyenneElevesEtablissementMetaMatiere(uint32_t AMetaMatiere, uint32_t AProfesseur, TypeTripleMoyennes& AMoyennes);
// The lowest and highest students' averages in the service under the cursor
// (no average without any; a highest of 0 is no grade).
void ExtremesMoyennesService(uint32_t AClasse, TypeTripleMoyennes& AMinimum, TypeTripleMoyennes& AMaximum,
                             uint32_t AProfesseur, bool AAvecSousServices, bool AAvecServicesRattaches,
                             TDateTime ADateLimite);
// Physical education over the whole year, grades of every service of it
// pooled: the student's, and the average of the students of a service.
void MoyenneAnnuelleEPSEleve(uint32_t AEleve, TypeTripleMoyennes& AMoyennes, TDateTime ADateLimite = 0);
void MoyenneElevesServiceEPS(uint32_t AService, TypeTripleMoyennes& AMoyennes, TDateTime ADateLimite = 0);

// The calculation period, current period, choice, current kind and default
// choices as they were at construction are put back at destruction.
class TEtatPeriodeCalculSauve {
public:
    TEtatPeriodeCalculSauve();
    ~TEtatPeriodeCalculSauve();
    TEtatPeriodeCalculSauve(const TEtatPeriodeCalculSauve&) = delete;
    TEtatPeriodeCalculSauve& operator=(const TEtatPeriodeCalculSauve&) = delete;

private:
    TypePeriodeNotationCalcul FCalcul;
    uint32_t FPeriode;
    TypeChoixNotation FChoix;
    TypeGenreNotation FGenre;
    TypeChoixParGenreNotation FChoixParGenre;
};
// Makes the period and choice current and recomputes the calculation period.
void DefinirPeriodeCalcul(uint32_t APeriode, TypeChoixNotation AChoix);
// A table whose ordinary grades all weigh 0 (and holding more than one
// entry) has every numeric grade weigh 1.00 instead.
void EgaliserCoefficientsNuls(TypeTableauDeNotes& ATableau);

// --- The same for a period or a choice of their own. The calculation
// period, current period, choice and default choices are put back.

void MoyenneEleveServicePourPeriode(uint32_t AEleve, uint32_t AService, uint32_t APeriode, TypeChoixNotation AChoix,
                                    TypeTripleMoyennes& AMoyennes);
void MoyenneGeneraleElevePourPeriode(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode,
                                     TypeTripleMoyennes& AMoyennes);
// Class (group) average of a service with AEleve's rank (AEleve 0: none).
void MoyenneClasseServicePourPeriode(uint32_t AClasse, uint32_t AService, uint32_t AEleve, uint32_t APeriode,
                                     TypeChoixNotation AChoix, uint32_t& ARang, TypeTripleMoyennes& AMoyennes);
void MoyenneClasseServiceAnnuelle(uint32_t AClasse, uint32_t AService, uint32_t AEleve, uint32_t& ARang,
                                  TypeTripleMoyennes& AMoyennes);
void MoyenneGroupeServicePourPeriode(uint32_t AGroupe, uint32_t AService, uint32_t APeriode,
                                     TypeTripleMoyennes& AMoyennes);
void MoyenneGroupeServiceAnnuelle(uint32_t AGroupe, uint32_t AService, TypeTripleMoyennes& AMoyennes);
void MoyenneGeneraleClassePourPeriode(uint32_t AClasse, uint32_t APeriode, uint32_t AEleve, uint32_t& ARang,
                                      TypeTripleMoyennes& AMoyennes);
void MoyenneGeneraleClasseAnnuelle(uint32_t AClasse, uint32_t AEleve, uint32_t& ARang, TypeTripleMoyennes& AMoyennes);
void MoyenneClasseMetaMatiereAnnuelle(uint32_t AClasse, uint32_t AMetaMatiere, TypeTripleMoyennes& AMoyennes);
void MoyenneEleveMetaMatiereExamenAnnuelle(uint32_t AMetaMatiere, uint32_t AClasse, TypeTripleMoyennes& AMoyennes);
void MoyenneEleveMetaMatieresAnnuelle(const TypeEnsembleCardinal& AMetaMatieres, uint32_t AClasse,
                                      TypeTripleMoyennes& AMoyennes);

// --- Yearly averages and exam points

// The yearly averages of the student under the student cursor in AService,
// from his period averages by the class's grading kind (AOrdre false: last
// period first). ADescription receives the description of the calculation
// and ANotes the period net averages with their coefficients, when given.
struct TypeDescriptionsMoyenne {
    TDescriptionCalculMoyenne Nette;
    TDescriptionCalculMoyenne Brute;
};
void CalculerMoyennesAnnuelles(uint32_t AService, uint32_t AProfesseur, uint32_t AClasse, bool AOrdre,
                               TypeDescriptionsMoyenne* ADescription, TypeTableauDeNotes* ANotes,
                               uint16_t& AZentilMoyenne, uint16_t& AMoyenneNette, uint16_t& AMoyenneBrute);
// His yearly general averages in AClasse.
void MoyennesGeneralesAnnuelles(uint32_t AProfesseur, uint32_t AClasse, uint16_t& AMoyenneBrute,
                                TypeTableauDeNotes* ANotes, uint16_t& AZentilMoyenne, uint16_t& AMoyenneNette,
                                TDateTime ADateLimite = 0);
// The subject-group average the exam points use, for the student under the cursor.
void MoyenneBrevetMetaMatiere(uint16_t& AMoyenneNette, uint32_t AMetaMatiere, uint32_t AClasse);
// Adds the points and maximum of the exam test under its cursor.
void AjouterPointsBrevet(double& APoints, double& AMaximum);
// The exam points and maximum of the student under the student cursor.
void CalculerPointsBrevet(double& APoints, double& AMaximum);

} // namespace vsm
