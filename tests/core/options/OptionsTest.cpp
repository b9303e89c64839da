#include "core/options/GestionAssertions.h"
#include "core/options/KorOptionsApplication.h"
#include "core/options/OptionsAmberon.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/options/OptionsLibrairies.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "core/options/Version.h"
#include "platform/rtl/Assertions.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

TEST(TypeVersion, ComparisonsAndTexts) {
    struct Cas {
        std::vector<uint8_t> a, b;
        int attendu;
    };
    for (const Cas& c : std::vector<Cas>{{{6, 0, 1}, {6, 0, 1}, 0},
                                         {{6, 0}, {6, 0, 1}, -1},
                                         {{7}, {6, 9, 9}, 1},
                                         {{}, {}, 0},
                                         {{}, {0}, -1},
                                         {{200}, {100}, 1}}) {
        EXPECT_EQ(TypeVersion::ComparerNumeros(c.a, c.b), c.attendu);
        EXPECT_EQ(TypeVersion::ComparerNumeros(c.b, c.a), -c.attendu);
    }
    const TypeVersion v({13, 0, 2}, "Vesmarin");
    EXPECT_EQ(v.EnChaine(".", 1), "0.2");
    EXPECT_EQ(v.EnChaine(".", 0), "13.0.2");
    EXPECT_EQ(v.EnChaine(".", 3), "");
    EXPECT_EQ(v.VersionMajeure(), 13);
    EXPECT_EQ(TypeVersion().VersionMajeure(), 0);

    const TypeVersion v601({6, 0, 1}, "A");
    EXPECT_EQ(TypeVersion::Create(v601, 2).Numeros, (std::vector<uint8_t>{6, 0}));
    EXPECT_EQ(TypeVersion::Create(v601, 4).Numeros, (std::vector<uint8_t>{6, 0, 1, 0}));
    EXPECT_EQ(TypeVersion::Create(v601, 4).NomApplication, "A");
    const TypeVersion autreNom({6, 0, 1}, "B");
    EXPECT_TRUE(v601 == autreNom) << "the name takes no part";
    EXPECT_TRUE(TypeVersion({1, 2}, "") < TypeVersion({1, 2, 0}, ""));
    EXPECT_TRUE(TypeVersion({1, 3}, "") >= TypeVersion({1, 2, 9}, ""));
    EXPECT_TRUE(TypeVersion({1}, "") != TypeVersion({2}, ""));
    EXPECT_TRUE(TypeVersion({1}, "") <= TypeVersion({1}, ""));
}

TEST(TypeProduitOrvandel, MessageSets) {
    EXPECT_EQ(POV_KORVANE, 3);
    TypeProduitsMessage s = ProduitMessage(POV_TEV) | ProduitMessage(POV_SN);
    EXPECT_TRUE(ContientProduit(s, POV_TEV));
    EXPECT_FALSE(ContientProduit(s, POV_AMBERON));
    EXPECT_EQ(ProduitMessage(POV_OUTIL), 0) << "outside the message range";
}

TEST(Options, DefaultsAndDeclarations) {
    EXPECT_TRUE(OptionsLibrairiesDefaut().xi.IgnoreCheckCurrent);
    EXPECT_EQ(OptionsLibrairiesDefaut().resultatbase.profondeurpileappels, -1);
    EXPECT_EQ(OptionsLibrairiesDefaut().reseau.TaillePaquetsFlux, 64u);
    EXPECT_EQ(OptionsLibrairiesDefaut().assertions.asm_int_3, cAssertStd);
    EXPECT_EQ(OptionsCommunProduitsDefaut().SMS.VersionGestionnaireSMS, 30);
    EXPECT_EQ(OptionsCommunProduitsDefaut().NotifiantReseau.Seuil, 20);
    EXPECT_EQ(OptionsAmberonDefaut().VerificateurSuperpositionCours, TAV_ActifEnVerificationManuelle);
    EXPECT_TRUE(OptionsApplicationDefaut().ActivationDuLivretScolaire);
    EXPECT_FALSE(OptionsApplicationDefaut().TracePublipostage);

    const auto& declarations = DeclarationsOptions();
    ASSERT_EQ(declarations.size(), 4u);
    EXPECT_EQ(declarations[0]->Nom.FNom, "Options Librairies");
    EXPECT_EQ(declarations[1]->Nom.FNom, "Options CommunProduits");
    EXPECT_EQ(declarations[2]->Nom.FNom, "Options AMBERON");
    EXPECT_EQ(declarations[3]->Nom.FNom, "Options KORVANE");
    for (const TDeclarationOptions* d : declarations) {
        QStringList chemins;
        for (const TChampOption& c : d->Champs) {
            EXPECT_FALSE(chemins.contains(c.Chemin)) << c.Chemin.toStdString();
            chemins << c.Chemin;
            // Every field reads back as it is written.
            const QString avant = d->Texte(c.Chemin);
            EXPECT_TRUE(d->SetTexte(c.Chemin, avant)) << c.Chemin.toStdString();
            EXPECT_EQ(d->Texte(c.Chemin), avant);
        }
    }
    const TChampOption* c = DeclarationOptionsLibrairies().Champ("xi.IgnoreCheckCurrent");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Declaration.FDescr, QString::fromUtf8("ignore interdiction usage article \"courant\""));
    EXPECT_EQ(DeclarationOptionsApplication().Champs.size(), 37u);
}

TEST(Options, EditingThroughTheDeclaration) {
    const TDeclarationOptions& d = DeclarationOptionsLibrairies();
    EXPECT_EQ(d.Texte("assertions.asm_int_3"), "cAssertStd");
    EXPECT_TRUE(d.SetTexte("assertions.asm_int_3", "cAssertDialogue"));
    EXPECT_EQ(OptionsLibrairies().assertions.asm_int_3, cAssertDialogue);
    EXPECT_FALSE(d.SetTexte("assertions.asm_int_3", "cAssertAutre"));
    EXPECT_TRUE(d.SetTexte("resultatbase.profondeurpileappels", "12"));
    EXPECT_EQ(OptionsLibrairies().resultatbase.profondeurpileappels, 12);
    EXPECT_FALSE(d.SetTexte("resultatbase.profondeurpileappels", "douze"));
    EXPECT_FALSE(d.SetTexte("reseau.TaillePaquetsFlux", "-1"));
    EXPECT_FALSE(d.SetTexte("inconnu", "1"));
    d.Reinitialiser();
    EXPECT_EQ(OptionsLibrairies().assertions.asm_int_3, cAssertStd);
    EXPECT_EQ(OptionsLibrairies().resultatbase.profondeurpileappels, -1);

    const TDeclarationOptions& a = DeclarationOptionsAmberon();
    EXPECT_EQ(a.Texte("GroupesDEleves"), "[]");
    EXPECT_TRUE(a.SetTexte("GroupesDEleves", "[PRGE_ConserverRelationGroupeEleve]"));
    EXPECT_EQ(OptionsAmberon().GroupesDEleves, 1);
    a.Reinitialiser();

    OptionsCommunProduits().SMS.ModeTest = true;
    ModuleOptionsCommunProduits.Initialisation();
    EXPECT_FALSE(OptionsCommunProduits().SMS.ModeTest) << "start copies the defaults";
    ModuleOptionsCommunProduits.Finalisation();
}

namespace {
struct TDialogueRecu {
    QString Titre, Texte, Confirmation;
};
std::vector<TDialogueRecu> gDialogues;
int gReponse = 0;
int Dialogue(const QString& ATitre, const QString& ATexte, const QString& AConfirmation) {
    gDialogues.push_back({ATitre, ATexte, AConfirmation});
    return gReponse;
}
int gPointsArret = 0;

// clang-format off
void AssertionA() { VSM_ASSERT_MSG(false, QStringLiteral("indice hors limites")); } const int gLigneA = __LINE__;
void AssertionB() { VSM_ASSERT(false); } const int gLigneB = __LINE__;
// clang-format on

class GestionAssertionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gDialogues.clear();
        gReponse = 0;
        gPointsArret = 0;
        FDebogueur = PoserDebogueur({[] { return false; }, [] { ++gPointsArret; }, nullptr});
        FDialogue = PoserDialogueAssertion(&Dialogue);
        InstallerGestionAssertions();
    }
    void TearDown() override {
        DesinstallerGestionAssertions();
        PoserDialogueAssertion(FDialogue);
        PoserDebogueur(FDebogueur);
        OptionsLibrairies() = OptionsLibrairiesDefaut();
    }
    TDebogueur FDebogueur;
    TypeDialogueAssertion FDialogue = nullptr;
};
} // namespace

TEST_F(GestionAssertionsTest, StandardModeRaisesThroughThePreviousHandler) {
    OptionsLibrairies().assertions.asm_int_3 = cAssertStd;
    EXPECT_THROW(AssertionA(), EAssertionFailed);
    EXPECT_TRUE(gDialogues.empty());
    InstallerGestionAssertions(); // twice: still no loop back into ourselves
    EXPECT_THROW(AssertionA(), EAssertionFailed);
}

TEST_F(GestionAssertionsTest, BreakInOnlyWithADebugger) {
    OptionsLibrairies().assertions.asm_int_3 = cAssertAsmInt3;
    AssertionA();
    EXPECT_EQ(gPointsArret, 0);
    PoserDebogueur({[] { return true; }, [] { ++gPointsArret; }, [](const QString&) {}});
    AssertionA();
    EXPECT_EQ(gPointsArret, 1);
}

TEST_F(GestionAssertionsTest, DialogTextsAndIgnoredSites) {
    OptionsLibrairies().assertions.asm_int_3 = cAssertDialogue;
    AssertionA();
    ASSERT_EQ(gDialogues.size(), 1u);
    const QString ligneA = QString::number(gLigneA);
    EXPECT_EQ(gDialogues[0].Titre, "Assertion non valide : indice hors limites");
    EXPECT_EQ(gDialogues[0].Texte, "OptionsTest.cpp (ligne " + ligneA + ")\n\nindice hors limites");
    EXPECT_EQ(gDialogues[0].Confirmation,
              QString::fromUtf8("Etes vous certains de vouloir désactiver cette assertion ?\n\n") + __FILE__ +
                  "\nLigne : " + ligneA);
    AssertionB();
    ASSERT_EQ(gDialogues.size(), 2u);
    EXPECT_EQ(gDialogues[1].Titre, "Assertion non valide : OptionsTest.cpp (ligne " + QString::number(gLigneB) + ")");
    EXPECT_TRUE(gDialogues[1].Texte.endsWith("\n\n(Aucun message)"));

    // "Ignore": that site stays silent, the other one still asks.
    gReponse = 2;
    AssertionA();
    gReponse = 0;
    AssertionA();
    AssertionA();
    EXPECT_EQ(gDialogues.size(), 3u);
    AssertionB();
    EXPECT_EQ(gDialogues.size(), 4u);
    // Until the handler is installed again.
    InstallerGestionAssertions();
    AssertionA();
    EXPECT_EQ(gDialogues.size(), 5u);

    gReponse = 1;
    AssertionA();
    EXPECT_EQ(gPointsArret, 0) << "no debugger: no break-in";
}

TEST_F(GestionAssertionsTest, UninstallPutsThePreviousHandlerBack) {
    EXPECT_EQ(GestionnaireAssertion(), &GestionnaireAssertionOptions);
    DesinstallerGestionAssertions();
    EXPECT_EQ(GestionnaireAssertion(), &GestionnaireAssertionStandard);
}

TEST(GestionAssertions, DefaultDialogContinues) {
    const TDebogueur debogueur = PoserDebogueur({[] { return false; }, nullptr, nullptr});
    InstallerGestionAssertions();
    OptionsLibrairies().assertions.asm_int_3 = cAssertDialogue;
    EXPECT_NO_THROW(AssertionA());
    DesinstallerGestionAssertions();
    OptionsLibrairies() = OptionsLibrairiesDefaut();
    PoserDebogueur(debogueur);
}
