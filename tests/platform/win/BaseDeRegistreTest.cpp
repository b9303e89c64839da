#include "platform/win/BaseDeRegistre.h"
#include "platform/win/Registry.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

using namespace vsm;
using namespace vsm::win;

namespace {

// Each test gets its own two stores in a temporary folder that anyone can traverse.
class BaseDeRegistre : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        ::chmod(QFile::encodeName(FDossier.path()).constData(), 0755);
        PoserDossierRegistre(HKEY_LOCAL_MACHINE, FDossier.path() + "/machine");
        PoserDossierRegistre(HKEY_CURRENT_USER, FDossier.path() + "/utilisateur");
    }
    void TearDown() override {
        PoserDossierRegistre(HKEY_LOCAL_MACHINE, QString());
        PoserDossierRegistre(HKEY_CURRENT_USER, QString());
    }

    static LONG Ecrire(HKEY ARacine, const QString& AChemin, const QString& ANom, const QString& AValeur) {
        HKEY cle = nullptr;
        LONG r = RegCreateKeyEx(ARacine, AChemin, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, cle);
        if (r != ERROR_SUCCESS)
            return r;
        r = RegSetValueEx(cle, ANom, REG_SZ, AValeur.utf16(), DWORD(AValeur.size() * 2));
        RegCloseKey(cle);
        return r;
    }
    static LONG Lire(HKEY ARacine, const QString& AChemin, const QString& ANom, QString& AValeur) {
        HKEY cle = nullptr;
        LONG r = RegOpenKeyEx(ARacine, AChemin, KEY_READ, cle);
        if (r != ERROR_SUCCESS)
            return r;
        std::vector<char16_t> tampon(1024, 0);
        DWORD taille = DWORD(tampon.size() * 2 - 2);
        r = RegQueryValueEx(cle, ANom, nullptr, tampon.data(), &taille);
        RegCloseKey(cle);
        if (r == ERROR_SUCCESS)
            AValeur = QString::fromUtf16(tampon.data());
        return r;
    }

    QTemporaryDir FDossier;
};

} // namespace

TEST_F(BaseDeRegistre, ValuesLiveInTheirKeyAndRoot) {
    ASSERT_EQ(Ecrire(HKEY_CURRENT_USER, "Software\\Orvandel\\Internet", "Proxy", "hôte:8080"), ERROR_SUCCESS);
    QString v;
    EXPECT_EQ(Lire(HKEY_CURRENT_USER, "software\\ORVANDEL\\internet", "PROXY", v), ERROR_SUCCESS)
        << "key and value names ignore case";
    EXPECT_EQ(v, "hôte:8080");
    EXPECT_EQ(Lire(HKEY_CURRENT_USER, "Software\\Orvandel", "Proxy", v), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Lire(HKEY_CURRENT_USER, "Software\\Autre", "Proxy", v), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Lire(HKEY_LOCAL_MACHINE, "Software\\Orvandel\\Internet", "Proxy", v), ERROR_FILE_NOT_FOUND)
        << "the two roots are separate stores";
    EXPECT_TRUE(QFile::exists(FDossier.path() + "/utilisateur/Registre"));
    EXPECT_FALSE(QFile::exists(FDossier.path() + "/machine/Registre"));

    // Replacing keeps one value; parents were created on the way.
    ASSERT_EQ(Ecrire(HKEY_CURRENT_USER, "Software\\Orvandel\\Internet", "proxy", "autre"), ERROR_SUCCESS);
    HKEY cle = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Orvandel", KEY_READ, cle), ERROR_SUCCESS);
    QStringList noms;
    EXPECT_EQ(RegEnumKeys(cle, noms), ERROR_SUCCESS);
    EXPECT_EQ(noms, QStringList{"Internet"});
    RegCloseKey(cle);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Orvandel\\Internet", KEY_READ, cle), ERROR_SUCCESS);
    EXPECT_EQ(RegEnumValues(cle, noms), ERROR_SUCCESS);
    EXPECT_EQ(noms, QStringList{"Proxy"});
    RegCloseKey(cle);

    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Orvandel", 0, KEY_ALL_ACCESS, cle, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(cle);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Orvandel"), ERROR_KEY_HAS_CHILDREN);
}

TEST_F(BaseDeRegistre, QueryBufferSizes) {
    const QString texte = "abcd"; // 8 bytes, stored without its null
    ASSERT_EQ(Ecrire(HKEY_CURRENT_USER, "K", "V", texte), ERROR_SUCCESS);
    HKEY cle = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "K", KEY_READ, cle), ERROR_SUCCESS);

    DWORD type = 0, taille = 0;
    EXPECT_EQ(RegQueryValueEx(cle, "V", &type, nullptr, &taille), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(taille, 8u);

    char16_t tampon[8];
    std::fill(std::begin(tampon), std::end(tampon), u'#');
    taille = 7;
    EXPECT_EQ(RegQueryValueEx(cle, "V", &type, tampon, &taille), ERROR_MORE_DATA);
    EXPECT_EQ(taille, 8u);
    EXPECT_EQ(tampon[0], u'#') << "a refused read leaves the buffer alone";

    taille = 8;
    EXPECT_EQ(RegQueryValueEx(cle, "V", &type, tampon, &taille), ERROR_SUCCESS);
    EXPECT_EQ(tampon[4], u'#') << "no room for the null: none added";
    taille = 10;
    EXPECT_EQ(RegQueryValueEx(cle, "V", &type, tampon, &taille), ERROR_SUCCESS);
    EXPECT_EQ(tampon[4], u'\0');
    EXPECT_EQ(RegQueryValueEx(cle, "absente", &type, tampon, &taille), ERROR_FILE_NOT_FOUND);

    // Only a key opened for writing takes values.
    EXPECT_EQ(RegSetValueEx(cle, "V", REG_SZ, texte.utf16(), 8), ERROR_ACCESS_DENIED);
    RegCloseKey(cle);
}

TEST_F(BaseDeRegistre, Limits) {
    HKEY cle = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A\\" + QString(256, u'x'), 0, KEY_ALL_ACCESS, cle),
              ERROR_INVALID_PARAMETER);
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A\\" + QString(255, u'x'), 0, KEY_ALL_ACCESS, cle), ERROR_SUCCESS);
    const QString donnees(16, u'd');
    EXPECT_EQ(RegSetValueEx(cle, QString(16384, u'n'), REG_SZ, donnees.utf16(), 32), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueEx(cle, QString(16383, u'n'), REG_SZ, donnees.utf16(), 32), ERROR_SUCCESS);
    const std::vector<char> gros(TailleMaxValeur + 1, 'x');
    EXPECT_EQ(RegSetValueEx(cle, "gros", REG_BINARY, gros.data(), TailleMaxValeur + 1), ERROR_INVALID_PARAMETER);
    RegCloseKey(cle);
}

TEST_F(BaseDeRegistre, DamagedStoreIsAnErrorNotACrash) {
    QDir().mkpath(FDossier.path() + "/utilisateur");
    const std::vector<QByteArray> contenus = {
        "pas un registre\n",
        "ORVANDEL-REGISTRE 1\nV orpheline 1 00\n",
        "ORVANDEL-REGISTRE 1\nK A\nV v 1 0g\n",
        "ORVANDEL-REGISTRE 1\nK A\nV v x 00\n",
    };
    for (const QByteArray& contenu : contenus) {
        QFile f(FDossier.path() + "/utilisateur/Registre");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
        f.close();
        QString v;
        EXPECT_EQ(Lire(HKEY_CURRENT_USER, "A", "v", v), ERROR_BADDB) << contenu.constData();
        EXPECT_EQ(Ecrire(HKEY_CURRENT_USER, "A", "v", "x"), ERROR_BADDB) << "a damaged store is never overwritten";
    }
}

TEST_F(BaseDeRegistre, WritesAreAtomicAndSerialised) {
    // Two processes write 40 values each into the same key at once.
    const int enfant = test::DansUnEnfant([] {
        for (int i = 0; i < 40; ++i)
            if (Ecrire(HKEY_CURRENT_USER, "Partage", QString("enfant%1").arg(i), "e") != ERROR_SUCCESS)
                return 1;
        return 0;
    });
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(Ecrire(HKEY_CURRENT_USER, "Partage", QString("parent%1").arg(i), "p"), ERROR_SUCCESS);
    ASSERT_EQ(enfant, 0);
    HKEY cle = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Partage", KEY_READ, cle), ERROR_SUCCESS);
    QStringList noms;
    RegEnumValues(cle, noms);
    RegCloseKey(cle);
    EXPECT_EQ(noms.size(), 80) << "no write lost to another";
    const QStringList fichiers = QDir(FDossier.path() + "/utilisateur").entryList(QDir::Files);
    EXPECT_EQ(fichiers, (QStringList{"Registre", "Registre.verrou"})) << "no temporary file left behind";
}

TEST_F(BaseDeRegistre, RootWithoutWriteRights) {
    ASSERT_EQ(Ecrire(HKEY_LOCAL_MACHINE, "Software\\Orvandel", "Existante", "oui"), ERROR_SUCCESS);
    const QByteArray machine = QFile::encodeName(FDossier.path() + "/machine");
    ASSERT_EQ(::chmod(machine.constData(), 0555), 0);
    const int r = test::DansUnEnfant(
        [] {
            HKEY cle = nullptr;
            if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Nouvelle", 0, KEY_ALL_ACCESS, cle) != ERROR_ACCESS_DENIED)
                return 1;
            if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Orvandel", KEY_ALL_ACCESS, cle) != ERROR_ACCESS_DENIED)
                return 2;
            QString v;
            if (Lire(HKEY_LOCAL_MACHINE, "Software\\Orvandel", "Existante", v) != ERROR_SUCCESS || v != "oui")
                return 3; // reading needs no write rights
            return 0;
        },
        true);
    ::chmod(machine.constData(), 0755);
    EXPECT_EQ(r, 0);

    // A writable folder but a read-only store: the key opens, the value is refused.
    ASSERT_EQ(::chmod(QFile::encodeName(FDossier.path() + "/machine/Registre").constData(), 0444), 0);
    ::chown(machine.constData(), 65534, 65534);
    const int r2 = test::DansUnEnfant(
        [] {
            HKEY cle = nullptr;
            if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Orvandel", 0, KEY_ALL_ACCESS, cle) != ERROR_SUCCESS)
                return 1;
            const QString t = "x";
            const LONG s = RegSetValueEx(cle, "Existante", REG_SZ, t.utf16(), 2);
            RegCloseKey(cle);
            return s == ERROR_ACCESS_DENIED ? 0 : 2;
        },
        true);
    EXPECT_EQ(r2, 0);
}

TEST_F(BaseDeRegistre, RegistryClass) {
    TRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_FALSE(reg.OpenKey("Software\\Orvandel", false));
    ASSERT_TRUE(reg.OpenKey("Software\\Orvandel", true));
    reg.WriteString("Nom", "valeur");
    EXPECT_EQ(reg.ReadString("Nom"), "valeur");
    EXPECT_EQ(reg.ReadString("Absente"), "");
    ASSERT_TRUE(reg.OpenKey("Sous", true)) << "relative to the open key";
    EXPECT_EQ(reg.CurrentPath(), "Software\\Orvandel\\Sous");
    const uint32_t nombre = 7;
    ASSERT_EQ(RegSetValueEx(reg.CurrentKey(), "Nombre", REG_DWORD, &nombre, 4), ERROR_SUCCESS);
    try {
        reg.ReadString("Nombre");
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Invalid data type for 'Nombre'");
    }
    reg.CloseKey();
    try {
        reg.WriteString("Nom", "x");
        FAIL();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), "Failed to set data for 'Nom'");
    }
}
