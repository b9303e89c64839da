#pragma once
// The version block of base files: 272 bytes, the application name as a
// 255-byte Windows-1252 short string, then four 32-bit numbers of which only
// the low byte is a version component.

#include "core/options/Version.h"
#include "store/types/ChaineCourte.h"

#include <cstddef>
#include <cstdint>

namespace vsm {

struct TypeNetVersion {
    TypeChaineCourte255Ansi NomApplication;
    uint32_t NoVersion = 0;
    uint32_t NoSousVersion = 0;
    uint32_t NoRelease = 0;
    uint32_t NoSousRelease = 0;

    TypeNetVersion() = default;
    // The version brought to exactly four numbers (extra ones dropped, missing ones 0).
    explicit TypeNetVersion(const TypeVersion& AVersion);
    // The name, and the low byte of each number in order.
    explicit operator TypeVersion() const;
};
static_assert(sizeof(TypeNetVersion) == 272);
static_assert(offsetof(TypeNetVersion, NoVersion) == 256);
static_assert(offsetof(TypeNetVersion, NoSousRelease) == 268);

} // namespace vsm
