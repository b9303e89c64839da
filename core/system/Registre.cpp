#include "core/system/Registre.h"

#include <vector>

namespace vsm {

using namespace win;

void TRegistre::Ecrire(HKEY ARacine, const QString& Path, const QString& Key, const QString& Value) {
    fWasError = false;
    HKEY cle = nullptr;
    if (RegCreateKeyEx(ARacine, Path, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, cle) != ERROR_SUCCESS) {
        fErrorMessage = QStringLiteral("CreateKey failed for path \"%1\"").arg(Path);
        fWasError = true;
        return;
    }
    // The text's bytes without its terminating null.
    if (RegSetValueEx(cle, Key, REG_SZ, Value.utf16(), DWORD(Value.size() * 2)) != ERROR_SUCCESS) {
        fErrorMessage = QStringLiteral("RegSetValueEx failed for path \"%1\" key \"%2\"").arg(Path, Key);
        fWasError = true;
    }
    RegCloseKey(cle);
}

QString TRegistre::Lire(HKEY ARacine, const QString& Path, const QString& Key) {
    fWasError = false;
    HKEY cle = nullptr;
    // Read access is enough to read: a machine setting stays readable without
    // administrator rights.
    if (RegOpenKeyEx(ARacine, Path, KEY_READ, cle) != ERROR_SUCCESS) {
        fErrorMessage = QStringLiteral("OpenKey failed for path \"%1\"").arg(Path);
        fWasError = true;
        return QString();
    }
    QString resultat;
    // One more zero character than the size given, so the text always ends.
    std::vector<char16_t> tampon(TailleTamponLecture / 2 + 2, 0);
    DWORD taille = TailleTamponLecture;
    if (RegQueryValueEx(cle, Key, nullptr, tampon.data(), &taille) != ERROR_SUCCESS) {
        fErrorMessage = QStringLiteral("Key \"%1\" not found in path \"%2\"").arg(Key, Path);
        fWasError = true;
    } else {
        resultat = QString::fromUtf16(tampon.data());
    }
    RegCloseKey(cle);
    return resultat;
}

void TRegistre::EcrireClef(const QString& Path, const QString& Key, const QString& Value) {
    Ecrire(HKEY_LOCAL_MACHINE, Path, Key, Value);
}

void TRegistre::EcrireUserClef(const QString& Path, const QString& Key, const QString& Value) {
    Ecrire(HKEY_CURRENT_USER, Path, Key, Value);
}

QString TRegistre::LireClef(const QString& Path, const QString& Key) { return Lire(HKEY_LOCAL_MACHINE, Path, Key); }

QString TRegistre::LireUserClef(const QString& Path, const QString& Key) { return Lire(HKEY_CURRENT_USER, Path, Key); }

bool TOvRegistry::SetBase(const QString& ABase, HKEY ARootKey) {
    CloseKey();
    if (ARootKey)
        SetRootKey(ARootKey);
    return OpenKey(ABase.endsWith(u'\\') ? ABase : ABase + u'\\', true);
}

void TOvRegistry::SetKey(const QString& AKey, const QString& AValue) { WriteString(AKey, AValue); }

QString TOvRegistry::GetKey(const QString& AKey) { return ReadString(AKey); }

} // namespace vsm
