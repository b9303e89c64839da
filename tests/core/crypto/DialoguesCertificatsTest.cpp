#include "core/crypto/DialoguesCertificats.h"
#include "platform/vcl/DialoguesSimples.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTableWidget>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

using namespace vsm;

namespace {

// A self-signed certificate with the given common name and usage.
IPtr<ICertificat> Certificat(const char* ANom, const char* AUsage) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> cle(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 7);
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 86400);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(ANom), -1, -1, 0);
    X509_NAME_add_entry_by_txt(X509_get_issuer_name(x), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Autorité"), -1, -1, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, nullptr, NID_ext_key_usage, AUsage);
    X509_add_ext(x, ext, -1);
    X509_EXTENSION_free(ext);
    X509_set_pubkey(x, cle.get());
    EXPECT_GT(X509_sign(x, cle.get(), EVP_sha256()), 0);
    IPtr<ICertificat> c = CreerCertificat();
    c->SetContexte(x);
    return c;
}

class DialoguesCertificats : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        ASSERT_TRUE(FConfig.isValid());
        FAncienConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    }
    void TearDown() override {
        vcl::SetCrochetDialogue({});
        qputenv("XDG_CONFIG_HOME", FAncienConfig);
    }

    // Runs AAction on the next dialog once its loop runs, with its table.
    static void PuisDansLeDialogue(std::function<void(QDialog&, QTableWidget&)> AAction) {
        vcl::SetCrochetDialogue([AAction](QDialog& d) {
            QTimer::singleShot(0, &d, [&d, AAction] {
                auto* t = d.findChild<QTableWidget*>(QStringLiteral("Lignes"));
                ASSERT_NE(t, nullptr);
                AAction(d, *t);
            });
        });
    }

    QTemporaryDir FConfig;
    QByteArray FAncienConfig;
};

} // namespace

TEST_F(DialoguesCertificats, PickerAnswersTheChosenCertificateOrNoneWhenCancelled) {
    IPtr<IMagasinCertificats> magasin = CreerMagasinSysteme(QString::fromLatin1(MAGASIN_PERSONNEL), false);
    ASSERT_TRUE(magasin->AjouterCertificat(Certificat("Poste A", "clientAuth").get()));
    ASSERT_TRUE(magasin->AjouterCertificat(Certificat("Serveur B", "serverAuth").get()));
    const QList<IPtr<ICertificat>> liste = magasin->ListerCertificats();
    ASSERT_EQ(liste.size(), 2);

    QStringList vus;
    PuisDansLeDialogue([&](QDialog& d, QTableWidget& t) {
        for (int l = 0; l < t.rowCount(); ++l)
            vus << t.item(l, 0)->text() + QLatin1Char('|') + t.item(l, 1)->text() + QLatin1Char('|') +
                       t.item(l, 2)->text();
        t.selectRow(1);
        d.accept();
    });
    IPtr<ICertificat> choisi = ChoisirCertificat(magasin.get(), nullptr);
    ASSERT_TRUE(choisi);
    EXPECT_TRUE(choisi->GetEmpreinteSha1() == liste[1]->GetEmpreinteSha1());
    EXPECT_EQ(vus.size(), 2);
    EXPECT_TRUE(vus.contains(QStringLiteral("Serveur B|Autorité|Authentification du serveur")))
        << vus.join(u';').toStdString();

    PuisDansLeDialogue([](QDialog& d, QTableWidget&) { d.reject(); });
    EXPECT_FALSE(ChoisirCertificat(magasin.get(), nullptr));

    vcl::SetCrochetDialogue([](QDialog&) { ADD_FAILURE() << "an empty store shows no picker"; });
    EXPECT_FALSE(ChoisirCertificat(CreerMagasinSysteme(QStringLiteral("Vide"), false).get(), nullptr));
}

TEST_F(DialoguesCertificats, ViewShowsNamesValidityAndThumbprint) {
    IPtr<ICertificat> c = Certificat("Lycée Victor Hugo", "serverAuth");
    QHash<QString, QString> champs;
    PuisDansLeDialogue([&](QDialog& d, QTableWidget& t) {
        EXPECT_EQ(t.editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int l = 0; l < t.rowCount(); ++l)
            champs.insert(t.item(l, 0)->text(), t.item(l, 1)->text());
        d.reject();
    });
    AfficherCertificat(c.get(), nullptr);
    EXPECT_EQ(champs.value(QStringLiteral("Délivré à")), QStringLiteral("CN=Lycée Victor Hugo"));
    EXPECT_EQ(champs.value(QStringLiteral("Délivré par")), QStringLiteral("CN=Autorité"));
    EXPECT_EQ(champs.value(QStringLiteral("Rôles")), QStringLiteral("Authentification du serveur"));
    EXPECT_EQ(champs.value(QStringLiteral("Empreinte numérique")).size(), 40);
    EXPECT_FALSE(champs.value(QStringLiteral("Valide jusqu'au")).isEmpty());
}
