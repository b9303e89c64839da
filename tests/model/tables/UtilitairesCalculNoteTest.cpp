// Grade codes: their parts, sums, products, quotients, conversions from and
// to reals and texts, rounding and sort keys.

#include "model/tables/UtilitairesCalculNote.h"
#include "model/tables/Type_Arrondi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vsm {
namespace {

using namespace UtilitairesCalculNote;

// A grade code written as whole and hundredths.
constexpr uint16_t N(unsigned AEntier, unsigned ACentiemes) { return uint16_t(AEntier * 256 + ACentiemes); }
constexpr uint32_t L(unsigned AEntier, unsigned ACentiemes) { return AEntier * 256 + ACentiemes; }

TEST(CodesNote, Coding) {
    EXPECT_EQ(N(12, 50), 0x0C32);
    EXPECT_EQ(N(20, 0), 5120);
    EXPECT_EQ(NoteVingt, 5120);
    uint16_t note = 0;
    ComposerNote(12, 50, note);
    EXPECT_EQ(note, 0x0C32);
    // The special codes are composed from their bytes.
    ComposerNote(0xFF, 0xFD, note);
    EXPECT_EQ(note, NoteAbsent);
    uint16_t entier = 0, centiemes = 0;
    DecomposerNote(0x0C32, entier, centiemes);
    EXPECT_EQ(entier, 12);
    EXPECT_EQ(centiemes, 50);
    uint32_t longue = 0;
    ComposerNoteLongue(300, 25, longue);
    EXPECT_EQ(longue, L(300, 25));
    EXPECT_EQ(PartieEntiereLongue(longue), 300u);
    EXPECT_EQ(CentiemesLongue(longue), 25u);
    EXPECT_EQ(MarquerNegative(N(3, 50)), 0x8332);
    EXPECT_EQ(SansSigne(0x8332), N(3, 50));
}

TEST(CodesNote, NumeriqueRenseigneSigne) {
    struct Cas {
        uint16_t note;
        bool numerique, renseignee;
        int signe;
    };
    const Cas cas[] = {
        {0, true, true, 1},
        {N(12, 50), true, true, 1},
        {0x8332, true, true, -1},
        {0xFFF8, true, true, -1},
        {NoteNonRendu, false, true, 0},
        {NoteInapte, false, true, 0},
        {NoteNonNote, false, true, 0},
        {NoteDispense, false, true, 0},
        {NoteAbsent, false, true, 0},
        {NotePasDeMoyenne, false, false, 0},
        {NotePasDeNote, false, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(EstNoteNumerique(c.note), c.numerique);
        EXPECT_EQ(EstNoteRenseignee(c.note), c.renseignee);
        EXPECT_EQ(SigneNote(c.note), c.signe);
    }
}

TEST(CodesNote, SommesEtEcarts) {
    struct Cas {
        uint16_t a, b, somme, ecart;
    };
    const Cas cas[] = {
        {N(12, 5), N(7, 99), N(20, 4), N(4, 6)}, // 0x1404
        {N(0, 50), N(0, 50), N(1, 0), 0},
        {N(10, 0), N(0, 1), N(10, 1), N(9, 99)},
        {N(15, 30), N(15, 30), N(30, 60), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(AjouterNotes(c.a, c.b), c.somme);
        EXPECT_EQ(AjouterNotes(c.b, c.a), c.somme);
        EXPECT_EQ(EcartNotes(c.a, c.b), c.ecart);
        EXPECT_EQ(EcartNotes(c.b, c.a), c.ecart);
        EXPECT_EQ(AjouterNotesLongues(c.a, c.b), c.somme);
        EXPECT_EQ(EcartNotesLongues(c.b, c.a), c.ecart);
    }
    // The long form keeps whole parts past 255.
    EXPECT_EQ(AjouterNotesLongues(L(250, 75), L(50, 30)), L(301, 5));
    EXPECT_EQ(EcartNotesLongues(L(250, 75), L(1000, 30)), L(749, 55));
}

TEST(CodesNote, Produits) {
    EXPECT_EQ(MultiplierNoteLongueParEntier(L(3, 55), 3), L(10, 65));
    EXPECT_EQ(MultiplierNoteLongueParEntier(L(12, 50), 0), 0u);
    EXPECT_EQ(MultiplierNoteLongueParEntier(L(0, 99), 1000), L(990, 0));
    EXPECT_EQ(MultiplierNoteLongueParCoefficient(L(10, 50), N(1, 50)), L(15, 75));
    // 12.34 × 0.33 = 4.0722: the ten-thousandths are dropped.
    EXPECT_EQ(MultiplierNoteLongueParCoefficient(L(12, 34), N(0, 33)), L(4, 7));
    EXPECT_EQ(MultiplierNoteLongueParCoefficient(L(12, 34), CoefficientUn), L(12, 34));
    // 3.325 truncated.
    EXPECT_EQ(MultiplierNotes(N(2, 50), N(1, 33)), L(3, 32));
}

TEST(CodesNote, Quotients) {
    struct Cas {
        uint32_t a, b, quotient;
    };
    const Cas cas[] = {
        {L(12, 0), L(3, 0), L(4, 0)},
        {L(10, 0), L(3, 0), L(3, 33)},
        {L(20, 0), L(3, 0), L(6, 67)},
        {L(15, 0), L(20, 0), L(0, 75)},
        {L(12, 50), 0, NoteLonguePasDeMoyenne},
        // 1.999 rounds to 2.00, not to whole 1 and 100 hundredths.
        {L(19, 99), L(10, 0), L(2, 0)},
        {L(0, 0), L(7, 0), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(DiviserNotes(c.a, c.b), c.quotient);
    }
    EXPECT_EQ(NoteLonguePasDeMoyenne, 65534u);

    EXPECT_EQ(DiviserNoteLongueParEntier(L(55, 50), 4), L(13, 88)); // 13.875 half up
    EXPECT_EQ(DiviserNoteLongueParEntier(L(55, 50), 1), L(55, 50));
    EXPECT_EQ(DiviserNoteLongueParEntier(L(55, 50), 0), 65534u);
    // 0.995 rounds up to 1.00: the hundredths carry.
    EXPECT_EQ(DiviserNoteLongueParEntier(L(1, 99), 2), L(1, 0));
    EXPECT_EQ(DiviserNoteLongueParEntier(L(1000, 1), 3), L(333, 34));
}

TEST(CodesNote, Reels) {
    EXPECT_DOUBLE_EQ(NoteEnReel(N(12, 5)), 12.05);
    EXPECT_DOUBLE_EQ(NoteEnReel(NotePasDeNote), 257.55);
    EXPECT_DOUBLE_EQ(NoteLongueEnReel(L(300, 25)), 300.25);
    EXPECT_DOUBLE_EQ(NoteSigneeEnReel(0x8332), -3.5);
    EXPECT_DOUBLE_EQ(NoteSigneeEnReel(N(3, 50)), 3.5);
    for (uint16_t speciale = NoteNonRendu; speciale != 0; ++speciale)
        EXPECT_EQ(NoteSigneeEnReel(speciale), 0.0) << speciale;

    struct Cas {
        double reel;
        uint16_t note;
    };
    const Cas cas[] = {
        {12.345, N(12, 34)},
        {12.35, N(12, 35)},
        {12.349, N(12, 34)},
        {20.0, NoteVingt},
        {0.07, N(0, 7)},
        // Truncation plus the 0.01 margin reaches 100 hundredths: carried.
        {12.99995, N(13, 0)},
        // Outside the coding: brought to its ends.
        {-3.5, 0},
        {-1e-12, 0},
        {255.99, N(255, 99)},
        {255.99995, N(255, 99)},
        {300.0, N(255, 99)},
        {std::numeric_limits<double>::infinity(), N(255, 99)},
        {std::nan(""), NotePasDeMoyenne},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reel);
        EXPECT_EQ(ReelEnNote(c.reel), c.note);
    }

    EXPECT_EQ(ReelEnNoteLongue(300.25), L(300, 25));
    EXPECT_EQ(ReelEnNoteLongue(-2.0), 0u);
    EXPECT_EQ(ReelEnNoteLongue(1e12), L(0xFFFFFF, 99));

    EXPECT_EQ(ReelEnNoteSignee(-3.5), 0x8332);
    EXPECT_EQ(ReelEnNoteSignee(3.5), N(3, 50));
    // No negative zero; a magnitude past 127.99 would read as a sign.
    EXPECT_EQ(ReelEnNoteSignee(-0.001), 0);
    EXPECT_EQ(ReelEnNoteSignee(130.0), N(127, 99));
    EXPECT_EQ(ReelEnNoteSignee(-130.0), MarquerNegative(N(127, 99)));
}

TFormatSettings SettingsPoint() {
    TFormatSettings s = TFormatSettings::Francais();
    s.DecimalSeparator = u'.';
    return s;
}

TEST(CodesNote, Formatage) {
    const TFormatSettings point = SettingsPoint();
    const TFormatSettings virgule = TFormatSettings::Francais();
    struct Cas {
        uint16_t note;
        bool deuxChiffres;
        const char *avecPoint, *avecVirgule;
    };
    const Cas cas[] = {
        {N(12, 50), true, "12.50", "12,50"}, {N(5, 50), true, "05.50", "05,50"}, {N(5, 50), false, "5.50", "5,50"},
        {N(0, 7), false, "0.07", "0,07"},    {NotePasDeMoyenne, true, "", ""},   {NotePasDeNote, false, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.note);
        QString texte = QStringLiteral("ancien");
        FormaterNote(c.note, c.deuxChiffres, texte, point);
        EXPECT_EQ(texte, QString::fromUtf8(c.avecPoint));
        FormaterNote(c.note, c.deuxChiffres, texte, virgule);
        EXPECT_EQ(texte, QString::fromUtf8(c.avecVirgule));
    }
    QString texte;
    FormaterNoteEntiere(NoteVingt, false, texte, virgule);
    EXPECT_EQ(texte, QStringLiteral("20"));
    FormaterNoteEntiere(NoteVingt, true, texte, virgule);
    EXPECT_EQ(texte, QStringLiteral("20,00"));
    FormaterNoteEntiere(NotePasDeNote, true, texte, virgule);
    EXPECT_TRUE(texte.isEmpty());

    // Without settings: those in force.
    {
        TPorteeFormatSettings portee(point);
        FormaterNote(N(12, 50), true, texte);
        EXPECT_EQ(texte, QStringLiteral("12.50"));
    }
    {
        TPorteeFormatSettings portee(virgule);
        FormaterNote(N(12, 50), true, texte);
        EXPECT_EQ(texte, QStringLiteral("12,50"));
    }
}

TEST(CodesNote, LectureDeTexte) {
    const TFormatSettings virgule = TFormatSettings::Francais();
    struct Cas {
        const char* texte;
        uint16_t note;
    };
    const Cas cas[] = {
        {"", NotePasDeMoyenne},
        {"abc", NotePasDeMoyenne},
        {"12,5", N(12, 50)},
        {"12,345", N(12, 34)},
        {"0", 0},
        {"20", NoteVingt},
        // The other separator is not a number in these settings.
        {"12.5", NotePasDeMoyenne},
        // Values the code cannot hold are refused rather than wrapped.
        {"-3", NotePasDeMoyenne},
        {"256", NotePasDeMoyenne},
        {"300", NotePasDeMoyenne},
        {"255,99", N(255, 99)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(TexteEnNote(QString::fromUtf8(c.texte), virgule), c.note);
    }
    EXPECT_EQ(TexteEnNote(QStringLiteral("12.5"), SettingsPoint()), N(12, 50));
    TPorteeFormatSettings portee(SettingsPoint());
    EXPECT_EQ(TexteEnNote(QStringLiteral("12.5")), N(12, 50));
    EXPECT_EQ(TexteEnNote(QStringLiteral("12,5")), NotePasDeMoyenne);
}

TEST(CodesNote, Arrondis) {
    using Fonction = void (*)(uint16_t&);
    struct Cas {
        const char* nom;
        Fonction f;
        uint16_t avant, apres;
    };
    const uint16_t moins = 0x8000;
    const Cas cas[] = {
        {"DemiPointSuperieur", ArrondirDemiPointSuperieur, N(12, 1), N(12, 50)},
        {"DemiPointSuperieur", ArrondirDemiPointSuperieur, N(12, 0), N(12, 0)},
        {"DemiPointSuperieur", ArrondirDemiPointSuperieur, N(12, 50), N(12, 50)},
        {"DemiPointSuperieur", ArrondirDemiPointSuperieur, N(12, 51), N(13, 0)},
        {"PointSuperieur", ArrondirPointSuperieur, N(12, 1), N(13, 0)},
        {"PointSuperieur", ArrondirPointSuperieur, N(12, 0), N(12, 0)},
        {"PointSuperieur", ArrondirPointSuperieur, N(19, 99), N(20, 0)},
        {"DixiemePointSuperieur", ArrondirDixiemePointSuperieur, N(12, 30), N(12, 30)},
        {"DixiemePointSuperieur", ArrondirDixiemePointSuperieur, N(12, 31), N(12, 40)},
        {"DixiemePointSuperieur", ArrondirDixiemePointSuperieur, N(12, 99), N(13, 0)},
        {"DemiPointLePlusProche", ArrondirDemiPointLePlusProche, N(12, 25), N(12, 50)},
        {"DemiPointLePlusProche", ArrondirDemiPointLePlusProche, N(12, 24), N(12, 0)},
        {"DemiPointLePlusProche", ArrondirDemiPointLePlusProche, N(12, 75), N(13, 0)},
        {"PointLePlusProche", ArrondirPointLePlusProche, N(12, 50), N(13, 0)},
        {"PointLePlusProche", ArrondirPointLePlusProche, N(12, 49), N(12, 0)},
        {"PointLePlusProche", ArrondirPointLePlusProche, N(13, 50), N(14, 0)},
        {"DixiemePointLePlusProche", ArrondirDixiemePointLePlusProche, N(12, 25), N(12, 30)},
        {"DixiemePointLePlusProche", ArrondirDixiemePointLePlusProche, N(12, 24), N(12, 20)},
        // Negative values go up too: -3.20 up to the half point is -3.00.
        {"DemiPointSuperieur", ArrondirDemiPointSuperieur, uint16_t(moins | N(3, 20)), uint16_t(moins | N(3, 0))},
        {"DemiPointSuperieur", ArrondirDemiPointSuperieur, uint16_t(moins | N(3, 50)), uint16_t(moins | N(3, 50))},
        {"PointSuperieur", ArrondirPointSuperieur, uint16_t(moins | N(3, 20)), uint16_t(moins | N(3, 0))},
        {"PointSuperieur", ArrondirPointSuperieur, uint16_t(moins | N(0, 20)), 0},
        {"DixiemePointSuperieur", ArrondirDixiemePointSuperieur, uint16_t(moins | N(3, 25)),
         uint16_t(moins | N(3, 20))},
        {"PointLePlusProche", ArrondirPointLePlusProche, uint16_t(moins | N(3, 50)), uint16_t(moins | N(3, 0))},
        {"DemiPointLePlusProche", ArrondirDemiPointLePlusProche, uint16_t(moins | N(3, 30)),
         uint16_t(moins | N(3, 50))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nom << " " << NoteSigneeEnReel(c.avant));
        uint16_t note = c.avant;
        c.f(note);
        EXPECT_EQ(note, c.apres) << NoteSigneeEnReel(note);
    }
    // An annotation is not a number: rounding leaves it alone.
    for (Fonction f : {ArrondirDixiemePointSuperieur, ArrondirDemiPointSuperieur, ArrondirPointSuperieur,
                       ArrondirDemiPointLePlusProche, ArrondirPointLePlusProche, ArrondirDixiemePointLePlusProche})
        for (uint16_t speciale : {NoteAbsent, NoteDispense, NotePasDeMoyenne, NotePasDeNote}) {
            uint16_t note = speciale;
            f(note);
            EXPECT_EQ(note, speciale);
        }
}

TEST(CodesNote, EnumerationArrondi) {
    EXPECT_EQ(sizeof(Type_Arrondi::TypeArrondi), 1u);
    EXPECT_EQ(Type_Arrondi::DixiemePointLePlusProche, 6);
    const TTypeInfo& info = Type_Arrondi::TypeInfoTypeArrondi;
    ASSERT_EQ(info.NomsValeurs.size(), 7u);
    EXPECT_STREQ(info.NomsValeurs[Type_Arrondi::PasDArrondi], "PasDArrondi");
    EXPECT_STREQ(info.NomsValeurs[Type_Arrondi::DemiPointLePlusProche], "DemiPointLePlusProche");
}

TEST(CodesNote, CleDeTri) {
    std::vector<uint16_t> notes = {NotePasDeNote, NoteAbsent,  0,          N(18, 0),     NoteDispense,
                                   N(12, 50),     NoteNonNote, NoteInapte, NoteNonRendu, NotePasDeMoyenne};
    std::stable_sort(notes.begin(), notes.end(), [](uint16_t a, uint16_t b) { return CleTriNote(a) < CleTriNote(b); });
    const std::vector<uint16_t> attendu = {N(18, 0),   N(12, 50),    0,           NoteNonRendu,     NoteAbsent,
                                           NoteInapte, NoteDispense, NoteNonNote, NotePasDeMoyenne, NotePasDeNote};
    EXPECT_EQ(notes, attendu);
    EXPECT_EQ(CleTriNote(0), 65435);
    // Every canonical grade sorts before the special codes.
    EXPECT_LT(CleTriNote(0), CleTriNote(NoteNonRendu));
    EXPECT_LT(CleTriNote(N(255, 99)), CleTriNote(N(255, 98)));
}

} // namespace
} // namespace vsm
