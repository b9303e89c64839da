#include "core/calendar/FormateurDuree.h"
#include "core/calendar/UtilitaireAmb_Duree.h"
#include "core/objects/DictionnaireExtensions.h"
#include "platform/rtl/Exceptions.h"

#include "TestsCalendrier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vsm;

namespace {

TypeDuree Minutes(double m) { return TypeDuree(m / 1440); }
TypeDuree Secondes(double s) { return TypeDuree(s / 86400); }

QString Generique(const char16_t* ATexte) {
    return QStringLiteral("Impossible de convertir en durée la chaîne \"%1\".").arg(QString::fromUtf16(ATexte));
}

// The tool registered as the application shell does it, removed at the end.
class OutilDureeTest : public testing::Test {
protected:
    void SetUp() override {
        EnregistrerOutilDuree();
        Outil = OutilDuree();
    }
    void TearDown() override {
        Outil.reset();
        RetirerOutilDuree();
    }
    IPtr<IOutilDuree> Outil;
};

} // namespace

TEST_F(OutilDureeTest, WritingHoursAndMinutes) {
    struct {
        TypeDuree duree;
        const char16_t* texte;
    } cas[] = {{Minutes(90), u"1h30"},         {Minutes(5), u"0h05"},
               {Minutes(-90), u"- 1h30"},      {TypeDuree(0), u"0h00"},
               {Secondes(59.6), u"0h01"},      {Minutes(1500 * 60), u"1\u00A0500h00"},
               {TypeDuree(std::nan("")), u""}, {TypeDuree(-std::numeric_limits<double>::infinity()), u""}};
    for (const auto& c : cas)
        EXPECT_EQ(Outil->DureeEnHeuresEtMinutes(c.duree), QString::fromUtf16(c.texte));
    EXPECT_EQ(Outil->DureeEnHeuresMinutesSecondes(Secondes(5405)), QStringLiteral("1h 30mn 05s"));
    EXPECT_EQ(Outil->DureeEnHeuresEtCentiemes(Minutes(80)), QStringLiteral("1,33"));
    EXPECT_EQ(Outil->DureeEnHeuresEtCentiemesMinimise(Minutes(90)), QStringLiteral("1,5"));
    EXPECT_EQ(Outil->DureeEnHeuresEtCentiemesMinimise(Minutes(120)), QStringLiteral("2"));
    EXPECT_EQ(Outil->DureeEnHeuresEtCentiemesMinimise(Minutes(61)), QStringLiteral("1,02"));
    EXPECT_EQ(Outil->DureeEnChainePourDebogage(TypeDuree(1.5)), QStringLiteral("1.5 soit 1 jour 12 heures"));
    EXPECT_EQ(Outil->DureeEnChainePourDebogage(TypeDuree(0)), QStringLiteral("0"));
    EXPECT_EQ(Outil->DureeEnChainePourDebogage(TypeDuree(std::nan(""))), QStringLiteral("NAN"));
    EXPECT_EQ(Outil->DureeEnChainePourDebogage(TypeDuree(std::numeric_limits<double>::infinity())),
              QStringLiteral("+ infini"));
}

TEST_F(OutilDureeTest, ReadingHoursAndMinutes) {
    struct {
        const char16_t* texte;
        double minutes;
    } bons[] = {{u"1h30", 90}, {u"1 h 30", 90}, {u"(1h30)", 90}, {u"-1h30", -90},        {u"h30", 30},
                {u"45", 45},   {u"1H30", 90},   {u"2h", 120},    {u"1\u00A0500h", 90000}};
    for (const auto& c : bons) {
        TypeDuree d;
        const IPtr<IErreur> erreur = Outil->TryHeuresEtMinutesEnDuree(QString::fromUtf16(c.texte), d);
        EXPECT_FALSE(erreur) << QString::fromUtf16(c.texte).toStdString() << ": " << erreur->Message().toStdString();
        EXPECT_TRUE(d == Minutes(c.minutes)) << QString::fromUtf16(c.texte).toStdString();
    }
    struct {
        const char16_t* texte;
        const char16_t* message;
    } mauvais[] = {
        {u"90", u"Impossible de convertir en durée la chaîne \"90\". Nombre de minutes incorrect \"90\"."},
        {u"30 1h", u"Impossible de convertir en durée la chaîne \"30 1h\"."},
        {u"1hh", u"Impossible de convertir en durée la chaîne \"1hh\". Séparateur horaire inconnu \"hh\" au lieu de "
                 u"\"h\"."},
        {u"1h30)x", u"Impossible de convertir en durée la chaîne \"1h30)x\". Caractère inattendu \")\" après "
                    u"\"1h30\"."},
        {u"1h3\u00A00", u"Impossible de convertir en durée la chaîne \"1h3\u00A00\". Caractère inattendu \"\u00A0\" "
                        u"après \"1h3\"."},
        {u"", u"Impossible de convertir en durée la chaîne \"\"."},
        {u"1:30", u"Impossible de convertir en durée la chaîne \"1:30\"."},
        {u"99999999999h", u"Impossible de convertir en durée la chaîne \"99999999999h\"."},
    };
    for (const auto& c : mauvais) {
        TypeDuree d(7);
        const IPtr<IErreur> erreur = Outil->TryHeuresEtMinutesEnDuree(QString::fromUtf16(c.texte), d);
        ASSERT_TRUE(erreur) << QString::fromUtf16(c.texte).toStdString();
        EXPECT_EQ(erreur->Message(), QString::fromUtf16(c.message));
        EXPECT_TRUE(d.EstNAN());
    }
    EXPECT_EQ(Generique(u"x"), QStringLiteral("Impossible de convertir en durée la chaîne \"x\"."));
}

TEST(FormateurDuree, ThousandsSeparatorAndUnits) {
    const TFormateurDureeEnHeuresEtMinutes blanc(QStringLiteral("h"), QString(), QStringLiteral(" "));
    TypeDuree d;
    EXPECT_FALSE(blanc.TryChaineEnDuree(QStringLiteral("1 500h"), d));
    EXPECT_TRUE(d == Minutes(90000));
    EXPECT_EQ(blanc.DureeEnChaine(Minutes(90000)), QStringLiteral("1 500h00"));
    const IPtr<IErreur> erreur = blanc.TryChaineEnDuree(QStringLiteral("1h1 5"), d);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(), Generique(u"1h1 5") + QStringLiteral(" Caractère inattendu \" \" après \"1h1\"."));

    const TFormateurDureeEnHeuresEtMinutes avecMinutes(QStringLiteral("h"), QStringLiteral("mn"), QString());
    EXPECT_EQ(avecMinutes.DureeEnChaine(Minutes(90)), QStringLiteral("1h30mn"));
    EXPECT_FALSE(avecMinutes.TryChaineEnDuree(QStringLiteral("1h 30mn"), d));
    EXPECT_TRUE(d == Minutes(90));
    EXPECT_EQ(avecMinutes.TryChaineEnDuree(QStringLiteral("1nm"), d)->Message(),
              Generique(u"1nm") + QStringLiteral(" Unité inconnue \"nm\", les unités connues sont \"h\" et \"mn\"."));

    EXPECT_EQ(avecMinutes.TryChaineEnDuree(QStringLiteral("1j"), d)->Message(), Generique(u"1j"));
    EXPECT_TRUE(avecMinutes.ChaineEnDureeDef(QStringLiteral("x"), Minutes(3)) == Minutes(3));
    EXPECT_TRUE(avecMinutes.ChaineEnDuree(QStringLiteral("2h")) == Minutes(120));
    try {
        avecMinutes.ChaineEnDuree(QStringLiteral("75"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Generique(u"75") + QStringLiteral(" Nombre de minutes incorrect \"75\"."));
    }
}

TEST(FormateurDuree, HoursMinutesSeconds) {
    const TFormateurDureeEnHeuresEtMinutesEtSecondes f(QStringLiteral("h"), QStringLiteral("mn"), QStringLiteral("s"),
                                                       QString());
    TypeDuree d;
    EXPECT_FALSE(f.TryChaineEnDuree(QStringLiteral("1h 30mn 5s"), d));
    EXPECT_TRUE(d == Secondes(5405));
    EXPECT_FALSE(f.TryChaineEnDuree(QStringLiteral("5"), d));
    EXPECT_TRUE(d == Secondes(5));
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("1h 75mn"), d)->Message(),
              Generique(u"1h 75mn") + QStringLiteral(" Nombre de minutes incorrect \"75\"."));
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("61s"), d)->Message(),
              Generique(u"61s") + QStringLiteral(" Nombre de secondes incorrect \"61\"."));
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("5s 1mn"), d)->Message(), Generique(u"5s 1mn"));
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("2ms"), d)->Message(),
              Generique(u"2ms") +
                  QStringLiteral(" Unité inconnue \"ms\", les unités connues sont \"h\", \"mn\" et \"s\"."));
    EXPECT_EQ(f.DureeEnChaine(-Secondes(5405)), QStringLiteral("- 1h 30mn 05s"));
}

TEST(FormateurDuree, DecimalAndTraceForms) {
    const TFormateurDureeEnHeuresEtCentiemes c;
    TypeDuree d;
    EXPECT_FALSE(c.TryChaineEnDuree(QStringLiteral("1,33"), d));
    EXPECT_EQ(DureeEnNombre(d, 1440), 80);
    EXPECT_TRUE(d == Minutes(80));
    // One and a half hours.
    EXPECT_FALSE(c.TryChaineEnDuree(QStringLiteral("1,5"), d));
    EXPECT_TRUE(d == Minutes(90));
    EXPECT_EQ(c.TryChaineEnDuree(QStringLiteral("1h30"), d)->Message(), Generique(u"1h30"));
    EXPECT_TRUE(d.EstNAN());
    const TFormateurDureeEnNombreDecimalDHeures decimal;
    EXPECT_EQ(decimal.DureeEnChaine(Minutes(80)), QStringLiteral("1,33"));
    EXPECT_EQ(decimal.DureeEnChaine(Minutes(90)), QStringLiteral("1,50"));

    const TFormateurDureePourDebogage trace;
    EXPECT_FALSE(trace.TryChaineEnDuree(QStringLiteral("1.5 soit 1 jour 12 heures"), d));
    EXPECT_EQ(d.FValeur, 1.5);
    EXPECT_FALSE(trace.TryChaineEnDuree(QStringLiteral("- infini"), d));
    EXPECT_TRUE(d.EstInfinie());
    EXPECT_TRUE(trace.TryChaineEnDuree(QStringLiteral("abc"), d));
    EXPECT_TRUE(d.EstNAN());
    EXPECT_EQ(trace.DureeEnChaine(TypeDuree(0.1)), QStringLiteral("0.1 soit 2 heures 24 minutes"));
    EXPECT_EQ(trace.DureeEnChaine(TypeDuree(-2.5)), QStringLiteral("-2.5 soit - 2 jours 12 heures"));
}

TEST_F(OutilDureeTest, CurrentFormAndConversions) {
    EXPECT_EQ(Outil->MinutesEnChaine(90), QStringLiteral("1h30"));
    EXPECT_EQ(Outil->ChaineEnMinutes(QStringLiteral("1h30")), 90);
    EXPECT_EQ(Outil->ChaineEnMinutes(QStringLiteral("1h75")), 0);
    Outil->SetTypeFormat(FormatDureeHeuresEtCentiemes);
    EXPECT_EQ(Outil->MinutesEnChaine(90), QStringLiteral("1,50"));
    EXPECT_EQ(Outil->ChaineEnMinutes(QStringLiteral("1,5")), 90);
    EXPECT_EQ(Outil->DureeMultiplieeEnChaine(Minutes(45), 2), QStringLiteral("1,50"));
    EXPECT_EQ(Outil->NombreEnChaine(4, 6), QStringLiteral("1,50")); // six quarters of an hour
    EXPECT_EQ(Outil->MinutesEnHeuresEtMinutes(90), QStringLiteral("1h30"));
    Outil->SetTypeFormat(7);
    EXPECT_EQ(Outil->DureeEnChaine(Minutes(90)), QString());
    TypeDuree d(3);
    EXPECT_FALSE(Outil->TryChaineEnDuree(QStringLiteral("1h30"), d));
    EXPECT_EQ(d.FValeur, 3);

    const TypeDuree unite = Minutes(55);
    EXPECT_EQ(Outil->NombreDUnites(Minutes(50), unite, 9), 1);
    EXPECT_EQ(Outil->NombreDUnites(Minutes(120), unite, 9), 2);
    EXPECT_EQ(Outil->NombreDUnites(Minutes(110), unite, 9), 2);
    EXPECT_EQ(Outil->NombreDUnites(Minutes(120), unite, ArrondirUnitesParExces), 3);
    EXPECT_EQ(Outil->NombreDUnites(Minutes(50), unite, 0), 0);
    EXPECT_TRUE(Outil->ArrondirADesUnites(Minutes(120), unite, 2) == Minutes(165));
    EXPECT_EQ(Outil->NombreDUnitesDe(3, Minutes(30), 1, Minutes(60)), 1);
    EXPECT_EQ(Outil->Diviser(Minutes(90), Minutes(30)), 3);
    EXPECT_TRUE(Outil->Multiplier(Minutes(30), 3) == Minutes(90));
    EXPECT_TRUE(Outil->NombreEnDuree(100, 150) == Minutes(90));
    EXPECT_EQ(Outil->DureeEnNombreDUnites(Minutes(90), 100), 150);
}

TEST(OutilDuree, MissingToolIsAnInternalError) {
    try {
        OutilDuree();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erreur interne : "))) << e.Message().toStdString();
    }
}
