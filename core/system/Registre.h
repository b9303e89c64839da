#pragma once
// Single string values of the registry under the local machine or the current
// user. TRegistre never raises: a failure sets WasError and ErrorMessage (fixed
// English texts), and a read then answers the empty string. TOvRegistry is the
// registry class with a base key opened in one call.

#include "platform/win/Registry.h"

#include <QtCore/QString>

namespace vsm {

class TRegistre {
public:
    TRegistre() = default;
    virtual ~TRegistre() = default;

    // Write under the local machine / the current user, creating the key path.
    void EcrireClef(const QString& Path, const QString& Key, const QString& Value);
    void EcrireUserClef(const QString& Path, const QString& Key, const QString& Value);
    // Read under the local machine / the current user. A value longer than
    // 8,191 characters is reported as not found.
    QString LireClef(const QString& Path, const QString& Key);
    QString LireUserClef(const QString& Path, const QString& Key);

    // The last operation failed; its message stays until the next failure.
    bool WasError() const { return fWasError; }
    const QString& ErrorMessage() const { return fErrorMessage; }

    // The size in bytes of the buffer a read gives the registry.
    static constexpr int TailleTamponLecture = 16383;

private:
    void Ecrire(win::HKEY ARacine, const QString& Path, const QString& Key, const QString& Value);
    QString Lire(win::HKEY ARacine, const QString& Path, const QString& Key);

    bool fWasError = false;
    QString fErrorMessage;
};

class TOvRegistry : public win::TRegistry {
public:
    using win::TRegistry::TRegistry;

    // Closes the open key; with a root given, makes it the root; then opens
    // ABase (with a trailing "\"), creating it when missing. False when it cannot.
    bool SetBase(const QString& ABase, win::HKEY ARootKey = nullptr);
    // WriteString / ReadString under the open key (they raise ERegistryException).
    void SetKey(const QString& AKey, const QString& AValue);
    QString GetKey(const QString& AKey);
};

} // namespace vsm
