#pragma once
// The appreciations (teachers' written comments) as the report-card,
// transcript, annual-review and grades-file validation screens see them:
// finding one by its key, walking and counting them, whether one is empty or
// may be written, the rise, stable or fall mark beside an average, the
// bookkeeping of copying an appreciation to another service, and saving the
// cursor of every table around checks that move cursors freely.
//
// Ranks: 0 the student's general appreciation (or transcript one), 1 his
// appreciation in a service, 8 the evolution entered by hand, 9 the class's
// general appreciation. A student 0 is the whole class; a service 0 a
// general appreciation.
//
// Everything works on the current base. Lookups leave the appreciation
// cursor on what they found; other routines put back the cursors they move.
// Main thread only.

#include "model/tables/TableAmb_Appreciation.h"
#include "model/tables/decl/Bulletins.h"
#include "services/grades/KorPeriodeNotation.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace vsm {

// --- Lookups: true when an appreciation of exactly that key exists; the
// appreciation cursor is then on it (unmoved otherwise).

// For the service under the service cursor.
bool ChercherAppreciation(uint32_t ARang, uint32_t AEleve, uint32_t AClasse, uint32_t APeriode);
bool ChercherAppreciationService(uint32_t AService, uint32_t AEleve, uint32_t ARang, uint32_t APeriode,
                                 uint32_t AClasse);
bool ChercherAppreciationGenerale(uint32_t AEleve, uint32_t ARang, uint32_t AClasse, uint32_t APeriode);
// Rank 0 of the student under the student cursor.
bool AppreciationGeneraleEleve(uint32_t AClasse, uint32_t APeriode);
// Rank 0 in the service under the service cursor.
bool AppreciationServiceEleve(uint32_t AEleve, uint32_t AClasse, uint32_t APeriode);
// The first of the class, period and rank, whoever it belongs to.
bool ExisteAppreciationClassePeriode(uint32_t ARang, uint32_t AClasse, uint32_t APeriode);
// The current student has an appreciation of rank 1 or above in the service
// under the cursor for the class and current period (cursor put back). The
// second form also looks at the sub-services of a service that takes
// appreciations per sub-service.
bool AppreciationEleveDuService(uint32_t AClasse);
bool AppreciationEleveDuServiceOuSousServices(uint32_t AClasse);
// The class's rank-9 appreciation for the period under the period cursor.
bool AppreciationGeneraleClasse(uint32_t AClasse);

// --- Walks: the appreciation cursor on each in turn until ARappel answers
// true; the cursor is put back. The callback may move the cursor.

bool ParcourirAppreciations(TRappelParcoursBase ARappel, void* AData);
bool ParcourirAppreciationsDuService(TRappelParcoursBase ARappel, void* AData);
bool ParcourirAppreciationsGeneralesEleve(TRappelParcoursBase ARappel, void* AData);
bool ParcourirAppreciationsClasse(TRappelParcoursBase ARappel, void* AData);

// --- Counts

// Appreciations in a service of which the teacher under the teacher cursor
// is one of the teachers.
uint32_t NombreAppreciationsProfesseur();
// Index 0: in a service; without service, by rank: 1 rank 0 without period,
// 2 rank 0 with a period, 3 ranks 1 to 3, 4 ranks 4 to 6, 5 rank 7, 6 rank 8.
using TypeCompteursAppreciations = std::array<uint32_t, 7>;
void CompterAppreciationsParGenre(TypeCompteursAppreciations& ACompteurs);

// --- The appreciation under the cursor and others

// A service appreciation may be written by one of the service's teachers.
bool AppreciationModifiable(uint32_t AService, uint32_t AProfesseur);
// 4 for rank 0, 2 for rank 7, 1 otherwise.
uint32_t CodeAffichageRang(uint32_t ARang);
void TexteAppreciation(bool AMarque, QString& ATexte);
bool AppreciationVide();
bool AppreciationValide(const TypeAppreciation& AAppreciation);

// The evolution mark of the current student's average in a service (and of
// his general average) against the previous period; Vide outside the second
// and third trimesters and the second semester.
TypeEvolution EvolutionMoyenneService(uint32_t AService, uint32_t AClasse, uint16_t AMoyenne,
                                      const TypeEvolutionEleve& AReglages, uint16_t AMoyenneClasse);
// AGenre: 0 entered by hand, 1 student's averages, 2 distance to the class's.
TypeEvolution EvolutionMoyenneGenerale(uint32_t AClasse, uint16_t AMoyenne, uint16_t AMoyennePrecedente, uint8_t AGenre,
                                       uint16_t AMoyenneClasse);

// Every table's cursor of the current base pushed and popped; always in pairs.
void SauverCourants();
void RestaurerCourants();

// One copy of an appreciation from a source line of a service list to a
// destination line; the copy itself is the screen's.
class TDataCopieAppreciation {
public:
    // The source period is the current period.
    TDataCopieAppreciation(uint32_t ANoClasse, uint32_t ANoServiceSrce, uint32_t ANoGroupe);

    void InitialiseChampsDest(uint32_t ANoService, uint32_t ANoPeriodeNotation);
    bool LAppreciationPeutEtreCopieeSurLeServiceSelectionne(uint32_t ANumeroService, uint32_t ANumeroClasse,
                                                            uint32_t ANumeroGroupe) const;
    // Copies nothing.
    bool CopierLAppreciationSurLaLigneSelectionnee() { return false; }

    uint32_t FNumeroClasse = 0;
    uint32_t FNumeroGroupe = 0;
    uint32_t FNumeroServiceSrce = 0;
    uint32_t FNumeroServiceDest = 0;
    uint32_t FNumeroPeriodeNotationSrce = 0;
    uint32_t FNumeroPeriodeNotationDest = 0;
};

} // namespace vsm
