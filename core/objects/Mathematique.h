#pragma once
// Arithmetic that saturates at sentinels instead of overflowing, rounding of
// reals with a tolerance, exact integer division, checksums and bit counts.
// Sentinels: 2147483647 (+inf) and -2147483647 (-inf) on 32 bits, 32767 and
// -32767 on 16 bits.

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace vsm {

enum TypeArrondi : uint8_t { ArrondiParDefaut = 0, ArrondiAuPlusProche = 1, ArrondiParExces = 2 };

class TMethodesMathematique {
public:
    static constexpr int32_t PlusInfini32 = 2147483647;
    static constexpr int32_t MoinsInfini32 = -2147483647;
    static constexpr int16_t PlusInfini16 = 32767;
    static constexpr int16_t MoinsInfini16 = -32767;

    // R += I, saturating; answers true when R ends at or below the lowest value.
    static bool IncrementerSansDebordement(int16_t& R, int16_t I);
    static bool IncrementerSansDebordement(int32_t& R, int32_t I);
    static bool DebordeSurAjout(int16_t& R, int16_t I);
    static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
    // AValeur × AMultiplicateur / AValeur100 truncated toward 0; 0 when
    // AValeur100 is 0, saturated at the sentinels.
    static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
    static bool EstNombrePremier(uint32_t n);
    // floor(x) with a relative tolerance; the sentinels beyond 32 bits; 0 for NaN.
    static int32_t PartieEntiere(double x);
    static int32_t ReelEnEntier(int AArrondi, double x);
    static double EntierEnReel(int32_t AValeur);
    // CRC-16/ARC; CRC-32 of the zip table with initial value 0 and no final inversion.
    static uint16_t Crc16(const void* ABuffer, size_t ATaille);
    static uint32_t Crc32(const void* ABuffer, size_t ATaille);
    static uint32_t Crc32(const QString& AChaine);
    // The 1 bits in the first ATaille bytes of a bit set.
    static int32_t CompterElements(const void* AEnsemble, size_t ATaille);
    static void Permuter(int32_t& A, int32_t& B);
    static void Permuter(uint32_t& A, uint32_t& B);
    // Quotient rounded toward minus infinity for a negative numerator.
    // EDivByZero for a zero denominator, EIntOverflow for -2147483648 / -1.
    static int32_t DivExact(int32_t ANum, int32_t ADenom);
    static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& AMod, int32_t& ADiv);
};

// Stores an extended real as a 32-bit or 64-bit float; a value out of range
// raises EOverflow, a NaN EInvalidOp. Mere rounding is accepted.
float ConvertirEnFloat32Controle(long double AValeur);
double ConvertirEnFloat64Controle(long double AValeur);

// True when ALimite is 0 (no limit) or when AMaintenant - ADebut (wrapping)
// does not exceed it.
bool DelaiNonDepasse(uint32_t AMaintenant, uint32_t ADebut, uint32_t ALimite);

} // namespace vsm
