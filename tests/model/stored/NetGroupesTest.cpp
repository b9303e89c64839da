// The stored forms of the groups and of the GEP groups: the layouts of each
// file, the name an older file lacked (derived and made unique), and the
// built-in empty group.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Groupe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetGroupes : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiGroupe& Groupes() { return FBase.Xi<TXiGroupe>(); }

    uint32_t Groupe(const QString& ANomTEV, const QString& ANomKORVANE) {
        TypeGroupe g;
        Groupes().InitialiserArticle(g);
        g.NomTEV = ANomTEV;
        g.NomKORVANE = ANomKORVANE;
        return Groupes().Creer(g);
    }
    template <class TNet, class TStocke>
    TypeGroupe Lire(const TStocke& AStocke, IPtr<IErreur>& AErreur) {
        auto* net = Net<TNet>(u"GROUPE");
        EXPECT_NE(net, nullptr);
        TypeGroupe g;
        Groupes().InitialiserArticle(g);
        if (net)
            net->ConvertirDepuisStockage(&AStocke, &g, AErreur, false);
        return g;
    }
};

TEST_F(NetGroupes, TheLayoutOfEachTableFollowsTheFilesKindAndVersion) {
    VerifierDispositions({{POV_TEV, {19}, u"GROUPE", "TNetGroupeTEVAvantAmberon"},
                          {POV_KORVANE, {11}, u"GROUPE", "TNetGroupeKORAvant12_0_0"},
                          {POV_KORVANE, {12}, u"GROUPE", "TNetGroupeKORAvantAmberon"},
                          {POV_AMBERON, {20}, u"GROUPE", ""},
                          {POV_AMBERON, {20, 0, 0, 0}, u"GROUPE", "TNetGroupeAvant21"},
                          {POV_TEV, {20}, u"GROUPE", "TNetGroupeAvant21"},
                          {POV_KORVANE, {21}, u"GROUPE", "TNetGroupe"},
                          {POV_KORVANE, {11}, u"GROUPEGEP", ""},
                          {POV_KORVANE, {12, 0, 0, 0}, u"GROUPEGEP", "TNetGroupeGEPAmbAvant2000"},
                          {POV_TEV, {3}, u"GROUPEGEP", "TNetGroupeGEPAmbAvant2000"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"GROUPEGEP", "TNetGroupeGEP"}});
}

TEST_F(NetGroupes, AGradesGroupsTimetableNameIsItsNameMadeUniqueWithUnderscores) {
    Instancier(POV_KORVANE, V({15}));
    Groupe(QStringLiteral("4A"), QStringLiteral("4A anglais"));
    struct Cas {
        const char16_t* Nom;
        const char16_t* NomTEV;
        TypeOrigineCreationGroupe Origine;
    };
    const Cas cas[] = {{u"4A", u"_4A", OCGr_Utilisateur}, {u"3B", u"3B", OCGr_Utilisateur}, {u"", u"", OCGr_Vide}};
    for (const Cas& c : cas) {
        TypeNetGroupeKORAvantAmberon s;
        s.Ident = 12;
        s.Nom = QString::fromUtf16(c.Nom);
        s.NomSCONET = QStringLiteral("4A-ANG");
        s.GenreNotation = TypeGenreNotation::Semestrielle;
        IPtr<IErreur> e;
        const TypeGroupe g = Lire<TNetGroupeKORAvantAmberon>(s, e);
        EXPECT_FALSE(e);
        EXPECT_EQ(g.NomKORVANE, QString::fromUtf16(c.Nom));
        EXPECT_EQ(g.NomTEV, QString::fromUtf16(c.NomTEV));
        EXPECT_EQ(g.OrigineCreation, c.Origine);
        EXPECT_EQ(g.NomGroupeGEP, QStringLiteral("4A-ANG"));
        EXPECT_EQ(g.GenreNotation, TypeGenreNotation::Semestrielle);
        EXPECT_FALSE(g.CreeDansTEV);
        EXPECT_TRUE(g.Visible);
        EXPECT_FALSE(g.MAJAutoDepuisTEV);
    }

    // Before 12, with "_4A" taken as well: two underscores.
    Groupe(QStringLiteral("_4A"), QStringLiteral("4A espagnol"));
    Instancier(POV_KORVANE, V({11}));
    TypeNetGroupeKORAvant12_0_0 s;
    s.Nom = QStringLiteral("4A");
    IPtr<IErreur> e;
    const TypeGroupe g = Lire<TNetGroupeKORAvant12_0_0>(s, e);
    EXPECT_EQ(g.NomTEV, QStringLiteral("__4A"));
    EXPECT_TRUE(g.NomGroupeGEP.isEmpty());
}

TEST_F(NetGroupes, ATimetableGroupWithABlankGradesNameTakesItsTimetableNameMadeUnique) {
    Instancier(POV_TEV, V({19}));
    Groupe(QStringLiteral("G1 bis"), QStringLiteral("G1"));
    TypeNetGroupeTEVAvantAmberon s;
    s.Ident = 30;
    s.Nom = QStringLiteral("G1");
    s.NomKORVANE = QStringLiteral("  ");
    s.Effectif = 24;
    s.CreeParRepartition = true;
    IPtr<IErreur> e;
    TypeGroupe g = Lire<TNetGroupeTEVAvantAmberon>(s, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(g.NomTEV, QStringLiteral("G1"));
    EXPECT_NE(g.NomKORVANE, QStringLiteral("G1"));
    EXPECT_TRUE(g.NomKORVANE.endsWith(QStringLiteral("G1")));
    EXPECT_EQ(Groupes().GetNumeroParNomKORVANE(g.NomKORVANE), 0u);
    EXPECT_EQ(g.OrigineCreation, OCGr_Utilisateur);
    EXPECT_TRUE(g.CreeDansTEV);
    EXPECT_EQ(g.Effectif, 24u);
    EXPECT_TRUE(g.CreeParRepartition);

    // A grades name of its own is kept.
    s.NomKORVANE = QStringLiteral("Latin");
    g = Lire<TNetGroupeTEVAvantAmberon>(s, e);
    EXPECT_EQ(g.NomKORVANE, QStringLiteral("Latin"));
}

TEST_F(NetGroupes, ReferencesAreTranslatedAndBefore21NoGroupFollowsTheTimetable) {
    Instancier(POV_AMBERON, V({21}));
    auto* net = Net<TNetGroupe>(u"GROUPE");
    ASSERT_NE(net, nullptr);
    TypeGroupe g;
    Groupes().InitialiserArticle(g);
    g.NomTEV = QStringLiteral("Chorale");
    g.NomKORVANE = QStringLiteral("Chorale");
    g.MAJAutoDepuisTEV = true;
    g.NumeroNiveau = 77;
    TypeNetGroupe s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(g, s, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e).size(), 1);
    EXPECT_TRUE(s.MAJAutoDepuisTEV);
    EXPECT_EQ(s.NomKORVANE, QStringLiteral("Chorale"));

    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    TypeNetGroupeAvant21 ancien;
    ancien.NomTEV = QStringLiteral("Chorale");
    ancien.IdentNiveau = 555;
    e = nullptr;
    const TypeGroupe lu = Lire<TNetGroupeAvant21>(ancien, e);
    EXPECT_FALSE(lu.MAJAutoDepuisTEV);
    EXPECT_EQ(lu.NumeroNiveau, 0u);
    ASSERT_EQ(Messages(e).size(), 1);
    EXPECT_TRUE(Messages(e)[0].endsWith(QStringLiteral("IDENT = 555")));
}

TEST_F(NetGroupes, AGEPGroupNeedsItsEstablishmentAndContractBothWays) {
    Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    auto* ancien = Net<TNetGroupeGEPAmbAvant2000>(u"GROUPEGEP");
    ASSERT_NE(ancien, nullptr);
    TypeNetGroupeGEPAmbAvant2000 s;
    s.Ident = 4;
    s.Nom = QStringLiteral("3ALL2");
    s.ANFF = QStringLiteral("0101");
    TypeGroupeGEP g;
    IPtr<IErreur> e;
    ancien->ConvertirDepuisStockage(&s, &g, e, false);
    EXPECT_EQ(g.Nom, QStringLiteral("3ALL2"));
    EXPECT_EQ(g.ANFF, QStringLiteral("0101"));
    EXPECT_EQ(Messages(e).size(), 2);

    Instancier(POV_KORVANE, V({21}));
    auto* net = Net<TNetGroupeGEP>(u"GROUPEGEP");
    ASSERT_NE(net, nullptr);
    g.NumeroEtablissementBase = 0;
    g.NumeroContrat = 0;
    TypeNetGroupeGEP ecrit;
    e = nullptr;
    net->ConvertirTypeEnNet(g, ecrit, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e).size(), 2);
}

// --- The empty group

TEST_F(NetGroupes, ANewBaseGetsExactlyOneEmptyGroup) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxGroupe>(&FBase));
    gestionnaire->Initialiser(true);
    EXPECT_EQ(Groupes().NombreArticles(), 0u);
    EXPECT_EQ(Groupes().NumeroGroupeVide(), 0u);

    gestionnaire->Initialiser(false);
    ASSERT_EQ(Groupes().NombreArticles(), 1u);
    const uint32_t vide = Groupes().NumeroGroupeVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(Groupes().Contenu(vide)->OrigineCreation, OCGr_Vide);
    EXPECT_TRUE(Groupes().Contenu(vide)->NomTEV.isEmpty());
    EXPECT_TRUE(Groupes().Contenu(vide)->NomKORVANE.isEmpty());
    EXPECT_FALSE(Groupes().EstModifiable(vide));

    gestionnaire->Initialiser(false);
    EXPECT_EQ(Groupes().NombreArticles(), 1u);
    EXPECT_EQ(Groupes().NumeroGroupeVide(), vide);
}

TEST_F(NetGroupes, AGroupWithoutTimetableNameBecomesTheEmptyGroupUnlessNothingMayChange) {
    const uint32_t sansNom = Groupe(QString(), QStringLiteral("Soutien"));
    Groupe(QStringLiteral("Latin"), QStringLiteral("Latin"));
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxGroupe>(&FBase));
    gestionnaire->Initialiser(true);
    EXPECT_EQ(Groupes().NumeroGroupeVide(), sansNom);
    EXPECT_EQ(Groupes().Contenu(sansNom)->OrigineCreation, OCGr_Utilisateur);
    EXPECT_EQ(Groupes().Contenu(sansNom)->NomKORVANE, QStringLiteral("Soutien"));

    // Kept (and so kept from change) by that first run, it is still made the empty group.
    gestionnaire->Initialiser(false);
    EXPECT_EQ(Groupes().NombreArticles(), 2u);
    EXPECT_EQ(Groupes().NumeroGroupeVide(), sansNom);
    EXPECT_EQ(Groupes().Contenu(sansNom)->OrigineCreation, OCGr_Vide);
    EXPECT_TRUE(Groupes().Contenu(sansNom)->NomKORVANE.isEmpty());
}

} // namespace
} // namespace vsm
