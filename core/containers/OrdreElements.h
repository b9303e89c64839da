#pragma once
// The default order and equality of container elements: unsigned order for
// Cardinal, signed order for Integer, ordinal order on UTF-16 code units for
// strings (case-sensitive, no locale, a proper prefix first), and addresses
// compared as unsigned numbers for object references.

#include <QtCore/QString>

#include <cstdint>
#include <string_view>

namespace vsm::detail {

inline int32_t ComparerElements(uint32_t A, uint32_t B) noexcept { return A < B ? -1 : (A > B ? 1 : 0); }
inline int32_t ComparerElements(int32_t A, int32_t B) noexcept { return A < B ? -1 : (A > B ? 1 : 0); }
// Date-times and other doubles: exact order, no tolerance.
inline int32_t ComparerElements(double A, double B) noexcept { return A < B ? -1 : (A > B ? 1 : 0); }
inline int32_t ComparerElements(const void* A, const void* B) noexcept {
    const auto a = reinterpret_cast<uintptr_t>(A);
    const auto b = reinterpret_cast<uintptr_t>(B);
    return a < b ? -1 : (a > b ? 1 : 0);
}
inline std::u16string_view Unites(const QString& S) noexcept {
    return {reinterpret_cast<const char16_t*>(S.utf16()), std::size_t(S.size())};
}
inline int32_t ComparerElements(const QString& A, const QString& B) noexcept {
    const int r = Unites(A).compare(Unites(B));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

inline bool Inferieur(uint32_t A, uint32_t B) noexcept { return A < B; }
inline bool Inferieur(int32_t A, int32_t B) noexcept { return A < B; }
inline bool Inferieur(double A, double B) noexcept { return A < B; }
inline bool Inferieur(const void* A, const void* B) noexcept { return ComparerElements(A, B) < 0; }
inline bool Inferieur(const QString& A, const QString& B) noexcept { return Unites(A) < Unites(B); }

} // namespace vsm::detail
