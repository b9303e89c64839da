#include "model/tables/Type_IdentiteViolation.h"

namespace vsm {

namespace {

int32_t Signe(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

} // namespace

int32_t ComparerIdentitesViolations(const void* A, const void* B) {
    const auto& a = *static_cast<const TypeIdentiteViolation*>(A);
    const auto& b = *static_cast<const TypeIdentiteViolation*>(B);
    if (int32_t r = Signe(uint32_t(a.FGenreRessource), uint32_t(b.FGenreRessource)))
        return r;
    if (int32_t r = Signe(a.FNumeroRessource, b.FNumeroRessource))
        return r;
    if (int32_t r = Signe(a.FPremierJour, b.FPremierJour))
        return r;
    if (int32_t r = Signe(a.FDernierJour, b.FDernierJour))
        return r;
    if (int32_t r = Signe(a.FPlage, b.FPlage))
        return r;
    if (int32_t r = Signe(uint32_t(a.FDiagnostic), uint32_t(b.FDiagnostic)))
        return r;
    return Signe(a.FNumeroContrainteMatiere, b.FNumeroContrainteMatiere);
}

} // namespace vsm
