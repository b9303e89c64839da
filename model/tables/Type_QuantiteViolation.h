#pragma once
// How much a timetable constraint is violated, in 21 bytes whose meaning
// depends on the kind of constraint: a number of grid places, a number of
// pairs, counts per half-day for each day, a set of services (0 to 31), or
// counts of "at the earliest" and "at the latest" limits for each day. Every
// alternative starts at the first byte; the record travels as its 21 raw bytes.

#include "core/containers/LongSet.h"
#include "core/meta/TypeInfo.h"

#include <cstdint>

namespace vsm {

struct IFormatterTypesSimples;

inline constexpr int cNbJoursQuantiteViolation = 7;
inline constexpr int cTailleQuantiteViolation = 21;
inline constexpr int cNbSemainesQuantiteViolation = 52;

struct TypeNbCoursDemiJournees {
    int8_t TotalMatin;
    int8_t TotalMidi;
    int8_t TotalSoir;
};
using TypeNbCoursParJour = TypeNbCoursDemiJournees[cNbJoursQuantiteViolation];

struct TypeNbCoursParlimiteAuPlus {
    int8_t TotalAuPlusTot;
    int8_t TotalAuPlusTard;
};
using TypeNbCoursParJourParlimiteAuPlus = TypeNbCoursParlimiteAuPlus[cNbJoursQuantiteViolation];

union TypeQuantiteViolation {
    // The whole record as it is stored and sent; zero when new.
    uint8_t Octets[cTailleQuantiteViolation] = {};
    int8_t Places;
    int8_t Couples;
    TypeNbCoursParJour DemiJours;
    TypeNbCoursParJourParlimiteAuPlus LimitesAuPlus;

    // The set of services held in the first four bytes (little-endian word).
    BitSet ServicesOqp() const;
    void SetServicesOqp(BitSet AServices);

    // The 21 bytes as one raw block; the formatter's count, negative on failure.
    int32_t Serialiser(IFormatterTypesSimples* AFormatter) const;
    // Reads 21 raw bytes; the record is left as it was when they cannot be read.
    int32_t Deserialiser(IFormatterTypesSimples* AFormatter);

    friend bool operator==(const TypeQuantiteViolation& A, const TypeQuantiteViolation& B);
};
static_assert(sizeof(TypeQuantiteViolation) == cTailleQuantiteViolation);
static_assert(alignof(TypeQuantiteViolation) == 1);

// One per week of the school year, week 1 first.
using TypeQuantiteViolationHebdo = TypeQuantiteViolation[cNbSemainesQuantiteViolation];

// What the registries of comparers and serializers find for the record: the
// bytes compared as unsigned values, the bytes written and read as a block.
int32_t ComparerQuantitesViolation(const void* A, const void* B);
int32_t SerialiserQuantiteViolation(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);

inline constexpr TTypeInfo TypeInfoTypeQuantiteViolation{.Kind = tkRecord,
                                                         .Nom = "TypeQuantiteViolation",
                                                         .Taille = cTailleQuantiteViolation,
                                                         .DefaultComparer = &ComparerQuantitesViolation,
                                                         .DefaultSerializer = &SerialiserQuantiteViolation};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TypeQuantiteViolation*) {
    return &TypeInfoTypeQuantiteViolation;
}

} // namespace vsm
