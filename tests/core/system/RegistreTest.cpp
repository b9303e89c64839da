#include "core/system/Registre.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vsm;

namespace {

class Registre : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        ::chmod(QFile::encodeName(FDossier.path()).constData(), 0755);
        win::PoserDossierRegistre(win::HKEY_LOCAL_MACHINE, FDossier.path() + "/machine");
        win::PoserDossierRegistre(win::HKEY_CURRENT_USER, FDossier.path() + "/utilisateur");
    }
    void TearDown() override {
        win::PoserDossierRegistre(win::HKEY_LOCAL_MACHINE, QString());
        win::PoserDossierRegistre(win::HKEY_CURRENT_USER, QString());
    }
    QTemporaryDir FDossier;
};

} // namespace

TEST_F(Registre, ErrorFlagAndMessage) {
    TRegistre r;
    EXPECT_EQ(r.LireUserClef("Software\\Orvandel", "Placement"), "");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), "OpenKey failed for path \"Software\\Orvandel\"");

    r.EcrireUserClef("Software\\Orvandel", "Autre", "1");
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), "OpenKey failed for path \"Software\\Orvandel\"") << "kept until the next failure";

    EXPECT_EQ(r.LireUserClef("Software\\Orvandel", "Placement"), "");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), "Key \"Placement\" not found in path \"Software\\Orvandel\"");

    r.EcrireUserClef("Software\\Orvandel", "Placement", "10;20;300;400");
    EXPECT_EQ(r.LireUserClef("Software\\Orvandel", "Placement"), "10;20;300;400");
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireClef("Software\\Orvandel", "Placement"), "") << "the local machine is another store";
}

TEST_F(Registre, LongestValueRead) {
    TRegistre r;
    const QString juste(8191, u'é');
    r.EcrireUserClef("K", "Juste", juste);
    r.EcrireUserClef("K", "Trop", juste + u'x');
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireUserClef("K", "Juste"), juste);
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireUserClef("K", "Trop"), "");
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), "Key \"Trop\" not found in path \"K\"");
}

TEST_F(Registre, LocalMachineWithoutAdministratorRights) {
    TRegistre admin;
    admin.EcrireClef("Software\\Orvandel", "Version", "3");
    ASSERT_FALSE(admin.WasError());
    const QByteArray machine = QFile::encodeName(FDossier.path() + "/machine");
    ASSERT_EQ(::chmod(machine.constData(), 0555), 0);
    const int r = vsm::test::DansUnEnfant(
        [] {
            TRegistre reg;
            reg.EcrireClef("Software\\Orvandel", "Version", "4");
            if (!reg.WasError() || reg.ErrorMessage() != "CreateKey failed for path \"Software\\Orvandel\"")
                return 1;
            if (reg.LireClef("Software\\Orvandel", "Version") != "3" || reg.WasError())
                return 2;
            return 0;
        },
        true);
    ::chmod(machine.constData(), 0755);
    EXPECT_EQ(r, 0);
}

TEST_F(Registre, OvRegistryBaseKey) {
    TOvRegistry reg;
    ASSERT_TRUE(reg.SetBase("SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder", win::HKEY_CURRENT_USER));
    reg.SetKey("List", "Orvandel");
    EXPECT_EQ(reg.GetKey("List"), "Orvandel");
    TRegistre r;
    EXPECT_EQ(r.LireUserClef("SYSTEM\\CurrentControlSet\\Control\\ServiceGroupOrder", "List"), "Orvandel")
        << "a text written with its null reads back the same";
}
