#pragma once
// Cells packed in a 32-bit word: a value in bits 0 to 23, flags in bits 24 to
// 30, bit 28 (one of the flags) also read and set on its own as the mark. The
// availability computations keep one such word per place of the week grid.
// And zero-filled memory blocks for their word arrays.

#include <cstddef>
#include <cstdint>

namespace vsm {

inline constexpr uint32_t MasqueValeurCellule = 0x00FFFFFFu;
inline constexpr uint32_t MasqueIndicateursCellule = 0x7F000000u;
inline constexpr uint32_t MarqueCellule = 0x10000000u;

// Each part is kept to its own bits: a value wider than 24 bits never spills
// into the flags, and bit 31 is never set.
void ComposerCellule(uint32_t AValeur, uint32_t AIndicateurs, uint32_t& ACellule);
void ComposerCelluleMarquee(uint32_t AValeur, bool AMarque, uint32_t AIndicateurs, uint32_t& ACellule);
void DecomposerCellule(uint32_t ACellule, uint32_t& AValeur, uint32_t& AIndicateurs);
// Returns AMarque.
bool DecomposerCelluleMarquee(uint32_t ACellule, uint32_t& AIndicateurs, bool& AMarque, uint32_t& AValeur);
// Replaces the value, keeps the flags, clears bit 31.
void AffecterValeurCellule(uint32_t& ACellule, uint32_t AValeur);
// Adds 1, wrapping round at the top of the range.
void IncrementerCompteur(int32_t& ACompteur);

// A block of ATaille bytes filled with zeros; null for 0 bytes. std::bad_alloc
// when the memory cannot be had.
void* AllouerZone(std::size_t ATaille);
// Frees the block (null accepted), sets AZone to null; returns 0.
int32_t LibererZone(void*& AZone);
// ATaille zero bytes from AZone + ADecalage; nothing for a null block. The
// caller keeps within the block it allocated.
void EffacerZone(std::size_t ADecalage, std::size_t ATaille, void* AZone);

} // namespace vsm
