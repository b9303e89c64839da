#pragma once
// The calling thread's last error code and the system's text for a code, for
// the stand-ins that answer as the original platform does (the HTTP server
// configuration, the socket address conversions, the security descriptors).
// The codes and their numbers are the original platform's; the codes the
// registry store answers are declared with it.

#include "platform/win/BaseDeRegistre.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm::win {

using ULONG = uint32_t;
using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using USHORT = uint16_t;
using INT = int32_t;
using WCHAR = char16_t;
using PWSTR = WCHAR*;
using PCWSTR = const WCHAR*;
using HANDLE = void*;

inline constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr LONG ERROR_INVALID_DATA = 13;
inline constexpr LONG ERROR_WRITE_FAULT = 29;
inline constexpr LONG ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr LONG ERROR_ALREADY_EXISTS = 183;
inline constexpr LONG ERROR_UNKNOWN_REVISION = 1305;
inline constexpr LONG ERROR_NONE_MAPPED = 1332;
inline constexpr LONG ERROR_INVALID_ACL = 1336;
inline constexpr LONG ERROR_INVALID_SID = 1337;
inline constexpr LONG ERROR_INVALID_SECURITY_DESCR = 1338;
inline constexpr LONG ERROR_FILE_CORRUPT = 1392;
inline constexpr LONG RPC_S_SERVER_UNAVAILABLE = 1722;

inline constexpr LONG WSAEFAULT = 10014;
inline constexpr LONG WSAEINVAL = 10022;
inline constexpr LONG WSAVERNOTSUPPORTED = 10092;
inline constexpr LONG WSANOTINITIALISED = 10093;

// The characters of a text as a wide string of the platform; valid while the
// text lives unchanged.
inline PCWSTR ChaineW(const QString& ATexte) { return reinterpret_cast<PCWSTR>(ATexte.utf16()); }

// The last error set by a call of this thread (0 when none).
DWORD GetLastError();
void SetLastError(DWORD ACode);

// The system's text for a code, as the French system words it; a code it
// does not know gives "Erreur système inconnue.".
QString SysErrorMessage(DWORD ACode);

} // namespace vsm::win
