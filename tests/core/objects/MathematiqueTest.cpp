#include "core/objects/Mathematique.h"
#include "core/objects/CurseursApplication.h"
#include "core/objects/Droite2D.h"
#include "platform/rtl/ErreursMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace vsm;
using M = TMethodesMathematique;

TEST(Point2D, VectorOperations) {
    TPoint2D p(3, 4);
    EXPECT_DOUBLE_EQ(p.Norme(), 5);
    EXPECT_DOUBLE_EQ(TPoint2D(3e200, 4e200).Norme(), 5e200) << "no intermediate overflow";
    EXPECT_TRUE(p.Plus(TPoint2D(1, 1)).EstEgalA(TPoint2D(4, 5)));
    EXPECT_TRUE(p.Divise(0).EstEgalA(p));
    p.DiviseEgale(0);
    EXPECT_TRUE(p.EstEgalA(TPoint2D(3, 4)));
    EXPECT_DOUBLE_EQ(p.ProduitScalaire(TPoint2D(2, -1)), 2);
    TPoint2D nul;
    EXPECT_TRUE(nul.EstVecteurNul());
    EXPECT_FALSE(nul.Normalise());
    EXPECT_TRUE(p.Normalise());
    EXPECT_TRUE(p.EstEgalA(TPoint2D(0.6, 0.8)));
    TPoint2D n;
    EXPECT_FALSE(nul.GetVecteurNormal(&n, true));
    EXPECT_FALSE(p.GetVecteurNormal(nullptr, true));
    EXPECT_TRUE(TPoint2D(0, 2).GetVecteurNormal(&n, false));
    EXPECT_TRUE(n.EstEgalA(TPoint2D(2, 0)));
    EXPECT_TRUE(TPoint2D(1, 0).GetVecteurRotated(&n, M_PI / 2));
    EXPECT_TRUE(n.EstEgalA(TPoint2D(0, 1)));
    EXPECT_DOUBLE_EQ(TPoint2D::Determinant(TPoint2D(1, 2), TPoint2D(3, 4)), -2);
}

TEST(Droite2D, EquationsIntersectionsDistances) {
    TDroite2D d;
    d.ConstructFrom2Point(TPoint2D(0, 1), TPoint2D(2, 1));
    double a, b, c;
    ASSERT_TRUE(d.GetEquationForme(a, b, c));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 2);
    double x = 0, y = 0;
    EXPECT_FALSE(d.CalcXFromY(x, 1));
    for (double vx : {-5.0, 0.0, 7.5}) {
        EXPECT_TRUE(d.CalcYFromX(y, vx));
        EXPECT_DOUBLE_EQ(y, 1);
    }
    EXPECT_TRUE(d.GetOrd0(y));
    EXPECT_DOUBLE_EQ(y, 1);

    const TDroite2D diagonale(TPoint2D(1, 1), true, TPoint2D(0, 0));
    double distance = 0;
    TPoint2D pied;
    ASSERT_TRUE(diagonale.DistancePoint(TPoint2D(1, 0), distance, &pied));
    EXPECT_NEAR(distance, std::sqrt(2.0) / 2, 1e-12);
    EXPECT_TRUE(pied.EstEgalA(TPoint2D(0.5, 0.5)));
    EXPECT_TRUE(diagonale.IsPointBelongTo(TPoint2D(3, 3)));
    EXPECT_FALSE(diagonale.IsPointBelongTo(TPoint2D(3, 2)));

    const TDroite2D d12(TPoint2D(1, 2), true, TPoint2D(0, 0)), d24(TPoint2D(2, 4), true, TPoint2D(5, 5)),
        dm12(TPoint2D(-1, -2), true, TPoint2D(0, 0));
    EXPECT_TRUE(d12.EstParallele(d24));
    EXPECT_FALSE(d12.EstParallele(dm12));
    TPoint2D i;
    EXPECT_FALSE(d12.GetPointIntersection(d24, i));
    EXPECT_FALSE(d12.GetPointIntersection(dm12, i)) << "opposite directions: no single point";
    ASSERT_TRUE(diagonale.GetPointIntersection(d, i));
    EXPECT_TRUE(i.EstEgalA(TPoint2D(1, 1)));

    const TDroite2D vide;
    EXPECT_FALSE(vide.GetEquationForme(a, b, c));
    EXPECT_EQ(a + b + c, 0);
    EXPECT_FALSE(vide.DistancePoint(TPoint2D(1, 1), distance));
    EXPECT_FALSE(vide.EstParallele(d12));
    TDroite2D copie(d12);
    copie.SetPoint(nullptr);
    EXPECT_TRUE(copie.Point().EstEgalA(TPoint2D(0, 0)));
}

TEST(Mathematique, SaturatingAddition) {
    struct Cas16 {
        int16_t r, i, attendu;
        bool resultat;
    };
    for (const Cas16& c : std::vector<Cas16>{{32760, 10, 32767, false},
                                             {-32760, -10, -32766, true},
                                             {5, -32767, -32767, true},
                                             {5, 32767, 32767, false},
                                             {32767, -100, 32767, false},
                                             {-32767, 100, -32767, true},
                                             {100, -50, 50, false},
                                             {-3, -4, -7, false}}) {
        int16_t r = c.r;
        EXPECT_EQ(M::IncrementerSansDebordement(r, c.i), c.resultat) << c.r << " + " << c.i;
        EXPECT_EQ(r, c.attendu) << c.r << " + " << c.i;
        int16_t r2 = c.r;
        EXPECT_EQ(M::DebordeSurAjout(r2, c.i), c.resultat);
    }
    int32_t r = 2147483000;
    EXPECT_FALSE(M::IncrementerSansDebordement(r, 1000));
    EXPECT_EQ(r, 2147483647);
    r = -2147483000;
    EXPECT_TRUE(M::IncrementerSansDebordement(r, -1000));
    EXPECT_EQ(r, -2147483646);
}

TEST(Mathematique, ProductsAndRounding) {
    EXPECT_EQ(M::ProduitSansDebordement(65536, 65536), 2147483647);
    EXPECT_EQ(M::ProduitSansDebordement(-65536, 65536), -2147483647);
    EXPECT_EQ(M::ProduitSansDebordement(0, 2147483647), 0);
    EXPECT_EQ(M::ProduitSansDebordement(-3, -7), 21);
    EXPECT_EQ(M::ProduitSansDebordement(2, INT32_MIN), -2147483647);
    EXPECT_EQ(M::PourcentageValeur(7, 50, 100), 3);
    EXPECT_EQ(M::PourcentageValeur(-7, 50, 100), -3);
    EXPECT_EQ(M::PourcentageValeur(7, 50, 0), 0) << "division by zero guarded";
    EXPECT_EQ(M::PourcentageValeur(2147483647, 2147483647, 1), 2147483647);

    EXPECT_EQ(M::PartieEntiere(2.9999999999999), 3);
    EXPECT_EQ(M::PartieEntiere(2.99), 2);
    EXPECT_EQ(M::PartieEntiere(-0.5), -1);
    EXPECT_EQ(M::PartieEntiere(3e9), 2147483647);
    EXPECT_EQ(M::PartieEntiere(-3e9), -2147483647);
    EXPECT_EQ(M::PartieEntiere(std::nan("")), 0);
    EXPECT_EQ(M::ReelEnEntier(ArrondiParExces, 2.1), 3);
    EXPECT_EQ(M::ReelEnEntier(ArrondiParDefaut, 2.9), 2);
    EXPECT_EQ(M::ReelEnEntier(ArrondiAuPlusProche, 2.5), 3);
    EXPECT_EQ(M::ReelEnEntier(ArrondiAuPlusProche, -2.5), -2);
    EXPECT_EQ(M::ReelEnEntier(7, 2.5), 2) << "ties to even";
    EXPECT_EQ(M::ReelEnEntier(7, 3.5), 4);
    EXPECT_EQ(M::EntierEnReel(2147483647), std::numeric_limits<double>::infinity());
    EXPECT_EQ(M::EntierEnReel(-2147483647), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(M::EntierEnReel(12), 12.0);
}

TEST(Mathematique, ExactDivision) {
    int32_t mod = 0, div = 0;
    M::DivModExact(-7, 2, mod, div);
    EXPECT_EQ(div, -4);
    EXPECT_EQ(mod, 1);
    EXPECT_EQ(M::DivExact(-7, 2), -4);
    EXPECT_EQ(M::DivExact(-8, 2), -4);
    EXPECT_EQ(M::DivExact(7, 2), 3);
    EXPECT_THROW(M::DivExact(1, 0), EDivByZero);
    EXPECT_THROW(M::DivExact(INT32_MIN, -1), EIntOverflow);
}

TEST(Mathematique, ChecksumsPrimesAndBits) {
    EXPECT_EQ(M::Crc16("abc", 3), 0x9738);
    EXPECT_EQ(M::Crc32("abc", 3), 0xCA6598D0u);
    EXPECT_EQ(M::Crc16("", 0), 0);
    const char utf16[] = {'a', 0, 'b', 0, 'c', 0};
    EXPECT_EQ(M::Crc32(QStringLiteral("abc")), M::Crc32(utf16, 6));
    for (uint32_t n : {2u, 3u, 1u, 97u, 4294967291u})
        EXPECT_TRUE(M::EstNombrePremier(n)) << n;
    for (uint32_t n : {0u, 9u, 91u, 4u, 4294967295u})
        EXPECT_FALSE(M::EstNombrePremier(n)) << n;
    const uint8_t ensemble[] = {0xFF, 0x01, 0x80, 0xFF};
    EXPECT_EQ(M::CompterElements(ensemble, 3), 10);
    EXPECT_EQ(M::CompterElements(ensemble, 0), 0);
    int32_t a = 1, b = 2;
    M::Permuter(a, b);
    EXPECT_EQ(a * 10 + b, 21);
}

TEST(Mathematique, CheckedFloatConversions) {
    EXPECT_EQ(ConvertirEnFloat32Controle(0.1L), 0.1f) << "rounding is not an error";
    EXPECT_EQ(ConvertirEnFloat64Controle(1.0L / 3), 1.0 / 3);
    EXPECT_EQ(ConvertirEnFloat32Controle(3.4028235e38L), std::numeric_limits<float>::max());
    EXPECT_EQ(ConvertirEnFloat32Controle(1e-50L), 0.0f) << "underflow to zero is accepted";
    EXPECT_THROW(ConvertirEnFloat32Controle(1e39L), EOverflow);
    EXPECT_THROW(ConvertirEnFloat32Controle(-1e39L), EOverflow);
    EXPECT_THROW(ConvertirEnFloat64Controle(1e309L), EOverflow);
    EXPECT_THROW(ConvertirEnFloat64Controle(std::nanl("")), EInvalidOp);
    EXPECT_EQ(ConvertirEnFloat64Controle(1.7976931348623157e308L), std::numeric_limits<double>::max());
}

TEST(Mathematique, Delays) {
    EXPECT_TRUE(DelaiNonDepasse(1000, 0, 0));
    EXPECT_TRUE(DelaiNonDepasse(150, 100, 50));
    EXPECT_FALSE(DelaiNonDepasse(151, 100, 50));
    EXPECT_TRUE(DelaiNonDepasse(10, 0xFFFFFFF0u, 30)) << "the clock wrapped";
}

TEST(CurseursApplication, TableOfResources) {
    ASSERT_EQ(CurseursApplication().size(), 36u);
    EXPECT_EQ(NomRessourceCurseur(1), "CurseurDoubleClic");
    EXPECT_EQ(NomRessourceCurseur(crCurseurCtrlClic), "CurseurCtrl+Clic");
    EXPECT_EQ(NomRessourceCurseur(36), "CurseurCalcul2");
    EXPECT_EQ(NomRessourceCurseur(37), "");
    static std::vector<int16_t> numeros;
    EnregistrerCurseursApplication([](int16_t n, const QString&) { numeros.push_back(n); });
    ASSERT_EQ(numeros.size(), 36u);
    for (int16_t i = 0; i < 36; ++i)
        EXPECT_EQ(numeros[i], i + 1);
}
