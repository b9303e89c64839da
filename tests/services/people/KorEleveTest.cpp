// Student lookups and texts, on the grading services' test base made current.

#include "services/people/KorEleve.h"

#include "model/tables/TableAmb_Classe.h"
#include "services/facades/AccesBaseCourante.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vsm;
using namespace vsm::essai;

namespace {

class KorEleves : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }
    TXiEleve& Table() { return FBase.Xi<TXiEleve>(); }
    void Changer(uint32_t AEleve, const std::function<void(TypeEleve&)>& AReglage) {
        TypeEleve e;
        Table().LireArticle(AEleve, e);
        AReglage(e);
        Table().Modifier(AEleve, e);
    }
    uint32_t Curseur() { return Table().GestionCourant()->Numero(); }

    uint32_t FBaseAvant = 0;
};

TEST_F(KorEleves, IdentitySearchNeedsTheExactNamesAndBirthDate) {
    const uint32_t eleve = FEleves[0];
    Changer(eleve, [](TypeEleve& E) {
        E.Prenom = QStringLiteral("Paul");
        E.InfoNaissance.Date = J(3, 4);
    });
    TypeEleve cle;
    Table().LireArticle(eleve, cle);
    EXPECT_EQ(TEleve::GetArticleNumero(cle), eleve);
    struct Cas {
        const char* nom;
        std::function<void(TypeEleve&)> changement;
    };
    const Cas cas[] = {
        {"a day later", [](TypeEleve& E) { E.InfoNaissance.Date += 1; }},
        {"another case", [](TypeEleve& E) { E.Prenom = QStringLiteral("PAUL"); }},
        {"another name", [](TypeEleve& E) { E.Nom = QStringLiteral("Martinez"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeEleve autre = cle;
        c.changement(autre);
        EXPECT_EQ(TEleve::GetArticleNumero(autre), 0u);
    }
}

TEST_F(KorEleves, SearchesByIdentifierAndName) {
    Changer(FEleves[1], [](TypeEleve& E) { E.NumeroNational = QStringLiteral("070123456AB"); });
    EXPECT_EQ(KorEleve::NumeroDeNumeroNational(QStringLiteral("070123456AB")), FEleves[1]);
    EXPECT_EQ(KorEleve::NumeroDeNumeroNational(QStringLiteral("070123456ab")), 0u);
    EXPECT_TRUE(KorEleve::AccederParNumeroNational(QStringLiteral("070123456AB")));
    EXPECT_EQ(Curseur(), FEleves[1]);
    EXPECT_FALSE(KorEleve::AccederParNumeroNational(QStringLiteral("999")));

    TypeEleve e;
    Table().LireArticle(FEleves[2], e);
    EXPECT_TRUE(KorEleve::AccederParIdent(e.Ident));
    EXPECT_EQ(Curseur(), FEleves[2]);

    // Bernard, Durand, Martin, Petit: "C" falls before Durand.
    EXPECT_TRUE(KorEleve::AccederParNomApproche(QStringLiteral("C")));
    EXPECT_EQ(Curseur(), FEleves[1]);
    KorEleve::AccederParNomApproche(QStringLiteral("Zola"));
    EXPECT_EQ(Curseur(), FEleves[2]); // the last one
}

TEST_F(KorEleves, ExtractedStudents) {
    EXPECT_EQ(KorEleve::NombreElevesExtraits(), 0u);
    Table().ModifierExtraits(std::vector<uint32_t>{FEleves[0], FEleves[2]}, true);
    EXPECT_EQ(KorEleve::NombreElevesExtraits(), 2u);
    Table().MarquerTousExtraits(true);
    EXPECT_EQ(KorEleve::NombreElevesExtraits(), KorEleve::NombreEleves());

    Table().GestionCourant()->Acceder(FEleves[1]);
    std::vector<uint32_t> vus;
    KorEleve::ParcourirElevesExtraits(
        [](TBaseXiAmb* ABase, void* AData) -> int32_t {
            static_cast<std::vector<uint32_t>*>(AData)->push_back(ABase->Xi<TXiEleve>().GestionCourant()->Numero());
            return 0;
        },
        &vus);
    EXPECT_EQ(vus.size(), KorEleve::NombreEleves());
    EXPECT_EQ(Curseur(), FEleves[1]);
    const int32_t arret = KorEleve::ParcourirEleves([](TBaseXiAmb*, void*) -> int32_t { return 7; }, nullptr);
    EXPECT_EQ(arret, 7);
}

TEST_F(KorEleves, SelectionTestsAndSplits) {
    Changer(FEleves[0], [](TypeEleve& E) { E.InfoNaissance.Sexe = true; });
    EXPECT_TRUE(KorEleve::MemeSexe(std::vector<uint32_t>{FEleves[0]}));
    EXPECT_TRUE(KorEleve::MemeSexe(std::vector<uint32_t>{}));
    EXPECT_FALSE(KorEleve::MemeSexe(std::vector<uint32_t>{FEleves[0], FEleves[1]}));
    EXPECT_TRUE(KorEleve::MemeDateEntree(std::vector<uint32_t>{FEleves[0], FEleves[1]}));

    Changer(FEleves[0], [](TypeEleve& E) { E.ASSR1 = TE_Oui; });
    Changer(FEleves[1], [](TypeEleve& E) { E.ASSR1 = TE_Inconnu; });
    Changer(FEleves[2], [](TypeEleve& E) { E.ASSR1 = TE_Non; });
    TCardinalDynArray oui, non;
    KorEleve::RepartirSelonASSR1(std::vector<uint32_t>{FEleves[0], FEleves[1], FEleves[2], 999}, oui, non);
    ASSERT_EQ(oui.size(), 1u);
    ASSERT_EQ(non.size(), 1u);
    EXPECT_EQ(oui[0], FEleves[0]);
    EXPECT_EQ(non[0], FEleves[2]);
}

TEST_F(KorEleves, TextsByNumberPutTheCursorBack) {
    Table().GestionCourant()->Acceder(FEleves[1]);
    EXPECT_EQ(KorEleve::NomsClassesEleve(FEleveAutreClasse, J(9, 1), J(6, 30)), QStringLiteral("3B"));
    EXPECT_EQ(KorEleve::NomClasseEleve(FEleves[0], J(9, 1), J(6, 30)), QStringLiteral("3A"));
    EXPECT_EQ(KorEleve::NomsClassesEleve(999, J(9, 1), J(6, 30)), QString());
    EXPECT_EQ(KorEleve::NomClasseEleveCourantALaDate(J(10, 1)), QStringLiteral("3A"));
    EXPECT_EQ(Curseur(), FEleves[1]);

    EXPECT_EQ(TEleve::StrNomEtPrenom(FEleves[0]), QStringLiteral("Martin "));
    EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(FEleves[0]), QStringLiteral("N"));
    EXPECT_EQ(KorEleve::DateNaissanceEleve(FEleves[0]), QString());
    EXPECT_EQ(KorEleve::DateSortieEtablissement(0), 0.0);
    EXPECT_EQ(KorEleve::LibelleMEFEleve(FEleves[0]), QString());
}

TEST(KorEleveTextes, FixedTexts) {
    EXPECT_EQ(KorEleve::LibelleNiveauASSR(ASSR_Niveau1), QStringLiteral("Niveau 1"));
    EXPECT_EQ(KorEleve::LibelleNiveauASSR(ASSR_Niveau2), QStringLiteral("Niveau 2"));
    EXPECT_EQ(KorEleve::LibelleNiveauASSR(ASSR_Tous), QStringLiteral("Niveaux 1 et 2"));
    EXPECT_EQ(KorEleve::LibelleNiveauASSR(ASSR_Aucun), QStringLiteral("Aucune"));

    EXPECT_FALSE(TEleve::IneValid(QStringLiteral("   ")));
    EXPECT_FALSE(TEleve::IneValid(QStringLiteral("\t\r\n")));
    EXPECT_TRUE(TEleve::IneValid(QStringLiteral(" 1234567890A ")));

    EXPECT_EQ(KorOrientationEleve::LibelleOrigineSaisie(OSO_Aucune), QString());
    EXPECT_EQ(KorOrientationEleve::LibelleOrigineSaisie(OSO_Korvane), QStringLiteral("KORVANE"));
    const uint32_t rangs[][2] = {{1, 4}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {5, 0}};
    for (const auto& r : rangs)
        EXPECT_EQ(KorOrientationEleve::RangDeGenre(r[0]), r[1]) << r[0];
}

TEST(KorEleveTextes, HoursAsText) {
    struct Cas {
        int h, m;
        const char* texte;
    };
    const Cas cas[] = {{0, 7, "7min"}, {1, 0, "1h00"}, {9, 5, "9h05"}, {10, 0, "10h00"}, {0, 45, "45min"}};
    for (const Cas& c : cas)
        EXPECT_EQ(KorOrientationEleve::HeureEnChaine(EncodeTime(c.h, c.m, 0, 0)), QString::fromUtf8(c.texte));
}

TEST(KorEleveTextes, ThreeWords) {
    struct Cas {
        const char* texte;
        const char* mot1;
        const char* mot2;
        const char* reste;
    };
    const Cas cas[] = {
        {"un deux trois quatre", "un", "deux", "trois quatre"},
        {" un deux", " un deux", "", ""},
        {"seul", "seul", "", ""},
        {"un deux", "un", "deux", ""},
        {"un  deux", "un", " deux", ""},
        {"", "", "", ""},
    };
    for (const Cas& c : cas) {
        QString m1 = QStringLiteral("x"), m2 = QStringLiteral("x"), r = QStringLiteral("x");
        KorEleve::DecouperEnTroisMots(QString::fromUtf8(c.texte), m1, m2, r);
        EXPECT_EQ(m1, QString::fromUtf8(c.mot1)) << c.texte;
        EXPECT_EQ(m2, QString::fromUtf8(c.mot2)) << c.texte;
        EXPECT_EQ(r, QString::fromUtf8(c.reste)) << c.texte;
    }
}

} // namespace
