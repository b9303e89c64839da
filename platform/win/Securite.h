#pragma once
// Security descriptors in their text form (SDDL) and the account names of
// well-known security identifiers: the subset of the Windows security
// functions the program uses. A descriptor is built in the platform's
// self-relative binary layout, so that its access-control list and entries
// are read with the same calls and structures.
//
// The text form read here:
//   "O:" SID, "G:" SID, "D:" flags entries, "S:" flags entries, each at most
//   once, in any order;
//   flags: "P", "AI", "AR", or "NO_ACCESS_CONTROL" (a list that is present
//   but null: no access control at all); "D:" with no flags and no entries is
//   an empty list (nobody has any right);
//   entry: "(" type ";" flags ";" rights ";" ";" ";" SID ")" with the types
//   "A" (allowed), "D" (denied), "AU" (audit) and "AL" (alarm), the flags
//   "OI", "CI", "NP", "IO", "ID", "SA", "FA", the rights "GA", "GR", "GW",
//   "GX", "RC", "SD", "WD", "WO" or one number "0x…" in hexadecimal;
//   SID: "S-1-…" or one of the two-letter aliases AN, AU, BA, BG, BU, CO, IU,
//   LS, NS, NU, PU, SY, WD.
// A text without "D:" gives a descriptor without discretionary list.

#include "platform/win/ErreursSysteme.h"

#include <cstdint>

namespace vsm::win {

using ACCESS_MASK = DWORD;
using PSID = void*;
using PSECURITY_DESCRIPTOR = void*;

inline constexpr DWORD SDDL_REVISION_1 = 1;

inline constexpr ACCESS_MASK GENERIC_ALL = 0x10000000;
inline constexpr ACCESS_MASK GENERIC_EXECUTE = 0x20000000;
inline constexpr ACCESS_MASK GENERIC_WRITE = 0x40000000;
inline constexpr ACCESS_MASK GENERIC_READ = 0x80000000;

inline constexpr BYTE ACCESS_ALLOWED_ACE_TYPE = 0;
inline constexpr BYTE ACCESS_DENIED_ACE_TYPE = 1;
inline constexpr BYTE SYSTEM_AUDIT_ACE_TYPE = 2;
inline constexpr BYTE SYSTEM_ALARM_ACE_TYPE = 3;

inline constexpr WORD SE_DACL_PRESENT = 0x0004;
inline constexpr WORD SE_SACL_PRESENT = 0x0010;
inline constexpr WORD SE_DACL_AUTO_INHERIT_REQ = 0x0100;
inline constexpr WORD SE_SACL_AUTO_INHERIT_REQ = 0x0200;
inline constexpr WORD SE_DACL_AUTO_INHERITED = 0x0400;
inline constexpr WORD SE_SACL_AUTO_INHERITED = 0x0800;
inline constexpr WORD SE_DACL_PROTECTED = 0x1000;
inline constexpr WORD SE_SACL_PROTECTED = 0x2000;
inline constexpr WORD SE_SELF_RELATIVE = 0x8000;

// The self-relative descriptor: offsets from its start, 0 for none.
struct SECURITY_DESCRIPTOR_RELATIVE {
    BYTE Revision;
    BYTE Sbz1;
    WORD Control;
    DWORD Owner;
    DWORD Group;
    DWORD Sacl;
    DWORD Dacl;
};

// An access-control list; its entries follow it.
struct ACL {
    BYTE AclRevision;
    BYTE Sbz1;
    WORD AclSize;
    WORD AceCount;
    WORD Sbz2;
};
using PACL = ACL*;

struct ACE_HEADER {
    BYTE AceType;
    BYTE AceFlags;
    WORD AceSize;
};

// Every entry type read here has this shape; the SID starts at SidStart.
struct ACCESS_ALLOWED_ACE {
    ACE_HEADER Header;
    ACCESS_MASK Mask;
    DWORD SidStart;
};
using ACCESS_DENIED_ACE = ACCESS_ALLOWED_ACE;

enum ACL_INFORMATION_CLASS : int {
    AclRevisionInformation = 1,
    AclSizeInformation = 2,
};

struct ACL_REVISION_INFORMATION {
    DWORD AclRevision;
};

struct ACL_SIZE_INFORMATION {
    DWORD AceCount;
    DWORD AclBytesInUse;
    DWORD AclBytesFree;
};

enum SID_NAME_USE : int {
    SidTypeUser = 1,
    SidTypeGroup,
    SidTypeDomain,
    SidTypeAlias,
    SidTypeWellKnownGroup,
};

// Builds the descriptor of the text (revision SDDL_REVISION_1 only) into a
// block freed with LocalFree; ATaille (may be null) receives its size. False
// with the last error set: ERROR_UNKNOWN_REVISION, ERROR_INVALID_SID for a SID
// that cannot be read, ERROR_INVALID_PARAMETER for any other text not read.
BOOL ConvertStringSecurityDescriptorToSecurityDescriptorW(PCWSTR ASddl, DWORD ARevision,
                                                          PSECURITY_DESCRIPTOR* ADescripteur, ULONG* ATaille);
void* LocalFree(void* ABloc);

// Whether the descriptor has a discretionary list, the list (null for one
// that is present but null) and whether it was defaulted (never here).
BOOL GetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR ADescripteur, BOOL* APresente, PACL* AListe, BOOL* AParDefaut);
BOOL GetAclInformation(PACL AListe, void* AInformation, DWORD ATaille, ACL_INFORMATION_CLASS AClasse);
// The entry at AIndex (from 0); ERROR_INVALID_PARAMETER past the last.
BOOL GetAce(PACL AListe, DWORD AIndex, void** AEntree);

BOOL IsValidSid(PSID ASid);
DWORD GetLengthSid(PSID ASid);

// The domain and the name of a well-known SID, as the English system names
// them: "BUILTIN" for the built-in groups, "NT AUTHORITY" for the system's
// accounts, no domain for "Everyone" and "CREATOR OWNER". Only the local
// machine is known (a machine name gives RPC_S_SERVER_UNAVAILABLE); another
// SID gives ERROR_NONE_MAPPED. The buffer sizes are in characters: too small,
// they receive the sizes needed (terminating nulls included) with
// ERROR_INSUFFICIENT_BUFFER; on success, the lengths written, without them.
BOOL LookupAccountSidW(PCWSTR AMachine, PSID ASid, PWSTR ANom, DWORD* ATailleNom, PWSTR ADomaine, DWORD* ATailleDomaine,
                       SID_NAME_USE* AUsage);

} // namespace vsm::win
