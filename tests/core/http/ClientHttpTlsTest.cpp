#include "core/crypto/Certificats.h"
#include "core/http/ClientHttp.h"
#include "tests/core/http/ServeurTest.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace vsm;
using namespace vsm::test;

namespace {

// An authority and the certificates it signs, made with the reference tool:
// one for 127.0.0.1, one for another host name, one for a client.
class ClientHttpTls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gDossier = new QTemporaryDir;
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        Openssl(QStringList{"req", "-x509", "-subj", "/CN=Autorite de test", "-days", "30", "-keyout", "ca.key", "-out",
                            "ca.pem"} +
                ec);
        struct Feuille {
            const char* Nom;
            const char* Extensions;
        };
        for (const Feuille& f : {Feuille{"local", "subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n"},
                                 Feuille{"autre", "subjectAltName=DNS:autre.example\nextendedKeyUsage=serverAuth\n"},
                                 Feuille{"client", "extendedKeyUsage=clientAuth\n"}}) {
            const QString nom = QString::fromLatin1(f.Nom);
            Openssl(QStringList{"req", "-new", "-subj", "/CN=" + nom, "-keyout", nom + ".key", "-out", nom + ".csr"} +
                    ec);
            QFile ext(gDossier->filePath(nom + ".ext"));
            ASSERT_TRUE(ext.open(QIODevice::WriteOnly));
            ext.write(f.Extensions);
            ext.close();
            Openssl({"x509", "-req", "-in", nom + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                     "-days", "10", "-extfile", nom + ".ext", "-out", nom + ".pem"});
        }
        Openssl({"pkcs12", "-export", "-inkey", "client.key", "-in", "client.pem", "-passout", "pass:p", "-out",
                 "client.pfx"});
    }
    static void TearDownTestSuite() {
        delete gDossier;
        gDossier = nullptr;
    }
    void SetUp() override {
        for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(v);
        qputenv("no_proxy", "*");
    }
    void TearDown() override { SSL_CTX_free(FTls); }

    static void Openssl(const QStringList& AArguments) {
        QProcess p;
        p.setWorkingDirectory(gDossier->path());
        p.start(QStringLiteral("openssl"), AArguments);
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    static QByteArray Chemin(const QString& ANom) { return QFile::encodeName(gDossier->filePath(ANom)); }

    // A TLS context serving the named certificate; AClientExige asks the client for one of the authority.
    SSL_CTX* Contexte(const QString& ANom, bool AClientExige = false) {
        FTls = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_file(FTls, Chemin(ANom + ".pem").constData(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(FTls, Chemin(ANom + ".key").constData(), SSL_FILETYPE_PEM);
        if (AClientExige) {
            SSL_CTX_load_verify_locations(FTls, Chemin("ca.pem").constData(), nullptr);
            SSL_CTX_set_verify(FTls, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        }
        return FTls;
    }

    // "200" or the message of the failure.
    static QString Essayer(TServeurTest& AServeur, bool AAutorite = true, bool AVerifier = true,
                           const IPtr<ICertificat>& ACertificatClient = nullptr) {
        try {
            TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), AServeur.Port());
            TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), true);
            if (AAutorite)
                requete.SetFichierAutorites(gDossier->filePath("ca.pem"));
            requete.SetVerifierPair(AVerifier);
            if (ACertificatClient)
                requete.AjouterCertificatClient(ACertificatClient.get());
            requete.Executer();
            return requete.StatutReponse();
        } catch (const Exception& e) {
            return e.Message();
        }
    }

    static QTemporaryDir* gDossier;
    SSL_CTX* FTls = nullptr;
};
QTemporaryDir* ClientHttpTls::gDossier = nullptr;

TReponseTest Bonjour(const TRequeteRecue&, int) { return Repondre(200, "OK", "bonjour"); }

} // namespace

TEST_F(ClientHttpTls, PeerIsVerifiedUnlessTheCallerChoosesOtherwise) {
    {
        TServeurTest serveur(&Bonjour, Contexte(QStringLiteral("local")));
        EXPECT_EQ(Essayer(serveur), QStringLiteral("200"));
        EXPECT_EQ(Essayer(serveur, false),
                  QStringLiteral("Échec de la requête http (0x00002F0D) : L'autorité de certification du serveur "
                                 "n'est pas reconnue."));
        EXPECT_EQ(Essayer(serveur, false, false), QStringLiteral("200")) << "an explicit choice of the caller";
    }
    SSL_CTX_free(FTls);
    TServeurTest autreNom(&Bonjour, Contexte(QStringLiteral("autre")));
    EXPECT_EQ(Essayer(autreNom), QStringLiteral("Échec de la requête http (0x00002F06) : Le nom du certificat du "
                                                "serveur ne correspond pas au nom du serveur."));
}

TEST_F(ClientHttpTls, ClientCertificateFromAPfxFile) {
    TServeurTest serveur(&Bonjour, Contexte(QStringLiteral("local"), true));
    QFile pfx(gDossier->filePath("client.pfx"));
    ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
    const IPtr<ICertificat> client = OuvrirFichierPfx(pfx.readAll(), QStringLiteral("p"))->ListerCertificats().value(0);
    ASSERT_TRUE(client && client->ClePrivee());

    EXPECT_EQ(Essayer(serveur, true, true, client), QStringLiteral("200"));
    EXPECT_NE(Essayer(serveur), QStringLiteral("200")) << "the server asks for one";

    const IPtr<ICertificat> sansCle = CreerCertificat();
    sansCle->Deserialiser(client->Serialiser());
    EXPECT_EQ(Essayer(serveur, true, true, sansCle),
              QStringLiteral("Échec de la requête http (0x00002F99) : Le contexte pour le certificat SSL client ne "
                             "dispose pas d'une clé privée associée."));
}
