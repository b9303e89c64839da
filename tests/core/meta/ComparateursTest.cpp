#include "core/meta/Comparateurs.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Serialiseurs.h"

#include <gtest/gtest.h>

#include <QtCore/QDate>

using namespace vsm;

namespace {

double Jour(int AAnnee, int AMois, int AJour) {
    return double(QDate(1899, 12, 30).daysTo(QDate(AAnnee, AMois, AJour)));
}

} // namespace

TEST(Comparateurs, RealsWithTolerance) {
    struct {
        double A, B;
        int32_t Attendu;
    } const cas[] = {
        {1.0, 1.0 + 1e-13, 0}, {0.0, 1e-13, 0}, {1e6, 1e6 + 1e-7, 0},  {1.0, 1.0 + 1e-9, -1},
        {2.0, 1.0, 1},         {-0.0, 0.0, 0},  {1e6, 1e6 + 1e-5, -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TBaseComparer::ComparerReal(&c.A, &c.B), c.Attendu) << c.A << " " << c.B;
    double a = 1.0, b = 1.0 + 1e-13;
    EXPECT_EQ(TBaseComparer::ComparerDouble(&a, &b), -1) << "the exact comparison sees the difference";
}

TEST(Comparateurs, MonthsAndOrdinals) {
    double j31 = Jour(2024, 1, 31), j1 = Jour(2024, 1, 1), dec = Jour(2023, 12, 15) + 0.75;
    EXPECT_EQ(TBaseComparer::ComparerMois(&j31, &j1), 0);
    EXPECT_EQ(TBaseComparer::ComparerMois(&dec, &j1), -1);

    int8_t moins = -1, plus = 1;
    EXPECT_EQ(TBaseComparer::ComparerShortInt(&moins, &plus), -1);
    EXPECT_EQ(TBaseComparer::ComparerByte(&moins, &plus), 1) << "a byte compares unsigned";
    uint32_t grand = 0xFFFFFFFF, petit = 1;
    EXPECT_EQ(TBaseComparer::ComparerCardinal(&grand, &petit), 1);
    EXPECT_EQ(TBaseComparer::ComparerInteger(&grand, &petit), -1);
    TGUID g1 = "{00000001-0000-0000-0000-000000000000}"_guid, g2 = "{00000100-0000-0000-0000-000000000000}"_guid;
    EXPECT_EQ(TBaseComparer::ComparerTGUID(&g1, &g2), 1) << "byte by byte in memory order";
}

TEST(Comparateurs, BlobsAndTexts) {
    TBytes deux = {0xFF, 0xFF}, trois = {0, 0, 0}, vide1, vide2, autre = {0xFF, 0xFE};
    EXPECT_EQ(TBaseComparer::ComparerBlob(&deux, &trois), -1);
    EXPECT_EQ(TBaseComparer::ComparerBlob(&vide1, &vide2), 0);
    EXPECT_EQ(TBaseComparer::ComparerBlob(&deux, &autre), 1);

    QString a = QStringLiteral("Élève"), b = QStringLiteral("élève");
    EXPECT_EQ(TBaseComparer::ComparerTexte(&a, &b), 0);
    EXPECT_NE(TBaseComparer::ComparerString(&a, &b), 0);
    TShortString sa, sb;
    AffecterShortString(sa, QStringLiteral("Durand"));
    AffecterShortString(sb, QStringLiteral("DURAND"));
    EXPECT_EQ(TBaseComparer::ComparerShortTexte(&sa, &sb), 0);
}

TEST(Serialiseurs, ShortStringsTravelAsStrings) {
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    TShortString s;
    AffecterShortString(s, QStringLiteral("Ça coûte 5€"));
    EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(mSerialise, &s, f.get()), 4 + 15);
    f->EcrireChaine(QString(300, QLatin1Char('x')));
    flux.SetPosition(0);
    TShortString lu;
    TBaseSerialiseur::SerialiserShortString(mDeserialise, &lu, f.get());
    EXPECT_EQ(TexteShortString(lu), QStringLiteral("Ça coûte 5€"));
    TBaseSerialiseur::SerialiserShortString(mDeserialise, &lu, f.get());
    EXPECT_EQ(lu.Longueur, 255) << "a longer text keeps its first 255 characters";
}

TEST(Serialiseurs, EachBuiltInWritesItsWidth) {
    struct {
        const char* Nom;
        TSerialiseur_ S;
        int32_t Octets;
    } const cas[] = {
        {"bool", &TBaseSerialiseur::SerialiserBool, 1},         {"char", &TBaseSerialiseur::SerialiserChar, 2},
        {"shortint", &TBaseSerialiseur::SerialiserShortInt, 1}, {"smallint", &TBaseSerialiseur::SerialiserSmallInt, 2},
        {"longint", &TBaseSerialiseur::SerialiserLongInt, 4},   {"int64", &TBaseSerialiseur::SerialiserInt64, 8},
        {"integer", &TBaseSerialiseur::SerialiserInteger, 4},   {"byte", &TBaseSerialiseur::SerialiserByte, 1},
        {"word", &TBaseSerialiseur::SerialiserWord, 2},         {"longword", &TBaseSerialiseur::SerialiserLongWord, 4},
        {"cardinal", &TBaseSerialiseur::SerialiserCardinal, 4}, {"single", &TBaseSerialiseur::SerialiserSingle, 4},
        {"double", &TBaseSerialiseur::SerialiserDouble, 8},     {"extended", &TBaseSerialiseur::SerialiserExtended, 10},
        {"real", &TBaseSerialiseur::SerialiserReal, 8},         {"date", &TBaseSerialiseur::SerialiserTDateTime, 8},
        {"guid", &TBaseSerialiseur::SerialiserGUID, 16},
    };
    for (const auto& c : cas) {
        alignas(16) uint8_t valeur[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        if (c.S == &TBaseSerialiseur::SerialiserExtended) {
            long double e = 2.5L;
            std::memcpy(valeur, &e, sizeof e);
        }
        if (c.S == &TBaseSerialiseur::SerialiserBool)
            valeur[0] = 1;
        TFluxMemoire flux;
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        EXPECT_EQ(c.S(mSerialise, valeur, f.get()), c.Octets) << c.Nom;
        flux.SetPosition(0);
        alignas(16) uint8_t relu[16] = {};
        EXPECT_EQ(c.S(mDeserialise, relu, f.get()), c.Octets) << c.Nom;
        size_t largeur = c.S == &TBaseSerialiseur::SerialiserExtended ? 10 : size_t(c.Octets);
        EXPECT_EQ(std::memcmp(valeur, relu, largeur), 0) << c.Nom;
    }
}
