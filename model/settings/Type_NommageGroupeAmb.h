#pragma once
// How groups are named when they are created: four pieces in order (level,
// class, subject code, suffix, a number...) and the suffix text.

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vsm {

enum TEnumOptionsNomGroupe : uint8_t {
    eongVide,
    eongNiveau,
    eongClasse,
    eongCodeMatiere,
    eongSuff,
    eongNumABC,
    eongNum123,
    eongNumParClasse
};
inline constexpr int cNbOptionsNomGroupe = 8;

using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;
using TDynTypePatternNommageGroupe = std::vector<TypePatternNommageGroupe>;

struct TypeNommageGroupe {
    TypePatternNommageGroupe PatternNom{eongClasse, eongCodeMatiere, eongSuff, eongNum123};
    QString SuffixeNom = QStringLiteral("Gr.");

    // The four entries as the bytes of a Cardinal, entry 0 in the low byte.
    static uint32_t PatternEnCardinal(const TypePatternNommageGroupe& APattern) {
        uint32_t r = 0;
        for (std::size_t i = 0; i < APattern.size(); ++i)
            r |= uint32_t(APattern[i]) << (8 * i);
        return r;
    }
    // A byte beyond the enumeration reads as eongVide.
    static TypePatternNommageGroupe CardinalEnPattern(uint32_t AValeur) {
        TypePatternNommageGroupe p{};
        for (std::size_t i = 0; i < p.size(); ++i) {
            const uint32_t o = (AValeur >> (8 * i)) & 0xFFu;
            p[i] = o < uint32_t(cNbOptionsNomGroupe) ? TEnumOptionsNomGroupe(o) : eongVide;
        }
        return p;
    }
};

inline bool NommageGroupeEgal(const TypeNommageGroupe& A, const TypeNommageGroupe& B) {
    return A.PatternNom == B.PatternNom && A.SuffixeNom == B.SuffixeNom;
}
inline bool NommageGroupeDifferent(const TypeNommageGroupe& A, const TypeNommageGroupe& B) {
    return !NommageGroupeEgal(A, B);
}

} // namespace vsm
