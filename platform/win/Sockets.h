#pragma once
// The socket library's start and stop and its conversions between a socket
// address and its text, over the system's own address parsing. Socket
// addresses are kept in the original platform's memory layout: the family as
// a 16-bit number (2 for IPv4, 23 for IPv6), the port in network order, then
// the address; 16 bytes for IPv4 and 28 for IPv6.
//
// Texts: IPv4 "192.168.1.10" or "192.168.1.10:443"; IPv6 "::1", "[::1]" or
// "[fe80::1%3]:443". A port of 0 is not written back.

#include "platform/win/ErreursSysteme.h"

#include <cstdint>

namespace vsm::win {

using ADDRESS_FAMILY = uint16_t;

// The families, numbered as the original platform numbers them (the system's
// own numbers differ for IPv6).
inline constexpr ADDRESS_FAMILY AF_INET_WINDOWS = 2;
inline constexpr ADDRESS_FAMILY AF_INET6_WINDOWS = 23;

inline constexpr INT SOCKET_ERROR = -1;

struct WSADATA {
    WORD wVersion = 0;
    WORD wHighVersion = 0;
};

struct SOCKADDR {
    ADDRESS_FAMILY sa_family;
    char sa_data[14];
};

struct SOCKADDR_IN {
    ADDRESS_FAMILY sin_family;
    uint16_t sin_port; // network order
    uint8_t sin_addr[4];
    uint8_t sin_zero[8];
};

struct SOCKADDR_IN6 {
    ADDRESS_FAMILY sin6_family;
    uint16_t sin6_port; // network order
    uint32_t sin6_flowinfo;
    uint8_t sin6_addr[16];
    uint32_t sin6_scope_id;
};

static_assert(sizeof(SOCKADDR) == 16 && sizeof(SOCKADDR_IN) == 16 && sizeof(SOCKADDR_IN6) == 28);

// Starts the library: a version word with a major version of 0 is refused
// (WSAVERNOTSUPPORTED), any other gets version 2.2, the highest offered.
// Answers the error code itself; each success needs one WSACleanup.
INT WSAStartup(WORD AVersion, WSADATA* AData);
// SOCKET_ERROR with WSANOTINITIALISED when no start is left to stop.
INT WSACleanup();
// The last error of the calling thread (the same as GetLastError).
INT WSAGetLastError();

// Parses AAdresse as an address of the family into AAdresseSocket, which
// holds *ALongueur bytes; *ALongueur receives the size used. Failures answer
// SOCKET_ERROR with the last error set: WSAEINVAL for a text that is not an
// address of that family (or another family), WSAEFAULT for a missing argument
// or a buffer too small (*ALongueur then receives the size needed). AProtocole
// is not used.
INT WSAStringToAddressW(PCWSTR AAdresse, INT AFamille, void* AProtocole, SOCKADDR* AAdresseSocket, INT* ALongueur);

// Writes the address (ALongueur bytes at AAdresseSocket) as text into ATexte,
// which holds *ALongueurTexte characters; *ALongueurTexte receives the length
// written, terminating null included. Failures answer SOCKET_ERROR with the
// last error set: WSAEINVAL for a family other than the two above, WSAEFAULT
// for a missing argument, an address shorter than its family's or a text
// buffer too small (*ALongueurTexte then receives the length needed).
INT WSAAddressToStringW(const SOCKADDR* AAdresseSocket, DWORD ALongueur, void* AProtocole, PWSTR ATexte,
                        DWORD* ALongueurTexte);

} // namespace vsm::win
