#include "core/containers/SectionCritiqueDifferee.h"

#include <thread>

namespace vsm {

namespace {
constexpr uint32_t kUnCreateur = 1u << 20;
constexpr uint32_t kCreateurs = 0x3FFu << 20;
constexpr uint32_t kExiste = 1u << 30;
constexpr uint32_t kSuppression = 1u << 31;

// Deletes the lock when it exists, is unused and its deletion was requested.
void SupprimerSiInutilise(SectionCritiqueDifferee& S) {
    uint32_t attendu = kSuppression | kExiste;
    if (S.FEtat.compare_exchange_strong(attendu, kSuppression | kUnCreateur)) {
        delete S.FSection.exchange(nullptr);
        S.FEtat.fetch_sub(kUnCreateur);
    }
}
} // namespace

void EntrerSectionCritiqueDifferee(SectionCritiqueDifferee& S) {
    S.FEtat.fetch_add(1);
    while (!(S.FEtat.load() & kExiste)) {
        const uint32_t avant = S.FEtat.fetch_add(kUnCreateur);
        // Only one thread creates it, and never once another has done so.
        if ((avant & kCreateurs) == 0 && !(avant & kExiste)) {
            S.FSection.store(new std::recursive_mutex);
            S.FEtat.fetch_add(kExiste);
        } else {
            std::this_thread::yield();
        }
        S.FEtat.fetch_sub(kUnCreateur);
    }
    S.FSection.load()->lock();
}

void SortirSectionCritiqueDifferee(SectionCritiqueDifferee& S) {
    S.FSection.load()->unlock();
    S.FEtat.fetch_sub(1);
    SupprimerSiInutilise(S);
}

void FinaliserSectionCritiqueDifferee(SectionCritiqueDifferee& S) {
    if (!S.FSuppressionDemandee.exchange(true))
        S.FEtat.fetch_add(kSuppression);
    // Nobody inside: no need to wait for another use to retire it.
    SupprimerSiInutilise(S);
}

} // namespace vsm
