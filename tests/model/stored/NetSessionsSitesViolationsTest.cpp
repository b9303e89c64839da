// The stored forms of the council and meeting sessions, the simulations, the
// sites and the violations: the layouts of each file and their widths, what
// older meeting sessions are given, the resource and subject constraint of a
// violation, and the principal site.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Site.h"
#include "model/stored/NetTableAmb_Violation.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "model/tables/TableAmb_Site.h"
#include "model/tables/TableAmb_Violation.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetSessionsSitesViolations : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiSite& Sites() { return FBase.Xi<TXiSite>(); }
    TypeViolation LireViolation(const TypeNetViolation& ASource, IPtr<IErreur>& AErreur) {
        TypeViolation lu;
        FBase.Xi<TXiViolation>().InitialiserArticle(lu);
        AErreur = nullptr;
        FNet->ConvertirNetEnType(ASource, lu, AErreur, GenreConversionCreation);
        return lu;
    }
    TNetViolation* FNet = nullptr;
};

TEST_F(NetSessionsSitesViolations, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_TEV, {19, 0, 0, 0}, u"SESSIONCONSEIL", "TNetSessionConseilTEVAvantAmberon"},
                          {POV_TEV, {20, 0, 0, 0}, u"SESSIONCONSEIL", "TNetSessionConseil"},
                          {POV_KORVANE, {19, 0, 0, 0}, u"SESSIONCONSEIL", ""},
                          {POV_TEV, {19, 0, 0, 0}, u"SESSIONRENCONTRE", "TNetSessionRencontreTEVAvantAmberon"},
                          {POV_TEV, {21, 0, 0, 0}, u"SESSIONRENCONTRE", "TNetSessionRencontreTEVAvant2200"},
                          {POV_AMBERON, {21, 0, 0, 0}, u"SESSIONRENCONTRE", "TNetSessionRencontreTEVAvant2200"},
                          {POV_KORVANE, {22, 0, 0, 0}, u"SESSIONRENCONTRE", "TNetSessionRencontre"},
                          {POV_KORVANE, {19, 0, 0, 0}, u"SIMULATION", "TNetSimulationKORAvantAmberon"},
                          {POV_KORVANE, {20, 0, 0, 0}, u"SIMULATION", "TNetSimulation"},
                          {POV_TEV, {19, 0, 0, 0}, u"SIMULATION", ""},
                          {POV_KORVANE, {11, 0, 0, 0}, u"SITE", ""},
                          {POV_KORVANE, {12, 0, 0, 0}, u"SITE", "TNetSiteAmbAvant20_0_0"},
                          {POV_TEV, {1, 0, 0, 0}, u"SITE", "TNetSiteAmbAvant20_0_0"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"SITE", "TNetSite"},
                          {POV_KORVANE, {12, 0, 0, 0}, u"TRAJETSITE", "TNetTrajetSite"},
                          {POV_KORVANE, {19, 0, 0, 0}, u"VIOLATION", ""},
                          {POV_TEV, {1, 0, 0, 0}, u"VIOLATION", "TNetViolation"}});
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SESSIONCONSEIL"), TypeNetSessionConseilTEVAvantAmberon()), 94);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SESSIONRENCONTRE"), TypeNetSessionRencontreTEVAvantAmberon()), 89);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SITE"), TypeNetSiteAmbAvant20_0_0()), 71);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"TRAJETSITE"), TypeNetTrajetSite()), 20);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"VIOLATION"), TypeNetViolation()), 1333);
    Reinitialiser();
    Instancier(POV_KORVANE, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"SIMULATION"), TypeNetSimulationKORAvantAmberon()), 34);
}

TEST_F(NetSessionsSitesViolations, OlderMeetingSessionsTakeTheExceptionalCourses) {
    Instancier(POV_AMBERON, V({21, 0, 0, 0}));
    auto* net = Net<TNetSessionRencontreTEVAvant2200>(u"SESSIONRENCONTRE");
    ASSERT_NE(net, nullptr);
    TypeNetSessionRencontreTEVAvant2200 s;
    s.Ident = 6;
    s.ChoixMatiereRencontre = GCMR_Toutes;
    TypeSessionRencontre lu;
    FBase.Xi<TXiSessionRencontre>().InitialiserArticle(lu);
    lu.AvecCoursExceptionnels = false;
    lu.ChoixClasseRencontre = GCCR_Toutes;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_TRUE(lu.AvecCoursExceptionnels);
    EXPECT_EQ(lu.ChoixMatiereRencontre, GCMR_Toutes);
    EXPECT_EQ(lu.ChoixClasseRencontre, GCCR_SelonContexte);
    // The calendar period is required.
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiPeriodeCalendrier - IDENT = 0")});
}

TEST_F(NetSessionsSitesViolations, TheResourceOfAViolationDependsOnItsKind) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    FNet = Net<TNetViolation>(u"VIOLATION");
    ASSERT_NE(FNet, nullptr);
    const uint32_t classe = FArticles.Classe(QStringLiteral("6A"));
    TypeNetViolation s;
    s.Ident = 40;
    s.FDebutDP = 3;
    s.FNbComplicesHebdo[51] = 2;
    s.FNetIdentite.FGenreRessource = TypeGenreRessource::Groupe;
    s.FNetIdentite.FIdentRessource = 77;
    s.FNetIdentite.FPremierJour = 1;
    s.FNetIdentite.FDernierJour = 4;
    s.FNetIdentite.FPlage = pvSoir;
    s.FNetIdentite.FDiagnostic = 14;
    s.FNetIdentite.FIdentContrainteMatiere = 55;
    IPtr<IErreur> e;
    TypeViolation lu = LireViolation(s, e);
    EXPECT_EQ(lu.FIdentite.FNumeroRessource, 77u);
    EXPECT_EQ(lu.FIdentite.FNumeroContrainteMatiere, 0u);
    EXPECT_EQ(lu.FIdentite.FDernierJour, 4);
    EXPECT_EQ(lu.FIdentite.FPlage, pvSoir);
    EXPECT_EQ(lu.FNbComplicesHebdo[51], 2);
    EXPECT_EQ(lu.FDebutDP, 3u);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), QStringLiteral("Erreur conversion déserialisation VIOLATION (TNetViolation)"));
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Ressource invalide dans identité violation")});

    s.FNetIdentite.FIdentRessource = 0;
    LireViolation(s, e);
    EXPECT_FALSE(e);

    // A class: the subject constraint only for the subject diagnoses.
    s.FNetIdentite.FGenreRessource = TypeGenreRessource::Classe;
    s.FNetIdentite.FIdentRessource = Ident<TXiClasse>(classe);
    s.FNetIdentite.FDiagnostic = uint8_t(TypeDiagnosticEDT::DiagRecreation);
    lu = LireViolation(s, e);
    EXPECT_EQ(lu.FIdentite.FNumeroRessource, classe);
    EXPECT_EQ(lu.FIdentite.FNumeroContrainteMatiere, 0u);
    EXPECT_FALSE(e);
    s.FNetIdentite.FDiagnostic = uint8_t(TypeDiagnosticEDT::DiagOrdreHebdo);
    LireViolation(s, e);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiContrainteMatiereClasse - IDENT = 55")});

    // An unknown kind leaves the identity's references at 0.
    s.FNetIdentite.FGenreRessource = TypeGenreRessource(9);
    lu = LireViolation(s, e);
    EXPECT_EQ(lu.FIdentite.FNumeroRessource, 0u);
    EXPECT_FALSE(e);

    // A deletion is read as the empty record.
    TypeViolation vide;
    FBase.Xi<TXiViolation>().InitialiserArticle(vide);
    vide.Ident = 0;
    FNet->ConvertirNetEnType(s, vide, e, GenreConversionSuppression);
    EXPECT_EQ(vide.Ident, 0u);
    EXPECT_EQ(vide.FDebutDP, 0u);
}

TEST_F(NetSessionsSitesViolations, AViolationIsWrittenWithItsIdentityLast) {
    Instancier(POV_KORVANE, V({22, 0, 0, 0}));
    FNet = Net<TNetViolation>(u"VIOLATION");
    ASSERT_NE(FNet, nullptr);
    const uint32_t classe = FArticles.Classe(QStringLiteral("6B"));
    TypeViolation v;
    FBase.Xi<TXiViolation>().InitialiserArticle(v);
    v.Ident = 41;
    v.FDureeDP = 2;
    v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
    v.FIdentite.FNumeroRessource = classe;
    v.FIdentite.FPremierJour = 2;
    v.FIdentite.FDiagnostic = TypeDiagnosticEDT::DiagRecreation;
    v.FIdentite.FNumeroContrainteMatiere = 9;
    TypeNetViolation s;
    IPtr<IErreur> e;
    FNet->ConvertirTypeEnNet(v, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.FNetIdentite.FIdentRessource, Ident<TXiClasse>(classe));
    EXPECT_EQ(s.FNetIdentite.FPremierJour, 2);
    EXPECT_EQ(s.FNetIdentite.FDiagnostic, uint8_t(TypeDiagnosticEDT::DiagRecreation));
    EXPECT_EQ(s.FNetIdentite.FIdentContrainteMatiere, 0u);
    EXPECT_EQ(s.FDureeDP, 2u);

    v.FIdentite.FGenreRessource = TypeGenreRessource::Groupe;
    v.FIdentite.FNumeroRessource = 12;
    FNet->ConvertirTypeEnNet(v, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.FNetIdentite.FIdentRessource, 12u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Ressource invalide dans identité violation")});
}

TEST_F(NetSessionsSitesViolations, TheSubjectDiagnoses) {
    using D = TypeDiagnosticEDT;
    for (uint8_t d = 0; d <= uint8_t(D::DiagEnchainementImposeDemiJournee); ++d) {
        const bool matiere = (d >= 14 && d <= 19) || (d >= 21 && d <= 28) || d == 48 || d == 63 || d == 64;
        EXPECT_EQ(ViolationAvecContrainteMatiere(D(d), TypeGenreRessource::Classe), matiere) << int(d);
        EXPECT_EQ(ViolationAvecContrainteMatiere(D(d), TypeGenreRessource::PartieDivision), matiere) << int(d);
        EXPECT_FALSE(ViolationAvecContrainteMatiere(D(d), TypeGenreRessource::Professeur)) << int(d);
    }
    EXPECT_TRUE(ViolationAvecContrainteMatiere(D::DiagSuccessionMatiere, TypeGenreRessource::Classe));
    EXPECT_TRUE(ViolationAvecContrainteMatiere(D::DiagOrdreHebdo, TypeGenreRessource::Classe));
    EXPECT_FALSE(ViolationAvecContrainteMatiere(D::DiagRecreation, TypeGenreRessource::Classe));
}

TEST_F(NetSessionsSitesViolations, ThePrincipalSiteIsFoundOrMade) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxSite>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Sites().GetNumeroSitePrincipal(), 0u);
    EXPECT_EQ(Sites().NombreArticles(), 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    const uint32_t principal = Sites().GetNumeroSitePrincipal();
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(Sites().Contenu(principal)->Nom, QStringLiteral("Principal"));
    EXPECT_EQ(Sites().Contenu(principal)->Couleur, TColor(0xC0C0C0));
    EXPECT_EQ(Sites().Contenu(principal)->OrigineCreation, OCS_Pre_Principal);

    Sites().SetNumeroSitePrincipal(0);
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Sites().GetNumeroSitePrincipal(), principal);
    EXPECT_EQ(Sites().NombreArticles(), 1u);
}

} // namespace
} // namespace vsm
