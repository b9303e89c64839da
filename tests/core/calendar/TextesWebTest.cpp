#include "core/calendar/Codage.h"
#include "core/calendar/EntiteHtml.h"
#include "core/calendar/HttpChaine.h"
#include "core/calendar/Type_ImpGrapheResultat.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include "TestsCalendrier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace vsm;
using H = _THttpChaine;

TEST(HttpChaine, DecodingParts) {
    QString texte = QStringLiteral("12;-3;abc;x");
    int32_t i = 0;
    uint32_t c = 7;
    QString s;
    EXPECT_TRUE(H::DecoderInteger(texte, QStringLiteral(";"), i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(H::DecoderCardinal(texte, QStringLiteral(";"), c));
    EXPECT_EQ(c, 7u);
    EXPECT_FALSE(H::DecoderInteger(texte, QStringLiteral(";"), i));
    EXPECT_TRUE(H::DecoderString(texte, QStringLiteral(";"), s));
    EXPECT_EQ(s, QStringLiteral("x"));
    EXPECT_TRUE(texte.isEmpty());
}

TEST(HttpChaine, NumbersAndBooleans) {
    EXPECT_TRUE(H::StringToBoolean(QStringLiteral("True")));
    EXPECT_TRUE(H::StringToBoolean(QStringLiteral("1")));
    EXPECT_FALSE(H::StringToBoolean(QStringLiteral("yes")));
    EXPECT_EQ(H::BooleanToString(true), QStringLiteral("true"));
    EXPECT_EQ(H::StringToInteger(QStringLiteral("4294967297")), 1) << "low 32 bits";
    EXPECT_EQ(H::StringToInteger(QStringLiteral("x")), 0);
    EXPECT_EQ(H::StringToCardinal(QStringLiteral("-4")), 0u);
    EXPECT_EQ(H::StringToCardinal(QStringLiteral("4000000000")), 4000000000u);
    EXPECT_EQ(H::IntegerToString(5, 3), QStringLiteral("005"));
    EXPECT_EQ(H::IntegerToString(-5, 3), QStringLiteral("0-5"));
    EXPECT_EQ(H::CardinalToString(42, 1), QStringLiteral("42"));
    EXPECT_EQ(H::StringToDouble(QStringLiteral("1,25")), 1.25);
    EXPECT_EQ(H::StringToDouble(QStringLiteral("1.25")), 0);
    EXPECT_EQ(H::DoubleToString(1.25), QStringLiteral("1,25"));
    EXPECT_EQ(H::FormaterNombre(QStringLiteral("1.5;2,5")), QStringLiteral("1,5;2,5"));
}

TEST(HttpChaine, Dates) {
    const TDateTime t = EncodeDateTime(2013, 3, 5, 14, 7, 9, 0);
    EXPECT_EQ(H::TDateTimeToString(t, true), QStringLiteral("05/03/2013 14:07:09"));
    EXPECT_EQ(H::TDateTimeToString(t, false), QStringLiteral("05/03/2013"));
    EXPECT_EQ(H::TDateTimeToString(EncodeDate(2013, 3, 5), true), QStringLiteral("05/03/2013"));
    EXPECT_EQ(H::StringToTDateTime(QStringLiteral("5.3.2013 10:30"), true), EncodeDateTime(2013, 3, 5, 10, 30, 0, 0));
    EXPECT_EQ(H::StringToTDateTime(QStringLiteral("05/03/2013 10:30:15"), false), EncodeDate(2013, 3, 5));
    for (const char* faux : {"", "31/02/2013", "5.3", "05/03/2013 25:00", "05/03/2013 10:x", "a/b/c"})
        EXPECT_EQ(H::StringToTDateTime(QString::fromUtf8(faux), true), 0) << faux;
}

TEST(HttpChaine, DomainsColoursAndSets) {
    EXPECT_EQ(H::TypeDomaineToString(Semaines({1, 52})), u'1' + QString(50, u'0') + u'1');
    EXPECT_EQ(H::StringToTypeDomaine(QStringLiteral("0101x1")), Semaines({2, 4, 6}));
    EXPECT_TRUE(H::StringToTypeDomaine(QString()).EstVide());
    EXPECT_EQ(H::TypeDomaineToStringCourte(Semaines({1, 2, 3, 7})), QStringLiteral("[1..3,7]"));
    EXPECT_EQ(H::StringCourteToTypeDomaine(QStringLiteral("[2,5..6,x,9]")), Semaines({2, 5, 6}));
    EXPECT_EQ(H::TColorToString(0x0000FF), QStringLiteral("#FF0000"));
    EXPECT_EQ(H::TColorToString(-16), QStringLiteral("#F0F0F0"));
    EXPECT_EQ(H::StringToTColor(QStringLiteral("#FF0000")), 0x0000FF);
    EXPECT_EQ(H::StringToTColor(QStringLiteral("#GG0000")), 0);

    TypeEnsembleCardinal e{1, 2, 3, 5, 7, 8};
    EXPECT_EQ(H::EnsembleCardinalToString(e), QStringLiteral("[1..3,5,7..8]"));
    EXPECT_EQ(H::EnsembleCardinalToString(TypeEnsembleCardinal()), QStringLiteral("[]"));
    TypeEnsembleCardinal relu;
    EXPECT_TRUE(H::StringToEnsembleCardinal(QStringLiteral("[1..3,5,7..8]"), relu));
    EXPECT_TRUE(relu == e);
    EXPECT_TRUE(H::StringToEnsembleCardinal(QStringLiteral("0101"), relu));
    EXPECT_TRUE(relu.IsEqual({1, 3}));
    EXPECT_TRUE(H::StringToEnsembleCardinal(QStringLiteral("[4..2]"), relu));
    EXPECT_TRUE(relu.IsEmpty());
    EXPECT_FALSE(H::StringToEnsembleCardinal(QStringLiteral("[4,x,6]"), relu));
    EXPECT_TRUE(relu.IsEqual({4}));
    EXPECT_FALSE(H::StringToEnsembleCardinal(QStringLiteral("[-1]"), relu));
    // A range from a web request never builds billions of members.
    EXPECT_FALSE(H::StringToEnsembleCardinal(QStringLiteral("[0..4294967295]"), relu));
    EXPECT_TRUE(relu.IsEmpty());

    TypeEnsemble80 s;
    H::StringToTypeEnsemble(QStringLiteral("[1..3,79..90]"), s);
    EXPECT_EQ(H::TypeEnsembleToString(s), QStringLiteral("[1..3,79..80]"));
    H::StringToTypeEnsemble(QStringLiteral("[x]"), s);
    EXPECT_EQ(H::TypeEnsembleToString(s), QStringLiteral("[]"));
    H::StringToTypeEnsemble(QStringLiteral("0110"), s);
    EXPECT_EQ(H::TypeEnsembleToString(s), QStringLiteral("[1..2]"));

    static constexpr TTypeInfo ensemble{.Kind = tkSet, .Nom = "E", .Taille = 11, .MinValue = 1, .MaxValue = 80};
    uint8_t octets[11] = {};
    octets[0] = 0x06;
    EXPECT_EQ(H::SetOfToString(octets, &ensemble), QStringLiteral("6"));
    std::memset(octets, 0xFF, sizeof octets);
    EXPECT_EQ(H::SetOfToString(octets, &ensemble), QStringLiteral("309485009821345068724781055"));
    EXPECT_EQ(H::SetOfToString(octets, &TypeInfoInteger), QString());
}

TEST(EntitesHtml, Table) {
    const TEntitesHtml& t = EntitesHtml();
    EXPECT_EQ(&t, &EntitesHtml());
    EXPECT_EQ(t.NombreEntites(), 252);
    EXPECT_EQ(t.EntiteDuCaractere(160), QStringLiteral("&nbsp;"));
    EXPECT_EQ(t.EntiteDuCaractere(233), QStringLiteral("&eacute;"));
    EXPECT_EQ(t.EntiteDuCaractere(8364), QStringLiteral("&euro;"));
    EXPECT_EQ(t.EntiteDuCaractere(38), QStringLiteral("&amp;"));
    EXPECT_EQ(t.EntiteDuCaractere(0x263A), QStringLiteral("&#9786;"));
    EXPECT_EQ(t.CaractereDeLEntite(QStringLiteral("&Omega;")), char32_t(937));
}

TEST(Codage, RandomStrings) {
    for (int n = 0; n < 200; ++n) {
        const QString code = TCustomCodage::GetRandomString(10, false, true, false);
        ASSERT_EQ(code.size(), 10);
        for (QChar c : code)
            EXPECT_FALSE(QStringLiteral("GILO016abcdefghijklmnopqrstuvwxyz").contains(c)) << code.toStdString();
    }
    const QString unique = TCustomCodage::GetRandomString(21, true, false, false);
    EXPECT_EQ(std::set<QChar>(unique.begin(), unique.end()).size(), 21u);
    EXPECT_TRUE(TCustomCodage::GetRandomString(0, false, true, true).isEmpty());

    // A fixed source: every draw picks the first letter, so no-repetition must move on.
    int appels = 0;
    const TPorteeSourceAleatoire source([&](void* p, size_t n) {
        std::memset(p, 0, n);
        uint8_t* octets = static_cast<uint8_t*>(p);
        octets[0] = uint8_t(appels++ % 3);
    });
    EXPECT_EQ(TCustomCodage::GetRandomString(3, true, false, false), QStringLiteral("ABC"));
    EXPECT_EQ(TCustomCodage::GetRandomString(2, false, false, false), QStringLiteral("AB"));
}

TEST(Couleurs, Conversions) {
    EXPECT_EQ(CouleurHTMLEnCouleur(QStringLiteral("#FF0000")), 0x0000FF);
    EXPECT_EQ(CouleurEnCouleurHTML(0x0000FF), QStringLiteral("#FF0000"));
    EXPECT_THROW(CouleurHTMLEnCouleur(QStringLiteral("#zz")), EConvertError);
    int32_t h, l, s;
    RGBEnTSL(0x0000FF, h, l, s);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(l, 120);
    EXPECT_EQ(s, 240);
    RGBEnTSL(0x808080, h, l, s);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(h, 160);
    for (uint32_t gris : {0x000000u, 0xFFFFFFu}) {
        RGBEnTSL(gris, h, l, s);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(h, 160);
        EXPECT_EQ(TSLEnRGB(h, l, s), gris);
    }
    for (uint32_t c : {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu}) {
        RGBEnTSL(c, h, l, s);
        EXPECT_EQ(TSLEnRGB(h, l, s), c);
    }
    EXPECT_EQ(CouleurTexteContrastee(0x000000), 0xFFFFFF);
    EXPECT_EQ(CouleurTexteContrastee(0xFFFFFF), 0);
    EXPECT_EQ(CouleurAttenuee(false, 0x123456), 0x123456);
    RGBEnTSL(uint32_t(CouleurAttenuee(true, 0x0000FF)), h, l, s);
    EXPECT_EQ(l, 180);
    EXPECT_EQ(Assombrir(0x808080, 500), 0);
    EXPECT_EQ(Eclaircir(0x808080, 500), 0xFFFFFF);
    EXPECT_EQ(NiveauDeGris(0x0000FF), TColor(0x4C4C4C)); // 76.5 rounds to even
    RGBEnTSL(uint32_t(CouleurSurFond(0x0000FF, 0x000000)), h, l, s);
    EXPECT_EQ(l, 210);
    std::array<TColor, 16> couleurs{};
    couleurs[0] = 0x0000FF;
    const QStringList liste = CouleursEnListe(couleurs);
    ASSERT_EQ(liste.size(), 16);
    EXPECT_EQ(liste[0], QStringLiteral("ColorA=0000ff"));
    EXPECT_EQ(liste[15], QStringLiteral("ColorP=000000"));
    EXPECT_EQ(TMethodesJoursSemaine::CardinalEnEnsemble(255), 127);
    EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(127), 127u);
    EXPECT_EQ(NomZoneDeVacances(TypeZoneDeVacances::ZoneReunion), QStringLiteral("Réunion"));
    EXPECT_EQ(NomZoneDeVacances(TypeZoneDeVacances::ZoneNulle), QString());
    TypeDatePeriode p;
    p.InitMinMax();
    EXPECT_GT(p.Debut, MaxDateTime);
    EXPECT_EQ(p.Fin, 0);
}
