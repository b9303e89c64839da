#include "platform/rtl/Format.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

// The French settings, whatever another test left installed.
struct Francais {
    TPorteeFormatSettings portee{TFormatSettings::Francais()};
};

const QString nbsp(QChar(0x00A0));

struct CasFormat {
    const char* format;
    std::vector<TVarRec> args;
    QString attendu;
};

} // namespace

TEST(Format, SpecifiersAsTheRunTimeWritesThem) {
    Francais fr;
    const std::vector<CasFormat> cas = {
        {"%d", {42}, "42"},
        {"[%5d]", {-5}, "[   -5]"},
        {"[%-5d]", {42}, "[42   ]"},
        {"%.3d", {-5}, "-005"},
        {"[%6.3d]", {-5}, "[  -005]"},
        {"%d", {int64_t(-9000000000)}, "-9000000000"},
        {"%d", {4000000000u}, "4000000000"},
        {"%u", {-1}, "4294967295"},
        {"%x", {255}, "FF"},
        {"%X", {-1}, "FFFFFFFF"},
        {"%.4x", {255}, "00FF"},
        {"%x", {int64_t(-1)}, "FFFFFFFFFFFFFFFF"},
        {"[%-5s]", {"ab"}, "[ab   ]"},
        {"[%5s]", {"ab"}, "[   ab]"},
        {"%.2s", {"abcdef"}, "ab"},
        {"%s", {QChar(u'é')}, "é"},
        {"[%*d]", {5, 42}, "[   42]"},
        {"[%-*d]", {4, 7}, "[7   ]"},
        {"%.*f", {1, 2.25}, "2,3"},
        {"%1:s %0:s", {"a", "b"}, "b a"},
        {"%1:s %s", {"a", "b", "c"}, "b c"},
        {"100 %% %s", {"sûr"}, "100 % sûr"},
        {"%f", {3.14159}, "3,14"},
        {"%.2f", {0.125}, "0,13"},
        {"%.0f", {2.5}, "3"},
        {"%.2f", {-0.001}, "0,00"},
        {"%.1f", {-2.25}, "-2,3"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3e", {-0.00012345}, "-1,23E-004"},
        {"%g", {1234.5}, "1234,5"},
        {"%g", {0.5}, "0,5"},
        {"%n", {1234567.891}, "1" + nbsp + "234" + nbsp + "567,89"},
        {"%m", {1234.5}, "1" + nbsp + "234,50 €"},
        {"%m", {-3.0}, "-3,00 €"},
        {"%d élèves", {3}, "3 élèves"},
    };
    for (const CasFormat& c : cas) {
        const QString obtenu = Format(QString::fromUtf8(c.format), std::span<const TVarRec>(c.args));
        EXPECT_EQ(obtenu, c.attendu) << c.format;
    }
}

TEST(Format, WrongOrMissingArgumentsRaise) {
    Francais fr;
    struct Cas {
        const char* format;
        std::vector<TVarRec> args;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {"%d", {"x"}, "Format '%d' incorrect ou incompatible avec l'argument"},
        {"%s", {1}, "Format '%s' incorrect ou incompatible avec l'argument"},
        {"%f", {1}, "Format '%f' incorrect ou incompatible avec l'argument"},
        {"%d", {true}, "Format '%d' incorrect ou incompatible avec l'argument"},
        {"%z", {1}, "Format '%z' incorrect ou incompatible avec l'argument"},
        {"abc %", {1}, "Format 'abc %' incorrect ou incompatible avec l'argument"},
        {"%*d", {"x", 1}, "Format '%*d' incorrect ou incompatible avec l'argument"},
        {"%d %d", {1}, "Aucun argument pour le format '%d %d'"},
        {"%3:d", {1}, "Aucun argument pour le format '%3:d'"},
    };
    for (const Cas& c : cas) {
        try {
            Format(QString::fromUtf8(c.format), std::span<const TVarRec>(c.args));
            ADD_FAILURE() << c.format << " did not raise";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(Format, FollowsTheSettingsInForce) {
    TFormatSettings anglais;
    anglais.DecimalSeparator = u'.';
    anglais.ThousandSeparator = u',';
    EXPECT_EQ(Format("%.2f", {1.5}, anglais), "1.50");
    EXPECT_EQ(Format("%n", {1234.5}, anglais), "1,234.50");
    {
        TPorteeFormatSettings portee(anglais);
        EXPECT_EQ(Format("%.1f", {1.25}), "1.3");
    }
    EXPECT_EQ(Format("%.1f", {1.25}), "1,3");
}

TEST(FormatFloat, Patterns) {
    Francais fr;
    struct Cas {
        const char* motif;
        double valeur;
        QString attendu;
    };
    const std::vector<Cas> cas = {
        {"0.00", 1234.567, "1234,57"},
        {"0.00", 2.5, "2,50"},
        {"0.00", -0.001, "0,00"},
        {"0.00", 0.125, "0,13"},
        {"#,##0.00", 1234567.891, "1" + nbsp + "234" + nbsp + "567,89"},
        {"#,##0.00", 0.5, "0,50"},
        {"#,##0", -1234, "-1" + nbsp + "234"},
        {"#.##", 0.5, ",5"},
        {"0.##", 1, "1"},
        {"0.0#", 1.456, "1,46"},
        {"000", 5, "005"},
        {"0", -5, "-5"},
        {"0", 12345, "12345"},
        {"#", 0, ""},
        {"0.00;(0.00)", -1.5, "(1,50)"},
        {"0.00;(0.00)", 1.5, "1,50"},
        {"0.00;(0.00);\"zéro\"", 0, "zéro"},
        {"0.00;;\"nul\"", 0.001, "nul"},
        {"\"Note : \"0.0", 12.25, "Note : 12,3"},
        {"00' h '00", 1234, "12 h 34"},
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.00E-00", 0.00012345, "1,23E-04"},
        {"0.00E-00", 1234.5, "1,23E03"},
        {"0.0E+0", 0, "0,0E+0"},
        {"", 1.5, "1,5"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.motif), c.valeur), c.attendu) << c.motif << " " << c.valeur;
}

TEST(Conversions, IntegersAreStrict) {
    struct Cas {
        const char* texte;
        bool valide;
        int32_t valeur;
    };
    const std::vector<Cas> cas = {
        {"42", true, 42},
        {" 42", true, 42},
        {"+7", true, 7},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"$FF", true, 255},
        {"0x1a", true, 26},
        {"-$10", true, -16},
        {"42 ", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"4,2", false, 0},
        {"1e3", false, 0},
        {"$", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Cas& c : cas) {
        int32_t v = -1;
        EXPECT_EQ(TryStrToInt(QString::fromUtf8(c.texte), v), c.valide) << c.texte;
        if (c.valide) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(c.texte), -99), c.valide ? c.valeur : -99) << c.texte;
    }
    try {
        StrToInt("abc");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' n'est pas une valeur entière valide");
    }
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_EQ(StrToUInt("4294967295"), 4294967295u);
    EXPECT_THROW(StrToUInt("-1"), EConvertError);
}

TEST(Conversions, RealsUseTheRegionalSeparator) {
    Francais fr;
    EXPECT_DOUBLE_EQ(StrToFloat("3,14"), 3.14);
    EXPECT_DOUBLE_EQ(StrToFloat(" -1,5E3 "), -1500);
    EXPECT_DOUBLE_EQ(StrToFloat(",5"), 0.5);
    EXPECT_DOUBLE_EQ(StrToFloatDef("1.5", 7), 7);
    for (const char* invalide : {"3.14", "", "abc", "1,5,2", "1e", "1e400",
                                 "1"
                                 "\xC2\xA0"
                                 "000",
                                 "INF", "NAN"}) {
        double v;
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(invalide), v)) << invalide;
    }
    try {
        StrToFloat("3.14");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'3.14' n'est pas une valeur en virgule flottante correcte");
    }
    TFormatSettings anglais;
    anglais.DecimalSeparator = u'.';
    EXPECT_DOUBLE_EQ(StrToFloat("3.14", anglais), 3.14);
}

TEST(Conversions, NumbersAsText) {
    Francais fr;
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(int64_t(1) << 40), "1099511627776");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(int64_t(-2), 4), "FFFFFFFFFFFFFFFE");
    struct Cas {
        double valeur;
        const char* attendu;
    };
    for (const Cas& c : std::vector<Cas>{{0, "0"},
                                         {100, "100"},
                                         {0.1, "0,1"},
                                         {1.0 / 3, "0,333333333333333"},
                                         {1234.5, "1234,5"},
                                         {-2.5, "-2,5"},
                                         {1e20, "1E20"},
                                         {1e-7, "1E-7"},
                                         {123456789012345678.0, "1,23456789012346E17"}})
        EXPECT_EQ(FloatToStr(c.valeur), QString::fromUtf8(c.attendu)) << c.valeur;
}
