#include "core/http/ClientHttp.h"
#include "core/http/Type_UrlDecomposee.h"
#include "core/objects/ObjetInterfacable.h"
#include "tests/core/http/ServeurTest.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>

// Readable failures.
inline void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

using namespace vsm;
using namespace vsm::test;

namespace {

QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(pas d'exception)");
}

// Requests go to the test server only, never through a proxy of the environment.
class ClientHttp : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(v);
        qputenv("no_proxy", "*");
    }

    // One synchronous request to the test server.
    static std::unique_ptr<TRequeteHttp> Envoyer(TServeurTest& AServeur, const QString& AMethode,
                                                 const QString& AChemin, const QByteArray& ACorps = QByteArray(),
                                                 const QString& AEntetes = QString()) {
        TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), AServeur.Port());
        auto requete = std::make_unique<TRequeteHttp>(client, AMethode, AChemin, false);
        requete->Executer(ACorps, AEntetes);
        return requete;
    }
};

TReponseTest Echo(const TRequeteRecue& ARequete, int) {
    return Repondre(200, "OK", ARequete.Methode + ' ' + ARequete.Cible + '\n' + ARequete.Corps,
                    "Content-Type: text/plain; charset=utf-8\r\n");
}

} // namespace

TEST_F(ClientHttp, GetAndPostReachTheServerAsSent) {
    TServeurTest serveur(&Echo);
    auto get = Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/maj/Config.lng.md5?v=2&x=%C3%A9"));
    EXPECT_EQ(get->StatutReponse(), QStringLiteral("200"));
    EXPECT_EQ(get->StrStatutReponse(), QStringLiteral("OK"));
    EXPECT_EQ(get->TypeMimeReponse(), QStringLiteral("text/plain; charset=utf-8"));
    EXPECT_EQ(get->Reponse(), QByteArray("GET /maj/Config.lng.md5?v=2&x=%C3%A9\n"));

    const QByteArray corps("{\"eleves\":[1,2,3]}");
    auto post = Envoyer(serveur, QStringLiteral("POST"), QStringLiteral("export"), corps,
                        QStringLiteral("Content-Type: application/json\r\nX-Etablissement: 0123456A"));
    EXPECT_EQ(post->Reponse(), "POST /export\n" + corps);
    const std::vector<TRequeteRecue> recues = serveur.Requetes();
    ASSERT_EQ(recues.size(), 2u);
    EXPECT_EQ(recues[0].Entete("User-Agent"), QByteArray("test_core_http")) << "agent: the program's name";
    EXPECT_EQ(recues[0].Entete("Content-Type"), QByteArray()) << "nothing the caller did not ask for";
    EXPECT_EQ(recues[1].Entete("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(recues[1].Entete("X-Etablissement"), QByteArray("0123456A"));
    EXPECT_EQ(recues[1].Entete("Expect"), QByteArray());

    auto vide = Envoyer(serveur, QStringLiteral("POST"), QStringLiteral("/vide"));
    EXPECT_EQ(serveur.Requetes().back().Entete("Content-Length"), QByteArray("0"));
    EXPECT_EQ(serveur.Requetes().back().Corps, QByteArray());
}

TEST_F(ClientHttp, BasicAuthenticationFromAUrlGoesAsUtf8) {
    TServeurTest serveur([](const TRequeteRecue& r, int) {
        const bool ok = r.Entete("Authorization") == "Basic " + QByteArray("élève:mot de passe à rallonge, "
                                                                           "bien plus long que soixante-seize octets")
                                                                    .toBase64();
        return ok ? Repondre(200, "OK", "bienvenue") : Repondre(401, "Unauthorized", "");
    });
    TypeUrlDecomposee url;
    url.SetUrlComplete(QStringLiteral("http://127.0.0.1:%1/ent").arg(serveur.Port()));
    url.Identifiant = QStringLiteral("élève");
    url.MotDePasse = QStringLiteral("mot de passe à rallonge, bien plus long que soixante-seize octets");
    TClientHttp client(nullptr, url.NomServeur, url.PortIp);
    TRequeteHttp requete(client, QStringLiteral("GET"), url.ParamUrl + url.ExtraInfo, url.Https);
    requete.Executer(QByteArray(), url.AutentificationBasique());
    EXPECT_EQ(requete.StatutReponse(), QStringLiteral("200"));
    EXPECT_EQ(requete.Reponse(), QByteArray("bienvenue"));
}

TEST_F(ClientHttp, StatusHeadersAndRedirections) {
    const QByteArray longEntete = "X-Long: " + QByteArray(600, 'a') + "\r\n";
    TServeurTest serveur([&](const TRequeteRecue& r, int) {
        if (r.Cible == "/ancien")
            return Repondre(302, "Found", "deplace", "Location: /nouveau\r\n");
        if (r.Cible == "/boucle")
            return Repondre(302, "Found", "", "Location: /boucle\r\n");
        if (r.Cible == "/ailleurs")
            return Repondre(302, "Found", "", "Location: ftp://127.0.0.1/fichier\r\n");
        if (r.Cible == "/nouveau")
            return Repondre(200, "OK", "ici", longEntete);
        return Repondre(404, "Not Found", "absent", "Content-Type: text/html\r\n");
    });
    auto redirigee = Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/ancien"));
    EXPECT_EQ(redirigee->StatutReponse(), QStringLiteral("200"));
    EXPECT_EQ(redirigee->Reponse(), QByteArray("ici"));
    const QString entetes = redirigee->TousLesEntetesReponse();
    EXPECT_TRUE(entetes.startsWith(QStringLiteral("HTTP/1.1 200 OK\r\n"))) << "the final response only";
    EXPECT_TRUE(entetes.contains(QString::fromLatin1(longEntete))) << "long headers are read whole";
    EXPECT_TRUE(entetes.endsWith(QStringLiteral("\r\n\r\n")));

    auto absente = Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/rien"));
    EXPECT_EQ(absente->StatutReponse(), QStringLiteral("404")) << "a status is not an error";
    EXPECT_EQ(absente->StrStatutReponse(), QStringLiteral("Not Found"));
    EXPECT_EQ(absente->TypeMimeReponse(), QStringLiteral("text/html"));
    EXPECT_EQ(absente->Reponse(), QByteArray("absent"));

    EXPECT_EQ(MessageDe([&] { Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/boucle")); }),
              QStringLiteral("Échec de la requête http (0x00002F7C) : La redirection a échoué."));
    EXPECT_EQ(MessageDe([&] { Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/ailleurs")); }),
              QStringLiteral("Échec de la requête http (0x00002EE6) : Le schéma de l'URL n'est pas reconnu ou n'est "
                             "pas pris en charge."));
}

TEST_F(ClientHttp, FailuresRaiseTheirMessages) {
    TServeurTest serveur([](const TRequeteRecue& r, int) {
        TReponseTest reponse;
        if (r.Cible == "/silence")
            reponse.Action = TReponseTest::RA_Attendre;
        else if (r.Cible == "/coupe")
            reponse.Brut = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\ncourt";
        else
            reponse = Repondre(200, "OK", QByteArray(2000, 'x'));
        return reponse;
    });

    // A port nobody listens on: bound, then released.
    uint16_t portLibre = 0;
    {
        TServeurTest temporaire(&Echo);
        portLibre = temporaire.Port();
    }
    TypeUrlDecomposee identite;
    identite.Identifiant = QStringLiteral("jean");
    identite.MotDePasse = QStringLiteral("Tr3sSecret");
    EXPECT_EQ(MessageDe([&] {
                  TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), portLibre);
                  TRequeteHttp(client, QStringLiteral("GET"), QStringLiteral("/"), false)
                      .Executer(QByteArray(), identite.AutentificationBasique());
              }),
              QStringLiteral("Échec de la requête http (0x00002EFD) : Impossible d'établir une connexion avec le "
                             "serveur."));

    // Every request ends, even when the server never answers.
    EXPECT_EQ(MessageDe([&] {
                  TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), serveur.Port());
                  TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/silence"), false);
                  requete.SetDelais(5000, 300);
                  requete.Executer();
              }),
              QStringLiteral("Échec de la requête http (0x00002EE2) : Le délai d'attente de l'opération a expiré."));
    {
        TPorteeParametresHttp portee([] {
            TParametresHttp p;
            p.DelaiTotalMs = 300;
            return p;
        }());
        EXPECT_TRUE(MessageDe([&] {
                        Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/silence"));
                    }).contains(QStringLiteral("0x00002EE2")))
            << "the total time-out comes from the settings";
    }

    EXPECT_EQ(MessageDe([&] { Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/coupe")); }),
              QStringLiteral("Échec de la requête http"))
        << "a short body";

    for (const char* entetes : {"X-A: 1\r\nX-B: 2\nX-C: 3", "X-A: 1\rX-Injecte: oui", "sans deux-points"}) {
        EXPECT_EQ(MessageDe([&] {
                      Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/"), QByteArray(),
                              QString::fromLatin1(entetes));
                  }),
                  QStringLiteral("Échec de la requête http (0x00002F79) : Entête HTTP invalide."))
            << entetes;
    }
    EXPECT_THROW(Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/a b")), EExceptionWinhttp);
    EXPECT_THROW(Envoyer(serveur, QStringLiteral("GET\r\nX:"), QStringLiteral("/")), EExceptionWinhttp);

    {
        TPorteeParametresHttp portee([] {
            TParametresHttp p;
            p.TailleMaxReponse = 1000;
            return p;
        }());
        EXPECT_TRUE(MessageDe([&] {
                        Envoyer(serveur, QStringLiteral("GET"), QStringLiteral("/gros"));
                    }).contains(QStringLiteral("0x00000008")))
            << "a response larger than allowed is refused";
    }
}

TEST_F(ClientHttp, DroppedConnectionsAreResentABoundedNumberOfTimes) {
    TServeurTest uneFois([](const TRequeteRecue&, int ANumero) {
        TReponseTest r = Repondre(200, "OK", "enfin");
        if (ANumero == 1)
            r.Action = TReponseTest::RA_Fermer;
        return r;
    });
    EXPECT_EQ(Envoyer(uneFois, QStringLiteral("POST"), QStringLiteral("/"), "corps")->Reponse(), QByteArray("enfin"));
    EXPECT_EQ(uneFois.NombreConnexions(), 2);

    TServeurTest toujours([](const TRequeteRecue&, int) {
        TReponseTest r;
        r.Action = TReponseTest::RA_Fermer;
        return r;
    });
    EXPECT_EQ(MessageDe([&] { Envoyer(toujours, QStringLiteral("GET"), QStringLiteral("/")); }),
              QStringLiteral("Échec de la requête http (0x00002EFE) : La connexion avec le serveur a été "
                             "réinitialisée ou interrompue."));
    EXPECT_EQ(toujours.NombreConnexions(), 1 + ParametresHttp().NombreMaxRenvois);
}

// ---------------------------------------------------------------------------
// The asynchronous form: a worker thread does the exchange; the waiting thread
// runs a Qt event loop, and the wake-up comes back through it.

namespace {

class TAttenteBoucle : public TObjetInterfacable, public IAttenteRetourAsynchrone {
    VSM_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
public:
    // AInterrompreAuPas > 0: the user interrupts at that waiting step.
    explicit TAttenteBoucle(int AInterrompreAuPas = 0) : FInterrompreAuPas(AInterrompreAuPas) {}

    void BloquerFenetres(bool) override {}
    void Patienter() override {
        ++Pas;
        if (Pas == FInterrompreAuPas)
            Interrompre();
        if (!FEveil) {
            QEventLoop boucle;
            FBoucle = &boucle;
            boucle.exec();
            FBoucle = nullptr;
        }
        FEveil = false;
        if (FInterrompu)
            Abort();
    }
    void Reveiller() override {
        ++Reveils;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { Eveiller(); }, Qt::QueuedConnection);
    }
    void Interrompre() override {
        FInterrompu = true;
        Reveiller();
    }

    int Pas = 0;
    std::atomic<int> Reveils{0};

private:
    void Eveiller() {
        FEveil = true;
        if (FBoucle)
            FBoucle->quit();
    }
    int FInterrompreAuPas;
    bool FEveil = false;
    bool FInterrompu = false;
    QEventLoop* FBoucle = nullptr;
};

class ClientHttpAsynchrone : public ClientHttp {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nom[] = "test_core_http";
            static char* argv[] = {nom, nullptr};
            gApplication = new QCoreApplication(argc, argv);
        }
    }
    static void TearDownTestSuite() {
        delete gApplication;
        gApplication = nullptr;
    }
    static QCoreApplication* gApplication;
};
QCoreApplication* ClientHttpAsynchrone::gApplication = nullptr;

} // namespace

TEST_F(ClientHttpAsynchrone, CompletesThroughTheWaitObject) {
    TServeurTest serveur(&Echo);
    IPtr<TAttenteBoucle> attente(Creer<TAttenteBoucle>());
    TClientHttp client(attente.get(), QStringLiteral("127.0.0.1"), serveur.Port());
    TRequeteHttp requete(client, QStringLiteral("POST"), QStringLiteral("/asynchrone"), false);
    requete.Executer("contenu");
    EXPECT_EQ(requete.StatutReponse(), QStringLiteral("200"));
    EXPECT_EQ(requete.Reponse(), QByteArray("POST /asynchrone\ncontenu"));
    EXPECT_EQ(attente->Reveils.load(), 1);
}

TEST_F(ClientHttpAsynchrone, ResendsAndFailuresAsInTheSynchronousForm) {
    TServeurTest uneFois([](const TRequeteRecue&, int ANumero) {
        TReponseTest r = Repondre(200, "OK", "enfin");
        if (ANumero == 1)
            r.Action = TReponseTest::RA_Fermer;
        return r;
    });
    IPtr<TAttenteBoucle> attente(Creer<TAttenteBoucle>());
    {
        TClientHttp client(attente.get(), QStringLiteral("127.0.0.1"), uneFois.Port());
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false);
        requete.Executer();
        EXPECT_EQ(requete.Reponse(), QByteArray("enfin"));
    }
    TServeurTest toujours([](const TRequeteRecue&, int) {
        TReponseTest r;
        r.Action = TReponseTest::RA_Fermer;
        return r;
    });
    EXPECT_TRUE(MessageDe([&] {
                    TClientHttp client(attente.get(), QStringLiteral("127.0.0.1"), toujours.Port());
                    TRequeteHttp(client, QStringLiteral("GET"), QStringLiteral("/"), false).Executer();
                }).contains(QStringLiteral("0x00002EFE")));
    EXPECT_EQ(toujours.NombreConnexions(), 1 + ParametresHttp().NombreMaxRenvois);
}

TEST_F(ClientHttpAsynchrone, InterruptedWaitStopsTheTransfer) {
    TServeurTest serveur([](const TRequeteRecue&, int) {
        TReponseTest r;
        r.Action = TReponseTest::RA_Attendre;
        return r;
    });
    IPtr<TAttenteBoucle> attente(Creer<TAttenteBoucle>(1));
    TClientHttp client(attente.get(), QStringLiteral("127.0.0.1"), serveur.Port());
    TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/lent"), false);
    EXPECT_THROW(requete.Executer(), EAbort);
    EXPECT_EQ(attente->Pas, 1);
}
