#include "platform/win/Registry.h"

#include <QtCore/QStringList>

#include <vector>

namespace vsm::win {

namespace {
QString Nettoyer(const QString& AChemin) { return AChemin.split(u'\\', Qt::SkipEmptyParts).join(u'\\'); }
} // namespace

TRegistry::TRegistry(DWORD AAcces) : FAcces(AAcces) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY ARacine) {
    CloseKey();
    FRootKey = ARacine;
}

void TRegistry::CloseKey() {
    if (FCurrentKey)
        RegCloseKey(FCurrentKey);
    FCurrentKey = nullptr;
    FCurrentPath.clear();
}

QString TRegistry::CheminAbsolu(const QString& AKey) const {
    if (AKey.startsWith(u'\\') || FCurrentPath.isEmpty())
        return Nettoyer(AKey);
    return Nettoyer(FCurrentPath + u'\\' + AKey);
}

bool TRegistry::Ouvrir(const QString& AKey, bool ACanCreate, DWORD AAcces) {
    const QString chemin = CheminAbsolu(AKey);
    HKEY cle = nullptr;
    const LONG r = ACanCreate ? RegCreateKeyEx(FRootKey, chemin, REG_OPTION_NON_VOLATILE, AAcces, cle)
                              : RegOpenKeyEx(FRootKey, chemin, AAcces, cle);
    if (r != ERROR_SUCCESS)
        return false;
    CloseKey();
    FCurrentKey = cle;
    FCurrentPath = chemin;
    return true;
}

bool TRegistry::OpenKey(const QString& AKey, bool ACanCreate) { return Ouvrir(AKey, ACanCreate, FAcces); }

bool TRegistry::OpenKeyReadOnly(const QString& AKey) { return Ouvrir(AKey, false, KEY_READ); }

bool TRegistry::KeyExists(const QString& AKey) {
    HKEY cle = nullptr;
    if (RegOpenKeyEx(FRootKey, CheminAbsolu(AKey), KEY_READ, cle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(cle);
    return true;
}

bool TRegistry::ValueExists(const QString& AName) {
    DWORD type = 0;
    DWORD taille = 0;
    return FCurrentKey && RegQueryValueEx(FCurrentKey, AName, &type, nullptr, &taille) == ERROR_SUCCESS;
}

bool TRegistry::DeleteValue(const QString& AName) {
    return FCurrentKey && RegDeleteValue(FCurrentKey, AName) == ERROR_SUCCESS;
}

void TRegistry::WriteString(const QString& AName, const QString& AValue) {
    // The text with its terminating null, as the platform stores it.
    const QString avecNul = AValue + QChar(0);
    if (!FCurrentKey ||
        RegSetValueEx(FCurrentKey, AName, REG_SZ, avecNul.utf16(), DWORD(avecNul.size() * 2)) != ERROR_SUCCESS)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(AName));
}

QString TRegistry::ReadString(const QString& AName) {
    if (!FCurrentKey)
        throw ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(AName));
    DWORD type = 0;
    DWORD taille = 0;
    LONG r = RegQueryValueEx(FCurrentKey, AName, &type, nullptr, &taille);
    if (r == ERROR_FILE_NOT_FOUND)
        return QString();
    if (r != ERROR_SUCCESS)
        throw ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(AName));
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(AName));
    std::vector<char16_t> tampon(taille / 2 + 1, 0);
    r = RegQueryValueEx(FCurrentKey, AName, &type, tampon.data(), &taille);
    if (r != ERROR_SUCCESS)
        throw ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(AName));
    return QString::fromUtf16(tampon.data());
}

} // namespace vsm::win
