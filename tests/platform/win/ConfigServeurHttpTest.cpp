#include "platform/win/ConfigServeurHttp.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include <cstring>
#include <vector>

using namespace vsm;
using namespace vsm::win;

namespace {

// Each test gets its own configuration folder, which anyone can traverse.
class ConfigServeurHttp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        ::chmod(QFile::encodeName(FDossier.path()).constData(), 0755);
        FAncienConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDossier.path()));
        ASSERT_EQ(HttpInitialize(HTTPAPI_VERSION_1, HTTP_INITIALIZE_CONFIG, nullptr), ULONG(ERROR_SUCCESS));
    }
    void TearDown() override {
        EXPECT_EQ(HttpTerminate(HTTP_INITIALIZE_CONFIG, nullptr), ULONG(ERROR_SUCCESS));
        PoserEchecEnregistrementConfigServeurHttp(false);
        qputenv("XDG_CONFIG_HOME", FAncienConfig);
    }

    static ULONG Reserver(const QString& APrefixe, const QString& ASddl = QStringLiteral("D:(A;;GX;;;BU)")) {
        HTTP_SERVICE_CONFIG_URLACL_SET e{};
        e.KeyDesc.pUrlPrefix = const_cast<PWSTR>(ChaineW(APrefixe));
        e.ParamDesc.pStringSecurityDescriptor = const_cast<PWSTR>(ChaineW(ASddl));
        return HttpSetServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &e, sizeof e, nullptr);
    }
    static ULONG Liberer(const QString& APrefixe) {
        HTTP_SERVICE_CONFIG_URLACL_SET e{};
        e.KeyDesc.pUrlPrefix = const_cast<PWSTR>(ChaineW(APrefixe));
        return HttpDeleteServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &e, sizeof e, nullptr);
    }
    // "prefix sddl" of the reservation found, or "#<error>".
    static QString Trouver(HTTP_SERVICE_CONFIG_QUERY_TYPE AType, const QString& APrefixe, DWORD AJeton = 0) {
        HTTP_SERVICE_CONFIG_URLACL_QUERY q{};
        q.QueryDesc = AType;
        q.KeyDesc.pUrlPrefix = const_cast<PWSTR>(ChaineW(APrefixe));
        q.dwToken = AJeton;
        std::vector<uint64_t> sortie(1024);
        ULONG retour = 0;
        const ULONG r = HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &q, sizeof q, sortie.data(),
                                                      8192, &retour, nullptr);
        if (r != ERROR_SUCCESS)
            return QStringLiteral("#%1").arg(r);
        const auto* e = reinterpret_cast<const HTTP_SERVICE_CONFIG_URLACL_SET*>(sortie.data());
        return QString::fromUtf16(e->KeyDesc.pUrlPrefix) + u' ' +
               QString::fromUtf16(e->ParamDesc.pStringSecurityDescriptor);
    }
    static QStringList Reservations() {
        QStringList liste;
        for (DWORD jeton = 0;; ++jeton) {
            const QString r = Trouver(HttpServiceConfigQueryNext, QString(), jeton);
            if (r == QStringLiteral("#%1").arg(ERROR_NO_MORE_ITEMS))
                return liste;
            liste.append(r);
        }
    }

    static QByteArray Contenu() {
        QFile f(FichierConfigServeurHttp());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir FDossier;
    QByteArray FAncienConfig;
};

// A binding's key, parsed from its text.
struct TAdresse {
    alignas(8) uint8_t Octets[28] = {};
    TAdresse(const char* ATexte, INT AFamille) {
        INT longueur = 28;
        const QString texte = QString::fromUtf8(ATexte);
        EXPECT_EQ(WSAStringToAddressW(ChaineW(texte), AFamille, nullptr, Sockaddr(), &longueur), 0) << ATexte;
    }
    SOCKADDR* Sockaddr() { return reinterpret_cast<SOCKADDR*>(Octets); }
};

ULONG Lier(TAdresse& AAdresse, const QByteArray& AEmpreinte, const PWSTR AMagasin = nullptr) {
    HTTP_SERVICE_CONFIG_SSL_SET e{};
    e.KeyDesc.pIpPort = AAdresse.Sockaddr();
    e.ParamDesc.SslHashLength = ULONG(AEmpreinte.size());
    e.ParamDesc.pSslHash = const_cast<char*>(AEmpreinte.constData());
    e.ParamDesc.AppId = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}"_guid;
    e.ParamDesc.pSslCertStoreName = AMagasin;
    e.ParamDesc.DefaultFlags = 4;
    return HttpSetServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &e, sizeof e, nullptr);
}

} // namespace

TEST_F(ConfigServeurHttp, ReservationsAreKeyedByTheirPrefix) {
    struct Cas {
        const char* Prefixe;
        ULONG Reponse;
    };
    const Cas cas[] = {
        {"http://+:80/", ERROR_SUCCESS},
        {"HTTP://+:80/", ERROR_ALREADY_EXISTS},  // prefixes ignore case
        {"http://+:80", ERROR_ALREADY_EXISTS},   // a final "/" is added
        {"https://+:80/", ERROR_ALREADY_EXISTS}, // the same prefix with the other scheme
        {"http://+:8080/App", ERROR_SUCCESS},
        {"https://www.lycee.fr:443/", ERROR_SUCCESS},
        {"http://[::1]:81/", ERROR_SUCCESS},
        {"ftp://+:21/", ERROR_INVALID_PARAMETER},
        {"http://+/", ERROR_INVALID_PARAMETER},
        {"http://:80/", ERROR_INVALID_PARAMETER},
        {"http://+:0/", ERROR_INVALID_PARAMETER},
        {"http://+:65536/", ERROR_INVALID_PARAMETER},
        {"http://+:8a/", ERROR_INVALID_PARAMETER},
        {"http://+:80/a b/", ERROR_INVALID_PARAMETER},
        {"http://+:80/?x", ERROR_INVALID_PARAMETER},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Reserver(QString::fromUtf8(c.Prefixe)), c.Reponse) << c.Prefixe;
    EXPECT_EQ(Reserver("http://+:90/", ""), ULONG(ERROR_INVALID_PARAMETER)) << "no descriptor";
    EXPECT_EQ(Reserver("http://+:90/", "D:(A;;GX;;;ZZ)"), ULONG(ERROR_INVALID_PARAMETER)) << "unreadable descriptor";

    EXPECT_EQ(Reservations(),
              (QStringList{"http://+:80/ D:(A;;GX;;;BU)", "http://+:8080/App/ D:(A;;GX;;;BU)",
                           "https://www.lycee.fr:443/ D:(A;;GX;;;BU)", "http://[::1]:81/ D:(A;;GX;;;BU)"}))
        << "in the order they were added, with a final \"/\"";
    EXPECT_EQ(Trouver(HttpServiceConfigQueryExact, "HTTP://+:8080/app"), "http://+:8080/App/ D:(A;;GX;;;BU)");
    EXPECT_EQ(Trouver(HttpServiceConfigQueryExact, "https://+:80/"), QStringLiteral("#%1").arg(ERROR_FILE_NOT_FOUND))
        << "the exact query does not match the other scheme";
    EXPECT_EQ(Trouver(HttpServiceConfigQueryExact, "pas un préfixe"),
              QStringLiteral("#%1").arg(ERROR_INVALID_PARAMETER));

    EXPECT_EQ(Liberer("http://+:8080/app"), ULONG(ERROR_SUCCESS));
    EXPECT_EQ(Liberer("http://+:8080/app"), ULONG(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(Reservations().size(), 3);
    EXPECT_TRUE(Contenu().startsWith("ORVANDEL-SERVEURHTTP 1\n"));
}

TEST_F(ConfigServeurHttp, AnswersFitTheOutputBuffer) {
    ASSERT_EQ(Reserver("http://+:80/"), ULONG(ERROR_SUCCESS));
    HTTP_SERVICE_CONFIG_URLACL_QUERY q{};
    q.QueryDesc = HttpServiceConfigQueryNext;
    ULONG besoin = 0;
    EXPECT_EQ(
        HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &q, sizeof q, nullptr, 0, &besoin, nullptr),
        ULONG(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(besoin, sizeof(HTTP_SERVICE_CONFIG_URLACL_SET) + (12 + 1 + 14 + 1) * 2);
    std::vector<uint64_t> sortie(besoin / 8 + 1);
    ULONG retour = 0;
    EXPECT_EQ(HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &q, sizeof q, sortie.data(),
                                            besoin - 1, &retour, nullptr),
              ULONG(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &q, sizeof q, sortie.data(), besoin,
                                            &retour, nullptr),
              ULONG(ERROR_SUCCESS));
    EXPECT_EQ(retour, besoin);
    EXPECT_EQ(HttpQueryServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &q, sizeof q - 1, sortie.data(),
                                            besoin, &retour, nullptr),
              ULONG(ERROR_INVALID_PARAMETER))
        << "a query record of the wrong size";
}

TEST_F(ConfigServeurHttp, CallsNeedTheConfigurationInitialised) {
    EXPECT_EQ(HttpInitialize(HTTPAPI_VERSION{3, 0}, HTTP_INITIALIZE_CONFIG, nullptr), ULONG(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(HttpInitialize(HTTPAPI_VERSION_1, 0x8, nullptr), ULONG(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(HttpTerminate(HTTP_INITIALIZE_SERVER, nullptr), ULONG(ERROR_INVALID_PARAMETER)) << "never initialised";
    ASSERT_EQ(HttpTerminate(HTTP_INITIALIZE_CONFIG, nullptr), ULONG(ERROR_SUCCESS));
    EXPECT_EQ(Reserver("http://+:80/"), ULONG(ERROR_INVALID_HANDLE));
    EXPECT_EQ(Trouver(HttpServiceConfigQueryNext, QString()), QStringLiteral("#%1").arg(ERROR_INVALID_HANDLE));
    EXPECT_EQ(HttpTerminate(HTTP_INITIALIZE_CONFIG, nullptr), ULONG(ERROR_INVALID_PARAMETER));
    ASSERT_EQ(HttpInitialize(HTTPAPI_VERSION_2, HTTP_INITIALIZE_CONFIG, nullptr), ULONG(ERROR_SUCCESS));
    EXPECT_EQ(Reserver("http://+:80/"), ULONG(ERROR_SUCCESS));
    HTTP_SERVICE_CONFIG_URLACL_SET e{};
    int overlapped = 0;
    EXPECT_EQ(HttpSetServiceConfiguration(nullptr, HttpServiceConfigUrlAclInfo, &e, sizeof e, &overlapped),
              ULONG(ERROR_INVALID_PARAMETER))
        << "no asynchronous calls";
}

TEST_F(ConfigServeurHttp, SslBindingsAreKeyedByTheirAddress) {
    const QByteArray empreinte(20, '\x5A');
    TAdresse v4("0.0.0.0:443", AF_INET_WINDOWS);
    TAdresse v6("[::]:443", AF_INET6_WINDOWS);
    TAdresse autre("0.0.0.0:8443", AF_INET_WINDOWS);
    TAdresse sansPort("0.0.0.0", AF_INET_WINDOWS);
    const QString magasin = QStringLiteral("WebHosting");
    EXPECT_EQ(Lier(v4, empreinte), ULONG(ERROR_SUCCESS));
    EXPECT_EQ(Lier(v6, empreinte, const_cast<PWSTR>(ChaineW(magasin))), ULONG(ERROR_SUCCESS));
    v4.Octets[10] = 0x77; // the padding of an IPv4 address is not part of the key
    EXPECT_EQ(Lier(v4, empreinte), ULONG(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(Lier(sansPort, empreinte), ULONG(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Lier(autre, QByteArray()), ULONG(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Lier(autre, QByteArray(65, 'x')), ULONG(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Lier(autre, QByteArray(32, 'x')), ULONG(ERROR_SUCCESS)) << "any hash up to 64 bytes";

    // Read back in order, with what each record points to.
    QStringList lus;
    for (DWORD jeton = 0;; ++jeton) {
        HTTP_SERVICE_CONFIG_SSL_QUERY q{};
        q.QueryDesc = HttpServiceConfigQueryNext;
        q.dwToken = jeton;
        std::vector<uint64_t> sortie(1024);
        ULONG retour = 0;
        const ULONG r = HttpQueryServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &q, sizeof q,
                                                      sortie.data(), 8192, &retour, nullptr);
        if (r == ULONG(ERROR_NO_MORE_ITEMS))
            break;
        ASSERT_EQ(r, ULONG(ERROR_SUCCESS));
        const auto* e = reinterpret_cast<const HTTP_SERVICE_CONFIG_SSL_SET*>(sortie.data());
        WCHAR texte[100];
        DWORD longueur = 100;
        ASSERT_EQ(WSAAddressToStringW(e->KeyDesc.pIpPort, 28, nullptr, texte, &longueur), 0);
        const QByteArray hash(static_cast<const char*>(e->ParamDesc.pSslHash), e->ParamDesc.SslHashLength);
        lus.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(QString::fromUtf16(texte))
                       .arg(QString::fromLatin1(hash.left(2).toHex()))
                       .arg(e->ParamDesc.SslHashLength)
                       .arg(e->ParamDesc.AppId.ToString())
                       .arg(e->ParamDesc.pSslCertStoreName ? QString::fromUtf16(e->ParamDesc.pSslCertStoreName)
                                                           : QStringLiteral("(aucun)"))
                       .arg(e->ParamDesc.DefaultFlags));
    }
    EXPECT_EQ(lus, (QStringList{"0.0.0.0:443 5a5a 20 {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} (aucun) 4",
                                "[::]:443 5a5a 20 {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} WebHosting 4",
                                "0.0.0.0:8443 7878 32 {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} (aucun) 4"}));

    HTTP_SERVICE_CONFIG_SSL_SET e{};
    e.KeyDesc.pIpPort = v6.Sockaddr();
    EXPECT_EQ(HttpDeleteServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &e, sizeof e, nullptr),
              ULONG(ERROR_SUCCESS));
    EXPECT_EQ(HttpDeleteServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &e, sizeof e, nullptr),
              ULONG(ERROR_FILE_NOT_FOUND));
    HTTP_SERVICE_CONFIG_SSL_QUERY q{};
    q.QueryDesc = HttpServiceConfigQueryExact;
    q.KeyDesc.pIpPort = v6.Sockaddr();
    std::vector<uint64_t> sortie(1024);
    EXPECT_EQ(HttpQueryServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &q, sizeof q, sortie.data(), 8192,
                                            nullptr, nullptr),
              ULONG(ERROR_FILE_NOT_FOUND));
    q.KeyDesc.pIpPort = autre.Sockaddr();
    EXPECT_EQ(HttpQueryServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &q, sizeof q, sortie.data(), 8192,
                                            nullptr, nullptr),
              ULONG(ERROR_SUCCESS));
}

TEST_F(ConfigServeurHttp, DamagedFileIsReportedAndNotOverwritten) {
    ASSERT_EQ(Reserver("http://+:80/"), ULONG(ERROR_SUCCESS));
    const QByteArray bon = Contenu();
    const QByteArray abimes[] = {
        "pas une configuration\n",
        "ORVANDEL-SERVEURHTTP 1\nU http%3A%2F%2F%2B%3A80 D%3A\n", // a prefix not kept as such
        "ORVANDEL-SERVEURHTTP 1\nS 0200 5a {23CB6E9A-ECD5-4ED5-A6BC-65F378452B07} - 0 0 0 - - 0\n",
        "ORVANDEL-SERVEURHTTP 1\nX\n",
    };
    for (const QByteArray& abime : abimes) {
        SCOPED_TRACE(abime.constData());
        {
            QFile f(FichierConfigServeurHttp());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(abime);
        }
        EXPECT_EQ(Trouver(HttpServiceConfigQueryNext, QString()), QStringLiteral("#%1").arg(ERROR_FILE_CORRUPT));
        EXPECT_EQ(Reserver("http://+:81/"), ULONG(ERROR_FILE_CORRUPT));
        EXPECT_EQ(Contenu(), abime) << "a damaged file is left for repair, not replaced";
    }
    QFile f(FichierConfigServeurHttp());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bon);
    f.close();
    EXPECT_EQ(Reservations(), QStringList{"http://+:80/ D:(A;;GX;;;BU)"});
}

TEST_F(ConfigServeurHttp, FailedSaveKeepsThePreviousFile) {
    ASSERT_EQ(Reserver("http://+:80/"), ULONG(ERROR_SUCCESS));
    const QByteArray avant = Contenu();
    PoserEchecEnregistrementConfigServeurHttp(true);
    EXPECT_EQ(Reserver("http://+:81/"), ULONG(ERROR_WRITE_FAULT));
    EXPECT_EQ(Liberer("http://+:80/"), ULONG(ERROR_WRITE_FAULT));
    PoserEchecEnregistrementConfigServeurHttp(false);
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(QDir(QFileInfo(FichierConfigServeurHttp()).path()).entryList(QDir::Files),
              (QStringList{"Configuration", "Configuration.verrou"}))
        << "no temporary file left behind";
}

TEST_F(ConfigServeurHttp, ChangesNeedWriteRights) {
    ASSERT_EQ(Reserver("http://+:80/"), ULONG(ERROR_SUCCESS));
    const QByteArray dossier = QFile::encodeName(QFileInfo(FichierConfigServeurHttp()).path());
    ASSERT_EQ(::chmod(dossier.constData(), 0555), 0);
    const int r = test::DansUnEnfant(
        [] {
            if (Reserver("http://+:81/") != ULONG(ERROR_ACCESS_DENIED))
                return 1;
            if (Liberer("http://+:80/") != ULONG(ERROR_ACCESS_DENIED))
                return 2;
            if (Reservations() != QStringList{"http://+:80/ D:(A;;GX;;;BU)"})
                return 3; // reading needs no write rights
            return 0;
        },
        true);
    ::chmod(dossier.constData(), 0755);
    EXPECT_EQ(r, 0);
}
