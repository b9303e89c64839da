#pragma once
// The IPv4 socket address (16 bytes: family, port and address in network
// order, 8 bytes of padding) as a field of table records.

#include "core/meta/TypeInfo.h"

#include <cstddef>
#include <netinet/in.h>

namespace vsm {

static_assert(sizeof(sockaddr_in) == 16);

namespace detail {
inline constexpr TChampType ChampsSockAddrIn[] = {
    {"sin_family", int32_t(offsetof(sockaddr_in, sin_family)), &TypeInfoWord},
    {"sin_port", int32_t(offsetof(sockaddr_in, sin_port)), &TypeInfoWord},
    {"sin_addr", int32_t(offsetof(sockaddr_in, sin_addr)), &TypeInfoCardinal},
    {"sin_zero", int32_t(offsetof(sockaddr_in, sin_zero)), &TypeInfoD4}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoSockAddrIn{
    .Kind = tkRecord, .Nom = "sockaddr_in", .Taille = 16, .Champs = detail::ChampsSockAddrIn};

} // namespace vsm
