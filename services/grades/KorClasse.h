#pragma once
// Class properties as the grade screens, report cards, printouts and imports
// ask them: level, grading kind, transcript template, period dates, walks
// and counts, the class found by its name, whether a class is in use.
// Everything works on the current base. Main thread only.

#include "core/containers/DynArray.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/KorPeriodeNotation.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// 0 for class 0 or a missing class.
uint32_t NiveauDeLaClasse(uint32_t ANumeroClasse);
// Graded by trimesters or semesters.
bool ClasseNoteeParPeriodes(uint32_t ANumeroClasse);
// The class names a transcript template that exists; the template cursor is
// then left on it.
bool ClasseAUneMaquetteReleve(uint32_t ANumeroClasse);
// The template's choices; true and false for a class without template.
bool ReleveAvecAppreciations(uint32_t ANumeroClasse);
bool ReleveAvecOrdreMatiereBulletin(uint32_t ANumeroClasse);
// The days the official period of that kind covers for the class.
void BornesPeriodeDeLaClasse(uint32_t ANumeroClasse, TypeGenrePeriodeNotationStd APeriode, TDateTime& ADebut,
                             TDateTime& AFin);
// Every class in number order, the class cursor on it, until ARappel answers
// true; answers its last answer and puts the cursor back.
bool ParcourirClasses(TRappelParcoursBase ARappel, void* AData);
// The classes of the teacher under the teacher cursor.
uint32_t NombreClassesDuProfesseur();
void ClassesDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& AClasses);
// Puts the class cursor on the visible, extracted class of that name; when
// there is none, on the nearest one after it in the name key, or the last
// one. True when the cursor ends on a real class (identity above 1).
bool ChercherClasseParNom(const QString& ANom);
// The class has a teaching service of its own (not a group service), or
// students who ever belonged to it.
bool ClasseUtilisee(uint32_t ANumeroClasse);
uint32_t NombreClassesExtraitesPostBac();
// Sets EstExtraitPostBac of the class under the cursor and writes it back
// through the table (no service); true when written.
bool ModifierExtraitPostBac(bool AValeur);

// The texts of the deletion of a selection of classes and of the change of
// level of classes; a line break is "\n". The operations themselves wait
// for the class service's facades.
// Refusal when every selected class is in use.
QString MessageClassesUtilisees(int32_t ANombreSelection);
// The question asked before deleting the classes not in use; the warning
// about the students comes first when classes with students were counted.
QString QuestionSuppressionClasses(int32_t ANombreSelection, int32_t ANombreUtilisees, bool AAvecEleves);
// Asked before changing the level of classes of which one already has a
// level; ANomClasse is the class's name when there is one class.
QString QuestionChangementNiveau(int32_t ANombreClasses, const QString& ANomClasse);

} // namespace vsm
