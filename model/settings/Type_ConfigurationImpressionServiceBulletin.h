#pragma once
// The print options of a service line on a report card (bulletin): which
// students or services are still printed. The set travels as the Cardinal of
// its two bytes.

#include <cstdint>

namespace vsm {

enum TypeOptionImpressionServiceBulletin : uint8_t {
    OISB_Absent,
    OISB_NonNote,
    OISB_Dispense,
    OISB_Inapte,
    OISB_NonRendu,
    OISB_AucuneNotation,
    OISB_SansDevoir,
    OISB_CoeffNul,
    OISB_SansAppreciation
};
inline constexpr int cNbOptionsImpressionServiceBulletin = 9;

// Bit i for the option of ordinal i.
using TypeOptionsImpressionServiceBulletin = uint16_t;
inline constexpr TypeOptionsImpressionServiceBulletin cToutesOptionsImpressionServiceBulletin = 0x1FF;

class TMethodesOptionsImpressionServiceBulletin {
public:
    static uint32_t EnsembleEnCardinal(TypeOptionsImpressionServiceBulletin AEnsemble) { return AEnsemble; }
    // Only the bits of the nine options are kept.
    static TypeOptionsImpressionServiceBulletin CardinalEnEnsemble(uint32_t AValeur) {
        return TypeOptionsImpressionServiceBulletin(AValeur & cToutesOptionsImpressionServiceBulletin);
    }
    static bool Contient(TypeOptionsImpressionServiceBulletin AEnsemble, TypeOptionImpressionServiceBulletin AOption) {
        return AOption < cNbOptionsImpressionServiceBulletin && (AEnsemble >> AOption & 1u) != 0;
    }
};

} // namespace vsm
