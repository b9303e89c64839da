#pragma once
// Fixed-size values written to a stream and read back with their size
// checked. On the stream a value is one record: its size in bytes as a 32-bit
// little-endian integer, then the value's bytes as they sit in memory (the
// sized binary formatter's buffer form, so any reader of that form reads it).
//
// A stored size that differs from the expected one, or a short read, raises
// EReadError; a short write raises EWriteError. An enumerated value out of its
// type's range is not an error: the read answers false and the caller falls
// back to its default.

#include "core/meta/BinaryFormatter.h"
#include "core/objects/ClasseFinalisable.h"

#include <cstdint>

namespace vsm {

class TFlux;
struct TTypeInfo;

// Whether the value at AValeur is one of its type's values: for an
// enumeration, its first byte lies in the type's range; for a set of an
// enumeration, every member present (by bit position from 0, at most 256) is
// one of the enumeration's values; any other kind is accepted.
bool VerifierValeurType(const void* AValeur, const TTypeInfo* ATypeInfo);

class TOvStream : public TClasseNonInstanciable {
public:
    // Writes the record (ATaille, then ATaille bytes of ABuffer) to AStream,
    // which stays the caller's. True when written; errors raise.
    static bool EcrireDansStream(TFlux* AStream, const void* ABuffer, int32_t ATaille);
    // Reads one record into ABuffer, then checks it against ATypeInfo when
    // given. True when read and, if checked, valid (ABuffer holds what was
    // read either way).
    static bool LireDansStream(TFlux* AStream, void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo = nullptr);
    // The same read for a variable: its size is the type's; ATypeInfo, when
    // given, is the type's descriptor.
    template <class T>
    static bool LireVariableDansStream(TFlux* AStream, T& AVariable, const TTypeInfo* ATypeInfo = nullptr) {
        return LireDansStream(AStream, &AVariable, int32_t(sizeof(T)), ATypeInfo);
    }
};

// The same records written and read on the formatter's own stream.
class TOvStreamInfo : public TBinaryFormatterWithSize {
public:
    using TBinaryFormatterWithSize::TBinaryFormatterWithSize;
    bool EcrireDonnee(const void* ABuffer, int32_t ATaille);
    void LireDonnee(void* ABuffer, int32_t ATaille);
};

} // namespace vsm
