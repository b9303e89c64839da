#include "core/journal/FormateurTexte.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Guid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace vsm;

namespace {

enum class TypeCouleurTest : uint8_t { CT_Rouge, CT_Vert, CT_Bleu };
inline constexpr const char* NomsCouleurs[] = {"CT_Rouge", "CT_Vert", "CT_Bleu"};
inline constexpr TTypeInfo TypeInfoCouleur{.Kind = tkEnumeration,
                                           .Nom = "TypeCouleurTest",
                                           .Taille = 1,
                                           .OrdType = TOrdType::otUByte,
                                           .MinValue = 0,
                                           .MaxValue = 2,
                                           .NomsValeurs = NomsCouleurs};

// A stream that takes at most FCapacite bytes in all, as a full disk would.
class TFluxLimite : public TFluxMemoire {
public:
    explicit TFluxLimite(int64_t ACapacite) : FCapacite(ACapacite) {}
    int64_t Write(const void* ATampon, int64_t ACompte) override {
        const int64_t n = std::min(ACompte, std::max<int64_t>(0, FCapacite - Size()));
        return n > 0 ? TFluxMemoire::Write(ATampon, n) : 0;
    }

private:
    int64_t FCapacite;
};

// A bare text formatter whose reads give back a text chosen by the test.
class TFormateurLecture : public TCustomFormateurTexte {
public:
    TFormateurLecture() : TCustomFormateurTexte(nullptr, QString(), true, nullptr, false) {}
    int32_t LireTexte(QString& ATexte) override {
        ATexte = Texte;
        return int32_t(Texte.size());
    }
    QString Texte;
};

QString Ecrit(TFluxMemoire& AFlux) { return QString::fromUtf8(AFlux.Octets()); }

template <class T, class... A>
IPtr<T> Nouveau(A&&... AArgs) {
    return IPtr<T>(Creer<T>(std::forward<A>(AArgs)...));
}

} // namespace

TEST(FormateurTexte, EnteteSeulementAuDebutPuisLignesIndentees) {
    TFluxMemoire flux;
    auto f = Nouveau<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QStringLiteral("<!-- journal -->"), true,
                                      &flux, false);
    EXPECT_EQ(f->EcrireChaine(QStringLiteral("un")), 16 + 4);
    EXPECT_EQ(f->EcrireChaine(QStringLiteral("deux")), 6);
    EXPECT_EQ(Ecrit(flux), QStringLiteral("<!-- journal -->un\r\ndeux\r\n"));
}

TEST(FormateurTexte, TexteVideNEcritRienPasMemeLEntete) {
    TFluxMemoire flux;
    auto f = Nouveau<TCustomFormateurTexte>(EncodageUTF8(), QStringLiteral("ENTETE"), true, &flux, false);
    EXPECT_EQ(f->EcrireChaine(QString()), 0);
    EXPECT_EQ(flux.Size(), 0);
    EXPECT_EQ(f->EcrireChaine(QStringLiteral("a")), 7);
    EXPECT_EQ(f->EcrireChaine(QStringLiteral("b")), 1);
    EXPECT_EQ(Ecrit(flux), QStringLiteral("ENTETEab"));
}

TEST(FormateurTexte, SectionsIndententCeQuiSuit) {
    TFluxMemoire flux;
    auto f = Nouveau<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QString(), true, &flux, false);
    f->DebutEcritureBloc(QStringLiteral("Evenement"));
    f->EcrireBooleen(true);
    f->DebutEcritureBloc(QString()); // an unnamed section only indents
    f->EcrireInteger(-7);
    f->FinEcritureBloc();
    EXPECT_EQ(f->Indentation(), QStringLiteral("  "));
    f->FinEcritureBloc();
    f->EcrireBooleen(false);
    EXPECT_EQ(Ecrit(flux), QStringLiteral("Evenement\r\n  true\r\n    -7\r\nfalse\r\n"));

    // More ends than beginnings leave no indentation, and reading never writes.
    f->FinEcritureBloc();
    f->FinLectureBloc();
    EXPECT_EQ(f->Indentation(), QString());
    const int64_t taille = flux.Size();
    f->DebutLectureBloc(QStringLiteral("Lu"));
    EXPECT_EQ(flux.Size(), taille);
    EXPECT_EQ(f->Indentation(), QStringLiteral("  "));
}

TEST(FormateurTexte, TexteDeChaqueTypeSimple) {
    // French regional settings (decimal comma) must not reach the formatter's numbers.
    TPorteeFormatSettings francais(TFormatSettings::Francais());
    struct Cas {
        const char* Nom;
        std::function<int32_t(TCustomFormateurTexte&)> Ecrire;
        QString Attendu;
    };
    const TGUID guid = "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid;
    const Cas cas[] = {
        {"booléen", [](auto& f) { return f.EcrireBooleen(false); }, "false"},
        {"caractère", [](auto& f) { return f.EcrireCaractere(u'é'); }, "é"},
        {"shortint", [](auto& f) { return f.EcrireShortInt(-128); }, "-128"},
        {"smallint", [](auto& f) { return f.EcrireSmallInt(-32768); }, "-32768"},
        {"byte", [](auto& f) { return f.EcrireByte(255); }, "255"},
        {"word", [](auto& f) { return f.EcrireWord(65535); }, "65535"},
        {"cardinal", [](auto& f) { return f.EcrireCardinal(4294967295u); }, "4294967295"},
        {"int64", [](auto& f) { return f.EcrireInt64(INT64_MIN); }, "-9223372036854775808"},
        {"double", [](auto& f) { return f.EcrireDouble(-1234.5); }, "-1234.5"},
        {"single", [](auto& f) { return f.EcrireSingle(0.25f); }, "0.25"},
        {"extended", [](auto& f) { return f.EcrireExtended(1.0L / 3); }, "0.333333333333333"},
        {"date", [](auto& f) { return f.EcrireDateHeure(EncodeDateTime(2024, 3, 7, 8, 5, 9, 600)); },
         "2024-03-07T08:05:09"},
        {"guid", [&](auto& f) { return f.EcrireGuid(guid); }, "{01234567-89AB-CDEF-0123-456789ABCDEF}"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFluxMemoire flux;
        auto f = Nouveau<TCustomFormateurTexte>(EncodageUTF8(), QString(), true, &flux, false);
        const int32_t ecrits = c.Ecrire(*f);
        EXPECT_EQ(ecrits, int32_t(flux.Size()));
        EXPECT_EQ(Ecrit(flux), c.Attendu);
    }
}

TEST(FormateurTexte, OctetsDansLEncodageSansMarque) {
    TFluxMemoire flux;
    auto f = Nouveau<TCustomFormateurTexte>(EncodageUTF16(), QString(), true, &flux, false);
    EXPECT_EQ(f->EcrireChaine(QStringLiteral("é")), 2);
    EXPECT_EQ(flux.Octets(), QByteArray("\xE9\x00", 2));

    // A block of bytes becomes one line per byte with its decimal value.
    TFluxMemoire lignes;
    auto t = Nouveau<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QString(), true, &lignes, false);
    const uint8_t octets[] = {1, 200};
    t->EcrireTampon(octets, 2);
    EXPECT_EQ(Ecrit(lignes), QStringLiteral("1\r\n200\r\n"));
}

TEST(FormateurTexte, Enumerations) {
    TFluxMemoire flux;
    auto f = Nouveau<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QString(), true, &flux, false);
    TypeCouleurTest bleu = TypeCouleurTest::CT_Bleu;
    f->EcrireValeur(&bleu, &TypeInfoCouleur);
    EXPECT_EQ(Ecrit(flux), QStringLiteral("CT_Bleu\r\n"));

    uint8_t horsType = 3;
    try {
        f->EcrireValeur(&horsType, &TypeInfoCouleur);
        FAIL() << "une valeur hors du type a été écrite";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
    }
    EXPECT_EQ(Ecrit(flux), QStringLiteral("CT_Bleu\r\n"));

    auto l = Nouveau<TFormateurLecture>();
    TypeCouleurTest lu = TypeCouleurTest::CT_Rouge;
    l->Texte = QStringLiteral("CT_Vert");
    EXPECT_EQ(l->LireValeur(&lu, &TypeInfoCouleur), 7);
    EXPECT_EQ(lu, TypeCouleurTest::CT_Vert);
    l->Texte = QStringLiteral("CT_Violet");
    try {
        l->LireValeur(&lu, &TypeInfoCouleur);
        FAIL() << "un nom inconnu a été lu";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
    EXPECT_EQ(lu, TypeCouleurTest::CT_Vert);
}

TEST(FormateurTexte, LecturesValides) {
    auto l = Nouveau<TFormateurLecture>();
    l->Texte = QStringLiteral("true");
    bool b = false;
    l->LireBooleen(b);
    EXPECT_TRUE(b);

    l->Texte = QStringLiteral("4294967295");
    uint32_t c = 0;
    l->LireCardinal(c);
    EXPECT_EQ(c, 4294967295u);

    l->Texte = QStringLiteral("-128");
    int8_t s = 0;
    l->LireShortInt(s);
    EXPECT_EQ(s, -128);

    l->Texte = QStringLiteral("2.5");
    double d = 0;
    l->LireDouble(d);
    EXPECT_EQ(d, 2.5);

    l->Texte = QStringLiteral("2024-03-07T08:05:09");
    TDateTime dt = 0;
    l->LireDateHeure(dt);
    EXPECT_DOUBLE_EQ(dt, EncodeDateTime(2024, 3, 7, 8, 5, 9, 0));
    l->Texte = QStringLiteral("le 2024/03/07 à 08h05m09s");
    dt = 0;
    l->LireDateHeure(dt);
    EXPECT_DOUBLE_EQ(dt, EncodeDateTime(2024, 3, 7, 8, 5, 9, 0));

    l->Texte = QStringLiteral("{01234567-89ab-cdef-0123-456789abcdef}");
    TGUID g;
    l->LireGuid(g);
    EXPECT_EQ(g, "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid);

    l->Texte = QStringLiteral("x");
    char16_t ch = 0;
    l->LireCaractere(ch);
    EXPECT_EQ(ch, u'x');
}

TEST(FormateurTexte, LecturesRefuseesAvecLeurMessage) {
    struct Cas {
        const char* Texte;
        std::function<void(TCustomFormateurTexte&)> Lire;
        QString Message;
    };
    const Cas cas[] = {
        {"True", [](auto& f) { bool v; f.LireBooleen(v); }, "'True' n'est pas une valeur booléenne"},
        {"", [](auto& f) { bool v; f.LireBooleen(v); }, "'' n'est pas une valeur booléenne"},
        {"ab", [](auto& f) { char16_t v; f.LireCaractere(v); },
         "L'expression \"ab\" n'a pas le nombre de caractères attendu."},
        {"128", [](auto& f) { int8_t v; f.LireShortInt(v); }, "Débordement d'entier"},
        {"-1", [](auto& f) { uint8_t v; f.LireByte(v); }, "Débordement d'entier"},
        {"65536", [](auto& f) { uint16_t v; f.LireWord(v); }, "Débordement d'entier"},
        {"4294967296", [](auto& f) { uint32_t v; f.LireCardinal(v); }, "Débordement d'entier"},
        {"-2147483649", [](auto& f) { int32_t v; f.LireInteger(v); }, "Débordement d'entier"},
        {"2024-03-07T08:05", [](auto& f) { TDateTime v; f.LireDateHeure(v); }, "Mauvais format"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        auto l = Nouveau<TFormateurLecture>();
        l->Texte = QString::fromUtf8(c.Texte);
        try {
            c.Lire(*l);
            ADD_FAILURE() << "lecture acceptée";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }

    // A value beyond the range of a single is refused rather than read as infinite.
    auto l = Nouveau<TFormateurLecture>();
    l->Texte = QStringLiteral("1e300");
    float f = 1;
    EXPECT_THROW(l->LireSingle(f), EConvertError);
    EXPECT_EQ(f, 1);
}

TEST(FormateurTexte, LecturesDeBaseNeDonnentRien) {
    auto f = Nouveau<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QString(), true, nullptr, false);
    QString texte = QStringLiteral("reste");
    EXPECT_EQ(f->LireTexte(texte), 0);
    EXPECT_EQ(texte, QString());
    QString chaine;
    EXPECT_EQ(f->LireChaine(chaine), 0);
    EXPECT_EQ(chaine, QString());
}

TEST(FormateurTexte, EcritureRefuseeSelonLOption) {
    // The journal's formatter raises.
    {
        TFluxLimite flux(4);
        auto f = Nouveau<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QString(), true, &flux, false);
        try {
            f->EcrireChaine(QStringLiteral("événement"));
            FAIL() << "écriture tronquée acceptée";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
        }
    }
    // An export's formatter answers -1 and the export goes on.
    {
        TFluxLimite flux(8);
        auto f = Nouveau<TFormateurTexte>(EncodageUTF8(), QStringLiteral("  "), QString(), false, &flux, false);
        EXPECT_EQ(f->EcrireChaine(QStringLiteral("abc")), 5);
        EXPECT_EQ(f->EcrireChaine(QStringLiteral("defgh")), -1);
        EXPECT_EQ(f->DebutEcritureBloc(QStringLiteral("Bloc")), -1);
        EXPECT_EQ(f->Indentation(), QStringLiteral("  "));
        EXPECT_EQ(f->EcrireBooleen(true), -1);
    }
}
