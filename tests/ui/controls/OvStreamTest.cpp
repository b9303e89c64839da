#include "ui/controls/OvStream.h"

#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"
#include "core/meta/TypeInfo.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

enum class TypeCouleurEssai : uint8_t { tceRouge, tceVert, tceBleu };
inline constexpr const char* NomsCouleurEssai[] = {"tceRouge", "tceVert", "tceBleu"};
inline constexpr TTypeInfo TypeInfoCouleurEssai{.Kind = tkEnumeration,
                                                .Nom = "TypeCouleurEssai",
                                                .Taille = 1,
                                                .OrdType = TOrdType::otUByte,
                                                .MinValue = 0,
                                                .MaxValue = 2,
                                                .NomsValeurs = NomsCouleurEssai};
inline constexpr TTypeInfo TypeInfoCouleursEssai{.Kind = tkSet,
                                                 .Nom = "TypeCouleursEssai",
                                                 .Taille = 1,
                                                 .OrdType = TOrdType::otUByte,
                                                 .MinValue = 0,
                                                 .MaxValue = 2,
                                                 .TypeElement = &TypeInfoCouleurEssai};

QByteArray Ecrire(const void* AValeur, int32_t ATaille) {
    TFluxMemoire flux;
    EXPECT_TRUE(TOvStream::EcrireDansStream(&flux, AValeur, ATaille));
    return flux.Octets();
}

} // namespace

TEST(OvStream, UnRecordEstLaTaillePuisLesOctets) {
    const int32_t sept = 7;
    EXPECT_EQ(Ecrire(&sept, 4), QByteArray::fromHex("0400000007000000"));

    TFluxMemoire flux(QByteArray::fromHex("0400000007000000"));
    int32_t lu = 0;
    EXPECT_TRUE(TOvStream::LireVariableDansStream(&flux, lu));
    EXPECT_EQ(lu, 7);
    EXPECT_EQ(flux.Restant(), 0);
}

TEST(OvStream, TailleDifferenteOuFluxCourtLevent) {
    struct TCas {
        const char* Nom;
        const char* Hex;
        int32_t Attendue;
    } cas[] = {
        {"taille stockée 4, attendue 2", "0400000007000000", 2},
        {"valeur tronquée", "04000000070000", 4},
        {"taille tronquée", "0400", 4},
        {"flux vide", "", 4},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFluxMemoire flux(QByteArray::fromHex(c.Hex));
        int32_t tampon = 0;
        try {
            TOvStream::LireDansStream(&flux, &tampon, c.Attendue);
            ADD_FAILURE() << "pas d'exception";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
    }
}

TEST(OvStream, ValeurEnumereeHorsDuTypeRendFaux) {
    struct TCas {
        const TTypeInfo* Type;
        uint8_t Octet;
        bool Valide;
    } cas[] = {
        {&TypeInfoCouleurEssai, 2, true},   {&TypeInfoCouleurEssai, 3, false}, {&TypeInfoCouleursEssai, 0x07, true},
        {&TypeInfoCouleursEssai, 0x00, true}, {&TypeInfoCouleursEssai, 0x08, false},
        {&TypeInfoByte, 0xFF, true}, // not an enumeration: accepted
        {nullptr, 0xFF, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Octet));
        TFluxMemoire flux(Ecrire(&c.Octet, 1));
        uint8_t lu = 0xAA;
        EXPECT_EQ(TOvStream::LireDansStream(&flux, &lu, 1, c.Type), c.Valide);
        EXPECT_EQ(lu, c.Octet); // the buffer holds what was read either way
    }
}

TEST(OvStream, LEcritureCourteLeve) {
    // A stream that takes nothing.
    struct TFluxPlein : TFluxMemoire {
        int64_t Write(const void*, int64_t) override { return 0; }
    } flux;
    const int32_t v = 1;
    try {
        TOvStream::EcrireDansStream(&flux, &v, 4);
        ADD_FAILURE() << "pas d'exception";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture dans le flux"));
    }
}

TEST(OvStream, LObjetEcritEtRelitSurSonPropreFlux) {
    TFluxMemoire flux;
    IPtr<TOvStreamInfo> info(Creer<TOvStreamInfo>(nullptr, true, &flux, false));
    const double d = 2.5;
    const int16_t s = -3;
    EXPECT_TRUE(info->EcrireDonnee(&d, 8));
    EXPECT_TRUE(info->EcrireDonnee(&s, 2));
    flux.SetPosition(0);
    double dl = 0;
    int16_t sl = 0;
    info->LireDonnee(&dl, 8);
    info->LireDonnee(&sl, 2);
    EXPECT_EQ(dl, 2.5);
    EXPECT_EQ(sl, -3);
    // What the object writes is what the class operations read.
    flux.SetPosition(0);
    double d2 = 0;
    EXPECT_TRUE(TOvStream::LireVariableDansStream(&flux, d2));
    EXPECT_EQ(d2, 2.5);
}
