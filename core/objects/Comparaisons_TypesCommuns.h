#pragma once
// Three-way comparisons of the common value types. Every comparer writes -1,
// 0 or 1 into its out value and answers true when the values differ, so that
// a record comparer chains its fields and stops at the first that answers true.

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace vsm {

// -1 (first smaller), 0 (equal), 1 (first greater); the type admits -2 .. 2.
using TypeResultatComparaison = int8_t;

namespace Comparaisons_TypesCommuns {

bool ComparerInteger(int32_t A, int32_t B, TypeResultatComparaison& AResultat);
bool ComparerEntier(int32_t A, int32_t B, TypeResultatComparaison& AResultat);
bool ComparerByte(uint8_t A, uint8_t B, TypeResultatComparaison& AResultat);
bool ComparerOctet(uint8_t A, uint8_t B, TypeResultatComparaison& AResultat);
bool ComparerWord(uint16_t A, uint16_t B, TypeResultatComparaison& AResultat);
bool ComparerCardinal(uint32_t A, uint32_t B, TypeResultatComparaison& AResultat);
// Byte by byte, unsigned; the first difference decides.
bool ComparerMemoire(const void* A, const void* B, size_t ATaille, TypeResultatComparaison& AResultat);
// Exact.
bool ComparerDouble(double A, double B, TypeResultatComparaison& AResultat);
// Equal when bit-identical or within max(min(|A|, |B|) × 1e-12, 1e-12).
bool ComparerReelTolerant(double A, double B, TypeResultatComparaison& AResultat);
// Locale comparisons: case-sensitive; ignoring case; sort order ignoring case
// with symbols as ordinary characters; the same with empty texts last.
bool ComparerTexte(const QString& A, const QString& B, TypeResultatComparaison& AResultat);
bool ComparerTexteSansCasse(const QString& A, const QString& B, TypeResultatComparaison& AResultat);
bool ComparerTexteTri(const QString& A, const QString& B, TypeResultatComparaison& AResultat);
bool ComparerTexteTriVidesALaFin(const QString& A, const QString& B, TypeResultatComparaison& AResultat);

// The tolerance test of ComparerReelTolerant, for callers that only need equality.
bool ReelsEgaux(double A, double B);

} // namespace Comparaisons_TypesCommuns

} // namespace vsm
