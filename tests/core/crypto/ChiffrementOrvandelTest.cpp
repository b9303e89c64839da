#include "core/crypto/ChiffrementOrvandel.h"
#include "core/crypto/Hexa.h"
#include "core/crypto/Type_MotDePasseChiffre.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;
using namespace vsm::ChiffrementOrvandel;

namespace {

// Fixes the seeds for the scope of a test.
class TGrainesFixes {
public:
    explicit TGrainesFixes(uint32_t ADepart) {
        FPrecedente = PoserSourceGraine([v = ADepart]() mutable { return v++; });
    }
    ~TGrainesFixes() { PoserSourceGraine(std::move(FPrecedente)); }

private:
    TypeSourceGraine FPrecedente;
};

// A value whose unscrambled bytes are exactly AClair (no padding added).
QByteArray Brouiller(const QByteArray& AClair, uint32_t AGraine = 0x0BADF00D) {
    QByteArray valeur(4 + AClair.size(), '\0');
    std::memcpy(valeur.data(), &AGraine, 4);
    ChiffrerTampon(AClair.constData(), valeur.data() + 4, AClair.size(), 4, valeur.constData());
    return valeur;
}

QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(pas d'exception)");
}

} // namespace

TEST(ChiffrementOrvandel, SizesAndRoundTrip) {
    struct Cas {
        QString Texte;
        int Taille;
    };
    const Cas cas[] = {
        {QString(), 20},
        {QStringLiteral("abcdefghijklmno"), 20},
        {QStringLiteral("abcdefghijklmnop"), 36},
        {QStringLiteral("Élève à l'école"), 36}, // 18 UTF-8 bytes
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte.toStdString());
        const QByteArray valeur = Chiffrer(c.Texte);
        EXPECT_EQ(valeur.size(), c.Taille);
        EXPECT_EQ(DechiffrerChaine(valeur), c.Texte);
        EXPECT_FALSE(valeur.contains(c.Texte.toUtf8()) && !c.Texte.isEmpty()) << "the clear bytes do not show";
    }
    QByteArray clair;
    ASSERT_TRUE(TryDechiffrer(Chiffrer(QString()), clair));
    EXPECT_TRUE(clair.isEmpty());
}

TEST(ChiffrementOrvandel, EmptyValueIsAWholeBlockOfSixteen) {
    TGrainesFixes graines(7);
    const QByteArray valeur = Chiffrer(QByteArray());
    QByteArray debrouille(16, '\0');
    ChiffrerTampon(valeur.constData() + 4, debrouille.data(), 16, 4, valeur.constData());
    EXPECT_EQ(debrouille, QByteArray(16, '\x10'));
}

TEST(ChiffrementOrvandel, SameTextTwiceDiffersButComparesEqual) {
    const QByteArray a = Chiffrer(QStringLiteral("Sésame"));
    const QByteArray b = Chiffrer(QStringLiteral("Sésame"));
    EXPECT_NE(a, b);
    EXPECT_EQ(ComparerChiffres(a, b, 0), 0);
    EXPECT_EQ(ComparerChiffres(a, Chiffrer(QStringLiteral("sésame")), 0), 1);
    EXPECT_EQ(ComparerChiffres(a, Chiffrer(QStringLiteral("sésame")), NORM_IGNORECASE), 0);
    EXPECT_EQ(ComparerChiffres(Chiffrer(QStringLiteral("abc")), Chiffrer(QStringLiteral("abd")), 0), -1);
    EXPECT_EQ(ComparerChiffres(a, Chiffrer(QStringLiteral("Sesame")), NORM_IGNORECASE), 1) << "accents still count";
    EXPECT_EQ(ComparerChiffres(Chiffrer(QStringLiteral("a\u00ADb")), Chiffrer(QStringLiteral("ab")), 0), 1)
        << "an exact comparison never equates different texts";
}

TEST(ChiffrementOrvandel, DamagedValuesFailToUnscramble) {
    const QByteArray bloc = QByteArray("0123456789ABCDE");
    struct Cas {
        const char* Nom;
        QByteArray Valeur;
    };
    const Cas cas[] = {
        {"vide", QByteArray()},
        {"graine seule", QByteArray(4, 'x')},
        {"pas un multiple de 16", Chiffrer(QStringLiteral("abc")).left(19)},
        {"dernier octet 0", Brouiller(bloc + '\0')},
        {"dernier octet 17", Brouiller(bloc + '\x11')},
        {"bourrage incohérent", Brouiller(QByteArray("0123456789ABCD") + "\x01\x02")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QByteArray clair("reste");
        EXPECT_FALSE(TryDechiffrer(c.Valeur, clair));
        EXPECT_TRUE(clair.isEmpty());
        EXPECT_EQ(MessageDe([&] { Dechiffrer(c.Valeur); }), QStringLiteral("Erreur de déchiffrement."));
    }
    EXPECT_EQ(MessageDe([&] { ComparerChiffres(cas[2].Valeur, Chiffrer(QStringLiteral("abc")), 0); }),
              QStringLiteral("Erreur de déchiffrement."));
    EXPECT_EQ(ComparerChiffres(cas[2].Valeur, cas[2].Valeur, 0), 0) << "identical values are not unscrambled";
}

TEST(ChiffrementOrvandel, OddBufferIsARangeError) {
    char tampon[3] = {};
    try {
        ChiffrerTampon(tampon, tampon, 3, 4, "seed");
        FAIL() << "no exception";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La mémoire tampon de chiffrement doit être de taille paire"));
    }
}

// Values already stored must stay readable: the generator and its default
// constants are pinned by this value.
TEST(ChiffrementOrvandel, DefaultConstantsArePinned) {
    ASSERT_EQ(ParametresChiffrementOrvandel(), TParametresChiffrementOrvandel{});
    TGrainesFixes graines(0x12345678);
    const QByteArray valeur = Chiffrer(QStringLiteral("motdepasse"));
    EXPECT_EQ(BinaireEnHexa(valeur).toStdString(), "785634127FB3BBC561F1084F2BBEAC80421E3F17");
}

TEST(ChiffrementOrvandel, ConstantsComeFromTheSettings) {
    const QByteArray valeur = Chiffrer(QStringLiteral("secret de l'établissement"));
    {
        TParametresChiffrementOrvandel autres;
        autres.ConstantesDepart = {1, 2, 3, 4};
        autres.TailleTable = 17;
        TPorteeParametresChiffrementOrvandel portee(autres);
        QString clair;
        EXPECT_FALSE(TryDechiffrer(valeur, clair) && clair == QStringLiteral("secret de l'établissement"));
        EXPECT_EQ(DechiffrerChaine(Chiffrer(QStringLiteral("autre"))), QStringLiteral("autre"));
        TParametresChiffrementOrvandel incorrects;
        incorrects.TailleTable = 0;
        EXPECT_THROW(PoserParametresChiffrementOrvandel(incorrects), EArgumentException);
    }
    EXPECT_EQ(DechiffrerChaine(valeur), QStringLiteral("secret de l'établissement")) << "defaults restored";
}

TEST(MotDePasseChiffre, ClearTextIsTrimmedAndComparedExactly) {
    TypeMotDePasseChiffre a;
    a.SetEnClair(QStringLiteral("  Tournesol\t\r\n"));
    EXPECT_EQ(a.GetEnClair(), QStringLiteral("Tournesol"));
    EXPECT_EQ(a.FModeComparaison, 0u);
    EXPECT_TRUE(a.MemeValeurQue(QStringLiteral(" Tournesol ")));
    EXPECT_FALSE(a.MemeValeurQue(QStringLiteral("tournesol")));

    TypeMotDePasseChiffre b;
    b.SetEnClair(QStringLiteral("Tournesol"));
    EXPECT_NE(a.FValeurChiffree, b.FValeurChiffree);
    EXPECT_TRUE(a.MemeValeurQue(b));
    b.SetEnClair(QStringLiteral("TOURNESOL"));
    EXPECT_FALSE(a.MemeValeurQue(b));
    EXPECT_EQ(TypeValeurChiffree::ComparerPourIndex(a, b, NORM_IGNORECASE), 0);

    TypeLoginChiffre login;
    login.SetEnClair(QStringLiteral("DUPONT.Marie"));
    EXPECT_TRUE(login.MemeValeurQue(QStringLiteral("dupont.marie")));

    EXPECT_EQ(MessageDe([] { TypeMotDePasseChiffre().GetEnClair(); }), QStringLiteral("Erreur de déchiffrement."));
}

TEST(MotDePasseChiffre, TextFormCarriesTheComparisonMode) {
    TypeMotDePasseChiffre a;
    a.SetEnClair(QStringLiteral("Tournesol"));
    const QString texte = a.GetEnHexa();
    EXPECT_EQ(texte.size(), 2 * 20 + 8);
    EXPECT_TRUE(texte.endsWith(QStringLiteral("00000000")));

    TypeMotDePasseChiffre relu;
    relu.SetEnHexa(texte);
    EXPECT_EQ(relu.FValeurChiffree, a.FValeurChiffree);
    EXPECT_EQ(relu.GetEnClair(), QStringLiteral("Tournesol"));

    TypeMotDePasseChiffre sansCasse;
    sansCasse.SetEnHexa(BinaireEnHexa(a.FValeurChiffree) + QStringLiteral("01000000"));
    EXPECT_EQ(sansCasse.FModeComparaison, NORM_IGNORECASE);

    for (const char* incorrect : {"", "0000000", "ABC00000000", "ab00000000"}) {
        TypeMotDePasseChiffre p;
        EXPECT_THROW(p.SetEnHexa(QString::fromLatin1(incorrect)), EConvertError) << incorrect;
    }
}

TEST(MotDePasseChiffre, OlderFixedFormConvertsToCaseInsensitive) {
    TypeMotDePasseChiffreV1 ancien;
    QByteArray clair(24, '\0');
    const QString texte = QStringLiteral(" Hibou ");
    std::memcpy(clair.data(), texte.utf16(), size_t(texte.size()) * 2);
    const QByteArray valeur = Brouiller(clair, 0x01020304);
    std::memcpy(ancien.Octets, valeur.constData(), 28);

    EXPECT_EQ(DechiffrerChaineV1(ancien.Octets, 28), texte);
    const TypeMotDePasseChiffre converti(ancien);
    EXPECT_EQ(converti.GetEnClair(), QStringLiteral("Hibou"));
    EXPECT_EQ(converti.FModeComparaison, NORM_IGNORECASE);
    EXPECT_TRUE(converti.GetEnHexa().endsWith(QStringLiteral("01000000")));
    EXPECT_TRUE(converti.MemeValeurQue(QStringLiteral("HIBOU")));
}

TEST(LoginChiffre, AccentsAreIgnoredOnlyWithTheirFlag) {
    struct Cas {
        const char16_t* Gauche;
        const char16_t* Droite;
        uint32_t Mode;
        int Attendu;
    };
    const Cas cas[] = {
        {u"Hélène", u"HELENE", NORM_IGNORECASE | NORM_IGNORENONSPACE, 0},
        {u"Hélène", u"helene", NORM_IGNORENONSPACE, 0},
        {u"Hélène", u"hélène", NORM_IGNORECASE, 0},
        {u"Hélène", u"Helene", NORM_IGNORECASE, 1},
        {u"Hélène", u"Hélène", 0, 0},
        {u"Hélène", u"Hélènf", NORM_IGNORECASE | NORM_IGNORENONSPACE, -1},
    };
    for (const Cas& c : cas) {
        const QString g = QString::fromUtf16(c.Gauche), d = QString::fromUtf16(c.Droite);
        EXPECT_EQ(ComparerTextes(g, d, c.Mode), c.Attendu)
            << g.toStdString() << " / " << d.toStdString() << " " << c.Mode;
        EXPECT_EQ(ComparerChiffres(Chiffrer(g), Chiffrer(d), c.Mode), c.Attendu) << g.toStdString() << " " << c.Mode;
    }
}

TEST(LoginChiffre, NormalisedClearTextFollowsTheMode) {
    TypeLoginChiffre login;
    login.SetEnClair(QStringLiteral(" Élodie.MARTIN "));
    EXPECT_EQ(login.GetEnClairNormalise(), QStringLiteral("élodie.martin"));
    login.FModeComparaison = NORM_IGNORECASE | NORM_IGNORENONSPACE;
    EXPECT_EQ(login.GetEnClairNormalise(), QStringLiteral("elodie.martin"));
    login.FModeComparaison = 0;
    EXPECT_EQ(login.GetEnClairNormalise(), QStringLiteral("Élodie.MARTIN"));
    EXPECT_EQ(MessageDe([] { TypeLoginChiffre().GetEnClairNormalise(); }), QStringLiteral("Erreur de déchiffrement."));
}

TEST(LoginChiffre, OlderFixedFormIsCutAtItsEndAndTrimmed) {
    auto Ancien = [](const QString& ATexte) {
        QByteArray clair(64, '\0');
        std::memcpy(clair.data(), ATexte.utf16(), size_t(std::min<qsizetype>(ATexte.size(), 32)) * 2);
        const QByteArray valeur = Brouiller(clair, 0x0A0B0C0D);
        TypeLoginChiffreV1 v;
        std::memcpy(v.Valeurs, valeur.constData(), 68);
        return TypeLoginChiffre(v);
    };
    const TypeLoginChiffre court = Ancien(QStringLiteral("  m.durand "));
    EXPECT_EQ(court.GetEnClair(), QStringLiteral("m.durand"));
    EXPECT_EQ(court.FModeComparaison, NORM_IGNORECASE);
    const QString plein = QStringLiteral("abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(Ancien(plein).GetEnClair(), plein) << "32 characters fill the block with no end mark";
    EXPECT_EQ(Ancien(QString()).GetEnClair(), QString());
}
