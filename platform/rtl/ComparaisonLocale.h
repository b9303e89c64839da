#pragma once
// Locale comparison of texts with the French collator (ICU). Results are -1,
// 0 or 1. By default the hyphen and the apostrophe only break ties ("word
// sort"); with CL_TriChaine they count as ordinary characters.

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

enum : uint32_t {
    CL_IgnorerCasse = 0x1,   // "a" equals "A"
    CL_IgnorerAccents = 0x2, // "e" equals "é" (and, in this collator, case too)
    CL_TriChaine = 0x4,      // symbols are compared as ordinary characters
};

int ComparerTexteLocale(const QString& A, const QString& B, uint32_t AOptions = 0);

// The usual three: case-sensitive, ignoring case, ignoring case and accents.
inline int AnsiCompareStr(const QString& A, const QString& B) { return ComparerTexteLocale(A, B, 0); }
inline int AnsiCompareText(const QString& A, const QString& B) { return ComparerTexteLocale(A, B, CL_IgnorerCasse); }
inline int ComparerSansCasseNiAccentsLocale(const QString& A, const QString& B) {
    return ComparerTexteLocale(A, B, CL_IgnorerCasse | CL_IgnorerAccents);
}
inline bool AnsiSameStr(const QString& A, const QString& B) { return AnsiCompareStr(A, B) == 0; }
inline bool AnsiSameText(const QString& A, const QString& B) { return AnsiCompareText(A, B) == 0; }

} // namespace vsm
