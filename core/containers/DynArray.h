#pragma once
// Reference-counted dynamic arrays with the program's array semantics: a copy
// shares the elements (writes through one handle are seen through every
// other), SetLength and Copy give private storage. Lists and sets keep their
// storage in such arrays and hand them out, so these semantics are relied on.

#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QString>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace vsm {

// Raises ERangeError with "Erreur de vérification d'étendue".
[[noreturn]] void ErreurVerificationEtendue();
// Raises EListError "Index de liste hors limites (<index>)".
[[noreturn]] void ErreurIndexListe(int64_t AIndex);

namespace detail {
// Header of a shared array block; the elements follow it.
struct TEnTeteTableau {
    std::atomic<int32_t> FRef;
    int32_t FLongueur;
};
static_assert(sizeof(TEnTeteTableau) == 8);
// A block with room for ALongueur elements of ATaille bytes, count 1.
TEnTeteTableau* AllouerTableau(int32_t ALongueur, std::size_t ATaille);
void LibererTableau(TEnTeteTableau* ABloc) noexcept;
} // namespace detail

template <class T>
class TDynArray {
    static_assert(alignof(T) <= 8, "elements follow an 8-byte header");

public:
    using value_type = T;

    TDynArray() noexcept = default;
    explicit TDynArray(int32_t ALongueur) { SetLength(ALongueur); }
    TDynArray(std::initializer_list<T> AValeurs) : TDynArray(std::span<const T>(AValeurs.begin(), AValeurs.size())) {}
    explicit TDynArray(std::span<const T> AValeurs) {
        if (AValeurs.empty())
            return;
        FBloc = Allouer(int32_t(AValeurs.size()));
        std::uninitialized_copy(AValeurs.begin(), AValeurs.end(), Elements());
    }
    TDynArray(const TDynArray& o) noexcept : FBloc(o.FBloc) {
        if (FBloc)
            FBloc->FRef.fetch_add(1, std::memory_order_relaxed);
    }
    TDynArray(TDynArray&& o) noexcept : FBloc(std::exchange(o.FBloc, nullptr)) {}
    ~TDynArray() { Lacher(); }
    TDynArray& operator=(TDynArray o) noexcept {
        std::swap(FBloc, o.FBloc);
        return *this;
    }

    int32_t Length() const noexcept { return FBloc ? FBloc->FLongueur : 0; }
    std::size_t size() const noexcept { return std::size_t(Length()); }
    bool empty() const noexcept { return Length() == 0; }
    // How many handles share the elements (0 for an empty array).
    int32_t RefCount() const noexcept { return FBloc ? FBloc->FRef.load(std::memory_order_relaxed) : 0; }
    bool MemeStockage(const TDynArray& o) const noexcept { return FBloc == o.FBloc; }

    T* data() const noexcept { return FBloc ? Elements() : nullptr; }
    T* begin() const noexcept { return data(); }
    T* end() const noexcept { return data() + Length(); }
    // Unchecked, like the arrays it stands for; At checks.
    T& operator[](int32_t i) const noexcept { return Elements()[i]; }
    T& At(int32_t i) const {
        if (i < 0 || i >= Length())
            ErreurIndexListe(i);
        return Elements()[i];
    }

    // Resizes; the result is always private storage. New slots hold the empty value.
    void SetLength(int32_t ALongueur) {
        if (ALongueur <= 0) {
            Lacher();
            return;
        }
        if (ALongueur == Length() && RefCount() == 1)
            return;
        TEnTeteTableau* nouveau = Allouer(ALongueur);
        const int32_t gardes = std::min(ALongueur, Length());
        T* dest = reinterpret_cast<T*>(nouveau + 1);
        try {
            if (RefCount() == 1)
                std::uninitialized_move_n(Elements(), gardes, dest);
            else
                std::uninitialized_copy_n(Elements(), gardes, dest);
            std::uninitialized_value_construct_n(dest + gardes, ALongueur - gardes);
        } catch (...) {
            detail::LibererTableau(nouveau);
            throw;
        }
        Lacher();
        FBloc = nouveau;
    }
    // A private copy of the whole array.
    TDynArray Copy() const { return TDynArray(std::span<const T>(data(), size())); }
    // A private copy of ACount elements from AIndex.
    TDynArray Copy(int32_t AIndex, int32_t ACount) const {
        return TDynArray(std::span<const T>(data() + AIndex, ACount));
    }

private:
    using TEnTeteTableau = detail::TEnTeteTableau;

    static TEnTeteTableau* Allouer(int32_t ALongueur) { return detail::AllouerTableau(ALongueur, sizeof(T)); }
    T* Elements() const noexcept { return reinterpret_cast<T*>(FBloc + 1); }
    void Lacher() noexcept {
        TEnTeteTableau* bloc = std::exchange(FBloc, nullptr);
        if (bloc && bloc->FRef.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::destroy_n(reinterpret_cast<T*>(bloc + 1), bloc->FLongueur);
            detail::LibererTableau(bloc);
        }
    }

    TEnTeteTableau* FBloc = nullptr;
};

using TCardinalDynArray = TDynArray<uint32_t>;
using TIntegerDynArray = TDynArray<int32_t>;
using TStringDynArray = TDynArray<QString>;
// Object references are not owned; the program has no common root class, so
// they are untyped addresses.
using TObjectDynArray = TDynArray<void*>;
using TInterfaceDynArray = TDynArray<IPtr<IInterface>>;

} // namespace vsm
