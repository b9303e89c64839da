#include "core/crypto/ChiffreurAES128.h"
#include "core/crypto/Hachage.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;

namespace {

TGUID Bloc(const char* AHexa) {
    const QByteArray octets = QByteArray::fromHex(AHexa);
    TGUID g;
    std::memcpy(&g, octets.constData(), 16);
    return g;
}

// NIST SP 800-38A, F.2.1 (CBC-AES128).
const TGUID kCle = Bloc("2b7e151628aed2a6abf7158809cf4f3c");
const TGUID kVecteur = Bloc("000102030405060708090a0b0c0d0e0f");
const QByteArray kClair = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const QByteArray kChiffre = QByteArray::fromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");

std::unique_ptr<TChiffreurAES128> Chiffreur(const TGUID& ACle = kCle) {
    auto c = std::make_unique<TChiffreurAES128>(ACle, CRYPT_MODE_CBC);
    c->SetVecteurInitialisation(kVecteur);
    return c;
}

} // namespace

TEST(ChiffreurAES128, PaddedFormKnownAnswers) {
    struct Cas {
        QByteArray Clair;
        QByteArray Chiffre; // computed with the reference tool for the same key and vector
    };
    const Cas cas[] = {
        {QByteArray(), QByteArray::fromHex("c84af0b613435d5d9182801a9bd9320b")},
        {QByteArray("Vesmarin"), QByteArray::fromHex("3214658495c0df5e3721841814130cb6")},
        {kClair.left(16), QByteArray::fromHex("7649abac8119b246cee98e9b12e9197d8964e0b149c10b7b682e6e39aaeb731c")},
    };
    auto c = Chiffreur();
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Clair.toHex().constData());
        const QByteArray chiffre = c->Chiffrer(k.Clair);
        EXPECT_EQ(chiffre.toHex(), k.Chiffre.toHex()) << "each final operation starts again from the vector";
        EXPECT_EQ(chiffre.size(), TChiffreurAES128::TailleAvecPadding(int(k.Clair.size())));
        EXPECT_EQ(c->Dechiffrer(chiffre), k.Clair);
    }
}

TEST(ChiffreurAES128, HomeMadeFormKnownAnswerAndChaining) {
    auto c = Chiffreur();
    QByteArray donnees = kClair;
    c->ChiffrerPaddingMaison(donnees.data(), int(donnees.size()));
    EXPECT_EQ(donnees.toHex(), kChiffre.toHex());

    auto parMorceaux = Chiffreur();
    QByteArray morceaux = kClair;
    parMorceaux->ChiffrerPaddingMaison(morceaux.data(), 16);
    parMorceaux->ChiffrerPaddingMaison(morceaux.data() + 16, 16);
    EXPECT_EQ(morceaux.toHex(), kChiffre.toHex()) << "the chain carries over between home-made calls";

    auto inverse = Chiffreur();
    inverse->DechiffrerPaddingMaison(morceaux.data(), 16);
    inverse->DechiffrerPaddingMaison(morceaux.data() + 16, 16);
    EXPECT_EQ(morceaux, kClair);
}

TEST(ChiffreurAES128, HomeMadeFormRefusesPartialBlocksAndLeavesTheBuffer) {
    auto c = Chiffreur();
    QByteArray donnees(20, 'x');
    try {
        c->ChiffrerPaddingMaison(donnees.data(), 20);
        FAIL() << "no exception";
    } catch (const EExceptionChiffrement& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Échec de l'opération de chiffrement"));
    }
    EXPECT_EQ(donnees, QByteArray(20, 'x'));
}

TEST(ChiffreurAES128, Sizes) {
    struct Cas {
        int N, Padding, Maison;
    };
    for (const Cas& c : {Cas{0, 16, 0}, Cas{1, 16, 16}, Cas{15, 16, 16}, Cas{16, 32, 16}, Cas{17, 32, 32}}) {
        EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(c.N), c.Padding) << c.N;
        EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(c.N), c.Maison) << c.N;
    }
    auto k = Chiffreur();
    unsigned char sortie[16];
    EXPECT_THROW(k->Chiffrer("abc", 3, sortie, 15), EExceptionChiffrement) << "output must be TailleAvecPadding";
}

TEST(ChiffreurAES128, WrongKeyOrVectorFailsToDecipher) {
    auto c = Chiffreur();
    const QByteArray chiffre = c->Chiffrer(QStringLiteral("Bulletin du premier trimestre"));

    auto autreCle = Chiffreur(Bloc("000102030405060708090a0b0c0d0e0f"));
    QByteArray sortie(chiffre.size(), '\0');
    int taille = -1;
    EXPECT_FALSE(autreCle->TryDechiffrer(chiffre.constData(), sortie.data(), int(chiffre.size()), taille));
    EXPECT_EQ(taille, 0);
    try {
        autreCle->Dechiffrer(chiffre);
        FAIL() << "no exception";
    } catch (const EExceptionChiffrement& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Échec de l'opération de chiffrement"));
    }

    // A wrong vector garbles the first block only: it shows on a one-block message.
    const QByteArray court = c->Chiffrer(QByteArray("Vesmarin"));
    auto autreVecteur = Chiffreur();
    autreVecteur->SetVecteurInitialisation(kCle);
    EXPECT_FALSE(autreVecteur->TryDechiffrer(court.constData(), sortie.data(), int(court.size()), taille));
    EXPECT_FALSE(c->TryDechiffrer(chiffre.constData(), sortie.data(), 15, taille)) << "partial block";
    EXPECT_EQ(c->Dechiffrer(court), QByteArray("Vesmarin")) << "a failed attempt leaves the encryptor usable";
}

TEST(ChiffreurAES128, TextKeyIsTheMD5OfItsUtf8Bytes) {
    TChiffreurAES128 parTexte(QStringLiteral("clé de l'établissement"), CRYPT_MODE_CBC);
    TChiffreurAES128 parOctets(EmpreinteMD5(QStringLiteral("clé de l'établissement")).Valeur, CRYPT_MODE_CBC);
    EXPECT_EQ(parTexte.Cle(), parOctets.Cle());
    EXPECT_EQ(parTexte.Chiffrer(kClair), parOctets.Chiffrer(kClair));
}

TEST(ChiffreurAES128, RandomKeyAndVectorRoundTrip) {
    // The transfer container's way: a random key and vector travel with the content.
    TChiffreurAES128 ecriture(CRYPT_MODE_CBC);
    const TGUID vecteur = TChiffreurAES128::GenererVecteurInitialisation();
    EXPECT_NE(vecteur, TChiffreurAES128::GenererVecteurInitialisation());
    ecriture.SetVecteurInitialisation(vecteur);
    EXPECT_EQ(ecriture.Mode(), CRYPT_MODE_CBC);
    const QByteArray chiffre = ecriture.Chiffrer(kClair);

    TChiffreurAES128 lecture(ecriture.Cle(), CRYPT_MODE_CBC);
    lecture.SetVecteurInitialisation(ecriture.VecteurInitialisation());
    EXPECT_EQ(lecture.Dechiffrer(chiffre), kClair);
    EXPECT_NE(TChiffreurAES128(CRYPT_MODE_CBC).Cle(), ecriture.Cle());
}
