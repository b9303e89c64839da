#pragma once
// The grade table on which averages are computed: seven parallel arrays, one
// element per entry, and the counters the average computations read.
//
// The arrays are shared dynamic arrays: a plain copy of the record shares
// them; Assign (and UtilitairesCalculNote::CopierTableauDeNotes) gives private
// copies. Entries are numbered from 1. Grades, coefficients and scales are
// grade codes (see UtilitairesCalculNote.h).

#include "core/containers/DynArray.h"

#include <cstdint>

namespace vsm {

using TypeTableauNotes = TDynArray<uint16_t>;
using TypeTableauCoefficients = TDynArray<uint16_t>;
using TypeTableauFacultatifs = TDynArray<bool>;
using TypeTableauRamenerSur20 = TDynArray<bool>;

struct TypeTableauDeNotes {
    TypeTableauNotes FTableNotes;
    // 0 for an entry whose grade is not numeric.
    TypeTableauCoefficients FTableCoefficients;
    TypeTableauCoefficients FTableBaremes;
    TypeTableauFacultatifs FTableFacultatifsBonus;
    TypeTableauFacultatifs FTableFacultatifsNotes;
    TypeTableauFacultatifs FTableSiSuperieuresA10;
    TypeTableauRamenerSur20 FTableRamenerSur20;
    // Length of each of the seven arrays.
    uint16_t NombreMaxNotes = 0;
    // Numeric entries flagged neither bonus nor optional.
    uint16_t NombreNotes = 0;
    uint16_t NombreNotesFacultativesBonus = 0;
    uint16_t NombreNotesFacultativesNotes = 0;
    // Entries, numeric or not, whose scale differs from the grading settings' scale.
    uint16_t NombreNotesSurBaremeAutreQue20 = 0;
    // Entries in use.
    uint16_t NombreTotalNotes = 0;

    // Counters from ASource, then private copies of its arrays.
    void Assign(const TypeTableauDeNotes& ASource);
    // True when no grade array is held at all (never initialised, or emptied);
    // an initialised table without entries is not empty.
    bool EstVide() const { return FTableNotes.empty(); }
    // Resizes the seven arrays to ANombre elements (kept from 0 to 65535),
    // keeping the existing ones; new elements are 0 or false.
    void SetNombreMaxNotes(int32_t ANombre);
    // Releases every array and zeroes the counters.
    void ViderTables();
    // Releases the grade array alone.
    void ViderTableNotes();
    // Removes entry POSITION (1-based; nothing outside 1..NombreTotalNotes):
    // the later entries move down one place, the freed last slot is cleared
    // and the counters lose what the entry counted for. ABaremeParametres is
    // the grading settings' scale, against which the entry's own scale was
    // counted when it was added.
    void SupprimerIEmeNote(int32_t POSITION, uint16_t ABaremeParametres = 0x1400);

    // Element I (1-based) of each array. Out of range raises EListError.
    uint16_t GetNote(int32_t I) const { return FTableNotes.At(I - 1); }
    uint16_t GetCoefficient(int32_t I) const { return FTableCoefficients.At(I - 1); }
    uint16_t GetBareme(int32_t I) const { return FTableBaremes.At(I - 1); }
    bool GetFacultatifBonus(int32_t I) const { return FTableFacultatifsBonus.At(I - 1); }
    bool GetFacultatifNote(int32_t I) const { return FTableFacultatifsNotes.At(I - 1); }
    bool GetSiSuperieureA10(int32_t I) const { return FTableSiSuperieuresA10.At(I - 1); }
    bool GetRamenerSur20(int32_t I) const { return FTableRamenerSur20.At(I - 1); }
    // Writes element I; the counters are left as they are.
    void SetNote(int32_t I, uint16_t AValeur) { FTableNotes.At(I - 1) = AValeur; }
    void SetCoefficient(int32_t I, uint16_t AValeur) { FTableCoefficients.At(I - 1) = AValeur; }
    void SetBareme(int32_t I, uint16_t AValeur) { FTableBaremes.At(I - 1) = AValeur; }
    void SetFacultatifBonus(int32_t I, bool AValeur) { FTableFacultatifsBonus.At(I - 1) = AValeur; }
    void SetFacultatifNote(int32_t I, bool AValeur) { FTableFacultatifsNotes.At(I - 1) = AValeur; }
    void SetSiSuperieureA10(int32_t I, bool AValeur) { FTableSiSuperieuresA10.At(I - 1) = AValeur; }
    void SetRamenerSur20(int32_t I, bool AValeur) { FTableRamenerSur20.At(I - 1) = AValeur; }

    // Entry I is flagged bonus and the table holds at least one ordinary or
    // optional grade: bonus entries alone are not counted as bonus.
    bool EstCompteeEnBonus(int32_t I) const {
        return GetFacultatifBonus(I) && (NombreNotes > 0 || NombreNotesFacultativesNotes > 0);
    }
};

} // namespace vsm
