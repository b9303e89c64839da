// Staff members' resources, checked against the table of their kind, with the
// levels a staff member covers completely; and the oriented relations between
// class parts, which may not name the empty class part.

#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

using GR = TypeGenreRessource;

class RelationsPersonnelEtParties : public ::testing::Test {
protected:
    RelationsPersonnelEtParties()
        : FAnnee(&FGrille),
          FBase(TablesAmb(),
                {{"TParametresAnnee", &FAnnee},
                 {"TParametresGrille", &FGrille},
                 {"TParametresNotation", &FNotation},
                 {"TParametresRessources", &FRessources},
                 {"TParametresPrevisionnel", &FPrevisionnel},
                 {"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    // As the school base does.
                    AAssoc.Declarer(&TypeInfoTypeGenreRessource,
                                    {ABase.Table("Professeur"), ABase.Table("Groupe"), ABase.Table("Classe"),
                                     ABase.Table("PartieDeClasse"), ABase.Table("Salle")});
                }),
          FArticles(FBase) {}

    TXiRelationPersonnelRessource& R() { return FBase.Xi<TXiRelationPersonnelRessource>("RelationPersonnelRessource"); }
    TXiRelationPartiesDeClasse& RP() { return FBase.Xi<TXiRelationPartiesDeClasse>("RelationPartiesDeClasse"); }
    TXiClasse& Classes() { return FBase.Xi<TXiClasse>("Classe"); }

    uint32_t Niveau(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiNiveau>("Niveau");
        TypeNiveau n;
        t.InitialiserArticle(n);
        n.Libelle = ALibelle;
        return t.Creer(n);
    }
    uint32_t Relation(uint32_t APersonnel, GR AGenre, uint32_t ARessource) {
        TypeRelationPersonnelRessource r;
        R().InitialiserArticle(r);
        r.NumeroPersonnel = APersonnel;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        return R().Creer(r);
    }
    // Classes and class parts as they stand in their tables; how they are made is not the point here.
    uint32_t Classe(const QString& ANom, uint32_t ANiveau = 0) {
        TypeClasse c;
        c.Ident = ++FIdents;
        c.Nom = ANom;
        c.NumeroNiveau = ANiveau;
        return Classes().AjouterArticle(&c);
    }
    uint32_t Partie(const QString& ANom) {
        TypePartieDeClasse p;
        p.Ident = ++FIdents;
        p.Nom = ANom;
        return FBase.Table("PartieDeClasse")->AjouterArticle(&p);
    }
    uint32_t Lien(uint32_t APartie1, uint32_t APartie2, bool AObligatoire = false) {
        TypeRelationPartiesDeClasse r;
        RP().InitialiserArticle(r);
        r.NumeroPartie1 = APartie1;
        r.NumeroPartie2 = APartie2;
        r.Obligatoire = AObligatoire;
        return RP().Creer(r);
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    TParametresRessources FRessources;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FIdents = 0;
};

// --- Staff members and resources

TEST_F(RelationsPersonnelEtParties, RessourcesDansLaTableDeLeurGenre) {
    const uint32_t cpe = FArticles.Personnel(QStringLiteral("CPE"));
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Dupont"));
    const uint32_t classe = Classe(QStringLiteral("3A"));
    const uint32_t partie = Partie(QStringLiteral("Groupe 1"));

    EXPECT_NE(Relation(cpe, GR::Professeur, prof), 0u);
    EXPECT_NE(Relation(cpe, GR::Classe, classe), 0u);
    EXPECT_NE(Relation(cpe, GR::PartieDivision, partie), 0u);
    EXPECT_THROW(Relation(cpe, GR::Classe, classe), EExceptionCreationImpossible);

    const struct {
        const char* cas;
        uint32_t personnel;
        GR genre;
        uint32_t ressource;
    } refus[] = {
        {"sans personnel", 0, GR::Classe, classe},
        {"personnel inexistant", 99, GR::Classe, classe},
        {"sans ressource", cpe, GR::Classe, 0},
        {"classe inexistante", cpe, GR::Classe, 99},
        {"salle inexistante", cpe, GR::Salle, classe},
        {"groupe inexistant", cpe, GR::Groupe, 99},
    };
    for (const auto& r : refus)
        EXPECT_THROW(Relation(r.personnel, r.genre, r.ressource), EExceptionReferencementInvalide) << r.cas;
    EXPECT_THROW(Classes().Supprimer(classe), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsPersonnelEtParties, LookupsParPersonnelEtRessource) {
    const uint32_t cpe = FArticles.Personnel(QStringLiteral("CPE"));
    const uint32_t adjoint = FArticles.Personnel(QStringLiteral("Adjoint"));
    const uint32_t c1 = Classe(QStringLiteral("3A"));
    const uint32_t c2 = Classe(QStringLiteral("3B"));
    const uint32_t partie = Partie(QStringLiteral("Groupe 1"));

    const uint32_t r1 = Relation(cpe, GR::Classe, c2);
    const uint32_t r2 = Relation(cpe, GR::PartieDivision, partie);
    const uint32_t r3 = Relation(cpe, GR::Classe, c1);
    const uint32_t r4 = Relation(adjoint, GR::Classe, c2);

    EXPECT_EQ(R().GetNumeroRelation(cpe, GR::Classe, c1), r3);
    EXPECT_EQ(R().GetNumeroRelation(cpe, GR::Salle, c1), 0u);
    EXPECT_EQ(R().GetNumeroRelation(adjoint, GR::Classe, c1), 0u);
    EXPECT_EQ(Vecteur(R().GetNumerosRelationsDePersonnel(cpe)), (std::vector<uint32_t>{r1, r2, r3}));
    EXPECT_EQ(Vecteur(R().GetNumerosRelationsDeRessource(c2, GR::Classe)), (std::vector<uint32_t>{r1, r4}));
    EXPECT_EQ(Vecteur(R().GetNumerosRessourcesDePersonnel(cpe, GR::Classe)), (std::vector<uint32_t>{c1, c2}));
    EXPECT_EQ(Vecteur(R().GetNumerosPersonnelsDeRessource(c2, GR::Classe)), (std::vector<uint32_t>{cpe, adjoint}));
    EXPECT_TRUE(R().GetNumerosPersonnelsDeRessource(c2, GR::PartieDivision).empty());
    EXPECT_TRUE(R().GetNumerosRelationsDePersonnel(99).empty());
}

TEST_F(RelationsPersonnelEtParties, NiveauxCompletsEtClassesRestantes) {
    const uint32_t troisieme = Niveau(QStringLiteral("3ème"));
    const uint32_t quatrieme = Niveau(QStringLiteral("4ème"));
    const uint32_t a = Classe(QStringLiteral("3A"), troisieme);
    const uint32_t b = Classe(QStringLiteral("3B"), troisieme);
    const uint32_t c = Classe(QStringLiteral("3C"), troisieme);
    const uint32_t q1 = Classe(QStringLiteral("4A"), quatrieme);
    Classe(QStringLiteral("4B"), quatrieme);
    const uint32_t cpe = FArticles.Personnel(QStringLiteral("CPE"));
    for (uint32_t classe : {c, a, b})
        Relation(cpe, GR::Classe, classe);

    TCardinalDynArray niveaux, classes;
    R().GetNiveauxEtClassesDePersonnel(cpe, niveaux, classes);
    EXPECT_EQ(Vecteur(niveaux), std::vector<uint32_t>{troisieme});
    EXPECT_TRUE(classes.empty());

    // One class of another level stays a class.
    Relation(cpe, GR::Classe, q1);
    R().GetNiveauxEtClassesDePersonnel(cpe, niveaux, classes);
    EXPECT_EQ(Vecteur(niveaux), std::vector<uint32_t>{troisieme});
    EXPECT_EQ(Vecteur(classes), std::vector<uint32_t>{q1});

    // A fourth class in the level: it is no longer complete.
    Classe(QStringLiteral("3D"), troisieme);
    R().GetNiveauxEtClassesDePersonnel(cpe, niveaux, classes);
    EXPECT_TRUE(niveaux.empty());
    EXPECT_EQ(Vecteur(classes), (std::vector<uint32_t>{a, b, c, q1}));
    R().GetNiveauxCompletsDePersonnel(cpe, niveaux);
    EXPECT_TRUE(niveaux.empty());

    TypeClassesParNiveau parNiveau;
    parNiveau[77].Add(1);
    R().GetClassesParNiveauDePersonnel(cpe, parNiveau, classes);
    ASSERT_EQ(parNiveau.size(), 2u);
    EXPECT_TRUE(parNiveau[troisieme].IsEqual({a, b, c}));
    EXPECT_TRUE(parNiveau[quatrieme].IsEqual({q1}));
}

TEST_F(RelationsPersonnelEtParties, ClasseDisparueIgnoreeParLesNiveaux) {
    const uint32_t cpe = FArticles.Personnel(QStringLiteral("CPE"));
    const uint32_t a = Classe(QStringLiteral("3A"));
    const uint32_t b = Classe(QStringLiteral("3B"));
    Relation(cpe, GR::Classe, a);
    Relation(cpe, GR::Classe, b);
    // Gone without the checks, as an older base may hold it.
    Classes().SupprimerArticle(b);

    EXPECT_EQ(Vecteur(R().GetNumerosRessourcesDePersonnel(cpe, GR::Classe)), (std::vector<uint32_t>{a, b}));
    TypeClassesParNiveau parNiveau;
    TCardinalDynArray classes;
    R().GetClassesParNiveauDePersonnel(cpe, parNiveau, classes);
    EXPECT_EQ(Vecteur(classes), std::vector<uint32_t>{a});
}

// --- Class parts

TEST_F(RelationsPersonnelEtParties, RelationsOrienteesEntreParties) {
    const uint32_t a = Partie(QStringLiteral("A"));
    const uint32_t b = Partie(QStringLiteral("B"));
    const uint32_t c = Partie(QStringLiteral("C"));

    const uint32_t ba = Lien(b, a, true);
    EXPECT_FALSE(RP().EstLiee(a, b));
    EXPECT_TRUE(RP().EstLiee(b, a));
    EXPECT_EQ(Vecteur(RP().GetNumerosRelationsDuCouple(a, b)), std::vector<uint32_t>{ba});
    EXPECT_THROW(Lien(b, a), EExceptionCreationImpossible);
    const uint32_t ab = Lien(a, b);
    EXPECT_EQ(Vecteur(RP().GetNumerosRelationsDuCouple(a, b)), (std::vector<uint32_t>{ab, ba}));
    EXPECT_EQ(Vecteur(RP().GetNumerosRelationsDuCouple(b, a)), (std::vector<uint32_t>{ba, ab}));
    EXPECT_TRUE(RP().GetNumerosRelationsDuCouple(a, c).empty());

    const uint32_t ca = Lien(c, a);
    const uint32_t ac = Lien(a, c);
    EXPECT_EQ(Vecteur(RP().GetNumerosRelationsDePartie1(a)), (std::vector<uint32_t>{ab, ac}));
    EXPECT_EQ(Vecteur(RP().GetNumerosRelationsDePartie2(a)), (std::vector<uint32_t>{ba, ca}));
    EXPECT_EQ(Vecteur(RP().GetNumerosRelationsDePartie(a)), (std::vector<uint32_t>{ab, ac, ba, ca}));
    EXPECT_EQ(Vecteur(RP().GetPartiesLiees(a)), (std::vector<uint32_t>{b, c}));
    EXPECT_EQ(Vecteur(RP().GetPartiesLiees(b)), std::vector<uint32_t>{a});
    EXPECT_TRUE(RP().GetObligatoire(ba));
    EXPECT_FALSE(RP().GetObligatoire(99));
}

TEST_F(RelationsPersonnelEtParties, PartiesRequisesEtPartieVideRefusee) {
    const uint32_t vide = Partie(QString());
    FBase.Xi<TXiPartieDeClasse>("PartieDeClasse").SetNumeroPartieVide(vide);
    // The base declares forbidden values once the built-in articles exist.
    RP().DeclarerValeursInterdites();
    const uint32_t a = Partie(QStringLiteral("A"));

    const struct {
        const char* cas;
        uint32_t p1, p2;
    } refus[] = {{"première vide", vide, a}, {"seconde vide", a, vide}, {"sans première", 0, a},
                 {"sans seconde", a, 0},     {"inexistante", a, 99}};
    for (const auto& r : refus)
        EXPECT_THROW(Lien(r.p1, r.p2), EExceptionReferencementInvalide) << r.cas;
    const uint32_t b = Partie(QStringLiteral("B"));
    Lien(a, b);
    EXPECT_THROW(FBase.Table("PartieDeClasse")->Supprimer(b), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
