#pragma once
// The assessments as the gradebook's screens, printouts and grades-file
// checks see them: lock and closing state, extraction flags, walks over the
// assessments of a class, a group or a teacher, extremes and median of an
// assessment's grades, and the per-teacher statistics by subject group.
//
// Everything works on the current base. The assessment cursor is saved and
// restored unless a routine is there to position it; missing articles give
// a neutral answer (false, 0, empty text).
// Main thread only.

#include "core/containers/ListeCardinal.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/KorPeriodeNotation.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>
#include <vector>

namespace vsm {

// Class methods only.
class TDevoir {
public:
    TDevoir() = delete;

    // Grading is closed for one of the assessment's service links in its main
    // or secondary period; false without links.
    static bool NotationClotureePourLeDevoirNumero(uint32_t ANumero);
    static bool DevoirNumeroModifieDansVesmarin(uint32_t ANumero);
    // In table order, the assessments whose EstExtraitPeriode is set.
    static TypeListeCardinal ListeDevoirsDeLaPeriodeActive();
    // "/" and the scale as a grade text.
    static QString StrBareme(uint32_t ANumero);
    // "dd/mm/yy à hh:nn" when a creation day is set.
    static QString StrDateCreation(uint32_t ANumero);
};

// Puts the assessment cursor on the assessment of that identity; true when
// there is exactly one.
bool ChercherDevoirParIdent(uint32_t AIdent);
// Sets the flag of the assessment under the cursor and writes it back
// through the table (no service, no transaction); true when written.
bool ModifierExtraitListe(bool AValeur);
bool ModifierExtraitPeriode(bool AValeur);
// Walk callbacks: ModifierExtraitListe(true / false); never stop the walk.
bool MarquerExtraitListe(TBaseXiAmb* ABase, void* AData);
bool DemarquerExtraitListe(TBaseXiAmb* ABase, void* AData);
// Every assessment's EstExtraitPeriode becomes whether it lies strictly in
// the calculation period (no class filter).
void RecalculerExtraitPeriode();
// The assessment under the cursor is locked, or graded in a closed period.
bool DevoirVerrouille();

// Walks call ARappel with the assessment cursor on each assessment until it
// answers true, answer its last answer (false when nothing was walked) and
// put the cursor back. ParcourirDevoirs: number order.
// ParcourirDevoirsExtraitsPeriode: the extracted ones first, stopping at the
// first one not extracted for the period. The class, group and teacher
// walks go through the services of the class (group, teacher) under its
// cursor; only the class walk may meet an assessment twice, when asked.
bool ParcourirDevoirs(TRappelParcoursBase ARappel, void* AData);
bool ParcourirDevoirsExtraitsPeriode(TRappelParcoursBase ARappel, void* AData);
bool ParcourirDevoirsDeLaClasse(TRappelParcoursBase ARappel, void* AData, bool AAvecDoublons);
bool ParcourirDevoirsDuGroupe(TRappelParcoursBase ARappel, void* AData);
bool ParcourirDevoirsDuProfesseur(TRappelParcoursBase ARappel, void* AData);

// The distinct assessments reached through the teacher's services, in the
// order they are met.
std::vector<uint32_t> DevoirsDuProfesseurNumero(uint32_t ANumeroProfesseur);
uint32_t NombreDevoirsDuProfesseur();
// 0 when the teacher does not exist.
uint32_t NombreDevoirsDuProfesseurNumero(uint32_t ANumeroProfesseur);
// The assessment is one of the teacher's under the teacher cursor.
bool DevoirDuProfesseur(uint32_t ANumeroDevoir);

// Highest, lowest and median of the grades of the assessment under the
// cursor, each weighted 1.00 on the general scale.
uint16_t PlusHauteNoteDuDevoir();
uint16_t PlusBasseNoteDuDevoir();
uint16_t NoteMedianeDuDevoir();

// The latest assessment day of the class's (group's) services that is set
// and not after the limit; 0 when none.
TDateTime DerniereDateDevoirDeLaClasse(uint32_t ANumeroClasse, TDateTime ALimite);
TDateTime DerniereDateDevoirDuGroupe(uint32_t ANumeroGroupe, TDateTime ALimite);

// One (service, main period, secondary period) entry of an assessment.
struct TypeServiceEtPeriodes {
    uint32_t NumeroService = 0;
    uint32_t NumeroPeriodeNotationA = 0;
    uint32_t NumeroPeriodeNotationB = 0;
};
// Splits the entries into the three lists the assessment service takes; the
// lists are cleared first.
void EclaterServicesEtPeriodes(std::span<const TypeServiceEtPeriodes> AElements, TCardinalDynArray& AServices,
                               TCardinalDynArray& APeriodesA, TCardinalDynArray& APeriodesB);

// As StrBareme and StrDateCreation, for the assessment under the cursor.
QString TexteBaremeDevoirCourant();
QString TexteDateCreationDevoirCourant();

// The counters of the grades-file check.
struct TypeCompteursDevoirs {
    uint32_t NombreDevoirs = 0;
    uint32_t NombreDevoirsCrees = 0;
    uint32_t Reserve = 0; // stays 0
    uint32_t NombreDevoirsModifies = 0;
};
// For the teacher under the teacher cursor, when the current base is a
// teacher grades file: his assessments, those created in the file (identity
// above the school base's assessment counter) and those of the school base
// changed in the file. All 0 otherwise.
void CompterDevoirsDuProfesseur(TypeCompteursDevoirs& ACompteurs);
// The same count without asking whether the base is a grades file.
void CompterDevoirsDuProfesseurDansFichierDeNotes(TypeCompteursDevoirs& ACompteurs);

// Adds the assessment's average, deviations and coefficient to the running
// sums of its teacher, subject group and level (created when missing);
// nothing when the average is not a grade or a facade call fails.
void AjouterStatistiquesProfMetaMatiere(uint32_t ANumeroDevoir);
// The same for each of the teacher's assessments once; the caller clears
// the sums first.
void RecalculerStatistiquesProfMetaMatiere(uint32_t ANumeroProfesseur);

} // namespace vsm
