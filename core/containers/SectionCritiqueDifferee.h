#pragma once
// A lock created on first use and retired lazily: Finaliser only asks for its
// deletion, which the next Sortir that finds it unused carries out (a later
// Entrer creates it again). A zero-filled structure is ready, so the lock can
// be a plain static with no constructor. The lock is recursive.

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vsm {

struct SectionCritiqueDifferee {
    // Bits 0..19: threads inside or waiting; bits 20..29: threads creating or
    // deleting the lock; bit 30: the lock exists; bit 31: deletion requested.
    std::atomic<uint32_t> FEtat{0};
    std::atomic<std::recursive_mutex*> FSection{nullptr};
    std::atomic<bool> FSuppressionDemandee{false};
};

void EntrerSectionCritiqueDifferee(SectionCritiqueDifferee& ASection);
void SortirSectionCritiqueDifferee(SectionCritiqueDifferee& ASection);
void FinaliserSectionCritiqueDifferee(SectionCritiqueDifferee& ASection);

// Holds the lock for a scope.
class TVerrouSectionDifferee {
public:
    explicit TVerrouSectionDifferee(SectionCritiqueDifferee& ASection) : FSection(ASection) {
        EntrerSectionCritiqueDifferee(FSection);
    }
    ~TVerrouSectionDifferee() { SortirSectionCritiqueDifferee(FSection); }
    TVerrouSectionDifferee(const TVerrouSectionDifferee&) = delete;
    TVerrouSectionDifferee& operator=(const TVerrouSectionDifferee&) = delete;

private:
    SectionCritiqueDifferee& FSection;
};

} // namespace vsm
