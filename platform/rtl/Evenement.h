#pragma once
// A method bound to an object, comparable: two delegates are equal when both
// their object and their method are the same. A null delegate does nothing.

#include <cstring>
#include <type_traits>
#include <utility>

namespace vsm {

template <class Sig>
class TEvenement;

template <class R, class... A>
class TEvenement<R(A...)> {
public:
    TEvenement() noexcept = default;
    TEvenement(std::nullptr_t) noexcept {}

    template <class O, class C>
    TEvenement(O* AObjet, R (C::*AMethode)(A...)) noexcept
        : FObjet(static_cast<C*>(AObjet)), FAppel(&Appeler<C>) {
        static_assert(sizeof(AMethode) <= sizeof(FMethode));
        std::memcpy(FMethode, &AMethode, sizeof(AMethode));
    }

    // A plain function (no object).
    TEvenement(R (*AFonction)(A...)) noexcept : FAppel(AFonction ? &AppelerFonction : nullptr) {
        std::memcpy(FMethode, &AFonction, sizeof(AFonction));
    }

    explicit operator bool() const noexcept { return FAppel != nullptr; }
    void* Objet() const noexcept { return FObjet; }

    R operator()(A... args) const {
        if (!FAppel) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R();
        }
        return FAppel(FObjet, FMethode, std::forward<A>(args)...);
    }

    friend bool operator==(const TEvenement& a, const TEvenement& b) noexcept {
        return a.FObjet == b.FObjet && a.FAppel == b.FAppel &&
               std::memcmp(a.FMethode, b.FMethode, sizeof(a.FMethode)) == 0;
    }

private:
// GCC 12 warns about the virtual-call branch of a member-pointer call on a
// class without virtual functions, a branch that never runs for such a class.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    template <class C>
    static R Appeler(void* o, const unsigned char* m, A... args) {
        R (C::*methode)(A...);
        std::memcpy(&methode, m, sizeof(methode));
        return (static_cast<C*>(o)->*methode)(std::forward<A>(args)...);
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    static R AppelerFonction(void*, const unsigned char* m, A... args) {
        R (*f)(A...);
        std::memcpy(&f, m, sizeof(f));
        return f(std::forward<A>(args)...);
    }

    void* FObjet = nullptr;
    R (*FAppel)(void*, const unsigned char*, A...) = nullptr;
    alignas(void*) unsigned char FMethode[2 * sizeof(void*)] = {};
};

} // namespace vsm
