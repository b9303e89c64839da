#include "core/http/ClientHttp.h"
#include "core/http/Type_UrlDecomposee.h"

#include <gtest/gtest.h>

using namespace vsm;

TEST(UrlDecomposee, CutsUrls) {
    struct Cas {
        const char* Url;
        bool HttpsAvant;
        bool Ok;
        const char* Protocole;
        bool Https;
        const char* Serveur;
        uint16_t Port;
        const char* Identifiant;
        const char* MotDePasse;
        const char* Chemin;
        const char* Extra;
    };
    const Cas cas[] = {
        {"moyenne://localhost/?tlcolor=red&bgcolor=blue", true, true, "moyenne", true, "localhost", 80, "", "", "/",
         "?tlcolor=red&bgcolor=blue"},
        {"moyenne://localhost/", false, true, "moyenne", false, "localhost", 80, "", "", "/", ""},
        {"https://www.orvandel.fr/maj/module.md5", false, true, "https", true, "www.orvandel.fr", 443, "", "",
         "/maj/module.md5", ""},
        {"HTTPS://Serveur", false, true, "HTTPS", true, "Serveur", 443, "", "", "", ""},
        {"http://intranet:8080/index#haut", true, true, "http", false, "intranet", 8080, "", "", "/index", "#haut"},
        {"http://jean:s%C3%A9same@ent.lycee.fr:81/api?x=1", false, true, "http", false, "ent.lycee.fr", 81, "jean",
         "s%C3%A9same", "/api", "?x=1"},
        {"http://[::1]:8443/p", false, true, "http", false, "[::1]", 8443, "", "", "/p", ""},
        {"www.orvandel.fr/page", false, false, "", false, "", 0, "", "", "", ""},
        {"http://:80/", false, false, "http", false, "", 0, "", "", "", ""},
        {"http://hote:99999/", false, false, "http", false, "", 0, "", "", "", ""},
        {"http://hote:8a/", false, false, "http", false, "", 0, "", "", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Url);
        TypeUrlDecomposee u;
        u.Https = c.HttpsAvant;
        ASSERT_EQ(u.TrySetUrlComplete(QString::fromUtf8(c.Url)), c.Ok);
        EXPECT_EQ(u.Protocole, QString::fromUtf8(c.Protocole));
        if (!c.Ok) {
            EXPECT_TRUE(u.NomServeur.isEmpty()) << "fields stay as they were";
            continue;
        }
        EXPECT_EQ(u.Https, c.Https);
        EXPECT_EQ(u.NomServeur, QString::fromUtf8(c.Serveur));
        EXPECT_EQ(u.PortIp, c.Port);
        EXPECT_EQ(u.Identifiant, QString::fromUtf8(c.Identifiant));
        EXPECT_EQ(u.MotDePasse, QString::fromUtf8(c.MotDePasse));
        EXPECT_EQ(u.ParamUrl, QString::fromUtf8(c.Chemin));
        EXPECT_EQ(u.ExtraInfo, QString::fromUtf8(c.Extra));
        // A secure flag kept from before makes port 80 explicit when building.
        if (u.Https && u.PortIp == 80)
            continue;
        QString reconstruite;
        ASSERT_TRUE(u.TryGetUrlComplete(reconstruite));
        EXPECT_EQ(reconstruite, QString::fromUtf8(c.Url));
    }
}

TEST(UrlDecomposee, SetUrlCompleteRaises) {
    TypeUrlDecomposee u;
    try {
        u.SetUrlComplete(QStringLiteral("sans schéma"));
        FAIL() << "no exception";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Échec de la requête http (0x00002EE5) : L'URL n'est pas valide."));
    }
    QString url = QStringLiteral("reste");
    EXPECT_FALSE(TypeUrlDecomposee().TryGetUrlComplete(url));
    EXPECT_TRUE(url.isEmpty());
}

TEST(UrlDecomposee, QueryParameters) {
    struct Cas {
        const char* Extra;
        QStringList Attendus;
    };
    const Cas cas[] = {
        {"?tlcolor=red&bgcolor=blue", {"tlcolor=red", "bgcolor=blue"}},
        {"?a=1&&b=2#frag", {"a=1", "", "b=2"}},
        {"?a=1&", {"a=1"}},
        {"#frag?a=1", {}},
        {"?#a=1", {}},
        {"", {}},
        {"?x=%C3%A9", {"x=%C3%A9"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Extra);
        TypeUrlDecomposee u;
        u.ExtraInfo = QString::fromLatin1(c.Extra);
        QStringList params{QStringLiteral("ancien")};
        EXPECT_EQ(u.ExtraireListeParametres(&params), c.Attendus.size());
        EXPECT_EQ(params, c.Attendus);
        EXPECT_EQ(u.ExtraireListeParametres(nullptr), c.Attendus.size());
    }
}

TEST(UrlDecomposee, BasicAuthenticationIsUtf8OnOneLine) {
    struct Cas {
        QString Identifiant;
        QString MotDePasse;
        QString Attendu;
    };
    const QString longIdentifiant(70, QLatin1Char('x'));
    const Cas cas[] = {
        {QString(), QStringLiteral("secret"), QString()},
        {QStringLiteral("jean"), QString(), QStringLiteral("Authorization: Basic amVhbjo=")},
        {QStringLiteral("élève"), QStringLiteral("pâté"),
         QStringLiteral("Authorization: Basic ") + QString::fromLatin1(QByteArray("élève:pâté").toBase64())},
        {longIdentifiant, QStringLiteral("m"),
         QStringLiteral("Authorization: Basic ") + QString::fromLatin1((longIdentifiant + ":m").toUtf8().toBase64())},
    };
    for (const Cas& c : cas) {
        TypeUrlDecomposee u;
        u.Identifiant = c.Identifiant;
        u.MotDePasse = c.MotDePasse;
        EXPECT_EQ(u.AutentificationBasique(), c.Attendu);
        EXPECT_FALSE(u.AutentificationBasique().contains(QLatin1Char('\n')));
    }
}

TEST(EExceptionWinhttp, Messages) {
    struct Cas {
        uint32_t Code;
        QString Message;
    };
    const Cas cas[] = {
        {0, QStringLiteral("Échec de la requête http")},
        {12153, QStringLiteral("Échec de la requête http (0x00002F79) : Entête HTTP invalide.")},
        {12178, QStringLiteral("Échec de la requête http (0x00002F92) : Auncun proxy n'a pu être localisé pour l'URL "
                               "spécifiée.")},
        {12185, QStringLiteral("Échec de la requête http (0x00002F99) : Le contexte pour le certificat SSL client ne "
                               "dispose pas d'une clé privée associée.")},
        {12186, QStringLiteral("Échec de la requête http (0x00002F9A) : L'application n'a pas les privilèges requis "
                               "pour accéder à la clé privée associée au certificat client.")},
        {12345, QStringLiteral("Échec de la requête http (0x00003039) : Erreur non précisée.")},
        {12002, QStringLiteral("Échec de la requête http (0x00002EE2) : Le délai d'attente de l'opération a expiré.")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EExceptionWinhttp(c.Code).Message(), c.Message) << c.Code;
}
