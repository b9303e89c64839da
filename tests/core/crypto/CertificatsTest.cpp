#include "core/crypto/Certificats.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>

using namespace vsm;

namespace {

// Certificates made once with the reference command-line tool: an authority,
// a server certificate it signs, a client certificate, and PFX files holding
// the three (the server certificate with its key).
class CertificatsFichiers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gDossier = new QTemporaryDir;
        ASSERT_TRUE(gDossier->isValid());
        const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        Openssl(QStringList{"req", "-x509", "-utf8", "-subj", "/O=Orvandel/CN=Autorité de test", "-days", "30",
                            "-keyout", "ca.key", "-out", "ca.pem"} +
                ec);
        struct Feuille {
            const char* Nom;
            const char* Sujet;
            const char* Usage;
        };
        for (const Feuille& f : {Feuille{"serveur", "/C=FR/O=Orvandel/CN=Lycée Victor Hugo", "serverAuth"},
                                 Feuille{"client", "/CN=Poste enseignant", "clientAuth"}}) {
            const QString nom = QString::fromLatin1(f.Nom);
            Openssl(QStringList{"req", "-new", "-utf8", "-subj", QString::fromUtf8(f.Sujet), "-keyout", nom + ".key",
                                "-out", nom + ".csr"} +
                    ec);
            Ecrire(nom + ".ext", QByteArray("extendedKeyUsage=") + f.Usage + "\n");
            Openssl({"x509", "-req", "-in", nom + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                     "-days", "10", "-extfile", nom + ".ext", "-out", nom + ".pem"});
            Openssl({"x509", "-in", nom + ".pem", "-outform", "DER", "-out", nom + ".der"});
        }
        Ecrire("chaine.pem", Lire("ca.pem") + Lire("client.pem"));
        Openssl({"pkcs12", "-export", "-inkey", "serveur.key", "-in", "serveur.pem", "-certfile", "chaine.pem",
                 "-passout", "pass:Mot de passe é", "-out", "trois.pfx"});
        Openssl({"pkcs12", "-export", "-legacy", "-inkey", "serveur.key", "-in", "serveur.pem", "-certfile",
                 "chaine.pem", "-passout", "pass:Mot de passe é", "-out", "ancien.pfx"});
    }
    static void TearDownTestSuite() {
        delete gDossier;
        gDossier = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(FConfig.isValid());
        FAncienConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", FAncienConfig); }

    static QString Chemin(const QString& ANom) { return gDossier->filePath(ANom); }
    static QByteArray Lire(const QString& ANom) {
        QFile f(Chemin(ANom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Ecrire(const QString& ANom, const QByteArray& AOctets) {
        QFile f(Chemin(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }
    static QString Openssl(const QStringList& AArguments) {
        QProcess p;
        p.setWorkingDirectory(gDossier->path());
        p.start(QStringLiteral("openssl"), AArguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // The thumbprint as the reference tool computes it.
    static QString Empreinte(const QString& ANom) {
        return Openssl({"x509", "-in", ANom + ".pem", "-noout", "-fingerprint", "-sha1"})
            .section(QLatin1Char('='), 1)
            .remove(QLatin1Char(':'));
    }
    // The local day of a date printed by the reference tool ("Jan  2 10:00:00 2026 GMT").
    static double Jour(const QString& ANom, const char* AChamp) {
        const QString texte = Openssl({"x509", "-in", ANom + ".pem", "-noout", AChamp}).section(QLatin1Char('='), 1);
        QDateTime utc = QLocale::c().toDateTime(texte.simplified(), QStringLiteral("MMM d HH:mm:ss yyyy 'GMT'"));
        utc.setTimeSpec(Qt::UTC);
        return double(QDate(1899, 12, 30).daysTo(utc.toLocalTime().date()));
    }
    static IPtr<IMagasinCertificats> Pfx(const char* AFichier = "trois.pfx") {
        return OuvrirFichierPfx(Lire(QString::fromLatin1(AFichier)), QStringLiteral("Mot de passe é"));
    }

    static QTemporaryDir* gDossier;
    QTemporaryDir FConfig;
    QByteArray FAncienConfig;
};
QTemporaryDir* CertificatsFichiers::gDossier = nullptr;

QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(pas d'exception)");
}

} // namespace

TEST_F(CertificatsFichiers, PfxListsEveryCertificateWithRolesThumbprintsAndValidity) {
    struct Attendu {
        const char* Fichier;
        TypeRolesCertificat Roles;
        bool AvecCle;
    };
    const Attendu attendus[] = {
        {"serveur", {RC_AuthentificationServeur}, true},
        {"ca", {}, false},
        {"client", {RC_AuthentificationClient}, false},
    };
    for (const char* fichier : {"trois.pfx", "ancien.pfx"}) {
        SCOPED_TRACE(fichier);
        ASSERT_TRUE(EstFichierPfx(Lire(QString::fromLatin1(fichier))));
        const QList<IPtr<ICertificat>> liste = Pfx(fichier)->ListerCertificats();
        ASSERT_EQ(liste.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString nom = QString::fromLatin1(attendus[i].Fichier);
            SCOPED_TRACE(attendus[i].Fichier);
            EXPECT_EQ(EmpreinteEnHexa(liste[i]->GetEmpreinteSha1()), Empreinte(nom));
            EXPECT_TRUE(liste[i]->GetRoles() == attendus[i].Roles);
            EXPECT_EQ(liste[i]->GetDebutValidite(), Jour(nom, "-startdate"));
            EXPECT_EQ(liste[i]->GetFinValidite(), Jour(nom, "-enddate"));
            EXPECT_EQ(liste[i]->ClePrivee() != nullptr, attendus[i].AvecCle);
        }
    }
}

TEST_F(CertificatsFichiers, NamesInTheThreeForms) {
    const IPtr<ICertificat> c = ChargerCertificat(Lire(QStringLiteral("serveur.der")));
    EXPECT_EQ(c->GetNom(CERT_SIMPLE_NAME_STR), QStringLiteral("FR, Orvandel, Lycée Victor Hugo"));
    EXPECT_EQ(c->GetNom(CERT_X500_NAME_STR), QStringLiteral("C=FR, O=Orvandel, CN=Lycée Victor Hugo"));
    EXPECT_EQ(c->GetNom(CERT_OID_NAME_STR), QStringLiteral("2.5.4.6=FR, 2.5.4.10=Orvandel, 2.5.4.3=Lycée Victor Hugo"));
    EXPECT_EQ(CreerCertificat()->GetNom(CERT_SIMPLE_NAME_STR), QString()) << "never raises";
}

TEST_F(CertificatsFichiers, BadInputsRaiseTheirMessages) {
    const QByteArray pfx = Lire(QStringLiteral("trois.pfx"));
    struct Cas {
        const char* Nom;
        std::function<void()> Action;
        QString Debut;
    };
    const Cas cas[] = {
        {"mauvais mot de passe", [&] { OuvrirFichierPfx(pfx, QStringLiteral("faux")); },
         QStringLiteral("Impossible d'ouvrir le magasin de certificats [0x")},
        {"pfx illisible", [&] { OuvrirFichierPfx(pfx.left(100), QString()); },
         QStringLiteral("Impossible d'ouvrir le magasin de certificats [0x")},
        {"certificat illisible", [&] { ChargerCertificat(QByteArray("pas un certificat")); },
         QStringLiteral("Impossible de charger le certificat [0x")},
        {"désérialisation", [&] { CreerCertificat()->Deserialiser(QByteArray("\x30\x03\x02\x01", 4)); },
         QStringLiteral("Erreur de désérialisation d'un certificat [0x")},
        {"sérialisation sans certificat", [&] { CreerCertificat()->Serialiser(); },
         QStringLiteral("Erreur de sérialisation d'un certificat [0x00000016] : Paramètre incorrect.")},
        {"empreinte sans certificat", [&] { CreerCertificat()->GetEmpreinteSha1(); },
         QStringLiteral("Erreur d'évaluation de l'empreinte numérique d'un certificat [0x")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString message = MessageDe(c.Action);
        EXPECT_TRUE(message.startsWith(c.Debut)) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("faux"))) << "the password never shows";
    }
    EXPECT_FALSE(EstFichierPfx(Lire(QStringLiteral("serveur.der"))));
    EXPECT_FALSE(EstFichierPfx(QByteArray()));
}

TEST_F(CertificatsFichiers, SerialisedFormReadsBack) {
    const IPtr<ICertificat> c = ChargerCertificat(Lire(QStringLiteral("client.der")));
    const IPtr<ICertificat> copie = CreerCertificat();
    copie->Deserialiser(c->Serialiser());
    EXPECT_EQ(copie->GetEmpreinteSha1(), c->GetEmpreinteSha1());
    EXPECT_EQ(copie->GetNom(CERT_X500_NAME_STR), QStringLiteral("CN=Poste enseignant"));
}

TEST_F(CertificatsFichiers, SystemStoreIsNeverCreatedByOpening) {
    EXPECT_EQ(MessageDe([] { OuvrirMagasinSysteme(QString::fromLatin1(MAGASIN_PERSONNEL), true); }),
              QStringLiteral("Impossible d'ouvrir le magasin de certificats \"MY\" [0x00000002] : Le fichier "
                             "spécifié est introuvable."));
    EXPECT_FALSE(QFileInfo::exists(DossierMagasinSysteme(QStringLiteral("MY"), true)));
    CreerMagasinSysteme(QStringLiteral("MY"), true);
    EXPECT_TRUE(OuvrirMagasinSysteme(QStringLiteral("MY"), true));
    EXPECT_TRUE(
        DossierMagasinSysteme(QStringLiteral("MY"), true).startsWith(FConfig.path() + QStringLiteral("/Orvandel/")));
    EXPECT_THROW(OuvrirMagasinSysteme(QStringLiteral("MY"), false), Exception) << "the user's location is apart";
    for (const char* nom : {"../MY", "/tmp", "", "a/b", ".."}) {
        EXPECT_TRUE(MessageDe([&] {
                        CreerMagasinSysteme(QString::fromLatin1(nom), true);
                    }).contains(QStringLiteral("[0x00000016] : Paramètre incorrect.")))
            << nom;
    }
}

TEST_F(CertificatsFichiers, AddReplaceAndFindInASystemStore) {
    const IPtr<IMagasinCertificats> magasin = CreerMagasinSysteme(QStringLiteral("MY"), true);
    const QList<IPtr<ICertificat>> pfx = Pfx()->ListerCertificats();
    for (const IPtr<ICertificat>& c : pfx)
        magasin->AjouterCertificat(c.get());

    const IPtr<IMagasinCertificats> relu = OuvrirMagasinSysteme(QStringLiteral("MY"), true);
    ASSERT_EQ(relu->ListerCertificats().size(), 3);
    const QString dossier = DossierMagasinSysteme(QStringLiteral("MY"), true);
    const QString fichierServeur = dossier + QLatin1Char('/') + Empreinte(QStringLiteral("serveur")) + ".cer";
    EXPECT_TRUE(QFileInfo::exists(fichierServeur));

    // A damaged copy under the same thumbprint is replaced by the added one.
    {
        QFile f(fichierServeur);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abîmé");
    }
    EXPECT_EQ(relu->ListerCertificats().size(), 2) << "a damaged file is passed over";
    const IPtr<ICertificat> stocke = relu->AjouterCertificat(pfx[0].get());
    ASSERT_TRUE(stocke);
    EXPECT_NE(stocke.get(), pfx[0].get()) << "the answer is the copy in the store";
    EXPECT_EQ(stocke->GetEmpreinteSha1(), pfx[0]->GetEmpreinteSha1());
    EXPECT_EQ(relu->ListerCertificats().size(), 3);
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file left";

    const IPtr<ICertificat> trouve = relu->ChercherParEmpreinteSha1(pfx[2]->GetEmpreinteSha1());
    ASSERT_TRUE(trouve);
    EXPECT_EQ(trouve->GetNom(CERT_SIMPLE_NAME_STR), QStringLiteral("Poste enseignant"));
    EXPECT_FALSE(relu->ChercherParEmpreinteSha1(TypeEmpreinteSha1{}));
    const IPtr<ICertificat> parSujet = relu->ChercherParSujet(QStringLiteral("LYCÉE victor"));
    ASSERT_TRUE(parSujet);
    EXPECT_EQ(parSujet->GetEmpreinteSha1(), pfx[0]->GetEmpreinteSha1());
    EXPECT_FALSE(relu->ChercherParSujet(QStringLiteral("Collège")));
}

TEST_F(CertificatsFichiers, AddReplacesInAMemoryStore) {
    const IPtr<IMagasinCertificats> magasin = Pfx();
    const IPtr<ICertificat> client = ChargerCertificat(Lire(QStringLiteral("client.der")));
    const IPtr<ICertificat> stocke = magasin->AjouterCertificat(client.get());
    EXPECT_EQ(stocke->GetEmpreinteSha1(), client->GetEmpreinteSha1());
    EXPECT_EQ(magasin->ListerCertificats().size(), 3);
}

// The last day of validity is the local day of the end time.
TEST(Certificats, ValidityDaysFollowTheLocalTimeZone) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> cle(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    X509* x = X509_new();
    ASN1_TIME_set_string(X509_getm_notBefore(x), "20300101000000Z");
    ASN1_TIME_set_string(X509_getm_notAfter(x), "20300615233000Z");
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Fuseau"), -1, -1, 0);
    X509_set_pubkey(x, cle.get());
    ASSERT_GT(X509_sign(x, cle.get(), EVP_sha256()), 0);
    const IPtr<ICertificat> c = CreerCertificat();
    c->SetContexte(x);

    const QByteArray ancien = qgetenv("TZ");
    struct Cas {
        const char* Fuseau;
        QDate Fin;
    };
    for (const Cas& cas :
         {Cas{"UTC0", QDate(2030, 6, 15)}, Cas{"JST-9", QDate(2030, 6, 16)}, Cas{"EST5", QDate(2030, 6, 15)}}) {
        qputenv("TZ", cas.Fuseau);
        tzset();
        EXPECT_EQ(c->GetFinValidite(), double(QDate(1899, 12, 30).daysTo(cas.Fin))) << cas.Fuseau;
    }
    if (ancien.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", ancien);
    tzset();
    EXPECT_TRUE(c->GetRoles().EstVide()) << "no extension, no role";
}
