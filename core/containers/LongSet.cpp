#include "core/containers/LongSet.h"

#include <bit>

namespace vsm {

namespace {

// Number of words for N bits; the array must hold them.
std::size_t Mots(std::size_t ALongueur, uint32_t N) {
    const std::size_t w = (std::size_t(N) + 31) / 32;
    if (N == 0 || w > ALongueur)
        throw EListError(QStringLiteral("Ensemble de bits trop court pour %1 bits").arg(N));
    return w;
}

void VerifierBit(uint32_t b, std::size_t ALongueur) {
    if (b >= ALongueur * 32)
        ErreurIndexListe(b);
}

template <class Op>
void ParMot(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R, uint32_t N, Op op) {
    const std::size_t w = Mots(A.size(), N);
    Mots(B.size(), N);
    Mots(R.size(), N);
    for (std::size_t i = 0; i < w; ++i) {
        const uint32_t a = A[i].FBits;
        const uint32_t b = B[i].FBits;
        R[i].FBits = op(a, b);
    }
}

} // namespace

void TMethodesBitSet::Clear(std::span<BitSet> R, uint32_t N) {
    const std::size_t w = Mots(R.size(), N);
    for (std::size_t i = 0; i < w; ++i)
        R[i].FBits = 0;
}

bool TMethodesBitSet::IsEmpty(std::span<const BitSet> A, uint32_t N) {
    const std::size_t w = Mots(A.size(), N);
    for (std::size_t i = 0; i < w; ++i)
        if (A[i].FBits != 0)
            return false;
    return true;
}

void TMethodesBitSet::Fill(uint16_t APremier, uint16_t ADernier, std::span<BitSet> R, uint32_t N) {
    Clear(R, N);
    if (ADernier < APremier)
        return;
    VerifierBit(ADernier, R.size());
    for (uint32_t b = APremier; b <= ADernier; ++b)
        R[b / 32].FBits |= 1u << (b % 32);
}

void TMethodesBitSet::IncludeBit(uint16_t b, std::span<BitSet> R) {
    VerifierBit(b, R.size());
    R[b / 32].FBits |= 1u << (b % 32);
}

void TMethodesBitSet::ExcludeBit(uint16_t b, std::span<BitSet> R) {
    VerifierBit(b, R.size());
    R[b / 32].FBits &= ~(1u << (b % 32));
}

void TMethodesBitSet::IncludeOrExcludeBit(bool AInclure, uint16_t b, std::span<BitSet> R) {
    if (AInclure)
        IncludeBit(b, R);
    else
        ExcludeBit(b, R);
}

bool TMethodesBitSet::BitIsIncluded(uint16_t b, std::span<const BitSet> A) {
    VerifierBit(b, A.size());
    return (A[b / 32].FBits >> (b % 32)) & 1u;
}

void TMethodesBitSet::DoUnionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R,
                                  uint32_t N) {
    ParMot(A, B, R, N, [](uint32_t a, uint32_t b) { return a | b; });
}

void TMethodesBitSet::SubstractWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R,
                                    uint32_t N) {
    ParMot(A, B, R, N, [](uint32_t a, uint32_t b) { return a & ~b; });
}

void TMethodesBitSet::DoIntersectionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R,
                                         uint32_t N) {
    ParMot(A, B, R, N, [](uint32_t a, uint32_t b) { return a & b; });
}

void TMethodesBitSet::DoXORWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R, uint32_t N) {
    ParMot(A, B, R, N, [](uint32_t a, uint32_t b) { return a ^ b; });
}

bool TMethodesBitSet::IntersectWith(std::span<const BitSet> A, std::span<const BitSet> B, uint32_t N) {
    const std::size_t w = Mots(A.size(), N);
    Mots(B.size(), N);
    for (std::size_t i = 0; i < w; ++i)
        if (A[i].FBits & B[i].FBits)
            return true;
    return false;
}

bool TMethodesBitSet::IsEqualTo(std::span<const BitSet> A, std::span<const BitSet> B, uint32_t N) {
    const std::size_t w = Mots(A.size(), N);
    Mots(B.size(), N);
    for (std::size_t i = 0; i < w; ++i)
        if (A[i].FBits != B[i].FBits)
            return false;
    return true;
}

bool TMethodesBitSet::IsSubsetOf(std::span<const BitSet> A, std::span<const BitSet> B, uint32_t N) {
    const std::size_t w = Mots(A.size(), N);
    Mots(B.size(), N);
    for (std::size_t i = 0; i < w; ++i)
        if (A[i].FBits & ~B[i].FBits)
            return false;
    return true;
}

uint32_t TMethodesBitSet::FirstBit(std::span<const BitSet> A) {
    for (std::size_t i = 0; i < A.size(); ++i)
        if (A[i].FBits)
            return uint32_t(i * 32 + std::countr_zero(A[i].FBits));
    return 0;
}

uint32_t TMethodesBitSet::LastBit(std::span<const BitSet> A) {
    for (std::size_t i = A.size(); i-- > 0;)
        if (A[i].FBits)
            return uint32_t(i * 32 + 31 - std::countl_zero(A[i].FBits));
    return 0;
}

uint32_t TMethodesBitSet::BitCount(std::span<const BitSet> A, uint32_t N) {
    const std::size_t w = Mots(A.size(), N);
    uint32_t n = 0;
    for (std::size_t i = 0; i < w; ++i)
        n += uint32_t(std::popcount(A[i].FBits));
    return n;
}

QString TMethodesBitSet::TraceDebug(BitSet ABitSet) {
    QString texte = QStringLiteral("[");
    int debut = -1;
    const auto fermer = [&](int fin) {
        if (!texte.endsWith(QLatin1Char('[')))
            texte += QLatin1Char(',');
        texte += QString::number(debut);
        if (fin > debut)
            texte += QStringLiteral("..") + QString::number(fin);
        debut = -1;
    };
    for (int i = 0; i < 32; ++i) {
        if (ABitSet.Contains(TypeBitSetInterval(i))) {
            if (debut < 0)
                debut = i;
        } else if (debut >= 0) {
            fermer(i - 1);
        }
    }
    if (debut >= 0)
        fermer(31);
    return texte + QLatin1Char(']');
}

} // namespace vsm
