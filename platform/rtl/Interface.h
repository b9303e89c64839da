#pragma once
// Reference-counted interfaces identified by GUID, and the smart pointer that
// holds them. Every interface starts with QueryInterface, AddRef and Release.

#include "platform/rtl/Guid.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace vsm {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);

struct IInterface {
    static constexpr TGUID IID = "{00000000-0000-0000-C000-000000000046}"_guid;
    // On success the out value holds a counted reference; on failure it is null.
    virtual HRESULT QueryInterface(const TGUID& AIID, void** AObjet) = 0;
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;

protected:
    ~IInterface() = default;
};

// Intrusive pointer: AddRef on copy, Release on drop.
template <class T>
class IPtr {
public:
    IPtr() noexcept = default;
    IPtr(std::nullptr_t) noexcept {}
    IPtr(T* p) noexcept : FP(p) {
        if (FP)
            FP->AddRef();
    }
    IPtr(const IPtr& o) noexcept : IPtr(o.FP) {}
    IPtr(IPtr&& o) noexcept : FP(std::exchange(o.FP, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    IPtr(const IPtr<U>& o) noexcept : IPtr(static_cast<T*>(o.get())) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    IPtr(IPtr<U>&& o) noexcept : FP(o.Detacher()) {}
    ~IPtr() {
        if (FP)
            FP->Release();
    }

    IPtr& operator=(IPtr o) noexcept {
        std::swap(FP, o.FP);
        return *this;
    }

    // Takes over a reference the caller already owns (an out value of QueryInterface).
    static IPtr Adopter(T* p) noexcept {
        IPtr r;
        r.FP = p;
        return r;
    }
    // Hands the reference to the caller.
    T* Detacher() noexcept { return std::exchange(FP, nullptr); }
    void reset() noexcept { IPtr().swap(*this); }
    void swap(IPtr& o) noexcept { std::swap(FP, o.FP); }

    T* get() const noexcept { return FP; }
    T* operator->() const noexcept { return FP; }
    T& operator*() const noexcept { return *FP; }
    explicit operator bool() const noexcept { return FP != nullptr; }

    friend bool operator==(const IPtr& a, const IPtr& b) noexcept { return a.FP == b.FP; }
    friend bool operator==(const IPtr& a, std::nullptr_t) noexcept { return a.FP == nullptr; }

private:
    T* FP = nullptr;
};

// Asks an interface for another one by its GUID; null when not supported.
template <class I, class U>
IPtr<I> Supports(U* AObjet) {
    void* p = nullptr;
    if (AObjet && AObjet->QueryInterface(I::IID, &p) == S_OK && p)
        return IPtr<I>::Adopter(static_cast<I*>(p));
    return nullptr;
}
template <class I, class U>
IPtr<I> Supports(const IPtr<U>& AObjet) {
    return Supports<I>(AObjet.get());
}

} // namespace vsm
