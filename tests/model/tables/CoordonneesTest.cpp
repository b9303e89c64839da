// Contact details: the stored table and the memory table over the same record.

#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CoordonneesMemoire.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class BaseCoordonnees : public essai::TBaseDeclaree {
public:
    BaseCoordonnees() : TBaseDeclaree(TablesAmb(), {{"TParametresContact", nullptr}}) {
        TypeDepartement d;
        d.Code = QStringLiteral("075");
        FParis = Xi<TXiDepartement>("Departement").Creer(d);
        TypeVille v;
        v.Libelle = QStringLiteral("Paris");
        v.NumeroDepartement = FParis;
        FVille = Xi<TXiVille>("Ville").Creer(v);
        TypePays p;
        p.Nom = QStringLiteral("France");
        p.Nationalite = QStringLiteral("Française");
        FFrance = Xi<TXiPays>("Pays").Creer(p);
    }
    TXiCoordonnees& Coordonnees() { return Xi<TXiCoordonnees>("Coordonnees"); }
    TXiCoordonneesMemoire& Memoire() { return Xi<TXiCoordonneesMemoire>("CoordonneesMemoire"); }

    uint32_t FParis, FVille, FFrance;
};

TEST(Coordonnees, ArticleNeufAccepteLeCourrierPapierSaufEnMemoire) {
    BaseCoordonnees base;
    TypeCoordonnees c;
    c.Email = QStringLiteral("reste");
    base.Coordonnees().InitialiserArticle(c);
    EXPECT_TRUE(c.CourrierPapierAutorise);
    EXPECT_TRUE(c.Email.isEmpty());
    EXPECT_FALSE(c.SMSAutorise);
    EXPECT_EQ(c.NumeroVille, 0u);
    base.Memoire().InitialiserArticle(c);
    EXPECT_FALSE(c.CourrierPapierAutorise);
}

TEST(Coordonnees, DepartementEffectif) {
    BaseCoordonnees base;
    TXiCoordonnees& t = base.Coordonnees();
    TypeDepartement d;
    d.Code = QStringLiteral("2A");
    const uint32_t corse = base.Xi<TXiDepartement>("Departement").Creer(d);

    struct Cas {
        const char* nom;
        uint32_t ville, departement, attendu;
    };
    const Cas cas[] = {
        {"by its town", base.FVille, 0, base.FParis},
        {"its own first", base.FVille, corse, corse},
        {"neither", 0, 0, 0},
    };
    for (const Cas& c : cas) {
        TypeCoordonnees a;
        t.InitialiserArticle(a);
        a.NumeroVille = c.ville;
        a.NumeroDepartement = c.departement;
        EXPECT_EQ(t.GetNumeroDepartementEffectif(t.Creer(a)), c.attendu) << c.nom;
    }
    EXPECT_THROW(t.GetNumeroDepartementEffectif(99), EExceptionArticleInexistant);
}

TEST(Coordonnees, LecturesParLesTablesDeLieux) {
    BaseCoordonnees base;
    TXiCoordonnees& t = base.Coordonnees();
    TypeCoordonnees a;
    a.NumeroVille = base.FVille;
    a.NumeroPays = base.FFrance;
    a.CodePostal = QStringLiteral("75001");
    const uint32_t n1 = t.Creer(a);
    a.NumeroVille = 0;
    const uint32_t n2 = t.Creer(a);
    EXPECT_EQ(t.GetLibelleVille(n1), QStringLiteral("Paris"));
    EXPECT_EQ(t.GetLibelleVille(n2), QString());
    EXPECT_EQ(t.GetNomPays(n2), QStringLiteral("France"));
    EXPECT_EQ(t.GetNomPays(99), QString());
    EXPECT_EQ(Vecteur(t.NumerosDuPays(base.FFrance)), (std::vector<uint32_t>{n1, n2}));
    EXPECT_EQ(Vecteur(t.NumerosDeLaVille(base.FVille)), (std::vector<uint32_t>{n1}));
    EXPECT_TRUE(t.NumerosDuDepartement(base.FParis).empty());
}

TEST(Coordonnees, ReferencesVersLesLieux) {
    BaseCoordonnees base;
    for (TXiClientServeur<TypeCoordonnees>* t :
         std::initializer_list<TXiClientServeur<TypeCoordonnees>*>{&base.Coordonnees(), &base.Memoire()}) {
        for (int champ = 0; champ < 3; ++champ) {
            TypeCoordonnees a;
            (champ == 0 ? a.NumeroVille : champ == 1 ? a.NumeroPays : a.NumeroDepartement) = 42;
            EXPECT_THROW(t->Creer(a), EExceptionReferencementInvalide) << champ;
        }
        TypeCoordonnees a;
        a.NumeroPays = base.FFrance;
        t->Creer(a);
    }
    EXPECT_THROW(base.Xi<TXiPays>("Pays").Supprimer(base.FFrance), EExceptionReferencementArticleSurSuppression);
}

TEST(Coordonnees, DeuxAdressesEnMemoirePeuventPorterLeMemeIdent) {
    BaseCoordonnees base;
    TXiCoordonneesMemoire& memoire = base.Memoire();
    TypeCoordonnees a;
    a.Ident = 7;
    a.NumeroPays = base.FFrance;
    const uint32_t m1 = memoire.AjouterArticle(&a);
    const uint32_t m2 = memoire.AjouterArticle(&a);
    ASSERT_NE(m1, 0u);
    ASSERT_NE(m2, 0u);
    EXPECT_EQ(Vecteur(memoire.NumerosDuPays(base.FFrance)), (std::vector<uint32_t>{m1, m2}));
    // The stored table keeps its idents unique.
    TXiCoordonnees& stockees = base.Coordonnees();
    EXPECT_NE(stockees.AjouterArticle(&a), 0u);
    EXPECT_EQ(stockees.AjouterArticle(&a), 0u);
}

} // namespace
} // namespace vsm
