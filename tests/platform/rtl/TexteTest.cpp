#include "platform/rtl/Assertions.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Encodages.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PliageAscii.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {
QString U(const char* ATexte) { return QString::fromUtf8(ATexte); }
} // namespace

TEST(ComparaisonLocale, StrengthsAndWordSort) {
    struct Cas {
        const char* a;
        const char* b;
        uint32_t options;
        int attendu;
    };
    const std::vector<Cas> cas = {
        {"a", "b", 0, -1},
        {"B", "a", 0, 1}, // locale order, not code order
        {"a", "A", 0, -1},
        {"a", "A", CL_IgnorerCasse, 0},
        {"e", "é", CL_IgnorerCasse, -1},
        {"élève", "Eleve", CL_IgnorerCasse | CL_IgnorerAccents, 0},
        {"Œuvre", "oeuvre", CL_IgnorerCasse | CL_IgnorerAccents, 0},
        {"cote", "côte", 0, -1},
        {"", "a", 0, -1},
        {"", "", 0, 0},
        // The hyphen and apostrophe only break ties, unless symbols count.
        {"co-op", "coa", CL_IgnorerCasse, 1},
        {"co-op", "coa", CL_IgnorerCasse | CL_TriChaine, -1},
        {"l'eau", "leau", CL_IgnorerCasse, 1},
        {"l'eau", "lf", CL_IgnorerCasse, -1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ComparerTexteLocale(U(c.a), U(c.b), c.options), c.attendu) << c.a << " / " << c.b;
        EXPECT_EQ(ComparerTexteLocale(U(c.b), U(c.a), c.options), -c.attendu) << c.b << " / " << c.a;
    }
}

TEST(PliageAscii, LettersLoseTheirAccents) {
    EXPECT_EQ(ReplierEnAscii(U("éèêëàâçîïôùûüÿñ")), "eeeeaaciiouuuyn");
    EXPECT_EQ(ReplierEnAscii(U("ÉLÈVE Œuvre cœur Æ ß")), "ELEVE OEuvre coeur AE ss");
    EXPECT_EQ(ReplierEnAscii(U("l’été « ﬁn »")), U("l'ete \" fin \""));
    EXPECT_EQ(ReplierEnAscii(U("中 €")), U("中 €")) << "no ASCII form: kept";
}

TEST(Chaines, TrimAndCase) {
    EXPECT_EQ(Trim(U("\t a b \r\n")), "a b");
    EXPECT_EQ(TrimLeft(U("  a ")), "a ");
    EXPECT_EQ(TrimRight(U("  a ")), "  a");
    EXPECT_EQ(UpperCase(U("été")), U("éTé"));
    EXPECT_EQ(AnsiUpperCase(U("été ß")), U("ÉTÉ ß"));
    EXPECT_EQ(AnsiLowerCase(U("ÉLÈVE")), U("élève"));
}

TEST(Encodages, SingleByteCodePages) {
    struct Cas {
        int codePage;
        const char* texte;
        QByteArray octets;
    };
    const std::vector<Cas> cas = {
        {1252, "é€œŒ«", QByteArray("\xE9\x80\x9C\x8C\xAB")},
        {1252, "ő中", QByteArray("o?")},
        {437, "éÉÇ", QByteArray("\x82\x90\x80")},
        {437, "Ø", QByteArray("O")},
        {850, "ÉØ", QByteArray("\x90\x9D")},
        {20127, "élève œuvre", QByteArray("eleve oeuvre")},
        {20127, "中€", QByteArray("??")},
        {20127, "a\U0001F600b", QByteArray("a?b")},
    };
    for (const Cas& c : cas) {
        TEncoding* e = TEncoding::GetEncoding(c.codePage);
        EXPECT_TRUE(e->IsSingleByte());
        EXPECT_EQ(e->GetBytes(U(c.texte)), c.octets) << c.codePage << " " << c.texte;
        TEncoding::FreeEncoding(e);
        EXPECT_EQ(e, nullptr);
    }
    // Every byte of the tables reads back to itself.
    for (TEncoding* e : {TEncoding::Default(), TEncoding::GetEncoding(437), TEncoding::GetEncoding(850)}) {
        QByteArray tous;
        for (int b = 0; b < 256; ++b)
            tous.append(char(b));
        EXPECT_EQ(e->GetBytes(e->GetString(tous)), tous) << e->CodePage();
        TEncoding::FreeEncoding(e);
    }
    EXPECT_EQ(TEncoding::ASCII()->GetString(QByteArray("a\xE9")), "a?");
}

TEST(Encodages, UnicodeForms) {
    const QString texte = U("A€\U0001F600");
    EXPECT_EQ(TEncoding::UTF8()->GetBytes(texte), QByteArray("A\xE2\x82\xAC\xF0\x9F\x98\x80"));
    EXPECT_EQ(TEncoding::Unicode()->GetBytes(U("A€")), QByteArray("A\x00\xAC\x20", 4));
    EXPECT_EQ(TEncoding::BigEndianUnicode()->GetBytes(U("A€")), QByteArray("\x00\x41\x20\xAC", 4));
    for (TEncoding* e : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()})
        EXPECT_EQ(e->GetString(e->GetBytes(texte)), texte) << e->CodePage();
    EXPECT_EQ(TEncoding::Unicode()->GetString(QByteArray("A\x00\x42", 3)), "A") << "odd byte dropped";
}

TEST(Encodages, ByteOrderMarks) {
    struct Cas {
        QByteArray tampon;
        TEncoding* attendu;
        int longueur;
    };
    const std::vector<Cas> cas = {
        {QByteArray("\xEF\xBB\xBF"
                    "abc"),
         TEncoding::UTF8(), 3},
        {QByteArray("\xFF\xFE"
                    "a\x00",
                    4),
         TEncoding::Unicode(), 2},
        {QByteArray("\xFE\xFF\x00"
                    "a",
                    4),
         TEncoding::BigEndianUnicode(), 2},
        {QByteArray("abc"), TEncoding::Default(), 0},
        {QByteArray(), TEncoding::Default(), 0},
        {QByteArray("\xEF\xBB"), TEncoding::Default(), 0},
    };
    for (const Cas& c : cas) {
        TEncoding* e = nullptr;
        EXPECT_EQ(TEncoding::GetBufferEncoding(c.tampon, e), c.longueur);
        EXPECT_EQ(e, c.attendu);
    }
    TEncoding* e = nullptr;
    EXPECT_EQ(TEncoding::GetBufferEncoding(QByteArray("abc"), e, TEncoding::UTF8()), 0);
    EXPECT_EQ(e, TEncoding::UTF8());
    // A given encoding: the length of its own mark, or 0.
    e = TEncoding::UTF8();
    EXPECT_EQ(TEncoding::GetBufferEncoding(QByteArray("\xFF\xFE"), e), 0);
    EXPECT_EQ(TEncoding::GetBufferEncoding(QByteArray("\xEF\xBB\xBFx"), e), 3);
    EXPECT_EQ(e, TEncoding::UTF8());
}

TEST(Encodages, StandardOnesAreNeverFreed) {
    TEncoding* e = TEncoding::UTF8();
    EXPECT_TRUE(TEncoding::IsStandardEncoding(e));
    TEncoding::FreeEncoding(e);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(TEncoding::UTF8()->GetBytes("x"), "x");
    EXPECT_THROW(TEncoding::GetEncoding(9999), EEncodingError);
}

TEST(Debogueur, BreakInOnlyWithADebuggerAttached) {
    if (DebogueurPresent())
        GTEST_SKIP() << "run under a debugger";
    PointArretDebogueur(); // no SIGTRAP without a debugger
    SortieDebogueur("rien");

    static int pointsArret = 0;
    static QStringList lignes;
    const TDebogueur precedent =
        PoserDebogueur({[] { return true; }, [] { ++pointsArret; }, [](const QString& l) { lignes << l; }});
    EXPECT_TRUE(DebogueurPresent());
    PointArretDebogueur();
    SortieDebogueur("ligne");
    PoserDebogueur(precedent);
    EXPECT_EQ(pointsArret, 1);
    EXPECT_EQ(lignes, QStringList{"ligne"});
    EXPECT_FALSE(DebogueurPresent());
}

namespace {
struct TAssertionRecue {
    QString Message, Fichier;
    int Ligne = 0;
    const void* Site = nullptr;
};
std::vector<TAssertionRecue> gRecues;
void Recevoir(const QString& AMessage, const QString& AFichier, int ALigne, const void* ASite) {
    gRecues.push_back({AMessage, AFichier, ALigne, ASite});
}
void Echouer(int ACas) {
    if (ACas == 0)
        VSM_ASSERT(ACas != 0);
    else
        VSM_ASSERT_MSG(ACas == 0, QStringLiteral("cas %1").arg(ACas));
}
} // namespace

TEST(Assertions, OneEntryPointAndTheRunTimeHandler) {
    try {
        VSM_ASSERT(1 + 1 == 3);
        ADD_FAILURE();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Echec de l'assertion (%1, ligne %2)").arg(__FILE__).arg(__LINE__ - 3));
    }
    EXPECT_THROW(VSM_ASSERT_MSG(false, "raison"), EAssertionFailed);
    VSM_ASSERT(true);

    gRecues.clear();
    const TypeGestionnaireAssertion precedent = PoserGestionnaireAssertion(&Recevoir);
    Echouer(0);
    Echouer(1);
    Echouer(0);
    EXPECT_EQ(PoserGestionnaireAssertion(precedent), &Recevoir);
    ASSERT_EQ(gRecues.size(), 3u);
    EXPECT_EQ(gRecues[0].Message, "");
    EXPECT_EQ(gRecues[1].Message, "cas 1");
    EXPECT_TRUE(gRecues[0].Fichier.endsWith("TexteTest.cpp"));
    EXPECT_EQ(gRecues[0].Site, gRecues[2].Site);
    EXPECT_NE(gRecues[0].Site, gRecues[1].Site);
    EXPECT_EQ(GestionnaireAssertion(), &GestionnaireAssertionStandard);
}
