#pragma once
// The registry, kept as a small key/value store per root key in the
// configuration folder: $XDG_CONFIG_HOME/Orvandel/HKEY_LOCAL_MACHINE/ and
// $XDG_CONFIG_HOME/Orvandel/HKEY_CURRENT_USER/, one file "Registre" in each.
// The calls, their error codes and their limits follow the original platform:
// key and value names compare without regard to case, a key name part has at
// most 255 characters, a value name at most 16,383, a value at most 1 MB.
//
// A root's folder that cannot be written stands for a root the user has no
// write rights on (the local machine without administrator rights): opening a
// key with write access there answers ERROR_ACCESS_DENIED. Every change is
// written to a temporary file in the same folder, flushed and renamed over the
// store, under a lock that serialises the processes writing the same root.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace vsm::win {

using LONG = int32_t;
using DWORD = uint32_t;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_BADDB = 1009;
inline constexpr LONG ERROR_CANTWRITE = 1013;
inline constexpr LONG ERROR_KEY_HAS_CHILDREN = 1020;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr DWORD KEY_QUERY_VALUE = 0x0001;
inline constexpr DWORD KEY_SET_VALUE = 0x0002;
inline constexpr DWORD KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr DWORD KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr DWORD KEY_READ = 0x20019;
inline constexpr DWORD KEY_WRITE = 0x20006;
inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

inline constexpr int TailleMaxNomCle = 255;
inline constexpr int TailleMaxNomValeur = 16383;
inline constexpr DWORD TailleMaxValeur = 1024 * 1024;

// A key handle: one of the two roots, or a key opened under one (closed with RegCloseKey).
struct TCleRegistre;
using HKEY = TCleRegistre*;
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;

// Creates the key and its missing parents, or opens it. ADisposition (may be null)
// says which. AResultat is null on failure.
LONG RegCreateKeyEx(HKEY ARacine, const QString& ASousCle, DWORD AOptions, DWORD AAcces, HKEY& AResultat,
                    DWORD* ADisposition = nullptr);
// Opens an existing key; ERROR_FILE_NOT_FOUND when it does not exist.
LONG RegOpenKeyEx(HKEY ARacine, const QString& ASousCle, DWORD AAcces, HKEY& AResultat);
LONG RegCloseKey(HKEY ACle);

// Sets a value (added or replaced). AData holds ATaille bytes (for REG_SZ the
// UTF-16 text, with or without its terminating null).
LONG RegSetValueEx(HKEY ACle, const QString& ANom, DWORD AType, const void* AData, DWORD ATaille);
// Reads a value. ATaille gives the buffer's size and receives the value's size;
// with AData null only the size and the type are answered. A buffer too small
// answers ERROR_MORE_DATA and leaves AData alone. A text stored without its
// terminating null gets one when the buffer has room for it.
LONG RegQueryValueEx(HKEY ACle, const QString& ANom, DWORD* AType, void* AData, DWORD* ATaille);
LONG RegDeleteValue(HKEY ACle, const QString& ANom);
// Deletes a key that has no sub-key.
LONG RegDeleteKey(HKEY ARacine, const QString& ASousCle);

// The names of the sub-keys and of the values of a key (tests and tools).
LONG RegEnumKeys(HKEY ACle, QStringList& ANoms);
LONG RegEnumValues(HKEY ACle, QStringList& ANoms);

// The folder of a root's store; tests may place it elsewhere (an empty path
// gives back the default).
QString DossierRegistre(HKEY ARacine);
void PoserDossierRegistre(HKEY ARacine, const QString& ADossier);

} // namespace vsm::win
