#include "core/containers/MergeSort.h"

#include "platform/rtl/Exceptions.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace vsm {

TEtatMergeSort::~TEtatMergeSort() { std::free(FTamponTas); }

void VerifierBornes(int32_t ALongueurTableau, int32_t ADe, int32_t AA) {
    if (ADe > AA)
        throw Exception(QStringLiteral("fromIndex > toIndex"));
    if (ADe < 0)
        throw Exception(QStringLiteral("fromIndex < 0"));
    if (AA > ALongueurTableau)
        throw Exception(QStringLiteral("toIndex > arrayLen"));
}

int32_t LongueurMinimaleRun(int32_t n) {
    int32_t r = 0;
    while (n >= 32) {
        r |= n & 1;
        n >>= 1;
    }
    return n + r;
}

void EmpilerRun(TEtatMergeSort& AEtat, int32_t ADebutRun, int32_t ALongueurRun) {
    if (AEtat.FNbRunsEnAttente >= TEtatMergeSort::kRunsMax)
        ErreurContrat();
    AEtat.FDebutsRuns[AEtat.FNbRunsEnAttente] = ADebutRun;
    AEtat.FLongueursRuns[AEtat.FNbRunsEnAttente] = ALongueurRun;
    ++AEtat.FNbRunsEnAttente;
}

void AssurerCapacite(TEtatMergeSort& AEtat, int32_t AMinimum, std::size_t ATailleElement) {
    if (AMinimum <= AEtat.FCapaciteTampon)
        return;
    // Smallest power of two above the minimum; the minimum itself on overflow.
    uint32_t c = uint32_t(AMinimum);
    c |= c >> 1;
    c |= c >> 2;
    c |= c >> 4;
    c |= c >> 8;
    c |= c >> 16;
    ++c;
    int32_t capacite = int32_t(c);
    if (capacite < 0 || c == 0)
        capacite = AMinimum;
    if (ATailleElement != 0 && std::size_t(capacite) > std::numeric_limits<std::size_t>::max() / ATailleElement)
        throw std::bad_alloc();
    void* bloc = std::malloc(std::size_t(capacite) * ATailleElement);
    if (!bloc)
        throw std::bad_alloc();
    std::free(AEtat.FTamponTas);
    AEtat.FTamponTas = bloc;
    AEtat.FTampon = bloc;
    AEtat.FCapaciteTampon = capacite;
}

void ErreurContrat() { throw Exception(QStringLiteral("Comparison method violates its general contract!")); }

} // namespace vsm
