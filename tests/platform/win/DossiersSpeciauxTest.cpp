#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

using namespace vsm::win;

namespace {

// Sets environment variables for a test and puts the previous values back.
class Environnement {
public:
    ~Environnement() {
        for (const auto& [nom, valeur] : FPrecedents)
            valeur ? ::setenv(nom.c_str(), valeur->c_str(), 1) : ::unsetenv(nom.c_str());
    }
    void Poser(const char* ANom, const char* AValeur) {
        if (!FPrecedents.count(ANom)) {
            const char* v = std::getenv(ANom);
            FPrecedents[ANom] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        AValeur ? ::setenv(ANom, AValeur, 1) : ::unsetenv(ANom);
    }

private:
    std::map<std::string, std::optional<std::string>> FPrecedents;
};

} // namespace

TEST(DossiersSpeciaux, TemporaryFolderNeverFallsToTheRoot) {
    QTemporaryDir dossier;
    const QByteArray d = dossier.path().toUtf8();
    const QByteArray dBarre = d + '/';
    struct Cas {
        const char* tmpdir;
        const char* temp;
        const char* tmp;
        QString attendu;
    };
    const Cas cas[] = {
        {nullptr, nullptr, nullptr, "/tmp"},
        {"", "", "", "/tmp"},
        {"/nexiste/pas", nullptr, nullptr, "/tmp"},
        {"relatif", nullptr, nullptr, "/tmp"},
        {nullptr, d.constData(), nullptr, dossier.path()},
        {nullptr, nullptr, dBarre.constData(), dossier.path()},
        {d.constData(), "/tmp", nullptr, dossier.path()},
    };
    for (const Cas& c : cas) {
        Environnement env;
        env.Poser("TMPDIR", c.tmpdir);
        env.Poser("TEMP", c.temp);
        env.Poser("TMP", c.tmp);
        EXPECT_EQ(DossierTemporaire(), c.attendu) << (c.tmpdir ? c.tmpdir : "-") << (c.temp ? c.temp : "-");
    }
}

TEST(DossiersSpeciaux, XdgFolders) {
    Environnement env;
    env.Poser("HOME", "/home/prof");
    env.Poser("XDG_DATA_HOME", "/donnees/");
    env.Poser("XDG_CONFIG_HOME", nullptr);
    env.Poser("XDG_CACHE_HOME", "relatif");
    EXPECT_EQ(DossierSpecial(CSIDL_APPDATA), "/donnees");
    EXPECT_EQ(DossierSpecial(CSIDL_COMMON_APPDATA), "/donnees");
    EXPECT_EQ(DossierSpecial(CSIDL_INTERNET_CACHE), "/home/prof/.cache") << "a relative XDG path is ignored";
    EXPECT_EQ(DossierConfiguration(), "/home/prof/.config");
    EXPECT_EQ(DossierSpecial(CSIDL_PROFILE), "/home/prof");
    EXPECT_EQ(DossierSpecial(CSIDL_WINDOWS), "");
    EXPECT_EQ(DossierSpecial(0x7777), "");
}
