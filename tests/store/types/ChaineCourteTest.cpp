#include "store/types/ChaineCourte.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

using namespace vsm;

static_assert(sizeof(TypeChaineCourte2) == 6 && sizeof(TypeChaineCourte5) == 12 && sizeof(TypeChaineCourte6) == 14);
static_assert(sizeof(TypeChaineCourte8) == 18 && sizeof(TypeChaineCourte10) == 22 && sizeof(TypeChaineCourte16) == 34);
static_assert(sizeof(TypeChaineCourte20) == 42 && sizeof(TypeChaineCourte30) == 62 && sizeof(TypeChaineCourte32) == 66);
static_assert(sizeof(TypeChaineCourte60) == 122 && sizeof(TypeChaineCourte255) == 512);
static_assert(sizeof(TypeChaineCourte1) == 4 && sizeof(TypeChaineCourte127) == 256);
static_assert(std::is_trivially_copyable_v<TypeChaineCourte30>);
static_assert(std::is_standard_layout_v<TypeChaineCourte30>);

namespace {
QString U(const char* ATexte) { return QString::fromUtf8(ATexte); }

TShortString Court(const QByteArray& AOctets) {
    TShortString s;
    s.Longueur = uint8_t(AOctets.size());
    std::memcpy(s.Caracteres, AOctets.constData(), size_t(AOctets.size()));
    return s;
}
} // namespace

TEST(ChaineCourte, StoringCutsAndZeroFills) {
    TypeChaineCourte5 c = QString("abcdefgh");
    EXPECT_EQ(c.FLongueur, 5);
    EXPECT_EQ(QString(c), "abcde");

    c = QString("xy");
    EXPECT_EQ(c.FLongueur, 2);
    EXPECT_EQ(c.FCaracteres[2], 0);
    EXPECT_EQ(c.FCaracteres[4], 0);
    EXPECT_TRUE(c == TypeChaineCourte5(QString("xy"))) << "byte-identical to a fresh record";
    EXPECT_TRUE(c == QString("xy"));
    EXPECT_EQ(c + QString("!"), "xy!");
    EXPECT_EQ(QString("<") + c, "<xy");

    TypeChaineCourte5 vide;
    EXPECT_EQ(QString(vide), "");
    EXPECT_EQ(TypeChaineCourte5(QString()), vide);
}

TEST(ChaineCourte, EqualityIsCaseSensitiveComparerIsNot) {
    const TypeChaineCourte30 bas = QString("élodie martin");
    const TypeChaineCourte30 haut = U("ÉLODIE MARTIN");
    EXPECT_FALSE(bas == haut);
    EXPECT_FALSE(bas == U("ÉLODIE MARTIN"));
    const TTypeInfo& info = TypeInfoChaineCourte<30>;
    EXPECT_EQ(info.Taille, 62);
    EXPECT_STREQ(info.Nom, "TypeChaineCourte30");
    EXPECT_STREQ(info.Champs[1].Type->Nom, "TypeCaracteresChaineCourte30");
    ASSERT_NE(info.DefaultComparer, nullptr);
    EXPECT_EQ(info.DefaultComparer(&bas, &haut), 0);
    const TypeChaineCourte30 autre = QString("Zoé");
    EXPECT_LT(info.DefaultComparer(&bas, &autre), 0);
    EXPECT_EQ(TypeChaineCourte30::GetComparateur(), info.DefaultComparer);
}

TEST(ChaineCourte, OverLongStoredLength) {
    TypeChaineCourte2 c = QString("ab");
    c.FLongueur = 3;
    try {
        QString t = c;
        FAIL() << t.toStdString();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U("Une chaîne courte de taille 3 ne peut être traitée en tant que TypeChaineCourte2"));
    }
    c.FLongueur = 65535;
    // The comparer and the text form never read past the width.
    const TypeChaineCourte2 ab = QString("AB");
    EXPECT_EQ(TypeInfoChaineCourte<2>.DefaultComparer(&c, &ab), 0);
    EXPECT_EQ(TypeInfoChaineCourte<2>.DefaultStringRepr->ToStringRepr(&c), "ab");
    EXPECT_TRUE(TypeInfoChaineCourte<2>.DefaultStringRepr->FromStrinRepr(&c, "wxyz"));
    EXPECT_EQ(QString(c), "wx");
}

TEST(ChaineCourte, FromAnsiShortString) {
    TypeChaineCourte32 c;
    c.DepuisChaineFixeAnsi(Court(QByteArray(40, 'a')));
    EXPECT_EQ(c.FLongueur, 32);
    c.DepuisChaineFixeAnsi(Court("\xE9t\xE9 \x80"));
    EXPECT_EQ(QString(c), U("été €"));

    TypeChaineCourte255Ansi a = U("été");
    EXPECT_EQ(a.FLongueur, 3);
    EXPECT_EQ(a.Octets(), QByteArray("\xE9t\xE9"));
    EXPECT_EQ(QString(a), U("été"));
    EXPECT_EQ(TypeChaineCourte255(a), TypeChaineCourte255(U("été")));
    a = QString(300, u'x');
    EXPECT_EQ(a.FLongueur, 255);
    a.DepuisChaineFixeAnsi(Court("\xE9"));
    EXPECT_EQ(a.FLongueur, 1);
    EXPECT_EQ(a.FCaracteres[1], 0) << "rest zero-filled";
    EXPECT_TRUE(a == TypeChaineCourte255Ansi(U("é")));
    const TypeChaineCourte255Ansi haut = U("É");
    EXPECT_EQ(TypeInfoChaineCourte255Ansi.DefaultComparer(&a, &haut), 0);
}

TEST(ChaineCourte, SerialisedAsItsText) {
    TFluxMemoire flux;
    {
        TBinaryFormatter ecrivain(EncodageUTF8(), true, &flux, false);
        ecrivain.EcrireChaine(QString(70, u'n'));
        const TypeChaineCourte8 c = QString("huit");
        EXPECT_GT(TypeInfoChaineCourte<8>.DefaultSerializer(mSerialise, const_cast<TypeChaineCourte8*>(&c), &ecrivain),
                  0);
    }
    flux.SetPosition(0);
    TBinaryFormatter lecteur(EncodageUTF8(), true, &flux, false);
    TypeChaineCourte60 long_ = QString("ancien contenu plus long");
    EXPECT_GT(TypeInfoChaineCourte<60>.DefaultSerializer(mDeserialise, &long_, &lecteur), 0);
    EXPECT_EQ(QString(long_), QString(60, u'n'));
    TypeChaineCourte8 relu;
    TypeChaineCourte8::SerialiserChaineCourte(mDeserialise, &relu, &lecteur);
    EXPECT_EQ(relu, TypeChaineCourte8(QString("huit")));
}
