// Stored forms of the courses, of the courses hindering a council session and
// of the course contents: the layout each base calls for, the old grades-file
// courses, and the father and identifier rebuilt after a course is read or
// changed.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Cours.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCours.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetCours : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetCours() { Instancier(POV_AMBERON, V({23, 0, 0, 0})); }

    uint32_t CreerCours(TypeParenteCours AParente, uint32_t AIdentifiant = 0) {
        TypeCours c = NouveauCours();
        c.Parente = AParente;
        c.IdentifiantCours = AIdentifiant;
        return Cours().Creer(c);
    }
    void Relier(uint32_t APere, uint32_t AFils) {
        TypeRelationCours r;
        FBase.Xi<TXiRelationCours>().InitialiserArticle(r);
        r.NumeroCoursPere = APere;
        r.NumeroCoursFils = AFils;
        FBase.Xi<TXiRelationCours>().Creer(r);
    }
};

// --- Layout choice

TEST_F(NetCours, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        const TDescriptionNetTable& Description;
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Attendu;
    };
    const TDescriptionNetTable& cours = TInstanciateurCours::Description();
    const Cas cas[] = {
        {cours, POV_TEV, {19, 9}, "TNetCoursTEVAvantAmberon"},
        {cours, POV_TEV, {20}, "TNetCoursAmbAvant23_0_0"},
        {cours, POV_KORVANE, {19}, "TNetCoursKORAvant20_0_0"},
        {cours, POV_KORVANE, {22, 9}, "TNetCoursAmbAvant23_0_0"},
        {cours, POV_AMBERON, {19}, "TNetCoursAmbAvant23_0_0"},
        {cours, POV_SN, {22}, "TNetCoursAmbAvant23_0_0"},
        {cours, POV_AMBERON, {23}, "TNetCours"},
        {cours, POV_TEV, {23, 0, 0, 1}, "TNetCours"},
    };
    for (const Cas& c : cas) {
        const TRegleDispositionNet* r = RegleDispositionNet(c.Description, c.Produit, V(c.Version));
        EXPECT_STREQ(r ? r->Nom : c.Description.NomCourante, c.Attendu)
            << int(c.Produit) << " " << V(c.Version).EnChaine(".", 0).toStdString();
    }
    EXPECT_EQ(VersionMinimaleNet(cours, POV_AMBERON), (std::vector<uint8_t>{20, 0, 0, 0}));
    EXPECT_TRUE(VersionMinimaleNet(cours, POV_KORVANE).empty());
    EXPECT_EQ(VersionMinimaleNet(TInstanciateurCoursGenantSession::Description(), POV_KORVANE),
              (std::vector<uint8_t>{20, 0, 0, 0}));
    EXPECT_TRUE(VersionMinimaleNet(TInstanciateurCoursGenantSession::Description(), POV_TEV).empty());
    EXPECT_EQ(VersionMinimaleNet(TInstanciateurContenuDeCours::Description(), POV_SN),
              (std::vector<uint8_t>{20, 0, 0, 0}));
}

// --- Grades files before 20

TEST_F(NetCours, AnOldGradesCourseTakesItsStatusFromTheOldEnumeration) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetCoursKORAvant20_0_0>(u"COURS");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint8_t Ancien;
        TypeStatutCours Attendu;
    };
    const Cas cas[] = {{0, TypeStatutCours::EnseignementNormal},
                       {1, TypeStatutCours::EnseignementAnnule},
                       {2, TypeStatutCours::EnseignementRemplacement},
                       {3, TypeStatutCours::EnseignementPermanence},
                       {7, TypeStatutCours::EnseignementNormal}};
    for (const Cas& c : cas) {
        TypeNetCoursKORAvant20_0_0 stocke;
        stocke.Ident = 100;
        stocke.IdentMatiere = Ident<TXiMatiere>(Matieres().GetNumeroMatiereParDefaut());
        stocke.StatutCours = c.Ancien;
        stocke.DomaineCours.AjouterIntervalle(3, 9);
        stocke.Periode = TypeGenrePeriode::SemaineB;
        TypeCours lu = NouveauCours();
        lu.Etat = TypeEtatCours::EnEchec;
        lu.Parente = TypeParenteCours::CoursPere;
        lu.NumeroCoursPere = 12;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(stocke, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e) << Messages(e).join(" | ").toStdString();
        EXPECT_EQ(lu.StatutCours, c.Attendu) << int(c.Ancien);
        EXPECT_EQ(lu.Etat, TypeEtatCours::Pose);
        EXPECT_EQ(lu.Parente, TypeParenteCours::CoursSimple);
        EXPECT_EQ(lu.NumeroCoursPere, 0u);
        EXPECT_TRUE(lu.DomainePotentiel == stocke.DomaineCours);
        EXPECT_EQ(lu.Periode, TypeGenrePeriode::SemaineB);
    }
}

TEST_F(NetCours, TheSubjectOfACourseIsRequiredInEveryLayout) {
    for (uint8_t produit : {POV_KORVANE, POV_TEV, POV_SN}) {
        Instancier(produit, V({21}));
        Instancier(produit, V({19}));
        TNetXi* net = Net(u"COURS");
        ASSERT_NE(net, nullptr);
        auto stocke = net->AllouerTampon();
        TypeCours lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(stocke.Valeur(), &lu, e, false);
        EXPECT_TRUE(Messages(e).contains(QStringLiteral("Article inexistant TXiMatiere - IDENT = 0")))
            << int(produit) << " " << Messages(e).join(" | ").toStdString();
    }
}

// --- Father and identifier

TEST_F(NetCours, ACourseChangedThroughItsStoredFormGetsItsFather) {
    const uint32_t simple = CreerCours(TypeParenteCours::CoursSimple, 42);
    EXPECT_EQ(Cours().Contenu(simple)->NumeroCoursPere, simple);
    EXPECT_GE(Cours().IdentifiantCoursMax(), 42u);

    const uint32_t pere = CreerCours(TypeParenteCours::CoursPere);
    const uint32_t fils = CreerCours(TypeParenteCours::CoursFils);
    Relier(pere, fils);
    TypeCours c;
    Cours().LireArticle(fils, c);
    c.NumeroCoursPere = 0;
    Cours().Modifier(fils, c);
    EXPECT_EQ(Cours().Contenu(fils)->NumeroCoursPere, pere);
}

TEST_F(NetCours, ACourseReadGetsTheFatherItsRelationNames) {
    auto* net = Net<TNetCours>(u"COURS");
    ASSERT_NE(net, nullptr);
    const uint32_t pere = CreerCours(TypeParenteCours::CoursPere);
    const uint32_t fils = CreerCours(TypeParenteCours::CoursFils, 77);
    const uint32_t seul = CreerCours(TypeParenteCours::CoursSimple);
    Relier(pere, fils);
    // As read: the father is never stored, and the stored form has not
    // seen these changes.
    IPtr<IPersistanceXi> lien = Cours().GetPersistance();
    Cours().SetPersistance(nullptr);
    for (uint32_t n : {fils, seul}) {
        TypeCours c;
        Cours().LireArticle(n, c);
        c.NumeroCoursPere = n == fils ? seul : 0;
        Cours().Modifier(n, c);
    }
    Cours().SetPersistance(lien);
    for (uint32_t n : {fils, seul}) {
        IPtr<IErreur> e;
        net->ApresInsertionLecture(nullptr, n, e, nullptr);
        EXPECT_FALSE(e);
    }
    EXPECT_EQ(Cours().Contenu(fils)->NumeroCoursPere, pere);
    EXPECT_EQ(Cours().Contenu(seul)->NumeroCoursPere, seul);
    EXPECT_GE(Cours().IdentifiantCoursMax(), 77u);
}

// --- Round trip

TEST_F(NetCours, ACourseWrittenThenReadBackKeepsItsFields) {
    TypeCours c = NouveauCours();
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
    c.Place = 14;
    c.Duree = 3;
    c.DomaineCours.AjouterIntervalle(1, 30);
    c.IdentificateurBaseTev = 5;
    c.IdentTev = 9;
    c.CoursFilsVolatiles = true;
    c.VerrouJaune = true;
    c.ImpressionSeancesProfs = TISP_Groupes;
    c.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
    const uint32_t numero = Cours().Creer(c);
    TypeCours avant;
    Cours().LireArticle(numero, avant);

    TNetXi* net = Net(u"COURS");
    ASSERT_NE(net, nullptr);
    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Serialiser(formatter.get(), &TFSComplet);
    Cours().Vider();
    flux.SetPosition(0);
    net->Deserialiser(formatter.get(), &TFSComplet);

    const uint32_t relu = Cours().NumeroDIdent(avant.Ident);
    ASSERT_NE(relu, 0u);
    TypeCours apres;
    Cours().LireArticle(relu, apres);
    EXPECT_EQ(apres.StatutCours, avant.StatutCours);
    EXPECT_EQ(apres.Place, 14u);
    EXPECT_TRUE(apres.DomaineCours == avant.DomaineCours);
    EXPECT_EQ(apres.IdentificateurBaseTev, 5u);
    EXPECT_EQ(apres.IdentTev, 9u);
    EXPECT_TRUE(apres.CoursFilsVolatiles);
    EXPECT_TRUE(apres.VerrouJaune);
    EXPECT_EQ(apres.ImpressionSeancesProfs, TISP_Groupes);
    EXPECT_EQ(apres.StatutExportationSTSWEB, SESTS_ManuelNonExporter);
    EXPECT_EQ(apres.NumeroMatiere, avant.NumeroMatiere);
    EXPECT_EQ(apres.NumeroAlternance, avant.NumeroAlternance);
    EXPECT_EQ(apres.NumeroCoursPere, relu);
}

} // namespace
} // namespace vsm
