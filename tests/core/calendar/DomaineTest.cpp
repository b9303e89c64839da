#include "core/calendar/Domaine.h"
#include "core/calendar/Type_GenreRessource.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/InfosGlobales.h"
#include "platform/rtl/DateTime.h"

#include "TestsCalendrier.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {
TypeDomaine Tout() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}
} // namespace

TEST(Domaine, SetOperationsStayWithinWeeks1To52) {
    const TypeDomaine a = Semaines({1, 2, 3});
    const TypeDomaine b = Semaines({3, 4});
    EXPECT_EQ(a + b, Semaines({1, 2, 3, 4}));
    EXPECT_EQ(a - b, Semaines({1, 2}));
    EXPECT_EQ(a * b, Semaines({3}));
    EXPECT_TRUE(Semaines({2, 3}) <= a);
    EXPECT_FALSE(b <= a);
    EXPECT_TRUE(a >= Semaines({1}));
    EXPECT_TRUE(a.EstDisjoint(Semaines({4, 52})));

    // Stray bits stored through the raw form are ignored by the masked operators.
    TypeDomaineHebdomadaire brut;
    brut.Octets[0] = 0x03; // bit 0 and week 1
    brut.Octets[6] = 0xE0; // bits 53..55
    const TypeDomaine sale(brut);
    EXPECT_EQ(sale, Semaines({1}));
    EXPECT_FALSE(sale.EstVide());
    EXPECT_EQ((sale + TypeDomaine()).Mot(), Semaines({1}).Mot());
    EXPECT_EQ(sale.NombreSemaines(), 1);
    EXPECT_EQ(sale.DerniereSemaine(), 1);
    EXPECT_EQ(sale.ToDynArray().Length(), 4);

    TypeDomaine d;
    d.AjouterSemaine(0);
    d.AjouterSemaine(53);
    EXPECT_TRUE(d.EstVide()) << "weeks outside 1..52 are never stored";
    d.AjouterIntervalle(5, 3);
    EXPECT_TRUE(d.EstVide());
    d.AjouterIntervalle(50, 60);
    EXPECT_EQ(d, Semaines({50, 51, 52}));
    d.EnleverSemaine(51);
    EXPECT_EQ(d, Semaines({50, 52}));
}

TEST(Domaine, ScansAndCounts) {
    const TypeDomaine vide;
    EXPECT_TRUE(vide.EstVide());
    EXPECT_EQ(vide.NombreSemaines(), 0);
    EXPECT_EQ(vide.PremiereSemaine(), 0);
    EXPECT_EQ(vide.DerniereSemaine(), 0);
    EXPECT_EQ(vide.ToDynArray().Length(), 0);
    EXPECT_EQ(Tout().NombreSemaines(), 52);
    EXPECT_EQ(Semaines({4, 9}).PremiereSemaine(), 4);
    EXPECT_EQ(Semaines({4, 9}).DerniereSemaine(), 9);
    EXPECT_EQ(NiemeSemaineDe(Semaines({4, 9}), 2), 9);
    EXPECT_EQ(NiemeSemaineDe(Semaines({4, 9}), 3), 0);
    EXPECT_EQ(NiemeSemaineDe(Semaines({4, 9}), 0), 0);
    const TIntegerDynArray t = Semaines({52, 1, 7}).ToDynArray();
    ASSERT_EQ(t.Length(), 3);
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[1], 7);
    EXPECT_EQ(t[2], 52);
}

TEST(Domaine, Runs) {
    struct {
        TypeDomaine domaine;
        int premiere, derniere;
        bool unSeul;
    } cas[] = {{TypeDomaine(), 0, 0, false},
               {Tout(), 1, 52, true},
               {Semaines({52}), 52, 52, true},
               {Semaines({3, 4, 5, 9}), 3, 5, false}};
    for (const auto& c : cas) {
        int32_t p, d;
        bool u;
        PremierIntervalleDe(c.domaine, p, d, u);
        EXPECT_EQ(p, c.premiere) << c.domaine.ToString().toStdString();
        EXPECT_EQ(d, c.derniere);
        EXPECT_EQ(u, c.unSeul);
    }
    const TDomaineDynArray runs = IntervallesDe(Semaines({1, 2, 3, 10, 52}));
    ASSERT_EQ(runs.Length(), 3);
    EXPECT_EQ(runs[0], Semaines({1, 2, 3}));
    EXPECT_EQ(runs[1], Semaines({10}));
    EXPECT_EQ(runs[2], Semaines({52}));
    EXPECT_EQ(IntervallesDe(TypeDomaine()).Length(), 0);
}

TEST(Domaine, TextForm) {
    struct {
        TypeDomaine domaine;
        const char* texte;
    } cas[] = {{TypeDomaine(), "[]"},
               {Tout(), "[1..52]"},
               {Semaines({52}), "[52]"},
               {Semaines({5, 6}), "[5..6]"},
               {Semaines({5}), "[5]"},
               {Semaines({1, 3}), "[1,3]"},
               {Semaines({1, 2, 3, 4, 5, 7, 9, 10}), "[1..5,7,9..10]"}};
    for (const auto& c : cas) {
        EXPECT_EQ(c.domaine.ToString(), QString::fromUtf8(c.texte));
        TypeDomaine relu = Semaines({20});
        EXPECT_TRUE(relu.FromString(QString::fromUtf8(c.texte))) << c.texte;
        EXPECT_EQ(relu, c.domaine) << c.texte;
    }
}

TEST(Domaine, ParsingTextForm) {
    struct {
        const char* texte;
        bool ok;
        TypeDomaine attendu;
    } cas[] = {
        {"[3..1]", true, TypeDomaine()},     {"[]", true, TypeDomaine()},
        {"[ 4]", true, Semaines({4})},       {"[3,]", true, Semaines({3})},
        {"[9,2,9]", true, Semaines({2, 9})}, {"[0]", false, TypeDomaine()},
        {"[53]", false, TypeDomaine()},      {"[a]", false, TypeDomaine()},
        {"[1..x]", false, TypeDomaine()},    {"1,2", false, TypeDomaine()},
        {"[", false, TypeDomaine()},         {"[,3]", false, TypeDomaine()},
        {"[3,,4]", false, Semaines({3})},    {"[2,7..9,x,4]", false, Semaines({2, 7, 8, 9})},
    };
    for (const auto& c : cas) {
        TypeDomaine d = Semaines({30});
        EXPECT_EQ(d.FromString(QString::fromUtf8(c.texte)), c.ok) << c.texte;
        EXPECT_EQ(d, c.attendu) << c.texte;
    }
}

TEST(Domaine, OrderOfTheComparer) {
    const TComparateur_ comparer = ComparateurDuType(&TypeInfoTypeDomaine, 8);
    ASSERT_EQ(comparer, &ComparerDomaines);
    const TypeDomaine ordre[] = {Semaines({1}), Semaines({2}), Semaines({1, 2}), Semaines({3})};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(comparer(&ordre[i], &ordre[j]), i < j ? -1 : (i > j ? 1 : 0)) << i << " " << j;
    EXPECT_LT(TypeDomaine::Comparer(Semaines({1}), Semaines({2})), 0);
    const TStringReprDecl* repr = StringReprDuType(&TypeInfoTypeDomaine, 8);
    ASSERT_NE(repr, nullptr);
    const TypeDomaine d = Semaines({1, 2, 3, 5});
    EXPECT_EQ(repr->ToStringRepr(&d), QStringLiteral("[1..3,5]"));
}

TEST(Domaine, WireForm) {
    struct {
        TypeDomaine domaine;
        const char* hex;
    } cas[] = {{Semaines({1}), "0200000000000000"}, {Semaines({52}), "0000000000001000"}, {Tout(), "feffffffffff1f00"}};
    const TSerialiseur_ serialiser = SerialiseurDuType(&TypeInfoTypeDomaine, 8);
    ASSERT_EQ(serialiser, &SerialiserDomaine);
    for (const auto& c : cas) {
        TFluxMemoire flux;
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        TypeDomaine d = c.domaine;
        EXPECT_EQ(serialiser(mSerialise, &d, f.get()), 8);
        EXPECT_EQ(flux.Octets().toHex(), QByteArray(c.hex));

        TFluxMemoire lecture(flux.Octets());
        IPtr<TBinaryFormatter> r(Creer<TBinaryFormatter>(nullptr, true, &lecture, false));
        TypeDomaine relu;
        EXPECT_EQ(serialiser(mDeserialise, &relu, r.get()), 8);
        EXPECT_EQ(relu.Mot(), c.domaine.Mot());
    }
}

TEST(Domaine, MonthsOfTheSchoolYear) {
    const TDateTime rentree = EncodeDate(2012, 9, 3);
    EXPECT_TRUE(MoisCompletsDe(TypeDomaine(), rentree).EstVide());
    TypeDomaine octobre;
    octobre.AjouterIntervalle(5, 9);
    TypeDomaineMensuel mois = MoisCompletsDe(octobre, rentree);
    EXPECT_TRUE(mois.Contient(2));
    EXPECT_EQ(PremierMoisDe(mois), 2);
    EXPECT_EQ(DernierMoisDe(mois), 2);
    // Rank 13 is week 52 alone once the range is kept within the year.
    mois = MoisCompletsDe(Tout(), rentree);
    EXPECT_EQ(mois.FBits, 0x3FFE);
    TypeDomaineMensuel choix;
    choix.Ajouter(1);
    choix.Ajouter(2);
    TypeDomaine attendu;
    attendu.AjouterIntervalle(1, 9);
    EXPECT_EQ(DomaineDesMois(choix, rentree), attendu);
    EXPECT_EQ(PremierMoisDe(TypeDomaineMensuel()), 0);
}

TEST(DomaineParRessource, AddAndRemove) {
    TDomaineParRessource m;
    m.Ajouter(TypeGenreRessource::Salle, 7, Semaines({1, 2}));
    m.Ajouter(CreerRessourcePacked(TypeGenreRessource::Salle, 7), Semaines({5}));
    m.Ajouter(TypeGenreRessource::Classe, 7, Semaines({9}));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at(CreerRessourcePacked(TypeGenreRessource::Salle, 7)), Semaines({1, 2, 5}));
    m.Enlever(TypeGenreRessource::Salle, 7, Semaines({1}));
    EXPECT_EQ(m.at(CreerRessourcePacked(TypeGenreRessource::Salle, 7)), Semaines({2, 5}));
    m.Enlever(TypeGenreRessource::Salle, 7, Semaines({2, 5, 6}));
    EXPECT_EQ(m.count(CreerRessourcePacked(TypeGenreRessource::Salle, 7)), 0u);
    m.Enlever(TypeGenreRessource::Professeur, 1, Semaines({2}));
    EXPECT_EQ(m.size(), 1u);

    const TypeGenreRessourceEtNumeroPacked cle = CreerRessourcePacked(TypeGenreRessource::Groupe, 0x01020304);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(cle.Octets), 5).toHex(), QByteArray("0104030201"));
    TypeGenreRessourceEtNumero a, b;
    a.Init(TypeGenreRessource::Groupe, 9);
    b.Init(TypeGenreRessource::Classe, 1);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a == b);
}
