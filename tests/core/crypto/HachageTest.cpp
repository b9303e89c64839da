#include "core/crypto/Hachage.h"
#include "core/crypto/Hexa.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryFile>

using namespace vsm;

namespace {

struct CasEmpreinte {
    const char* Nom;
    QByteArray Entree;
    const char* MD5;
    const char* SHA1;
    const char* SHA256;
};

// Published digests (RFC 1321, FIPS 180-4 examples) and the two UTF-8 bytes of é.
const CasEmpreinte kCas[] = {
    {"vide", QByteArray(), "D41D8CD98F00B204E9800998ECF8427E", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",
     "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    {"abc", QByteArray("abc"), "900150983CD24FB0D6963F7D28E17F72", "A9993E364706816ABA3E25717850C26C9CD0D89D",
     "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {"deux blocs", QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
     "8215EF0796A20BCAAAE116D3876C664A", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1",
     "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
    {"e accent", QByteArray("\xC3\xA9"), "66DDCD97CFDEABB2F6FB8A999B4BC76F", nullptr, nullptr},
};

} // namespace

TEST(Hachage, KnownAnswersOverBytesTextAndStreams) {
    for (const CasEmpreinte& cas : kCas) {
        SCOPED_TRACE(cas.Nom);
        const QString texte = QString::fromUtf8(cas.Entree);
        QBuffer memoire;
        memoire.setData(cas.Entree);
        ASSERT_TRUE(memoire.open(QIODevice::ReadOnly));

        EXPECT_EQ(EmpreinteEnHexa(EmpreinteMD5(cas.Entree)), QLatin1String(cas.MD5));
        EXPECT_EQ(EmpreinteEnHexa(EmpreinteMD5(texte)), QLatin1String(cas.MD5)) << "text hashes as UTF-8";
        EXPECT_EQ(EmpreinteEnHexa(EmpreinteMD5(memoire)), QLatin1String(cas.MD5));
        if (cas.SHA1) {
            EXPECT_EQ(EmpreinteEnHexa(EmpreinteSha1(cas.Entree)), QLatin1String(cas.SHA1));
        }
        if (cas.SHA256) {
            EXPECT_EQ(EmpreinteEnHexa(EmpreinteSha256(texte)), QLatin1String(cas.SHA256));
            EXPECT_EQ(EmpreinteEnHexa(EmpreinteSha256(memoire)), QLatin1String(cas.SHA256));
        }
    }
}

TEST(Hachage, FileStreamIsHashedWholeAndKeepsItsPosition) {
    // Larger than one 16,384-byte piece and not a multiple of it.
    QByteArray contenu;
    for (int i = 0; i < 40000; ++i)
        contenu.append(char(i * 7));
    QTemporaryFile fichier;
    ASSERT_TRUE(fichier.open());
    ASSERT_EQ(fichier.write(contenu), contenu.size());
    ASSERT_TRUE(fichier.seek(12345));

    EXPECT_EQ(EmpreinteMD5(fichier), EmpreinteMD5(contenu));
    EXPECT_EQ(fichier.pos(), 12345);
    EXPECT_EQ(EmpreinteSha256(fichier), EmpreinteSha256(contenu));
    EXPECT_EQ(fichier.pos(), 12345);
}

TEST(Hachage, DigestRecordsCompareTheirBytes) {
    const TypeEmpreinteMD5 a = EmpreinteMD5(QByteArray("a"));
    const TypeEmpreinteMD5 b = EmpreinteMD5(QByteArray("b"));
    EXPECT_TRUE(a == EmpreinteMD5(QByteArray("a")));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(EmpreinteSha1(QByteArray("a")) != EmpreinteSha1(QByteArray("b")));
}

TEST(Hachage, WrongExpectedSizeIsRefused) {
    unsigned char sortie[32];
    try {
        CalculerEmpreinte(CALG_MD5, "x", 1, 20, sortie);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La valeur de hachage n'a pas la taille attendue"));
    }
}

TEST(Hexa, WritesUpperCaseHighNibbleFirst) {
    const unsigned char octets[] = {0x00, 0xFF, 0x0A, 0xB1};
    EXPECT_EQ(BinaireEnHexa(octets, 2), QStringLiteral("00FF"));
    EXPECT_EQ(BinaireEnHexa(octets, 4), QStringLiteral("00FF0AB1"));
    EXPECT_EQ(BinaireEnHexa(octets, 0), QString());
}

TEST(Hexa, ReadsOnlyExactUpperCaseText) {
    struct Cas {
        const char* Texte;
        int Taille;
        bool Attendu;
        int Premier; // the first byte written, or -1
    };
    const Cas cas[] = {
        {"0A", 1, true, 10},  {"0a", 1, false, -1}, {"ABC", 2, false, -1}, {"", 0, true, -1},
        {"FF", 1, true, 255}, {"0G", 1, false, -1}, {"00", 2, false, -1},  {"A0zz", 2, false, 0xA0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        unsigned char octets[2] = {0x55, 0x55};
        EXPECT_EQ(TryHexaEnBinaire(QString::fromLatin1(c.Texte), octets, c.Taille), c.Attendu);
        EXPECT_EQ(octets[0], c.Premier < 0 ? 0x55 : c.Premier) << "bytes before the bad pair are written";
    }
}

TEST(Hexa, HexaEnBinaireRaisesConvertError) {
    unsigned char octet = 0;
    try {
        HexaEnBinaire(QStringLiteral("0a"), &octet, 1);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valeur héxadécimale incorrecte"));
    }
}
