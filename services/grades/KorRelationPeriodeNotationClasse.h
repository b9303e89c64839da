#pragma once
// The period-class relations as the screens and the grade logic read them:
// per class and grading period, the report-card template, the coefficient and
// rounding, the closing flags. Reads only; changes go through the
// period-class relation service.
//
// Everything works on the current base and saves and restores the cursors it
// moves, except the routines whose purpose is to position a cursor. Nothing
// here raises for a missing class, period or relation: the neutral value
// stated for each routine comes back instead.
// Main thread only.

#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "services/grades/KorPeriodeNotation.h"

#include <cstdint>

namespace vsm {

// Class methods only.
class TRelationPeriodeNotationClasse {
public:
    TRelationPeriodeNotationClasse() = delete;

    // The relation's number, 0 when there is none.
    static uint32_t GetArticleNumero(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse);
    // The relation's record; all fields 0 when there is none.
    static TypeRelationPeriodeNotationClasse GetArticle(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse);
};

// Puts the relation cursor on the relation of the class and period (of the
// class under the class cursor); true when there is one. The cursor stays
// where it was otherwise.
bool ChercherRelationPeriodeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
bool ChercherRelationPeriodeClasseCourante(uint32_t ANumeroPeriode);

// The relation's report-card template when the relation exists and the
// period fits the class's grading kind (trimester classes: not 4 to 6;
// semester classes: not 1 to 3 nor 6; year classes: not 1 to 5; Aucun and
// Multiple: none), else 0. 0 for class 0.
uint32_t BulletinDeLaPeriode(uint32_t ANumeroPeriode);
uint32_t BulletinDeLaClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
// 1.00 (256) without a relation.
uint16_t CoefficientDeLaClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
// PasDArrondi without a relation.
Type_Arrondi::TypeArrondi ArrondiDeLaClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);
// False without a relation.
bool AppreciationsCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse);

// Walks call ARappel with the relation cursor on each relation until it
// answers true, answer its last answer (false when nothing was walked) and
// put the cursor back. Every relation in number order; the relations of the
// class under the class cursor by period; those of the period under the
// period cursor.
bool ParcourirRelationsPeriodeClasse(TRappelParcoursBase ARappel, void* AData);
bool ParcourirRelationsDeLaClasse(TRappelParcoursBase ARappel, void* AData);
bool ParcourirRelationsDeLaPeriode(TRappelParcoursBase ARappel, void* AData);

// The class has a relation whose period is of the class's own grading kind
// and whose grades or appreciations are closed.
bool ClasseAUnePeriodeClotureeDeSonGenre(uint32_t ANumeroClasse);
// The relation under the relation cursor has neither grades nor
// appreciations closed (false without one).
bool RelationOuverte();
bool ClasseAUneRelationOuverte(uint32_t ANumeroClasse);
// For the class under the class cursor: all its relations to the trimesters
// and semesters (periods below 6) use one template; true without any.
bool MemeBulletinPourLesPeriodesOfficielles();
// For the class under the class cursor, the period of the rank (from 1) in
// its kind: 1 to 3 for trimesters, 4 and 5 for semesters, 6 for the year;
// 0 beyond and for other kinds.
uint32_t PeriodeDeRangPourLaClasse(uint32_t ARang);

} // namespace vsm
