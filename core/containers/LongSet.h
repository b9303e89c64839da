#pragma once
// Fixed-width bit sets longer than one word: a set of N members is an array of
// 32-bit words, bit b in word b div 32 at bit b mod 32. The operations that take
// a width work on (N + 31) div 32 whole words. An array too short for the width
// or a bit beyond the array raises EListError instead of touching other memory.

#include "core/containers/DynArray.h"
#include "core/objects/ClasseFinalisable.h"

#include <span>

namespace vsm {

using TypeBitSetInterval = uint8_t; // 0..31
using TypeBitsInterval = uint8_t;   // 0..7

// A set of the values 0..31 in one word: member i is bit i.
struct BitSet {
    uint32_t FBits = 0;

    void Include(TypeBitSetInterval i) { FBits |= 1u << (i & 31); }
    void Exclude(TypeBitSetInterval i) { FBits &= ~(1u << (i & 31)); }
    bool Contains(TypeBitSetInterval i) const { return (FBits >> (i & 31)) & 1u; }
    bool operator==(const BitSet&) const = default;
};
static_assert(sizeof(BitSet) == 4);

// A set of the values 0..7 in one byte.
struct TypeSmallSet {
    uint8_t FBits = 0;

    void Include(TypeBitsInterval i) { FBits = uint8_t(FBits | (1u << (i & 7))); }
    void Exclude(TypeBitsInterval i) { FBits = uint8_t(FBits & ~(1u << (i & 7))); }
    bool Contains(TypeBitsInterval i) const { return (FBits >> (i & 7)) & 1u; }
    bool operator==(const TypeSmallSet&) const = default;
};
static_assert(sizeof(TypeSmallSet) == 1);

class TMethodesBitSet : public TClasseNonInstanciable {
public:
    static void Clear(std::span<BitSet> R, uint32_t N);
    static bool IsEmpty(std::span<const BitSet> A, uint32_t N);
    // Clears, then sets every bit from APremier to ADernier inclusive (none when ADernier < APremier).
    static void Fill(uint16_t APremier, uint16_t ADernier, std::span<BitSet> R, uint32_t N);
    static void IncludeBit(uint16_t b, std::span<BitSet> R);
    static void ExcludeBit(uint16_t b, std::span<BitSet> R);
    static void IncludeOrExcludeBit(bool AInclure, uint16_t b, std::span<BitSet> R);
    static bool BitIsIncluded(uint16_t b, std::span<const BitSet> A);
    // R may be A or B.
    static void DoUnionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R, uint32_t N);
    static void SubstractWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R, uint32_t N);
    static void DoIntersectionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R,
                                   uint32_t N);
    static void DoXORWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R, uint32_t N);
    static bool IntersectWith(std::span<const BitSet> A, std::span<const BitSet> B, uint32_t N);
    static bool IsEqualTo(std::span<const BitSet> A, std::span<const BitSet> B, uint32_t N);
    static bool IsSubsetOf(std::span<const BitSet> A, std::span<const BitSet> B, uint32_t N);
    // The lowest / highest set bit over the whole array; 0 when none is set.
    static uint32_t FirstBit(std::span<const BitSet> A);
    static uint32_t LastBit(std::span<const BitSet> A);
    static uint32_t BitCount(std::span<const BitSet> A, uint32_t N);
    // Runs of members, e.g. [0..2,5,7..8]; [] when empty.
    static QString TraceDebug(BitSet ABitSet);
    static uint32_t BitSetEnCardinal(BitSet AValeur) { return AValeur.FBits; }
    static BitSet CardinalEnBitSet(uint32_t AValeur) { return BitSet{AValeur}; }
};

} // namespace vsm
