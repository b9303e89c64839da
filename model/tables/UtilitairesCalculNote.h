#pragma once
// Grade codes and the only arithmetic on them.
//
// A grade code (16 bits) holds a grade, an average, a coefficient or a
// grading scale: the high byte is the whole part, the low byte the hundredths
// (0 to 99), so 12.50 is 0x0C32, 1.00 is 256 and 20.00 is 5120. Where a value
// may be negative, bit 15 is its sign. The seven highest codes are no
// numbers (see the constants below). A long grade code (32 bits) has the same
// layout with a 24-bit whole part; sums, products and quotients are computed
// in it and narrowed by the caller.
//
// Results stay canonical: hundredths that reach 100 carry into the whole part.
// Texts follow the regional settings in force (platform/rtl/FormatSettings.h)
// unless settings are given.

#include "model/tables/Type_Note.h"
#include "platform/rtl/FormatSettings.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm::UtilitairesCalculNote {

// The codes that are no numbers.
inline constexpr uint16_t NotePasDeNote = 0xFFFF;
// No grade; also no average (division by 0, empty or unreadable text).
inline constexpr uint16_t NotePasDeMoyenne = 0xFFFE;
inline constexpr uint16_t NoteAbsent = 0xFFFD;
inline constexpr uint16_t NoteDispense = 0xFFFC;
inline constexpr uint16_t NoteNonNote = 0xFFFB;
inline constexpr uint16_t NoteInapte = 0xFFFA;
inline constexpr uint16_t NoteNonRendu = 0xFFF9;
// What a division by 0 gives, as a long code.
inline constexpr uint32_t NoteLonguePasDeMoyenne = 65534;

inline constexpr uint16_t NoteVingt = 0x1400;
inline constexpr uint16_t CoefficientUn = 0x0100;
inline constexpr uint16_t BitNegatif = 0x8000;

// ---- codes and their parts

// False for the seven codes 0xFFF9 to 0xFFFF.
bool EstNoteNumerique(uint16_t ANote);
// False for 0xFFFF and 0xFFFE: the annotations (absent, exempt...) are filled in.
bool EstNoteRenseignee(uint16_t ANote);
// ANote := ACentiemes + AEntier × 256 on 16 bits, as given (no carry: the
// special codes are composed this way too).
void ComposerNote(uint8_t AEntier, uint16_t ACentiemes, uint16_t& ANote);
void DecomposerNote(uint16_t ANote, uint16_t& AEntier, uint16_t& ACentiemes);
uint16_t PartieEntiere(uint16_t ANote);
uint16_t Centiemes(uint16_t ANote);
uint16_t MarquerNegative(uint16_t ANote);
uint16_t SansSigne(uint16_t ANote);
// 0 for a code that is no number, -1 when bit 15 is set, else +1.
int8_t SigneNote(uint16_t ANote);

// ---- sums and differences

// Sum with carry of the hundredths, kept on 16 bits. Special codes are not tested.
uint16_t AjouterNotes(uint16_t A, uint16_t B);
// Absolute difference, whatever the order.
uint16_t EcartNotes(uint16_t A, uint16_t B);

void ComposerNoteLongue(uint32_t AEntier, uint32_t ACentiemes, uint32_t& ANote);
uint32_t PartieEntiereLongue(uint32_t ANote);
uint32_t CentiemesLongue(uint32_t ANote);
uint32_t AjouterNotesLongues(uint32_t A, uint32_t B);
uint32_t EcartNotesLongues(uint32_t A, uint32_t B);

// ---- products and quotients (long codes)

// Exact product by a whole number.
uint32_t MultiplierNoteLongueParEntier(uint32_t ANote, uint32_t AFacteur);
// Product by a coded coefficient; what falls below a hundredth is dropped.
uint32_t MultiplierNoteLongueParCoefficient(uint32_t ANote, uint16_t ACoefficient);
// Quotient rounded half up to hundredths; NoteLonguePasDeMoyenne for 0,
// ANote itself for 1.
uint32_t DiviserNoteLongueParEntier(uint32_t ANote, uint16_t ADiviseur);
// A / B rounded half up to hundredths; NoteLonguePasDeMoyenne when B is 0.
// A grade divided by its scale is its fraction of the scale (15 on 20: 0.75).
uint32_t DiviserNotes(uint32_t A, uint32_t B);
// Product of the two values as reals, converted back (hundredths truncated).
uint32_t MultiplierNotes(uint16_t A, uint16_t B);

// ---- reals

// Whole + hundredths / 100; special codes are not tested (0xFFFF is 257.55).
double NoteEnReel(uint16_t ANote);
double NoteLongueEnReel(uint32_t ANote);
// The magnitude, negative when bit 15 is set; 0.0 for a code that is no number.
double NoteSigneeEnReel(uint16_t ANote);
// Hundredths truncated (12.349 gives 12.34; 12.35 stays 12.35). A value
// outside the coding is brought to its nearest end (a negative value gives
// 0.00, 256 or more 255.99); NaN gives NotePasDeMoyenne.
uint16_t ReelEnNote(double AValeur);
// The same on a 24-bit whole part.
uint32_t ReelEnNoteLongue(double AValeur);
// The magnitude as by ReelEnNote, at most 127.99, with bit 15 set for a value
// below 0 (never for a magnitude of 0.00).
uint16_t ReelEnNoteSignee(double AValeur);

// ---- texts

// Empty for 0xFFFF and 0xFFFE; otherwise the real with "00.00" when
// ADeuxChiffres, else "0.00".
void FormaterNote(uint16_t ANote, bool ADeuxChiffres, QString& ATexte, const TFormatSettings& ASettings);
void FormaterNote(uint16_t ANote, bool ADeuxChiffres, QString& ATexte);
// Empty for 0xFFFF and 0xFFFE; otherwise "0.00" when AAvecDecimales, else
// "0" (scales).
void FormaterNoteEntiere(uint16_t ANote, bool AAvecDecimales, QString& ATexte, const TFormatSettings& ASettings);
void FormaterNoteEntiere(uint16_t ANote, bool AAvecDecimales, QString& ATexte);
// The grade a user typed: NotePasDeMoyenne for an empty text, a text that is
// no number, or a number outside 0 to 255.99; otherwise ReelEnNote of it.
uint16_t TexteEnNote(const QString& ATexte, const TFormatSettings& ASettings);
uint16_t TexteEnNote(const QString& ATexte);

// ---- rounding, in place; a code that is no number is left as it is

void ArrondirDixiemePointSuperieur(uint16_t& ANote);
void ArrondirDemiPointSuperieur(uint16_t& ANote);
void ArrondirPointSuperieur(uint16_t& ANote);
void ArrondirDemiPointLePlusProche(uint16_t& ANote);
void ArrondirPointLePlusProche(uint16_t& ANote);
void ArrondirDixiemePointLePlusProche(uint16_t& ANote);

// Sort key: ascending keys list the grades from the highest to the lowest,
// then not handed in, absent, unfit, exempt, not graded, and no grade.
uint16_t CleTriNote(uint16_t ANote);

// ---- grade tables

// Releases the arrays, zeroes the counters and gives a capacity of 5.
void InitialiserTableauDeNotes(TypeTableauDeNotes& ATableau);
void ViderTableauDeNotes(TypeTableauDeNotes& ATableau);
void ReinitialiserTableauDeNotes(TypeTableauDeNotes& ATableau);
// A private copy of ASource in ADestination (they may be the same record).
void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination);
// Long sum of the coefficients of the numeric entries not counted as bonus.
uint32_t SommeCoefficients(const TypeTableauDeNotes& ATableau);
// Entry (1-based) of the highest / lowest numeric grade not counted as bonus,
// measured against its own scale when some scale differs from the settings';
// on a tie the greater coefficient, then the first entry. -1 when none.
int32_t IndiceNoteLaPlusHaute(const TypeTableauDeNotes& ATableau);
int32_t IndiceNoteLaPlusBasse(const TypeTableauDeNotes& ATableau);
// 1 + the numeric entries (bonus included) strictly above ANote on ABareme /
// strictly below it; 0 when ANote is no number.
int32_t RangNote(uint16_t ANote, uint16_t ABareme, const TypeTableauDeNotes& ATableau);
int32_t RangNoteInverse(uint16_t ANote, uint16_t ABareme, const TypeTableauDeNotes& ATableau);
// Multiplies the coefficient of the highest entry by AFacteurHaute and then
// that of the lowest by AFacteurBasse (each only when it is not 1.00, and
// only when there is such an entry). Nothing when the table has no ordinary grade.
void PonderationNotesExtremes(TypeTableauDeNotes& ATableau, uint16_t AFacteurHaute, uint16_t AFacteurBasse);

} // namespace vsm::UtilitairesCalculNote
