#pragma once
// Finding, walking and counting the students' grades of an assessment or of
// a student, on the current base. Reads only: grades change through the
// student-grade service. Walks save the grade cursor and put it back; their
// callbacks get the base with the grade cursor on the grade.
// Main thread only.

#include "platform/rtl/DateTime.h"

#include <cstdint>

namespace vsm {

class TBaseXiAmb;

// Answers true to stop the walk.
using TRappelNote = bool (*)(TBaseXiAmb* ABase, void* AData);

// Puts the grade cursor on the student's grade for the assessment; true when
// there is one.
bool ChercherNoteDEleve(uint32_t ANumeroDevoir, uint32_t ANumeroEleve);
// The grades of the assessment under the assessment cursor, in student order;
// answers the last answer of the callback (false when nothing was walked).
bool ParcourirNotesDuDevoir(TRappelNote ARappel, void* AData);
// The grades of a student (of the student under the student cursor), in
// assessment order.
bool ParcourirNotesDeLEleve(uint32_t ANumeroEleve, TRappelNote ARappel, void* AData);
bool ParcourirNotesDeLEleveCourant(TRappelNote ARappel, void* AData);

uint32_t NombreNotesDuDevoirCourant();
// 0 when the assessment does not exist.
uint32_t NombreNotesDuDevoir(uint32_t ANumeroDevoir);
bool DevoirCourantADesNotes();
// The student's grades whose assessment's day lies in [ADebut, AFin]; with
// 0 and the open end (MaxDateTime) every grade counts, its assessment unread.
uint32_t NombreNotesDeLEleve(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin);
uint32_t NombreNotesDeLEleveCourant(TDateTime ADebut, TDateTime AFin);

// The grade under the grade cursor, for the student under the student
// cursor: it is his; his and a real grade; his and absent, exempt, not
// graded, unfit, not handed in.
bool NoteDeLEleveCourant();
bool NoteReelleDeLEleveCourant();
bool NoteAbsentDeLEleveCourant();
bool NoteDispenseDeLEleveCourant();
bool NoteNonNoteDeLEleveCourant();
bool NoteInapteDeLEleveCourant();
bool NoteNonRenduDeLEleveCourant();

// The assessment under the assessment cursor is in the calculation period
// (no class filter) and the student under the student cursor has a grade for it.
bool EleveCourantANoteDansPeriode();
// The student under the student cursor had a class on the day of the
// assessment under the assessment cursor, the assessment lies in the
// calculation period for that class, and his grade for it is a real grade
// (absent, exempt, not graded, unfit, not handed in).
bool EleveCourantANoteReelleDansPeriode();
bool EleveCourantAbsentDansPeriode();
bool EleveCourantDispenseDansPeriode();
bool EleveCourantNonNoteDansPeriode();
bool EleveCourantInapteDansPeriode();
bool EleveCourantNonRenduDansPeriode();
// The same with any grade, and the class of that day being ANumeroClasse
// (any class for 0).
bool EleveCourantANoteDansPeriodePourClasse(uint32_t ANumeroClasse);

// The grades of the distinct assessments of the teacher under the teacher
// cursor.
uint32_t NombreNotesDuProfesseur();
// The student of the grade under the grade cursor belonged, on the day of
// its assessment, to the class under the class cursor.
bool NoteDUnEleveDeLaClasseCourante();
// The latest day of an assessment graded for the student under the student
// cursor that is not after the limit; 0 when none. The group variant counts
// only the assessments he takes through a service of that group.
TDateTime DerniereDateNoteDeLEleveCourant(TDateTime ALimite);
TDateTime DerniereDateNoteDeLEleveDansGroupe(uint32_t ANumeroGroupe, TDateTime ALimite);

} // namespace vsm
