#pragma once
// The print options of a service line on a transcript (relevé): which
// students or services are still printed. The set travels as the Cardinal of
// its one byte.

#include <cstdint>

namespace vsm {

enum TypeOptionImpressionServiceReleve : uint8_t {
    OISR_Absent,
    OISR_NonNote,
    OISR_Dispense,
    OISR_Inapte,
    OISR_NonRendu,
    OISR_AucuneNotation,
    OISR_SansDevoir,
    OISR_CoeffNul
};
inline constexpr int cNbOptionsImpressionServiceReleve = 8;

// Bit i for the option of ordinal i.
using TypeOptionsImpressionServiceReleve = uint8_t;
inline constexpr TypeOptionsImpressionServiceReleve cToutesOptionsImpressionServiceReleve = 0xFF;

class TMethodesOptionsImpressionServiceReleve {
public:
    static uint32_t EnsembleEnCardinal(TypeOptionsImpressionServiceReleve AEnsemble) { return AEnsemble; }
    // Only the byte of the set is kept.
    static TypeOptionsImpressionServiceReleve CardinalEnEnsemble(uint32_t AValeur) {
        return TypeOptionsImpressionServiceReleve(AValeur & 0xFFu);
    }
    static bool Contient(TypeOptionsImpressionServiceReleve AEnsemble, TypeOptionImpressionServiceReleve AOption) {
        return AOption < cNbOptionsImpressionServiceReleve && (AEnsemble >> AOption & 1u) != 0;
    }
};

} // namespace vsm
