#pragma once
// The registry class of the component library, over the registry store: a
// root, one open key, string values. Failures of WriteString and ReadString
// raise ERegistryException; the others answer false.

#include "platform/rtl/Exceptions.h"
#include "platform/win/BaseDeRegistre.h"

#include <QtCore/QString>

namespace vsm::win {

VSM_EXCEPTION(ERegistryException, Exception)

class TRegistry {
public:
    explicit TRegistry(DWORD AAcces = KEY_ALL_ACCESS);
    virtual ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return FRootKey; }
    // Closes the open key and changes the root.
    void SetRootKey(HKEY ARacine);
    DWORD Access() const { return FAcces; }
    void SetAccess(DWORD AAcces) { FAcces = AAcces; }
    // The open key (null when none) and its path under the root.
    HKEY CurrentKey() const { return FCurrentKey; }
    QString CurrentPath() const { return FCurrentPath; }

    // A path starting with "\" is taken from the root, otherwise from the open
    // key. With ACanCreate the key and its parents are created when missing.
    bool OpenKey(const QString& AKey, bool ACanCreate);
    bool OpenKeyReadOnly(const QString& AKey);
    void CloseKey();
    bool KeyExists(const QString& AKey);
    bool ValueExists(const QString& AName);
    bool DeleteValue(const QString& AName);

    // Raise "Failed to set data for '<name>'" when no key is open or the store refuses.
    void WriteString(const QString& AName, const QString& AValue);
    // Empty for a missing value; raises "Invalid data type for '<name>'" for a
    // value that is not a text and "Failed to get data for '<name>'" when the read fails.
    QString ReadString(const QString& AName);

private:
    bool Ouvrir(const QString& AKey, bool ACanCreate, DWORD AAcces);
    QString CheminAbsolu(const QString& AKey) const;

    HKEY FRootKey = HKEY_CURRENT_USER;
    HKEY FCurrentKey = nullptr;
    QString FCurrentPath;
    DWORD FAcces;
};

} // namespace vsm::win
