#pragma once
// The shared, non-generic routines of the stable merge sort (TimSort) that the
// object store instantiates for its record references: the argument check, the
// minimum run length, the pending-run stack, the temporary buffer and the
// error raised when the comparison is inconsistent.

#include <cstddef>
#include <cstdint>

namespace vsm {

// The share of a sort's state these routines manage. The sort owns it; the
// buffer obtained from the heap is released when the state goes away.
struct TEtatMergeSort {
    // Enough for any array of 2^31 elements under the run-stack invariants.
    static constexpr int32_t kRunsMax = 49;

    void* FTampon = nullptr;     // buffer in use (the caller's own at first)
    void* FTamponTas = nullptr;  // buffer obtained by AssurerCapacite, or null
    int32_t FCapaciteTampon = 0; // in elements
    int32_t FNbRunsEnAttente = 0;
    int32_t FDebutsRuns[kRunsMax] = {};
    int32_t FLongueursRuns[kRunsMax] = {};

    TEtatMergeSort() = default;
    TEtatMergeSort(const TEtatMergeSort&) = delete;
    TEtatMergeSort& operator=(const TEtatMergeSort&) = delete;
    ~TEtatMergeSort();
};

// Raises Exception "fromIndex > toIndex", "fromIndex < 0" or "toIndex > arrayLen",
// tested in that order.
void VerifierBornes(int32_t ALongueurTableau, int32_t ADe, int32_t AA);
// n itself below 32, else a length between 16 and 32.
int32_t LongueurMinimaleRun(int32_t n);
void EmpilerRun(TEtatMergeSort& AEtat, int32_t ADebutRun, int32_t ALongueurRun);
// Makes the buffer hold at least AMinimum elements of ATailleElement bytes
// (the next power of two); the old contents are not kept.
void AssurerCapacite(TEtatMergeSort& AEtat, int32_t AMinimum, std::size_t ATailleElement);
[[noreturn]] void ErreurContrat();

} // namespace vsm
