// The group service: the two names of a group kept free on creation and
// change, the standard level a timetable name designates, the plain settings
// with their checks, the grading kind taken from the components, and the
// built-in empty group refused.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "services/structure/IServiceGroupe.h"
#include "store/net/ResultatOperationTableau.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using G = TypeGenreRessource;
using GN = TypeGenreNotation;

class ServiceGroupe : public ::testing::Test, protected TBaseServicesStructure {
protected:
    ServiceGroupe() {
        FService = FProxies.Service<IServiceGroupe>();
        TypeGroupe g;
        Groupes().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("<vide>");
        FGroupeVide = Groupes().Creer(g);
        Groupes().SetNumeroGroupeVide(FGroupeVide);
        FSixieme = Niveau("6EME", 1);
        FSeconde = Niveau("2NDE", 5);
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    TXiGroupe& Groupes() { return FBase.Xi<TXiGroupe>(); }
    const TypeGroupe& Gr(uint32_t ANumero) { return *Groupes().Contenu(ANumero); }
    uint32_t Niveau(const char* ALibelle, uint32_t ARang) {
        auto& t = FBase.Xi<TXiNiveau>();
        TypeNiveau n;
        t.InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        const uint32_t numero = t.Creer(n);
        t.SetNiveauStandard(ARang, numero);
        return numero;
    }
    uint32_t Creer(const char* ANom, bool AParTEV) {
        uint32_t n = 0;
        FService->Creer(QString::fromUtf8(ANom), AParTEV, false, n);
        return n;
    }

    IPtr<IServiceGroupe> FService;
    uint32_t FGroupeVide = 0, FSixieme = 0, FSeconde = 0;
};

TEST_F(ServiceGroupe, ANewGroupsNamesAreMadeFree) {
    TypeGroupe modele;
    Groupes().InitialiserArticle(modele);
    modele.NomTEV = QStringLiteral("X");
    modele.NomKORVANE = QStringLiteral("Latin");
    uint32_t existant = 0;
    FService->CreerSurModele(modele, existant);

    // By the timetable product: the grades name is derived.
    const uint32_t parTEV = Creer("Latin", true);
    EXPECT_EQ(Gr(parTEV).NomTEV, QStringLiteral("Latin"));
    EXPECT_EQ(Gr(parTEV).NomKORVANE, QStringLiteral("_Latin"));
    EXPECT_TRUE(Gr(parTEV).CreeDansTEV);
    EXPECT_EQ(Gr(parTEV).GenreNotation, GN::Aucun);

    // By the grades side: the timetable name takes "_" until it is free.
    const uint32_t grades = Creer("X", false);
    EXPECT_EQ(Gr(grades).NomKORVANE, QStringLiteral("X"));
    EXPECT_EQ(Gr(grades).NomTEV, QStringLiteral("_X"));
    EXPECT_FALSE(Gr(grades).CreeDansTEV);
}

TEST_F(ServiceGroupe, ATimetableNameGivesItsStandardLevel) {
    struct Cas {
        const char* Nom;
        bool ParTEV;
        uint32_t Niveau;
    };
    const Cas cas[] = {{"6A", true, FSixieme}, {"sec 2", true, FSeconde}, {"SEConde", true, FSeconde},
                       {"Z1", true, 0},        {"6B", false, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Gr(Creer(c.Nom, c.ParTEV)).NumeroNiveau, c.Niveau);
    }
    uint32_t n = 0;
    FService->CreerParRepartition(QStringLiteral("6 Rep"), n);
    EXPECT_EQ(Gr(n).NumeroNiveau, FSixieme);
    EXPECT_TRUE(Gr(n).CreeParRepartition);
    EXPECT_TRUE(Gr(n).CreeDansTEV);
}

TEST_F(ServiceGroupe, TheGradesNameFollowsTheTimetableNameUnlessSetByHand) {
    const uint32_t memes = Creer("Latin", false);
    FService->ModifierNomTEV(memes, QStringLiteral("Grec"));
    EXPECT_EQ(Gr(memes).NomTEV, QStringLiteral("Grec"));
    EXPECT_EQ(Gr(memes).NomKORVANE, QStringLiteral("Grec"));

    // A hand-set grades name is kept.
    const uint32_t main = Creer("Option", true);
    FService->ModifierNomKORVANE(main, QStringLiteral("Mon option"));
    EXPECT_EQ(Gr(main).NomTEV, QStringLiteral("Option")) << "made by the timetable product";
    FService->ModifierNomTEV(main, QStringLiteral("Option B"));
    EXPECT_EQ(Gr(main).NomTEV, QStringLiteral("Option B"));
    EXPECT_EQ(Gr(main).NomKORVANE, QStringLiteral("Mon option"));

    // A group of the grades side takes a free timetable name after its new grades name.
    FService->ModifierNomKORVANE(memes, QStringLiteral("Option B"));
    EXPECT_EQ(Gr(memes).NomTEV, QStringLiteral("_Option B"));

    // A reset derives the grades name again from the timetable name.
    EXPECT_FALSE(FService->ReinitialiserNomKORVANETableau({main}, OOT_AnnulerSiErreur));
    EXPECT_EQ(Gr(main).NomKORVANE, QStringLiteral("_Option B"));
}

TEST_F(ServiceGroupe, SettersCheckWhatTheyLinkAndRefuseTheEmptyGroup) {
    const uint32_t groupe = Creer("Latin", false);
    FService->ModifierNiveau(groupe, FSeconde);
    EXPECT_EQ(Gr(groupe).NumeroNiveau, FSeconde);
    FService->ModifierNiveau(groupe, 0);
    EXPECT_EQ(Gr(groupe).NumeroNiveau, 0u);
    EXPECT_THROW(FService->ModifierNiveau(groupe, 999), EExceptionArticleInexistant);
    EXPECT_THROW(FService->ModifierContrat(groupe, 999), EExceptionArticleInexistant);
    EXPECT_THROW(FService->ModifierGroupeGEP(groupe, 999), EExceptionArticleInexistant);
    EXPECT_THROW(FService->ModifierEffectif(FGroupeVide, 3), EResultat);
    EXPECT_THROW(FService->ModifierEffectif(999, 3), EExceptionArticleInexistant);

    TypeContrat contrat;
    FBase.Xi<TXiContrat>().InitialiserArticle(contrat);
    contrat.Code = QStringLiteral("10");
    TypeGroupeGEP gep;
    gep.Nom = QStringLiteral("LAT-6");
    gep.NumeroContrat = FBase.Xi<TXiContrat>().Creer(contrat);
    gep.NumeroEtablissementBase = FBase.Xi<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
    const uint32_t numeroGEP = FBase.Xi<TXiGroupeGEP>().Creer(gep);
    FService->ModifierGroupeGEP(groupe, numeroGEP);
    EXPECT_EQ(Gr(groupe).NumeroGroupeGEP, numeroGEP);
    EXPECT_EQ(Gr(groupe).NomGroupeGEP, QStringLiteral("LAT-6"));
    FService->ModifierGroupeGEP(groupe, 0);
    EXPECT_EQ(Gr(groupe).NomGroupeGEP, QString());

    // An array over the empty group and two others: both others done.
    const uint32_t autre = Creer("Grec", false);
    IPtr<IResultat> r = FService->ModifierEffectifTableau({groupe, FGroupeVide, autre}, 12, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(Gr(groupe).Effectif, 12u);
    EXPECT_EQ(Gr(autre).Effectif, 12u);
}

TEST_F(ServiceGroupe, TheGradingKindComesFromTheComponentsClasses) {
    auto genre = [&](uint32_t AClasse, GN AGenre) {
        TypeClasse c;
        Classes().LireArticle(AClasse, c);
        c.GenreNotation = AGenre;
        Classes().Modifier(AClasse, c);
    };
    auto composante = [&](uint32_t AGroupe, G AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante r;
        r.NumeroGroupe = AGroupe;
        r.GenreComposante = AGenre;
        r.NumeroComposante = AComposante;
        FBase.Xi<TXiRelationGroupeComposante>().Creer(r);
    };
    genre(FClasse, GN::Trimestrielle);
    genre(FAutreClasse, GN::Semestrielle);
    const uint32_t vide = Creer("Vide", false);
    const uint32_t un = Creer("Un", false);
    const uint32_t deux = Creer("Deux", false);
    composante(un, G::PartieDivision, FPartie);
    composante(deux, G::Classe, FClasse);
    composante(deux, G::Classe, FAutreClasse);
    FService->ModifierGenreNotation(vide, GN::Annuelle);
    for (const uint32_t g : {vide, un, deux})
        FService->ActualiserGenreNotation(g);
    EXPECT_EQ(Gr(vide).GenreNotation, GN::Aucun);
    EXPECT_EQ(Gr(un).GenreNotation, GN::Trimestrielle);
    EXPECT_EQ(Gr(deux).GenreNotation, GN::Multiple);
    EXPECT_THROW(FService->ActualiserGenreNotation(FGroupeVide), EResultat);
}

TEST_F(ServiceGroupe, MinistryNamesAreClearedOnEveryGroupButTheEmptyOne) {
    const uint32_t a = Creer("A", false), b = Creer("B", false);
    for (const uint32_t g : {a, b})
        FService->ModifierNomGroupeGEP(g, QStringLiteral("GEP"));
    EXPECT_FALSE(FService->ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreur));
    EXPECT_EQ(Gr(a).NomGroupeGEP, QString());
    EXPECT_EQ(Gr(b).NomGroupeGEP, QString());
    EXPECT_TRUE(FService->ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreurRetourSucces));
}

} // namespace
} // namespace vsm
