#include "core/containers/LongSet.h"
#include "core/containers/MergeSort.h"

#include <gtest/gtest.h>

#include <array>

using namespace vsm;

namespace {
using M = TMethodesBitSet;

QString MessageDe(void (*f)()) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<rien>");
}
} // namespace

TEST(LongSet, FillIncludeAndCount) {
    std::array<BitSet, 2> r{BitSet{0xFFFFFFFF}, BitSet{0xFFFFFFFF}};
    M::Fill(3, 5, r, 40);
    EXPECT_EQ(r[0].FBits, 0x38u);
    EXPECT_EQ(r[1].FBits, 0u);
    M::Fill(5, 3, r, 40);
    EXPECT_TRUE(M::IsEmpty(r, 40));

    M::IncludeBit(33, r);
    EXPECT_EQ(r[1].FBits, 2u);
    EXPECT_TRUE(M::BitIsIncluded(33, r));
    M::IncludeOrExcludeBit(false, 33, r);
    EXPECT_FALSE(M::BitIsIncluded(33, r));

    EXPECT_EQ(M::FirstBit(r), 0u);
    M::IncludeBit(0, r);
    EXPECT_EQ(M::FirstBit(r), 0u) << "test IsEmpty to tell the two apart";
    M::IncludeBit(31, r);
    M::IncludeBit(32, r);
    EXPECT_EQ(M::BitCount(r, 33), 3u);
    EXPECT_EQ(M::LastBit(r), 32u);
    M::ExcludeBit(0, r);
    EXPECT_EQ(M::FirstBit(r), 31u);
}

TEST(LongSet, WordOperations) {
    const std::array<BitSet, 2> a{BitSet{0b1100}, BitSet{1}};
    const std::array<BitSet, 2> b{BitSet{0b1010}, BitSet{0}};
    std::array<BitSet, 2> r{};
    M::DoUnionWith(a, b, r, 64);
    EXPECT_EQ(r[0].FBits, 0b1110u);
    EXPECT_EQ(r[1].FBits, 1u);
    M::SubstractWith(a, b, r, 64);
    EXPECT_EQ(r[0].FBits, 0b0100u);
    M::DoIntersectionWith(a, b, r, 64);
    EXPECT_EQ(r[0].FBits, 0b1000u);
    EXPECT_EQ(r[1].FBits, 0u);
    M::DoXORWith(a, b, r, 64);
    EXPECT_EQ(r[0].FBits, 0b0110u);
    EXPECT_TRUE(M::IntersectWith(a, b, 64));
    EXPECT_FALSE(M::IsEqualTo(a, b, 64));
    EXPECT_TRUE(M::IsEqualTo(a, a, 64));
    EXPECT_TRUE(M::IsSubsetOf(r, r, 64));
    EXPECT_FALSE(M::IsSubsetOf(a, b, 64));

    // The result may be one of the operands.
    std::array<BitSet, 2> x{BitSet{0b0011}, BitSet{0}};
    M::DoXORWith(x, b, x, 64);
    EXPECT_EQ(x[0].FBits, 0b1001u);
}

TEST(LongSet, ArraysTooShortAreRefused) {
    std::array<BitSet, 1> un{};
    EXPECT_THROW(M::IncludeBit(32, un), EListError);
    EXPECT_THROW(M::BitIsIncluded(40, un), EListError);
    EXPECT_THROW(M::Clear(un, 33), EListError);
    EXPECT_THROW(M::Fill(0, 40, un, 32), EListError);
    EXPECT_THROW(M::BitCount(un, 0), EListError);
    std::array<BitSet, 2> deux{};
    EXPECT_THROW(M::DoUnionWith(deux, un, deux, 64), EListError);
    EXPECT_EQ(un[0].FBits, 0u);
}

TEST(LongSet, ConversionsAndTrace) {
    BitSet s;
    s.Include(0);
    s.Include(31);
    EXPECT_EQ(M::BitSetEnCardinal(s), 2147483649u);
    const BitSet six = M::CardinalEnBitSet(6);
    EXPECT_TRUE(six.Contains(1) && six.Contains(2) && !six.Contains(0));

    struct Cas {
        uint32_t bits;
        const char* texte;
    };
    for (const Cas& c : {Cas{0, "[]"}, Cas{1u << 31, "[31]"}, Cas{3u << 30, "[30..31]"},
                         Cas{0b110100111, "[0..2,5,7..8]"}, Cas{0xFFFFFFFF, "[0..31]"}}) {
        EXPECT_EQ(M::TraceDebug(BitSet{c.bits}), QString::fromLatin1(c.texte)) << c.bits;
    }
}

TEST(MergeSort, SupportRoutines) {
    struct Cas {
        int32_t n, attendu;
    };
    for (const Cas& c : {Cas{0, 0}, Cas{31, 31}, Cas{32, 16}, Cas{33, 17}, Cas{64, 16}, Cas{65, 17}, Cas{1000, 32}})
        EXPECT_EQ(LongueurMinimaleRun(c.n), c.attendu) << c.n;

    EXPECT_EQ(MessageDe([] { VerifierBornes(10, 5, 3); }), QStringLiteral("fromIndex > toIndex"));
    EXPECT_EQ(MessageDe([] { VerifierBornes(10, -1, 3); }), QStringLiteral("fromIndex < 0"));
    EXPECT_EQ(MessageDe([] { VerifierBornes(10, 0, 11); }), QStringLiteral("toIndex > arrayLen"));
    EXPECT_NO_THROW(VerifierBornes(10, 0, 10));
    EXPECT_EQ(MessageDe([] { ErreurContrat(); }), QStringLiteral("Comparison method violates its general contract!"));

    TEtatMergeSort etat;
    uint32_t propre[256];
    etat.FTampon = propre;
    etat.FCapaciteTampon = 256;
    AssurerCapacite(etat, 256, sizeof(uint32_t));
    EXPECT_EQ(etat.FTampon, static_cast<void*>(propre));
    AssurerCapacite(etat, 300, sizeof(uint32_t));
    EXPECT_EQ(etat.FCapaciteTampon, 512);
    EXPECT_EQ(etat.FTampon, etat.FTamponTas);
    AssurerCapacite(etat, 512, sizeof(uint32_t));
    EXPECT_EQ(etat.FCapaciteTampon, 512) << "already large enough";
    TEtatMergeSort autre;
    autre.FTampon = propre;
    autre.FCapaciteTampon = 256;
    AssurerCapacite(autre, 512, sizeof(uint32_t));
    EXPECT_EQ(autre.FCapaciteTampon, 1024);

    EmpilerRun(etat, 0, 40);
    EmpilerRun(etat, 40, 20);
    EXPECT_EQ(etat.FNbRunsEnAttente, 2);
    EXPECT_EQ(etat.FDebutsRuns[1], 40);
    EXPECT_EQ(etat.FLongueursRuns[1], 20);
    // The run stack is bounded; overflowing it is refused rather than written past.
    for (int32_t i = 2; i < TEtatMergeSort::kRunsMax; ++i)
        EmpilerRun(etat, i, 1);
    EXPECT_THROW(EmpilerRun(etat, 0, 1), Exception);
}
