#pragma once
// The students of a class over a date range and a student's class, as the
// grade screens, report cards and printouts ask them. A student's class is
// never stored on the student: the student queries answer it from his class
// memberships.
// Everything works on the current base. Main thread only.

#include "core/containers/ListeCardinal.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <span>

namespace vsm {

// Class methods only.
class TRelationClasseEleve {
public:
    TRelationClasseEleve() = delete;

    // The students who belong to the class at some time within the range,
    // in the order of the student table's name key.
    static TypeListeCardinal ListeElevesDeLaClasseNumeroParNomEleve(uint32_t ANumeroClasse, TDateTime ADateDebut,
                                                                    TDateTime ADateFin);
    static int32_t NombreDElevesDeLaClasseNumero(uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
};

uint32_t EffectifClasse(uint32_t ANumeroClasse, TDateTime ADebut, TDateTime AFin);
// The class of the student under the student cursor over the school year is
// the class under the class cursor.
bool EleveCourantDansClasseCourante();
// The class of the student under the cursor over the school year is of the
// built-in troisième level.
bool EleveCourantEnTroisieme();
// Some student belongs to the built-in troisième level.
bool ExisteElevesEnTroisieme();
// The distinct classes of the student under the cursor within the range.
uint32_t NombreClassesDeLEleveCourant(TDateTime ADebut, TDateTime AFin);
// Students of the class under the class cursor (over the school year) whose
// coefficient set for the current period is ANumeroJeu.
uint32_t NombreElevesAvecJeuCoefficient(uint32_t ANumeroJeu);
// Some student of the class under the cursor has a coefficient set of his
// own for the first trimester.
bool ClasseAvecJeuCoefficientEleve();
// The class every student had over the school year: false and 0 for an
// empty list or at the first student of another class.
bool ClasseCommuneDesEleves(std::span<const uint32_t> AEleves, uint32_t& ANumeroClasse);

} // namespace vsm
