#pragma once
// Harmonised grades: a student's grade carried from the distribution of its
// own teacher to the distributions of the other teachers of the same subject
// group, then averaged with the grade itself, so that students of severe and
// lenient teachers can be compared. Also the test of a significant gap
// between two averages used by the results screens.
//
// Reads the assessment under the assessment cursor and the teachers' running
// sums per subject group and level; changes nothing in the base.
// Main thread only: the harmonisation kind is process-wide.

#include "model/settings/ParametresNotation.h"

#include <cstdint>

namespace vsm {

class TBaseXiAmb;

// The kind in force; SansZentil until the harmonised-results screen changes it.
TypeGenreZentil GenreZentil();
void SetGenreZentil(TypeGenreZentil AGenre);

// Answers true to stop the walk; ANote is the grade carried to one other teacher.
using TRappelZentil = bool (*)(TBaseXiAmb* ABase, uint16_t ANote, void* AData);

// Carries the numeric grade ANote of the assessment under the assessment
// cursor to each other teacher of its subject group (of its level with
// SurUnNiveau, of the whole school with SurLEtablissement), once per teacher
// in teacher order. Nothing is walked with SansZentil, for a grade that is no
// number, an assessment without a numeric average or a teacher whose own
// sums are empty. Answers the answer that stopped the walk, else false. The
// statistics cursor is on the other teacher's last row during each call and
// is put back afterwards.
bool ParcourirProfesseursMetaMatiere(uint16_t ANote, TRappelZentil ARappel, void* AData);

// The harmonised grade of ANote for the assessment under the assessment
// cursor; a grade that is no number, or one with no other teacher to compare
// with, comes back unchanged.
uint16_t NoteZentil(uint16_t ANote);

// The grade ANote moved from a distribution (mean, deviations above and
// below) to another; capped at ABareme above, floored at 0 below. The new
// mean when the matching old deviation is 0.
uint16_t TransposerNote(uint16_t ANote, uint16_t AMoyenne, uint16_t AEcartSup, uint16_t AEcartInf,
                        uint16_t ANouvelleMoyenne, uint16_t ANouvelEcartSup, uint16_t ANouvelEcartInf,
                        uint16_t ABareme);

// 255 when B >= A and the gap is significant, 0x8000 when B < A and it is,
// 0 otherwise (also when A or B is no number). Significant: the whole part of
// 4 x |A - B| reaches the settings' threshold for a rise (B >= A) or a fall.
uint16_t EcartSignificatif(uint16_t A, uint16_t B);

} // namespace vsm
