// Forecast courses: the compositions (their equality, order and merging),
// the list that holds them by value, and the table of courses of a forecast
// service or alignment with its weighting.

#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_CoursPrevisionnel.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

TypeDuree Heures(double AHeures) { return TypeDuree(AHeures / 24.0); }

TypeCompositionCoursPrev Compo(uint32_t ANombre, double AHeures, bool AQuinzaine = false, bool ADedoublement = false) {
    TypeCompositionCoursPrev c;
    c.NombreCours = ANombre;
    c.DureeCours = Heures(AHeures);
    c.Quinzaine = AQuinzaine;
    c.Dedoublement = ADedoublement;
    return c;
}

TypeListeCompositionCoursPrev Liste(std::initializer_list<TypeCompositionCoursPrev> AItems) {
    TypeListeCompositionCoursPrev l;
    l.Append(AItems);
    return l;
}

TEST(CompositionCoursPrev, CompatibilityEqualityAndOrder) {
    struct Cas {
        const char* Nom;
        TypeCompositionCoursPrev A, B;
        bool Compatible, Egal, Inferieur;
    };
    const Cas cas[] = {
        {"identiques", Compo(2, 1), Compo(2, 1), true, true, false},
        {"nombre différent", Compo(1, 1), Compo(2, 1), true, false, true},
        {"durée dans la tolérance", Compo(2, 1), {2, TypeDuree(1.0 / 24 * (1 + 1e-14)), false, false}, true, true, false},
        {"durée plus courte", Compo(5, 1), Compo(1, 2), false, false, true},
        {"quinzaine", Compo(2, 1), Compo(2, 1, true), false, false, false},
        {"dédoublement", Compo(2, 1, true), Compo(2, 1, true, true), false, false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TypeCompositionCoursPrev::Compatible(c.A, c.B), c.Compatible) << c.Nom;
        EXPECT_EQ(c.A == c.B, c.Egal) << c.Nom;
        EXPECT_EQ(c.A < c.B, c.Inferieur) << c.Nom;
    }
}

TEST(ListeCompositionCoursPrev, GrowsByEightThenByHalf) {
    TypeListeCompositionCoursPrev l;
    const std::pair<int32_t, int32_t> paliers[] = {{1, 8}, {8, 8}, {9, 12}, {12, 12}, {13, 18}};
    int32_t n = 0;
    for (const auto& [compte, capacite] : paliers) {
        while (n < compte)
            l.Append(Compo(uint32_t(++n), 1));
        EXPECT_EQ(l.Capacity(), capacite) << compte;
    }
}

TEST(ListeCompositionCoursPrev, PositionsAndSearches) {
    const TypeListeCompositionCoursPrev vide;
    EXPECT_EQ(vide.IndexOf(Compo(1, 1)), -1);

    TypeListeCompositionCoursPrev l = Liste({Compo(1, 1), Compo(2, 1), Compo(1, 2)});
    EXPECT_EQ(l.IndexOf(Compo(3, 1)), -4);
    // Equality counts the courses: the compatible (2, 1h) is not (3, 1h).
    EXPECT_EQ(l.IndexOf(Compo(2, 1)), 1);
    EXPECT_EQ(l.GetValChecked(-1), Compo(1, 2));
    EXPECT_THROW(l.GetValChecked(3), ERangeError);
    try {
        l.GetValChecked(3);
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
    }

    l.Append(Compo(4, 4));
    l.Delete(1, 0);
    EXPECT_TRUE(l.IsEqual({Compo(1, 1)}));

    // A copy shares nothing once either side writes.
    TypeListeCompositionCoursPrev a = Liste({Compo(1, 1), Compo(2, 1), Compo(1, 1)});
    const TypeListeCompositionCoursPrev copie = a;
    EXPECT_EQ(a.RemoveAll(Compo(1, 1)), 2);
    EXPECT_TRUE(a.IsEqual({Compo(2, 1)}));
    EXPECT_TRUE(copie.IsEqual({Compo(1, 1), Compo(2, 1), Compo(1, 1)}));
}

TEST(ListeCompositionCoursPrev, DescriptorReadsAndResizesTheItemsInUse) {
    TypeListeCompositionCoursPrev l = Liste({Compo(1, 1), Compo(2, 2)});
    const TOperationsTableauDynamique* ops = TypeInfoTypeListeCompositionCoursPrev.TableauDynamique;
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(ops->Longueur(&l), 2);
    auto* items = static_cast<TypeCompositionCoursPrev*>(ops->Elements(&l));
    EXPECT_EQ(items[1], Compo(2, 2));
    ops->Redimensionner(&l, 3);
    EXPECT_TRUE(l.IsEqual({Compo(1, 1), Compo(2, 2), TypeCompositionCoursPrev()}));
    EXPECT_THROW(ops->Redimensionner(&l, -1), EListError);

    TypeListeCompositionCoursPrev m = l;
    EXPECT_EQ(ComparerListesCompositionCoursPrev(&l, &m), 0);
    m.SetValChecked(2, Compo(1, 1, true));
    EXPECT_NE(ComparerListesCompositionCoursPrev(&l, &m), 0);
}

class CoursPrevisionnels : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    TXiCoursPrevisionnel& Cours() { return FBase.Xi<TXiCoursPrevisionnel>(); }
    TXiServicePrevisionnel& Services() { return FBase.Xi<TXiServicePrevisionnel>(); }

    uint32_t Matiere(const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        return Matieres().Creer(m);
    }
    uint32_t Ponderation(double ANumerateur) {
        TypePonderation p;
        p.Numerateur = ANumerateur;
        p.Denominateur = 1;
        return FBase.Xi<TXiPonderation>().Creer(p);
    }
    uint32_t Alignement() {
        TypeAlignementPrevisionnel a;
        a.NumeroMatiere = FLangues;
        return FBase.Xi<TXiAlignementPrevisionnel>().Creer(a);
    }
    uint32_t AlignementMatiere(uint32_t AAlignement, uint32_t AMatiere) {
        TypeAlignementMatierePrevisionnel am;
        am.NumeroAlignementPrev = AAlignement;
        am.NumeroMatiere = AMatiere;
        return FBase.Xi<TXiAlignementMatierePrevisionnel>().Creer(am);
    }
    uint32_t Service(uint32_t AMatiere, uint32_t APonderation, uint32_t AAlignementMatiere = 0) {
        TypeServicePrevisionnel s;
        Services().InitialiserArticle(s);
        s.NumeroClassePrev = FClasse;
        s.NumeroMatiere = AMatiere;
        s.NumeroPonderation = APonderation;
        s.NumeroAlignementMatiere = AAlignementMatiere;
        return Services().Creer(s);
    }
    uint32_t UnCours(uint32_t AService, uint32_t AAlignement, uint32_t ANiveau = 0,
                     TypeListeCompositionCoursPrev ACompositions = {}) {
        TypeCoursPrevisionnel c;
        Cours().InitialiserArticle(c);
        c.NumeroServicePrev = AService;
        c.NumeroAlignementPrev = AAlignement;
        c.NumeroNiveau = ANiveau;
        c.ListeCompositions = ACompositions;
        return Cours().Creer(c);
    }

    void SetUp() override {
        FLangues = Matiere("Langues");
        TypeClassePrev c;
        c.Nom = QStringLiteral("2A");
        FClasse = FBase.Xi<TXiClassePrev>().Creer(c);
    }

    uint32_t FLangues = 0;
    uint32_t FClasse = 0;
};

TEST_F(CoursPrevisionnels, AddingCompositionsMergesCompatibleOnes) {
    TypeCoursPrevisionnel c{};
    EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(Compo(0, 1), c));
    EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(Compo(2, 0), c));
    EXPECT_EQ(c.ListeCompositions.Count(), 0);

    TXiCoursPrevisionnel::ConstruireCompositions(Liste({Compo(2, 1)}), Liste({Compo(1, 1), Compo(1, 1, true)}),
                                                 Liste({Compo(0, 3), Compo(1, 2, false, true)}), c);
    EXPECT_TRUE(c.ListeCompositions.IsEqual({Compo(3, 1), Compo(1, 1, true), Compo(1, 2, false, true)}));

    int32_t i = 99;
    EXPECT_TRUE(TXiCoursPrevisionnel::ChercherCompositionCompatible(Compo(7, 1, true), c, i));
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(TXiCoursPrevisionnel::ChercherCompositionCompatible(Compo(1, 2), c, i));
    EXPECT_EQ(i, -1);

    // Building again from the course's own list starts afresh from it.
    TXiCoursPrevisionnel::ConstruireCompositions(c.ListeCompositions, Liste({Compo(1, 1)}), {}, c);
    EXPECT_TRUE(c.ListeCompositions.IsEqual({Compo(4, 1), Compo(1, 1, true), Compo(1, 2, false, true)}));
}

TEST_F(CoursPrevisionnels, OneCoursePerServiceAndAlignment) {
    const uint32_t seconde = [this] {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QStringLiteral("Seconde");
        return FBase.Xi<TXiNiveau>().Creer(n);
    }();
    const uint32_t anglais = Matiere("Anglais");
    const uint32_t al = Alignement();
    const uint32_t am = AlignementMatiere(al, anglais);
    const uint32_t s1 = Service(anglais, 0, am);
    const uint32_t s2 = Service(anglais, 0, am);

    const uint32_t deLAlignement = UnCours(0, al, seconde);
    const uint32_t c2 = UnCours(s2, al, seconde);
    const uint32_t c1 = UnCours(s1, al);
    const uint32_t sansAlignement = UnCours(s1, 0, seconde);

    EXPECT_EQ(Vecteur(Cours().ListerParAlignementPrev(al)), (std::vector<uint32_t>{deLAlignement, c1, c2}));
    EXPECT_EQ(Vecteur(Cours().ListerParNiveau(seconde)), (std::vector<uint32_t>{deLAlignement, c2, sansAlignement}));
    EXPECT_EQ(Cours().GetNumeroParAlignement(al), deLAlignement);
    EXPECT_EQ(Cours().GetNumeroParServiceEtAlignement(s2, al), c2);
    EXPECT_EQ(Cours().GetNumeroParServiceEtAlignement(s2, 0), 0u);
    EXPECT_EQ(Cours().GetNumeroParAlignement(al + 1), 0u);

    EXPECT_THROW(UnCours(s2, al), EExceptionCreationImpossible);
    EXPECT_THROW(UnCours(0, al), EExceptionCreationImpossible);
    EXPECT_THROW(UnCours(s2 + 10, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(UnCours(0, al + 10), EExceptionReferencementInvalide);
}

TEST_F(CoursPrevisionnels, StoredCompositionsAreCopiesOfTheirOwn) {
    const uint32_t n = UnCours(0, Alignement(), 0, Liste({Compo(2, 1), Compo(1, 2)}));
    TypeCoursPrevisionnel lu;
    Cours().LireArticle(n, lu);
    ASSERT_TRUE(lu.ListeCompositions.IsEqual({Compo(2, 1), Compo(1, 2)}));

    // Writing into a copy read from the table leaves the stored article alone.
    lu.ListeCompositions.SetValChecked(0, Compo(9, 9));
    TypeCoursPrevisionnel relu;
    Cours().LireArticle(n, relu);
    EXPECT_TRUE(relu.ListeCompositions.IsEqual({Compo(2, 1), Compo(1, 2)}));

    Cours().Modifier(n, lu);
    Cours().LireArticle(n, relu);
    EXPECT_TRUE(relu.ListeCompositions.IsEqual({Compo(9, 9), Compo(1, 2)}));
}

TEST_F(CoursPrevisionnels, WeightingComesFromTheServiceOrTheAlignmentsFirstService) {
    const uint32_t anglais = Matiere("Anglais");
    const uint32_t espagnol = Matiere("Espagnol");
    const uint32_t p1 = Ponderation(1.5);
    const uint32_t p2 = Ponderation(2);
    const uint32_t al = Alignement();
    const uint32_t alVide = Alignement();
    const uint32_t amEspagnol = AlignementMatiere(al, espagnol);
    const uint32_t amAnglais = AlignementMatiere(al, anglais);
    const uint32_t sEspagnol = Service(espagnol, p2, amEspagnol);
    Service(anglais, p1, amAnglais);
    const uint32_t seul = Service(anglais, p1);

    struct Cas {
        const char* Nom;
        uint32_t Service, Alignement, Attendue;
    };
    const Cas cas[] = {
        {"du service", seul, 0, p1},
        {"service inexistant", seul + 40, 0, 0},
        {"premier service de l'alignement", 0, al, p2},
        {"alignement sans service", 0, alVide, 0},
        {"ni service ni alignement", 0, 0, 0},
    };
    ASSERT_LT(sEspagnol, seul);
    for (const Cas& c : cas) {
        TypeCoursPrevisionnel k{};
        k.NumeroServicePrev = c.Service;
        k.NumeroAlignementPrev = c.Alignement;
        EXPECT_EQ(Cours().GetNumeroPonderation(k), c.Attendue) << c.Nom;
    }
}

} // namespace
} // namespace vsm
