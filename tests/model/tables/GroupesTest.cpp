// Groups: the defaults of a new group, the empty group kept out of changes,
// lists and flags, the free names, the GEP groups unique per establishment
// base, and the components of a group with the empty group forbidden there.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

using GR = TypeGenreRessource;

void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreRessource, {ABase.Table("Professeur"), ABase.Table("Groupe"),
                                                  ABase.Table("Classe"), ABase.Table("PartieDeClasse"),
                                                  ABase.Table("Salle")});
}

class Groupes : public ::testing::Test {
protected:
    Groupes()
        : FAnnee(&FGrille), FBase(TablesAmb(),
                                  {{"TParametresAnnee", &FAnnee},
                                   {"TParametresGrille", &FGrille},
                                   {"TParametresNotation", &FNotation},
                                   {"TParametresContact", nullptr}},
                                  &DeclarerGenres),
          G(FBase.Xi<TXiGroupe>("Groupe")) {
        auto& contrats = FBase.Xi<TXiContrat>("Contrat");
        TypeContrat c;
        c.Code = QStringLiteral("Public");
        FContrat = contrats.Creer(c);
        contrats.SetNumeroContratParDefaut(FContrat);
    }

    uint32_t Groupe(const QString& ANom, const std::function<void(TypeGroupe&)>& AReglage = {}) {
        TypeGroupe g;
        G.InitialiserArticle(g);
        g.NomTEV = ANom;
        g.NomKORVANE = ANom;
        if (AReglage)
            AReglage(g);
        return G.Creer(g);
    }
    // The empty group, as the loading makes it.
    uint32_t GroupeVide() {
        const uint32_t n = Groupe(QString(), [](TypeGroupe& g) { g.OrigineCreation = OCGr_Vide; });
        G.SetNumeroGroupeVide(n);
        return n;
    }
    bool Extrait(uint32_t N) { return G.GetEstExtrait(N); }
    bool Visible(uint32_t N) { return G.Contenu(N)->Visible; }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    essai::TBaseDeclaree FBase;
    TXiGroupe& G;
    uint32_t FContrat = 0;
};

TEST_F(Groupes, UnNouveauGroupeEtLesNomsUniques) {
    FNotation.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
    TypeGroupe g;
    g.OrigineCreation = OCGr_Vide;
    g.EstExtrait = true;
    G.InitialiserArticle(g);
    EXPECT_EQ(g.OrigineCreation, OCGr_Utilisateur);
    EXPECT_EQ(g.NumeroContrat, FContrat);
    EXPECT_EQ(g.GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_TRUE(g.Visible);
    EXPECT_FALSE(g.EstExtrait);

    const uint32_t a = Groupe(QStringLiteral("Latin"));
    EXPECT_ANY_THROW(Groupe(QStringLiteral("LATIN")));
    EXPECT_ANY_THROW(Groupe(QStringLiteral("Grec"), [](TypeGroupe& x) { x.NomKORVANE = QStringLiteral("latin"); }));
    EXPECT_EQ(G.GetNumeroParNomTEV(QStringLiteral("latin")), a);
    EXPECT_EQ(G.GetNumeroParNomKORVANE(QStringLiteral("Latin")), a);
    EXPECT_EQ(G.GetNom(a, true), QStringLiteral("Latin"));
    EXPECT_EQ(G.GetNom(999, false), QString());
    EXPECT_ANY_THROW(Groupe(QStringLiteral("Grec"), [](TypeGroupe& x) { x.NumeroNiveau = 999; }));
}

TEST_F(Groupes, LeGroupeVideNeChangePasEtResteHorsDesListes) {
    const uint32_t vide = GroupeVide();
    const uint32_t latin = Groupe(QStringLiteral("Latin"));
    const uint32_t grec = Groupe(QStringLiteral("Grec"));
    Groupe(QStringLiteral("Histoire"), [](TypeGroupe& g) { g.OrigineCreation = OCGr_Hist_ConservationNotesKv; });

    EXPECT_FALSE(G.EstModifiable(vide));
    EXPECT_FALSE(G.EstSupprimable(vide));
    EXPECT_TRUE(G.EstModifiable(latin));
    EXPECT_EQ(G.GetNumeroParOrigine(OCGr_Vide), vide);
    EXPECT_EQ(G.GetNumeroParOrigine(OCGr_Utilisateur), 0u);
    EXPECT_ANY_THROW(Groupe(QStringLiteral("Autre vide"), [](TypeGroupe& g) { g.OrigineCreation = OCGr_Vide; }));

    EXPECT_EQ(G.NombreGroupes(), 3u);
    const uint32_t histoire = G.GetNumeroParNomKORVANE(QStringLiteral("Histoire"));
    EXPECT_EQ(Vecteur(G.GetNumerosGroupes()), (std::vector<uint32_t>{grec, histoire, latin}));
    EXPECT_TRUE(G.SetVisible(vide, false));
    EXPECT_TRUE(Visible(vide));
    EXPECT_FALSE(G.SetEstExtrait(vide, true));
    EXPECT_FALSE(G.SetVisible(999, true));

    G.Vider();
    EXPECT_EQ(G.NumeroGroupeVide(), 0u);
}

TEST_F(Groupes, ExtractionEtVisibilite) {
    GroupeVide();
    const uint32_t a = Groupe(QStringLiteral("A"));
    const uint32_t b = Groupe(QStringLiteral("B"));
    const uint32_t c = Groupe(QStringLiteral("C"), [](TypeGroupe& g) { g.EstExtrait = true; });
    const uint32_t cache = Groupe(QStringLiteral("D"), [](TypeGroupe& g) {
        g.Visible = false;
        g.EstExtrait = true;
    });

    EXPECT_FALSE(G.SetEstExtrait(c, true)); // unchanged
    const std::vector<uint32_t> choix{b, a};
    EXPECT_TRUE(G.SetEstExtraitGroupes(choix, true));
    EXPECT_TRUE(Extrait(a));
    EXPECT_TRUE(Extrait(b));
    EXPECT_FALSE(Extrait(c));
    EXPECT_TRUE(Extrait(cache)); // hidden and not listed: kept
    EXPECT_EQ(Vecteur(G.GetNumerosGroupesVisiblesExtraits()), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(G.NombreGroupesVisiblesExtraits(), 2u);
    EXPECT_EQ(Vecteur(G.GetNumerosGroupesVisibles()), (std::vector<uint32_t>{a, b, c}));

    EXPECT_TRUE(G.SetEstExtraitDesGroupesVisibles(false));
    EXPECT_FALSE(G.SetEstExtraitDesGroupesVisibles(false));
    EXPECT_TRUE(G.MasquerTousLesGroupes());
    EXPECT_EQ(G.NombreGroupesVisibles(), 0u);
    G.AfficherEtExtraire(b);
    EXPECT_EQ(Vecteur(G.GetNumerosGroupesVisiblesExtraits()), (std::vector<uint32_t>{b}));
    const std::vector<uint32_t> avecAbsent{a, 999, c};
    EXPECT_FALSE(G.SetVisibleGroupes(avecAbsent, true));
    EXPECT_TRUE(Visible(a));
    EXPECT_FALSE(Visible(c)); // stopped at the absent number

    EXPECT_FALSE(G.ExisteGroupeMAJAutoDepuisTEV());
    Groupe(QStringLiteral("E"), [](TypeGroupe& g) { g.MAJAutoDepuisTEV = true; });
    EXPECT_TRUE(G.ExisteGroupeMAJAutoDepuisTEV());
}

TEST_F(Groupes, NomsLibres) {
    const uint32_t latin = Groupe(QStringLiteral("Latin"));
    Groupe(QStringLiteral("_Latin"));
    EXPECT_EQ(G.GetNomTEVUnique(QStringLiteral("Latin"), 0), QStringLiteral("__Latin"));
    EXPECT_EQ(G.GetNomTEVUnique(QStringLiteral("Latin"), latin), QStringLiteral("Latin"));
    EXPECT_EQ(G.GetNomTEVUnique(QStringLiteral("Grec"), 0), QStringLiteral("Grec"));

    Groupe(QStringLiteral("Grec"));
    EXPECT_EQ(G.GetNomKORVANEUnique(QStringLiteral("Grec"), 0), QStringLiteral("_Grec"));
    EXPECT_EQ(G.GetNomKORVANEUnique(QStringLiteral("Latin"), 0), QStringLiteral("__Latin"));
    EXPECT_EQ(G.GetNomKORVANEUnique(QStringLiteral("Latin"), latin), QStringLiteral("Latin"));
    // Cut to 20 before any test.
    EXPECT_EQ(G.GetNomKORVANEUnique(QStringLiteral("Langues et cultures de l'Antiquité"), 0),
              QStringLiteral("Langues et cultures "));
    const QString long20 = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    Groupe(long20);
    EXPECT_EQ(G.GetNomKORVANEUnique(long20 + QStringLiteral("UVWXY"), 0), QStringLiteral("_ABCDEFGHIJKLMNOPQRS"));
}

TEST_F(Groupes, LaRechercheDUnNomLibreSeTermineQuandToutEstPris) {
    // Every candidate for "X" taken: the plain name, each shift by "_" and "-",
    // with and without prefix.
    const QString nom = QStringLiteral("X");
    auto prendre = [&](const QString& n) {
        if (!G.GetNumeroParNomKORVANE(n))
            Groupe(n, [&](TypeGroupe& g) { g.NomTEV = QStringLiteral("tev") + n; });
    };
    for (QChar s : {QLatin1Char('_'), QLatin1Char('-')})
        for (int p = 0; p <= 9; ++p) {
            QString c = (p ? QString::number(p) : QString()) + nom;
            for (int i = 0; i <= 20; ++i) {
                prendre(c);
                c = QString(s + c).left(20);
            }
        }
    const QString r = G.GetNomKORVANEUnique(nom, 0);
    EXPECT_LE(r.size(), 20);
    EXPECT_NE(G.GetNumeroParNomKORVANE(r), 0u); // taken: the unique index will refuse it
}

TEST_F(Groupes, GroupesGEPUniquesParEtablissementBase) {
    auto& gep = FBase.Xi<TXiGroupeGEP>("GroupeGEP");
    auto& etablissements = FBase.Xi<TXiEtablissementBase>("EtablissementBase");
    TypeEtablissementBase e;
    e.Ident = 1;
    const uint32_t e1 = etablissements.AjouterArticle(&e);
    e.Ident = 2;
    e.Rang = Et_Secondaire;
    const uint32_t e2 = etablissements.AjouterArticle(&e);
    ASSERT_NE(e2, 0u);
    auto creer = [&](const QString& ANom, uint32_t AEtab) {
        TypeGroupeGEP g;
        gep.InitialiserArticle(g);
        EXPECT_EQ(g.NumeroContrat, FContrat);
        EXPECT_EQ(g.NumeroEtablissementBase, e1);
        g.Nom = ANom;
        g.NumeroEtablissementBase = AEtab;
        return gep.Creer(g);
    };
    const uint32_t a = creer(QStringLiteral("3A-ALL"), e1);
    EXPECT_ANY_THROW(creer(QStringLiteral("3a-all"), e1));
    const uint32_t b = creer(QStringLiteral("3A-ALL"), e2);
    EXPECT_EQ(Vecteur(gep.GetNumerosGroupesGEPDuContrat(FContrat)), (std::vector<uint32_t>{a, b}));
    EXPECT_ANY_THROW(creer(QStringLiteral("Sans"), 0));
}

class ComposantesGroupe : public Groupes {
protected:
    ComposantesGroupe() : R(FBase.Xi<TXiRelationGroupeComposante>("RelationGroupeComposante")) {}

    // Classes and parts as they stand in their tables; how they are made is not the point here.
    uint32_t Classe(const QString& ANom) {
        TypeClasse c;
        c.Ident = ++FIdents;
        c.Nom = ANom;
        return FBase.Xi<TXiClasse>("Classe").AjouterArticle(&c);
    }
    uint32_t Partie(const QString& ANom, uint32_t AClasse) {
        TypePartieDeClasse p;
        p.Ident = ++FIdents;
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        return FBase.Xi<TXiPartieDeClasse>("PartieDeClasse").AjouterArticle(&p);
    }
    uint32_t Relation(uint32_t AGroupe, GR AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante r;
        R.InitialiserArticle(r);
        r.NumeroGroupe = AGroupe;
        r.GenreComposante = AGenre;
        r.NumeroComposante = AComposante;
        return R.Creer(r);
    }

    TXiRelationGroupeComposante& R;
    uint32_t FIdents = 0;
};

TEST_F(ComposantesGroupe, ReferencesEtGroupeVideInterdit) {
    const uint32_t vide = GroupeVide();
    R.DeclarerValeursInterdites(); // as the base does once the empty group is known
    const uint32_t g = Groupe(QStringLiteral("Latin"));
    const uint32_t c = Classe(QStringLiteral("3A"));
    Relation(g, GR::Classe, c);
    EXPECT_ANY_THROW(Relation(g, GR::Classe, c));
    EXPECT_ANY_THROW(Relation(g, GR::Classe, 999));
    EXPECT_ANY_THROW(Relation(g, GR::PartieDivision, c + 100));
    EXPECT_ANY_THROW(Relation(0, GR::Classe, c));
    EXPECT_ANY_THROW(Relation(vide, GR::Classe, c));
    // A class still in a group cannot go.
    EXPECT_ANY_THROW(FBase.Xi<TXiClasse>("Classe").Supprimer(c));
}

TEST_F(ComposantesGroupe, ComposantesDUnGroupeEtGroupesDUneComposante) {
    const uint32_t g1 = Groupe(QStringLiteral("Latin"));
    const uint32_t g2 = Groupe(QStringLiteral("Grec"));
    const uint32_t vide = Groupe(QStringLiteral("Sans"));
    const uint32_t c3a = Classe(QStringLiteral("3A"));
    const uint32_t c3b = Classe(QStringLiteral("3B"));
    const uint32_t p1 = Partie(QStringLiteral("3A1"), c3a);
    const uint32_t p2 = Partie(QStringLiteral("3A2"), c3a);
    const uint32_t pb = Partie(QStringLiteral("3B1"), c3b);
    Relation(g1, GR::PartieDivision, p2);
    Relation(g1, GR::Classe, c3a);
    Relation(g1, GR::PartieDivision, p1);
    Relation(g1, GR::PartieDivision, pb);
    Relation(g2, GR::Classe, c3a);

    EXPECT_TRUE(R.ExisteRelation(g1, GR::Classe, c3a));
    EXPECT_FALSE(R.ExisteRelation(g2, GR::Classe, c3b));
    EXPECT_TRUE(R.EstGroupeSansComposante(vide));
    EXPECT_FALSE(R.EstGroupeSansComposante(g1));

    TypeListeGenreRessourceEtNumero liste;
    R.GetComposantesDuGroupe(g1, liste);
    ASSERT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste[0].Genre, GR::Classe);
    EXPECT_EQ(liste[1].Numero, p1);
    EXPECT_EQ(liste[3].Numero, pb);
    TypeListesRessources listes;
    listes[int(GR::Salle)].Append(7);
    R.GetListesComposantesDuGroupe(g1, listes);
    EXPECT_TRUE(listes[int(GR::Salle)].IsEmpty());
    EXPECT_TRUE(listes[int(GR::PartieDivision)].IsEqual({p1, p2, pb}));
    EXPECT_EQ(Vecteur(R.GetClassesDuGroupe(g1)), (std::vector<uint32_t>{c3a}));
    EXPECT_EQ(Vecteur(R.GetPartiesDuGroupe(g1)), (std::vector<uint32_t>{p1, p2, pb}));
    EXPECT_EQ(R.NombreComposantes(g1), 4u);
    EXPECT_EQ(Vecteur(R.GetPartiesDuGroupeDansClasse(g1, c3a)), (std::vector<uint32_t>{p1, p2}));
    // Two parts of 3A and 3A itself count once.
    EXPECT_TRUE(R.GetClassesConcerneesParGroupe(g1).IsEqual({c3a, c3b}));

    EXPECT_EQ(Vecteur(R.GetNumerosGroupesDeComposante(GR::Classe, c3a)), (std::vector<uint32_t>{g1, g2}));
    const std::vector<uint32_t> classes{c3b, c3a};
    EXPECT_EQ(Vecteur(R.GetNumerosGroupesDeComposantes(GR::Classe, classes)), (std::vector<uint32_t>{g1, g2}));
    R.GetGroupesDeComposante(GR::PartieDivision, pb, liste);
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste[0].Genre, GR::Groupe);
    EXPECT_EQ(liste[0].Numero, g1);
}

TEST(ListesRessources, UnionEtDifferenceParGenre) {
    TypeEnsemblesRessources a, b;
    a[int(GR::Classe)].Add({1, 2});
    b[int(GR::Classe)].Add({2, 3});
    b[int(GR::Salle)].Add(9);
    AjouterEnsembles(a, b);
    EXPECT_TRUE(a[int(GR::Classe)].IsEqual({1, 2, 3}));
    EXPECT_TRUE(a[int(GR::Salle)].IsEqual({9}));
    TypeEnsemblesRessources c;
    c[int(GR::Classe)].Add(2);
    RetirerEnsembles(a, c);
    EXPECT_TRUE(a[int(GR::Classe)].IsEqual({1, 3}));
    ViderEnsembles(a);
    for (const auto& e : a)
        EXPECT_EQ(e.Count(), 0);
}

} // namespace
} // namespace vsm
