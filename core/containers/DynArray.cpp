#include "core/containers/DynArray.h"

#include <limits>
#include <new>

namespace vsm {

void ErreurVerificationEtendue() { throw ERangeError(QStringLiteral("Erreur de vérification d'étendue")); }

void ErreurIndexListe(int64_t AIndex) {
    throw EListError(QStringLiteral("Index de liste hors limites (%1)").arg(AIndex));
}

namespace detail {

TEnTeteTableau* AllouerTableau(int32_t ALongueur, std::size_t ATaille) {
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max() - sizeof(TEnTeteTableau);
    if (ALongueur < 0 || (ATaille != 0 && std::size_t(ALongueur) > kMax / ATaille))
        throw std::bad_alloc();
    void* memoire = ::operator new(sizeof(TEnTeteTableau) + std::size_t(ALongueur) * ATaille);
    auto* bloc = new (memoire) TEnTeteTableau;
    bloc->FRef.store(1, std::memory_order_relaxed);
    bloc->FLongueur = ALongueur;
    return bloc;
}

void LibererTableau(TEnTeteTableau* ABloc) noexcept {
    ABloc->~TEnTeteTableau();
    ::operator delete(ABloc);
}

} // namespace detail

} // namespace vsm
