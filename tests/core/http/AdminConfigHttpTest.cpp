#include "core/http/AdminConfigHttp.h"
#include "core/crypto/Certificats.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/ConfigServeurHttp.h"
#include "tests/platform/win/EnfantSansPrivileges.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace vsm;
using namespace vsm::win;

namespace {

constexpr TGUID kAppId = "{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}"_guid;

QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(pas d'exception)");
}

// A self-signed certificate with the common name only, DER-encoded.
QByteArray CertificatAutoSigne(const char* ANomCommun) {
    EVP_PKEY* cle = EVP_EC_gen("P-256");
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400);
    X509_set_pubkey(x, cle);
    X509_NAME* nom = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(ANomCommun), -1, -1, 0);
    X509_set_issuer_name(x, nom);
    X509_sign(x, cle, EVP_sha256());
    QByteArray der(i2d_X509(x, nullptr), 0);
    auto* p = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(x, &p);
    X509_free(x);
    EVP_PKEY_free(cle);
    return der;
}

// Each test has its own configuration folder, with a server certificate in
// the computer's personal store, and one connection.
class AdminConfigHttp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        ::chmod(QFile::encodeName(FDossier.path()).constData(), 0755);
        FAncienConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDossier.path()));
        const IPtr<ICertificat> certificat = ChargerCertificat(CertificatAutoSigne("Lycée Victor Hugo"));
        CreerMagasinSysteme(QStringLiteral("MY"), true)->AjouterCertificat(certificat.get());
        FEmpreinte = certificat->GetEmpreinteSha1();
        FAdmin = std::make_unique<TAdminConfigHttp>();
    }
    void TearDown() override {
        FAdmin.reset();
        qputenv("XDG_CONFIG_HOME", FAncienConfig);
    }

    static TypeReservationUrl Reservation(const QString& APrefixe,
                                          const QString& ASddl = QStringLiteral("D:(A;;GX;;;BU)")) {
        TypeReservationUrl r;
        r.PrefixeUrl = APrefixe;
        r.Sddl = ASddl;
        return r;
    }
    TypeLiaisonCertificat Liaison(const QString& AMasque, uint16_t AFamille) const {
        TypeLiaisonCertificat l;
        l.MasqueReseau = AMasque;
        l.TypeAdresse = AFamille;
        l.Sha1Certificat = FEmpreinte;
        l.AppId = kAppId;
        l.NomMagasin = QStringLiteral("MY");
        l.ObjetCertificat = QStringLiteral("Lycée Victor Hugo");
        return l;
    }
    static QStringList Prefixes(const QList<TypeReservationUrl>& AListe) {
        QStringList p;
        for (const TypeReservationUrl& r : AListe)
            p.append(r.PrefixeUrl);
        return p;
    }
    static void AbimerConfiguration() {
        QFile f(FichierConfigServeurHttp());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("pas une configuration\n");
    }

    QTemporaryDir FDossier;
    QByteArray FAncienConfig;
    TypeEmpreinteSha1 FEmpreinte;
    std::unique_ptr<TAdminConfigHttp> FAdmin;
};

// While it lives, the platform answers every creation that the key is taken.
class TToujoursDejaExistant {
public:
    TToujoursDejaExistant() {
        TFonctionsConfigServeurHttp f;
        f.Set = [](HTTP_SERVICE_CONFIG_ID, void*, ULONG) -> ULONG { return ERROR_ALREADY_EXISTS; };
        FAvant = PoserFonctionsConfigServeurHttp(f);
    }
    ~TToujoursDejaExistant() { PoserFonctionsConfigServeurHttp(FAvant); }

private:
    TFonctionsConfigServeurHttp FAvant;
};

} // namespace

TEST_F(AdminConfigHttp, ReservationsAreCreatedListedFoundAndDeleted) {
    for (const char* p : {"http://+:80/", "https://www.lycee.fr:8443/notes/", "http://*:8080/"})
        FAdmin->CreerReservation(Reservation(QString::fromUtf8(p)));
    const QList<TypeReservationUrl> liste = FAdmin->ListerReservationsUrl();
    EXPECT_EQ(Prefixes(liste), (QStringList{"http://+:80/", "https://www.lycee.fr:8443/notes/", "http://*:8080/"}))
        << "the platform's order";
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[1].Sddl, "D:(A;;GX;;;BU)");
    const TypeUrlDecomposee& d = liste[1].PrefixeUrlDecompose;
    EXPECT_TRUE(d.Https);
    EXPECT_EQ(d.NomServeur, "www.lycee.fr");
    EXPECT_EQ(d.PortIp, 8443);
    EXPECT_EQ(d.ParamUrl, "/notes/");
    EXPECT_EQ(liste[0].PrefixeUrlDecompose.NomServeur, "+");

    TypeReservationUrl cherchee = Reservation(QStringLiteral("HTTPS://www.lycee.fr:8443/notes/"), QString());
    ASSERT_TRUE(FAdmin->ChercherReservationParPrefixe(cherchee));
    EXPECT_EQ(cherchee.PrefixeUrl, "https://www.lycee.fr:8443/notes/") << "replaced by the platform's record";
    EXPECT_EQ(cherchee.Sddl, "D:(A;;GX;;;BU)");
    EXPECT_EQ(cherchee.PrefixeUrlDecompose.PortIp, 8443);
    TypeReservationUrl absente = Reservation(QStringLiteral("http://+:81/"));
    EXPECT_FALSE(FAdmin->ChercherReservationParPrefixe(absente));
    EXPECT_EQ(absente.Sddl, "D:(A;;GX;;;BU)") << "left as it was";
    EXPECT_TRUE(FAdmin->PrefixeUrlDejaReserve(QStringLiteral("http://*:8080/")));
    EXPECT_FALSE(FAdmin->PrefixeUrlDejaReserve(QStringLiteral("https://*:8080/")));
    EXPECT_FALSE(FAdmin->PrefixeUrlDejaReserve(QStringLiteral("pas un préfixe")));

    FAdmin->SupprimerReservation(Reservation(QStringLiteral("http://+:80/"), QString()));
    EXPECT_EQ(Prefixes(FAdmin->ListerReservationsUrl()),
              (QStringList{"https://www.lycee.fr:8443/notes/", "http://*:8080/"}));
    EXPECT_EQ(MessageDe([&] { FAdmin->SupprimerReservation(Reservation(QStringLiteral("http://+:80/"))); }),
              "La suppression de la réservation du préfixe d'URL http://+:80/ a échoué (0x00000002) : Le fichier "
              "spécifié est introuvable.");
}

TEST_F(AdminConfigHttp, CreationConflictsNameTheReservedPrefix) {
    FAdmin->CreerReservation(Reservation(QStringLiteral("http://+:80/app/")));
    FAdmin->CreerReservation(Reservation(QStringLiteral("https://+:443/")));
    FAdmin->CreerReservation(Reservation(QStringLiteral("http://+:8080/x/")));
    struct Cas {
        const char* Prefixe;
        bool DejaExistantForce; // the platform answers "already exists" whatever the prefix
        const char* Message;
    };
    const Cas cas[] = {
        {"http://+:80/app", false, "Le préfixe d'URL http://+:80/app/ est déjà réservé."},
        {"http://+:443/", false,
         "Le prefixe d'URL http://+:443/ ne peut pas être réservé car le préfixe https://+:443/ est déjà réservé."},
        {"HTTPS://+:8080/x", false,
         "Le prefixe d'URL HTTPS://+:8080/x/ ne peut pas être réservé car le préfixe http://+:8080/x/ est déjà "
         "réservé."},
        {"http://+:81/", true,
         "La réservation du préfixe d'URL http://+:81/ a échoué (0x000000B7) : Impossible de créer un fichier déjà "
         "existant."},
        {"https://+:82", true,
         "La réservation du préfixe d'URL https://+:82 a échoué (0x000000B7) : Impossible de créer un fichier déjà "
         "existant."},
        {"ftp://serveur:21/", false,
         "La réservation du préfixe d'URL ftp://serveur:21/ a échoué (0x00000057) : Paramètre incorrect."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Prefixe);
        std::unique_ptr<TToujoursDejaExistant> force;
        if (c.DejaExistantForce)
            force = std::make_unique<TToujoursDejaExistant>();
        EXPECT_EQ(MessageDe([&] { FAdmin->CreerReservation(Reservation(QString::fromUtf8(c.Prefixe))); }),
                  QString::fromUtf8(c.Message));
    }
    EXPECT_EQ(FAdmin->ListerReservationsUrl().size(), 3) << "no conflicting reservation was added";
}

TEST_F(AdminConfigHttp, ChangesWithoutAdministratorRightsRaiseTheirFailure) {
    FAdmin->CreerReservation(Reservation(QStringLiteral("http://+:80/")));
    FAdmin->CreerLiaisonCertificat(Liaison(QStringLiteral("0.0.0.0:443"), AF_INET_WINDOWS));
    const QByteArray dossier = QFile::encodeName(QFileInfo(FichierConfigServeurHttp()).path());
    ASSERT_EQ(::chmod(dossier.constData(), 0555), 0);
    const TypeLiaisonCertificat liaison = Liaison(QStringLiteral("[::]:443"), AF_INET6_WINDOWS);
    const int r = test::DansUnEnfant(
        [&] {
            TAdminConfigHttp admin;
            const QString refus = QStringLiteral("(0x00000005) : Accès refusé.");
            if (MessageDe([&] { admin.CreerReservation(Reservation(QStringLiteral("http://+:81/"))); }) !=
                "La réservation du préfixe d'URL http://+:81/ a échoué " + refus)
                return 1;
            if (MessageDe([&] { admin.SupprimerReservation(Reservation(QStringLiteral("http://+:80/"))); }) !=
                "La suppression de la réservation du préfixe d'URL http://+:80/ a échoué " + refus)
                return 2;
            if (MessageDe([&] { admin.CreerLiaisonCertificat(liaison); }) !=
                "La création de la liaison avec le certificat Lycée Victor Hugo a échoué " + refus)
                return 3;
            if (admin.ListerReservationsUrl().size() != 1 || admin.ListerLiaisonsCertificats().size() != 1)
                return 4; // reading needs no rights
            return 0;
        },
        true);
    ::chmod(dossier.constData(), 0755);
    EXPECT_EQ(r, 0);
}

TEST_F(AdminConfigHttp, ListingFailuresRaiseTheQueryMessage) {
    FAdmin->CreerReservation(Reservation(QStringLiteral("http://+:80/")));
    AbimerConfiguration();
    const QString attendu = "L'interrogation du service de configuration du serveur HTTP a échoué (0x00000570) : Le "
                            "fichier ou le répertoire est endommagé et illisible.";
    EXPECT_EQ(MessageDe([&] { FAdmin->ListerReservationsUrl(); }), attendu);
    EXPECT_EQ(MessageDe([&] { FAdmin->ListerLiaisonsCertificats(); }), attendu);
    EXPECT_FALSE(FAdmin->PrefixeUrlDejaReserve(QStringLiteral("http://+:80/"))) << "a failed search finds nothing";
}

TEST_F(AdminConfigHttp, ConnectionLastsUntilDisconnected) {
    FAdmin->Deconnecter();
    FAdmin->Deconnecter(); // nothing the second time
    EXPECT_EQ(MessageDe([&] { FAdmin->ListerReservationsUrl(); }),
              "L'interrogation du service de configuration du serveur HTTP a échoué (0x00000006) : Descripteur non "
              "valide.");
    FAdmin = std::make_unique<TAdminConfigHttp>();
    EXPECT_TRUE(FAdmin->ListerReservationsUrl().isEmpty());
}

TEST_F(AdminConfigHttp, ReservationRecordsConvertBothWays) {
    const TypeReservationUrl r = Reservation(QStringLiteral("http://+:80/"));
    const auto e = static_cast<HTTP_SERVICE_CONFIG_URLACL_SET>(r);
    EXPECT_EQ(QString::fromUtf16(e.KeyDesc.pUrlPrefix), r.PrefixeUrl);
    EXPECT_EQ(QString::fromUtf16(e.ParamDesc.pStringSecurityDescriptor), r.Sddl);

    const QString texte = QStringLiteral("pas une url");
    HTTP_SERVICE_CONFIG_URLACL_SET brut{};
    brut.KeyDesc.pUrlPrefix = const_cast<PWSTR>(ChaineW(texte));
    const TypeReservationUrl lue(brut);
    EXPECT_EQ(lue.PrefixeUrl, texte);
    EXPECT_EQ(lue.Sddl, QString());
    EXPECT_FALSE(lue.PrefixeUrlDecompose.Https);
    EXPECT_EQ(lue.PrefixeUrlDecompose.Protocole, QString()) << "every part empty when the prefix cannot be cut";
    EXPECT_EQ(lue.PrefixeUrlDecompose.NomServeur, QString());
    EXPECT_EQ(lue.PrefixeUrlDecompose.PortIp, 0);
}

TEST_F(AdminConfigHttp, SortingPutsSecureThenStrongNamedAndWeakHosts) {
    const auto trier = [](const QStringList& APrefixes) {
        QList<TypeReservationUrl> liste;
        for (const QString& p : APrefixes) {
            const QString sddl = QStringLiteral("D:");
            HTTP_SERVICE_CONFIG_URLACL_SET e{};
            e.KeyDesc.pUrlPrefix = const_cast<PWSTR>(ChaineW(p));
            e.ParamDesc.pStringSecurityDescriptor = const_cast<PWSTR>(ChaineW(sddl));
            liste.append(TypeReservationUrl(e));
        }
        TAdminConfigHttp::TrierListeReservationsUrl(liste);
        return Prefixes(liste);
    };
    EXPECT_EQ(trier({"http://*:80/", "http://+:80/", "https://+:443/", "http://www:80/"}),
              (QStringList{"https://+:443/", "http://+:80/", "http://www:80/", "http://*:80/"}));
    EXPECT_EQ(trier({"http://+:8080/", "http://+:80/b/", "http://+:80/a/", "http://+:80/a/?x=2", "http://+:80/a/?x=1",
                     "http://zeta:80/", "http://Alpha:80/", "http://alpha:80/", "https://*:443/", "https://hote:443/"}),
              (QStringList{"https://hote:443/", "https://*:443/", "http://+:80/a/", "http://+:80/a/?x=1",
                           "http://+:80/a/?x=2", "http://+:80/b/", "http://+:8080/", "http://alpha:80/",
                           "http://Alpha:80/", "http://zeta:80/"}))
        << "port before path; named hosts in the locale's order, letter case counting";
}

TEST_F(AdminConfigHttp, RightsAreExplainedLineByLine) {
    struct Cas {
        const char* Sddl;
        const char* Corps;
    };
    const Cas cas[] = {
        {"D:(A;;GX;;;BU)", "BUILTIN\\Users peut écouter\r\n"},
        {"D:(A;;GA;;;BA)(D;;GA;;;WD)(A;;GW;;;NS)(D;;GW;;;LS)",
         "BUILTIN\\Administrators peut écouter et déléguer\r\nEveryone ne peut ni écouter, ni déléguer\r\n"
         "NT AUTHORITY\\NETWORK SERVICE peut déléguer\r\nNT AUTHORITY\\LOCAL SERVICE ne peut pas déléguer\r\n"},
        {"D:(A;;GR;;;SY)(D;;GR;;;AU)(D;OICI;GX;;;S-1-5-32-545)",
         "NT AUTHORITY\\SYSTEM peut lire\r\nNT AUTHORITY\\Authenticated Users ne peut pas lire\r\n"
         "BUILTIN\\Users ne peut pas écouter\r\n"},
        {"D:NO_ACCESS_CONTROL", "Droits illimités"},
        {"O:BAG:BA", "Aucun droit"},
        {"D:", ""},
        // Whatever cannot be explained gives no rights at all.
        {"D:(A;;GX;;;BU)(A;;GRGW;;;BU)", ""},
        {"D:(A;;GX;;;BU)(A;;0x1;;;BU)", ""},
        {"D:(AU;;GA;;;WD)", ""},
        {"D:(A;;GX;;;S-1-5-21-1-2-3-1001)", ""},
        {"n'importe quoi", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Sddl);
        const QString sddl = QString::fromUtf8(c.Sddl);
        EXPECT_EQ(TAdminConfigHttp::SddlEnClair(sddl), QString::fromUtf8(c.Corps) + "\r\nSDDL : " + sddl);
    }
    EXPECT_EQ(TAdminConfigHttp::SddlEnClair(QStringLiteral("D:(A;;GX;;;BU)")),
              "BUILTIN\\Users peut écouter\r\n\r\nSDDL : D:(A;;GX;;;BU)")
        << "one line, an empty line, the SDDL line";

    const QList<TypeReservationUrl> reservations = {Reservation(QStringLiteral("http://+:80/")),
                                                    Reservation(QStringLiteral("http://+:81/"), "D:NO_ACCESS_CONTROL")};
    EXPECT_EQ(TAdminConfigHttp::DroitsEnClair(reservations),
              (QStringList{"BUILTIN\\Users peut écouter\r\n\r\nSDDL : D:(A;;GX;;;BU)",
                           "Droits illimités\r\nSDDL : D:NO_ACCESS_CONTROL"}));
}

TEST_F(AdminConfigHttp, BindingsAreCreatedListedFoundAndDeleted) {
    FAdmin->CreerLiaisonCertificat(Liaison(QStringLiteral("0.0.0.0:443"), AF_INET_WINDOWS));
    FAdmin->CreerLiaisonCertificat(Liaison(QStringLiteral("[::]:443"), AF_INET6_WINDOWS));
    const QList<TypeLiaisonCertificat> liste = FAdmin->ListerLiaisonsCertificats();
    ASSERT_EQ(liste.size(), 2);
    const char* masques[] = {"0.0.0.0:443", "[::]:443"};
    const uint16_t familles[] = {AF_INET_WINDOWS, AF_INET6_WINDOWS};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(masques[i]);
        EXPECT_EQ(liste[i].MasqueReseau, QString::fromUtf8(masques[i]));
        EXPECT_EQ(liste[i].TypeAdresse, familles[i]);
        EXPECT_TRUE(liste[i].Sha1Certificat == FEmpreinte);
        EXPECT_TRUE(liste[i].AppId == kAppId);
        EXPECT_EQ(liste[i].NomMagasin, "MY");
        EXPECT_EQ(liste[i].ObjetCertificat, "Lycée Victor Hugo");
    }

    TypeLiaisonCertificat cherchee;
    cherchee.MasqueReseau = QStringLiteral("[::]:443");
    cherchee.TypeAdresse = AF_INET6_WINDOWS;
    ASSERT_TRUE(FAdmin->ChercherLiaisonParMasqueReseauEtTypeAdresse(cherchee));
    EXPECT_TRUE(cherchee.Sha1Certificat == FEmpreinte);
    EXPECT_EQ(cherchee.ObjetCertificat, "Lycée Victor Hugo");
    for (const auto& [masque, famille] :
         {std::pair{"0.0.0.0:8443", AF_INET_WINDOWS}, std::pair{"[::]:443", AF_INET_WINDOWS},
          std::pair{"pas une adresse", AF_INET_WINDOWS}}) {
        TypeLiaisonCertificat absente;
        absente.MasqueReseau = QString::fromUtf8(masque);
        absente.TypeAdresse = famille;
        EXPECT_FALSE(FAdmin->ChercherLiaisonParMasqueReseauEtTypeAdresse(absente)) << masque;
        EXPECT_EQ(absente.ObjetCertificat, QString());
    }

    EXPECT_EQ(MessageDe([&] { FAdmin->CreerLiaisonCertificat(Liaison("0.0.0.0:443", AF_INET_WINDOWS)); }),
              "La création de la liaison avec le certificat Lycée Victor Hugo a échoué (0x000000B7) : Impossible de "
              "créer un fichier déjà existant.");
    FAdmin->SupprimerLiaisonCertificat(liste[1]);
    EXPECT_EQ(FAdmin->ListerLiaisonsCertificats().size(), 1);
    EXPECT_EQ(MessageDe([&] { FAdmin->SupprimerLiaisonCertificat(liste[1]); }),
              "La suppression de la liaison avec le certificat Lycée Victor Hugo a échoué (0x00000002) : Le fichier "
              "spécifié est introuvable.");
}

TEST_F(AdminConfigHttp, BindingRecordsConvertBothWays) {
    const QString webHosting = QStringLiteral("WebHosting");
    struct Cas {
        const char* Nom;
        PWSTR Magasin;
        QByteArray Empreinte;
        const char* NomMagasin;
        const char* Objet;
        bool MagasinReecrit; // written back with a store name
    };
    const QByteArray sha1(reinterpret_cast<const char*>(FEmpreinte.Valeur.data()), 20);
    const Cas cas[] = {
        {"no store name", nullptr, sha1, "MY", "Lycée Victor Hugo", false},
        {"another store", const_cast<PWSTR>(ChaineW(webHosting)), sha1, "WebHosting", "Certificat introuvable", true},
        {"unknown thumbprint", nullptr, QByteArray(20, '\x01'), "MY", "Certificat introuvable", false},
        {"not a SHA-1 hash", nullptr, QByteArray(32, '\x01'), "MY", "Certificat introuvable", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        alignas(8) uint8_t adresse[28] = {};
        INT longueur = 28;
        const QString masque = QStringLiteral("192.168.1.10:8443");
        ASSERT_EQ(WSAStringToAddressW(ChaineW(masque), AF_INET_WINDOWS, nullptr, reinterpret_cast<SOCKADDR*>(adresse),
                                      &longueur),
                  0);
        HTTP_SERVICE_CONFIG_SSL_SET brut{};
        brut.KeyDesc.pIpPort = reinterpret_cast<SOCKADDR*>(adresse);
        brut.ParamDesc.SslHashLength = ULONG(c.Empreinte.size());
        brut.ParamDesc.pSslHash = const_cast<char*>(c.Empreinte.constData());
        brut.ParamDesc.AppId = kAppId;
        brut.ParamDesc.pSslCertStoreName = c.Magasin;
        brut.ParamDesc.DefaultCertCheckMode = 1;

        TypeLiaisonCertificat lue(brut);
        EXPECT_EQ(lue.MasqueReseau, masque);
        EXPECT_EQ(lue.TypeAdresse, AF_INET_WINDOWS);
        EXPECT_EQ(lue.NomMagasin, QString::fromUtf8(c.NomMagasin));
        EXPECT_EQ(lue.ObjetCertificat, QString::fromUtf8(c.Objet));
        EXPECT_TRUE(lue.AppId == kAppId);
        if (c.Empreinte.size() == 20)
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(lue.Sha1Certificat.Valeur.data()), 20), c.Empreinte);
        else
            EXPECT_TRUE(lue.Sha1Certificat == TypeEmpreinteSha1()) << "20 zero bytes";

        lue.Buffer.fill(0xEE);
        const auto ecrite = static_cast<HTTP_SERVICE_CONFIG_SSL_SET>(lue);
        EXPECT_EQ(static_cast<const void*>(ecrite.KeyDesc.pIpPort), static_cast<const void*>(lue.Buffer.data()));
        EXPECT_EQ(std::memcmp(lue.Buffer.data(), adresse, 28), 0) << "the address parsed again from the mask";
        EXPECT_EQ(ecrite.ParamDesc.SslHashLength, 20u);
        EXPECT_EQ(ecrite.ParamDesc.pSslHash, static_cast<void*>(lue.Sha1Certificat.Valeur.data()));
        EXPECT_TRUE(ecrite.ParamDesc.AppId == kAppId);
        if (c.MagasinReecrit)
            EXPECT_EQ(QString::fromUtf16(ecrite.ParamDesc.pSslCertStoreName), QString::fromUtf8(c.NomMagasin));
        else
            EXPECT_EQ(ecrite.ParamDesc.pSslCertStoreName, nullptr) << "the default store is written as none";
        EXPECT_EQ(ecrite.ParamDesc.DefaultCertCheckMode, 0u);
        EXPECT_EQ(ecrite.ParamDesc.DefaultRevocationFreshnessTime, 0u);
        EXPECT_EQ(ecrite.ParamDesc.DefaultRevocationUrlRetrievalTimeout, 0u);
        EXPECT_EQ(ecrite.ParamDesc.pDefaultSslCtlIdentifier, nullptr);
        EXPECT_EQ(ecrite.ParamDesc.pDefaultSslCtlStoreName, nullptr);
        EXPECT_EQ(ecrite.ParamDesc.DefaultFlags, 0u);
    }

    // A binding created with the default store reaches the platform without a store name.
    FAdmin->CreerLiaisonCertificat(Liaison(QStringLiteral("0.0.0.0:443"), AF_INET_WINDOWS));
    HTTP_SERVICE_CONFIG_SSL_QUERY q{};
    q.QueryDesc = HttpServiceConfigQueryNext;
    std::vector<uint64_t> sortie(1024);
    ASSERT_EQ(HttpQueryServiceConfiguration(nullptr, HttpServiceConfigSSLCertInfo, &q, sizeof q, sortie.data(), 8192,
                                            nullptr, nullptr),
              ULONG(ERROR_SUCCESS));
    EXPECT_EQ(reinterpret_cast<const HTTP_SERVICE_CONFIG_SSL_SET*>(sortie.data())->ParamDesc.pSslCertStoreName,
              nullptr);
}

TEST_F(AdminConfigHttp, UnparsableNetworkMasksAreRefused) {
    const QString attendu =
        QStringLiteral("Masque réseau invalide (0x00002726) : Un argument non valide a été fourni.");
    for (const auto& [masque, famille] :
         {std::pair{"pas une adresse", AF_INET_WINDOWS}, std::pair{"[::]:443", AF_INET_WINDOWS},
          std::pair{"0.0.0.0:443", AF_INET6_WINDOWS}, std::pair{"0.0.0.0:99999", AF_INET_WINDOWS},
          std::pair{"0.0.0.0:443", uint16_t(17)}}) {
        SCOPED_TRACE(masque);
        const TypeLiaisonCertificat l = Liaison(QString::fromUtf8(masque), famille);
        EXPECT_EQ(MessageDe([&] { FAdmin->CreerLiaisonCertificat(l); }), attendu);
        EXPECT_EQ(MessageDe([&] { FAdmin->SupprimerLiaisonCertificat(l); }), attendu);
    }
    EXPECT_TRUE(FAdmin->ListerLiaisonsCertificats().isEmpty());

    // An address of an unknown family cannot be written as text.
    alignas(8) uint8_t adresse[28] = {17, 0};
    HTTP_SERVICE_CONFIG_SSL_SET brut{};
    brut.KeyDesc.pIpPort = reinterpret_cast<SOCKADDR*>(adresse);
    EXPECT_EQ(MessageDe([&] { TypeLiaisonCertificat l(brut); }), attendu);
}
