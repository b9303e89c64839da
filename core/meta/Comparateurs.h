#pragma once
// Built-in compare functions: each takes two values by address and answers -1, 0 or 1.

#include "core/meta/TypeInfo.h"
#include "core/objects/ClasseFinalisable.h"

#include <QtCore/QString>
#include <cstdint>

namespace vsm {

// Locale comparison of two texts (the French collation of the regional
// settings). Negative, 0 or positive.
int ComparerTextesLocale(const QString& A, const QString& B, bool AIgnorerCasse);

// Byte runs compared as unsigned values.
int32_t CompareOctets(const uint8_t* A, const uint8_t* B, int64_t ALongueur);

class TBaseComparer : public TClasseNonInstanciable {
public:
    static int32_t ComparerAnsiChar(const void* A, const void* B);
    static int32_t ComparerBoolean(const void* A, const void* B);
    static int32_t ComparerByte(const void* A, const void* B);
    static int32_t ComparerShortInt(const void* A, const void* B);
    static int32_t ComparerSmallInt(const void* A, const void* B);
    static int32_t ComparerCardinal(const void* A, const void* B);
    static int32_t ComparerChar(const void* A, const void* B);
    static int32_t ComparerInteger(const void* A, const void* B);
    static int32_t ComparerLongInt(const void* A, const void* B);
    static int32_t ComparerInt64(const void* A, const void* B);
    static int32_t ComparerWord(const void* A, const void* B);
    static int32_t ComparerDate(const void* A, const void* B);
    static int32_t ComparerDouble(const void* A, const void* B);
    // Equal within max(1e-12, 1e-12 x the smaller magnitude).
    static int32_t ComparerReal(const void* A, const void* B);
    // Two date-times by year and month.
    static int32_t ComparerMois(const void* A, const void* B);
    static int32_t ComparerShortString(const void* A, const void* B);
    static int32_t ComparerShortTexte(const void* A, const void* B);
    static int32_t ComparerString(const void* A, const void* B);
    static int32_t ComparerTexte(const void* A, const void* B);
    static int32_t ComparerTObject(const void* A, const void* B);
    static int32_t ComparerTGUID(const void* A, const void* B);
    // Two TBytes: the shorter first, then byte by byte.
    static int32_t ComparerBlob(const void* A, const void* B);
};

// The text of an 8-bit length-prefixed string (Windows-1252).
QString TexteShortString(const TShortString& AValeur);
// Stores at most 255 characters.
void AffecterShortString(TShortString& AValeur, const QString& ATexte);

} // namespace vsm
