// The curriculum of the formations and the formations and subjects of the
// classes: defaults of new rows, the built-in subject and class refused, unique
// links, mother rows and their daughters, and the lookups.

#include "model/settings/ParametresPrevisionnel.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_RelationClasseMEF.h"
#include "model/tables/TableAmb_RelationClasseMatiere.h"
#include "model/tables/TableAmb_RelationClasseSimulation.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationRelationsMatiereMEF.h"
#include "model/tables/TableAmb_Simulation.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

class MatieresMEF : public testing::Test {
protected:
    MatieresMEF() : FBase(TablesAmb(), {{"TParametresPrevisionnel", &FPrevisionnel}}) {
        // The built-in subject, weighting and empty class, then the forbidden
        // values, as a base opens.
        FMatiereParDefaut = Matiere("");
        FBase.Xi<TXiMatiere>("Matiere").SetNumeroMatiereParDefaut(FMatiereParDefaut);
        FPonderationParDefaut = Ponderation(1, 1);
        FBase.Xi<TXiPonderation>("Ponderation").SetNumeroPonderationParDefaut(FPonderationParDefaut);
        FClasseVide = Classe("");
        FBase.Xi<TXiClasse>("Classe").SetNumeroClasseVide(FClasseVide);
        Lignes().DeclarerValeursInterdites();
        ClassesMEF().DeclarerValeursInterdites();
        ClassesMatieres().DeclarerValeursInterdites();

        FFrancais = Matiere("Français");
        FMaths = Matiere("Mathématiques");
        FAnglais = Matiere("Anglais");
        F3eme = MEF("10310019110");
        F4eme = MEF("10210001110");
    }

    TXiRelationMatiereMEF& Lignes() { return FBase.Xi<TXiRelationMatiereMEF>("RelationMatiereMEF"); }
    TXiRelationRelationsMatiereMEF& Liens() {
        return FBase.Xi<TXiRelationRelationsMatiereMEF>("RelationRelationsMatiereMEF");
    }
    TXiRelationClasseMEF& ClassesMEF() { return FBase.Xi<TXiRelationClasseMEF>("RelationClasseMEF"); }
    TXiRelationClasseMatiere& ClassesMatieres() { return FBase.Xi<TXiRelationClasseMatiere>("RelationClasseMatiere"); }
    TXiRelationClasseSimulation& ClassesSimulations() {
        return FBase.Xi<TXiRelationClasseSimulation>("RelationClasseSimulation");
    }

    // Referenced articles, as they stand in their tables.
    template <class T>
    uint32_t Ajouter(const char* ATable, T AArticle) {
        AArticle.Ident = ++FIdents;
        return FBase.Table(ATable)->AjouterArticle(&AArticle);
    }
    uint32_t Matiere(const char* ALibelle) {
        TypeMatiere m;
        m.Libelle = QString::fromUtf8(ALibelle);
        return Ajouter("Matiere", m);
    }
    uint32_t Ponderation(double ANumerateur, double ADenominateur) {
        TypePonderation p;
        p.Numerateur = ANumerateur;
        p.Denominateur = ADenominateur;
        return Ajouter("Ponderation", p);
    }
    uint32_t Classe(const char* ANom) {
        TypeClasse c{};
        c.Nom = QString::fromUtf8(ANom);
        return Ajouter("Classe", c);
    }
    uint32_t MEF(const char* ACode) {
        TypeMEF m;
        m.Code = QString::fromUtf8(ACode);
        return Ajouter("MEF", m);
    }
    uint32_t Discipline(const char* ANom) {
        TypeDiscipline d;
        d.Nom = QString::fromUtf8(ANom);
        return Ajouter("Discipline", d);
    }

    uint32_t Ligne(uint32_t AMEF, uint32_t AMatiere,
                   const std::function<void(TypeRelationMatiereMEF&)>& AReglage = {}) {
        TypeRelationMatiereMEF r;
        Lignes().InitialiserArticle(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        if (AReglage)
            AReglage(r);
        return Lignes().Creer(r);
    }
    // A row that heads sub-services: created, then made its own mother.
    uint32_t LigneMere(uint32_t AMEF, uint32_t AMatiere) {
        const uint32_t n = Ligne(AMEF, AMatiere);
        TypeRelationMatiereMEF r;
        Lignes().LireArticle(n, r);
        r.NumeroRelationMere = n;
        Lignes().Modifier(n, r);
        return n;
    }
    // A sub-service of AMere, held in the row and by a link.
    uint32_t LigneFille(uint32_t AMere, uint32_t AMatiere) {
        TypeRelationMatiereMEF mere;
        Lignes().LireArticle(AMere, mere);
        const uint32_t n =
            Ligne(mere.NumeroMEF, AMatiere, [AMere](TypeRelationMatiereMEF& r) { r.NumeroRelationMere = AMere; });
        Lien(AMere, n);
        return n;
    }
    uint32_t Lien(uint32_t AMere, uint32_t AFille) {
        TypeRelationRelationsMatiereMEF l;
        Liens().InitialiserArticle(l);
        l.NumeroRelationMere = AMere;
        l.NumeroRelationFille = AFille;
        return Liens().Creer(l);
    }
    uint32_t ClasseMEF(uint32_t AClasse, uint32_t AMEF) {
        TypeRelationClasseMEF r;
        ClassesMEF().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroMEF = AMEF;
        return ClassesMEF().Creer(r);
    }
    uint32_t ClasseMatiere(uint32_t AClasse, uint32_t AMatiere) {
        TypeRelationClasseMatiere r;
        ClassesMatieres().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroMatiere = AMatiere;
        return ClassesMatieres().Creer(r);
    }
    uint32_t Simulation(const char* ALibelle) {
        TypeSimulation s;
        s.Libelle = QString::fromUtf8(ALibelle);
        return Ajouter("Simulation", s);
    }
    uint32_t ClasseSimulation(uint32_t AClasse, uint32_t ASimulation) {
        TypeRelationClasseSimulation r;
        r.NumeroClasse = AClasse;
        r.NumeroSimulation = ASimulation;
        return ClassesSimulations().Creer(r);
    }

    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 1000;
    uint32_t FMatiereParDefaut = 0, FPonderationParDefaut = 0, FClasseVide = 0;
    uint32_t FFrancais = 0, FMaths = 0, FAnglais = 0, F3eme = 0, F4eme = 0;
};

TEST_F(MatieresMEF, NouvellesLignesPrennentLesDefauts) {
    TypeRelationMatiereMEF r;
    Lignes().InitialiserArticle(r);
    EXPECT_EQ(r.NumeroPonderation, FPonderationParDefaut);
    EXPECT_EQ(r.EffectifParGroupe, 15u); // a new base's group size
    EXPECT_EQ(r.NumeroDiscipline, 0u);
    EXPECT_EQ(r.ModaliteDElection, TypeModaliteDElection::SansModalite);
    EXPECT_EQ(r.NumeroRelationMere, 0u);

    // The group size follows the settings; a row made with the defaults is accepted as is.
    FPrevisionnel.SetEffectifParGroupeParDefaut(12);
    const uint32_t n = Ligne(F3eme, FFrancais);
    EXPECT_EQ(Lignes().Contenu(n)->EffectifParGroupe, 12u);
    EXPECT_EQ(Lignes().Contenu(n)->NumeroPonderation, FPonderationParDefaut);

    TypeRelationClasseMatiere c;
    ClassesMatieres().InitialiserArticle(c);
    EXPECT_EQ(c.Poids, 1u);
}

TEST_F(MatieresMEF, ReferencesRefusees) {
    const uint32_t classe = Classe("3A");
    const uint32_t mefSupprime = MEF("999");
    FBase.Table("MEF")->Supprimer(mefSupprime);
    struct Cas {
        const char* Nom;
        std::function<void()> Creer;
    };
    const Cas cas[] = {
        {"built-in subject in a curriculum", [&] { Ligne(F3eme, FMatiereParDefaut); }},
        {"curriculum without subject", [&] { Ligne(F3eme, 0); }},
        {"curriculum without formation", [&] { Ligne(0, FFrancais); }},
        {"curriculum of a deleted formation", [&] { Ligne(mefSupprime, FFrancais); }},
        {"curriculum without weighting",
         [&] { Ligne(F3eme, FFrancais, [](TypeRelationMatiereMEF& r) { r.NumeroPonderation = 0; }); }},
        {"curriculum with a missing mother",
         [&] { Ligne(F3eme, FFrancais, [](TypeRelationMatiereMEF& r) { r.NumeroRelationMere = 77; }); }},
        {"link to a missing daughter", [&] { Lien(Ligne(F3eme, FMaths), 77); }},
        {"formation of the empty class", [&] { ClasseMEF(FClasseVide, F3eme); }},
        {"class without formation", [&] { ClasseMEF(classe, 0); }},
        {"subject of the empty class", [&] { ClasseMatiere(FClasseVide, FFrancais); }},
        {"built-in subject of a class", [&] { ClasseMatiere(classe, FMatiereParDefaut); }},
    };
    for (const Cas& c : cas)
        EXPECT_THROW(c.Creer(), EExceptionReferencementInvalide) << c.Nom;
    EXPECT_EQ(Liens().NombreArticles(), 0u);
    EXPECT_EQ(ClassesMEF().NombreArticles(), 0u);
    EXPECT_EQ(ClassesMatieres().NombreArticles(), 0u);

    // No discipline is fine.
    EXPECT_NE(Ligne(F3eme, FAnglais), 0u);
}

TEST_F(MatieresMEF, UnSeulLienParPaire) {
    const uint32_t a = Classe("3A"), b = Classe("3B");
    const uint32_t mere = LigneMere(F3eme, FFrancais);
    const uint32_t autreMere = LigneMere(F3eme, FMaths);
    const uint32_t fille = LigneFille(mere, FAnglais);
    ClasseMEF(a, F3eme);
    ClasseMatiere(a, FFrancais);
    const uint32_t simulation = Simulation("Objectif brevet");
    ClasseSimulation(a, simulation);
    struct Cas {
        const char* Nom;
        std::function<void()> Creer;
    };
    const Cas cas[] = {
        {"a second mother for a row", [&] { Lien(autreMere, fille); }},
        {"the same class and formation", [&] { ClasseMEF(a, F3eme); }},
        {"the same class and subject", [&] { ClasseMatiere(a, FFrancais); }},
        {"the same class and simulation", [&] { ClasseSimulation(a, simulation); }},
    };
    for (const Cas& c : cas)
        EXPECT_THROW(c.Creer(), EExceptionCreationImpossible) << c.Nom;
    EXPECT_EQ(Liens().NombreArticles(), 1u);
    // Other pairs are fine.
    EXPECT_NE(ClasseMEF(a, F4eme), 0u);
    EXPECT_NE(ClasseMEF(b, F3eme), 0u);
    EXPECT_NE(ClasseMatiere(b, FFrancais), 0u);
    EXPECT_NE(ClasseSimulation(b, simulation), 0u);
}

TEST_F(MatieresMEF, MeresEtFilles) {
    const uint32_t mere = LigneMere(F3eme, FFrancais);
    const uint32_t fille1 = LigneFille(mere, FMaths);
    const uint32_t fille2 = LigneFille(mere, FAnglais);
    const uint32_t seule = Ligne(F3eme, FAnglais);
    // A dangling mother, as a damaged file could hold it.
    TypeRelationMatiereMEF orpheline;
    Lignes().InitialiserArticle(orpheline);
    orpheline.Ident = 900;
    orpheline.NumeroMEF = F4eme;
    orpheline.NumeroMatiere = FMaths;
    orpheline.NumeroRelationMere = 99;
    const uint32_t sansMere = Lignes().AjouterArticle(&orpheline);

    struct Cas {
        uint32_t Ligne;
        uint32_t MatiereMere, Matiere;
    };
    const Cas cas[] = {
        {fille1, FFrancais, FMaths},
        {mere, FFrancais, FFrancais},
        {seule, FAnglais, FAnglais},
        {sansMere, FMaths, FMaths},
        {999, 0, 0},
    };
    for (const Cas& c : cas) {
        uint32_t matiereMere = 7, matiere = 7;
        Lignes().GetMatieres(c.Ligne, matiereMere, matiere);
        EXPECT_EQ(matiereMere, c.MatiereMere) << c.Ligne;
        EXPECT_EQ(matiere, c.Matiere) << c.Ligne;
    }

    EXPECT_EQ(Liens().GetNombreFilles(mere), 2u);
    EXPECT_EQ(Liens().GetNombreFilles(fille1), 0u);
    EXPECT_EQ(Vecteur(Liens().GetNumerosParRelationMere(mere)).size(), 2u);
    EXPECT_EQ(Liens().GetNumeroParRelationFille(seule), 0u);
    EXPECT_FALSE(Liens().EstMereSansFille(mere));
    EXPECT_FALSE(Liens().EstMereSansFille(seule)); // not its own mother
    EXPECT_FALSE(Liens().EstMereSansFille(999));

    // A mother with daughters pointing to it stays; once they are gone its
    // reference to itself does not keep it.
    EXPECT_THROW(Lignes().Supprimer(mere), EExceptionReferencementArticleSurSuppression);
    for (const uint32_t fille : {fille1, fille2}) {
        Liens().Supprimer(Liens().GetNumeroParRelationFille(fille));
        Lignes().Supprimer(fille);
    }
    EXPECT_TRUE(Liens().EstMereSansFille(mere));
    Lignes().Supprimer(mere);
    EXPECT_FALSE(Lignes().ExisteArticle(mere));
}

TEST_F(MatieresMEF, LignesDUneFormation) {
    const uint32_t mefApres = MEF("300");
    const uint32_t mere = LigneMere(F4eme, FFrancais);
    const uint32_t fille = LigneFille(mere, FMaths);
    const uint32_t eteinte = Ligne(F4eme, FAnglais, [](TypeRelationMatiereMEF& r) { r.Desactivee = true; });
    const uint32_t option = Ligne(
        F4eme, FAnglais, [](TypeRelationMatiereMEF& r) { r.ModaliteDElection = TypeModaliteDElection::Facultative; });
    // Rows of the formations numbered on either side of 4ème.
    ASSERT_LT(F3eme, F4eme);
    ASSERT_LT(F4eme, mefApres);
    Ligne(F3eme, FAnglais, [](TypeRelationMatiereMEF& r) { r.ModaliteDElection = TypeModaliteDElection::Extra; });
    Ligne(mefApres, FFrancais);

    struct Cas {
        bool AvecMeres, AvecDesactivees;
        V Attendu;
    };
    const Cas cas[] = {
        {false, false, V{fille, option}},
        {true, false, V{mere, fille, option}},
        {false, true, V{fille, eteinte, option}},
        {true, true, V{mere, fille, eteinte, option}},
    };
    for (const Cas& c : cas) {
        TypeEnsembleCardinal ensemble{12345};
        Liens().GetRelationsMatiereMEFDuMEF(F4eme, c.AvecMeres, c.AvecDesactivees, ensemble);
        TypeEnsembleCardinal attendu;
        for (const uint32_t n : c.Attendu)
            attendu.Add(n);
        EXPECT_EQ(Vecteur(ensemble), Vecteur(attendu)) << c.AvecMeres << c.AvecDesactivees;
    }
    TypeEnsembleCardinal vide{1};
    Liens().GetRelationsMatiereMEFDuMEF(MEF("sans lignes"), true, true, vide);
    EXPECT_EQ(vide.Count(), 0);
}

TEST_F(MatieresMEF, RecherchesDesLignes) {
    const uint32_t histoire = Discipline("Histoire"), lettres = Discipline("Lettres");
    const uint32_t double_ = Ponderation(2, 1);
    auto avec = [](uint32_t AEffectif, uint32_t AParGroupe, uint32_t ADiscipline, uint32_t APonderation = 0) {
        return [=](TypeRelationMatiereMEF& r) {
            r.Effectif = AEffectif;
            r.EffectifParGroupe = AParGroupe;
            r.NumeroDiscipline = ADiscipline;
            if (APonderation)
                r.NumeroPonderation = APonderation;
        };
    };
    // Created out of index order.
    const uint32_t maths4 = Ligne(F4eme, FMaths, avec(30, 15, 0));
    const uint32_t francais3b = Ligne(F3eme, FFrancais, avec(28, 12, lettres, double_));
    const uint32_t maths3 = Ligne(F3eme, FMaths, avec(28, 15, 0));
    const uint32_t francais3 = Ligne(F3eme, FFrancais, avec(30, 15, lettres));
    const uint32_t francais4 = Ligne(F4eme, FFrancais, avec(30, 12, histoire));

    // A formation's rows by subject, then weighting (the default one first).
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParMEF(F3eme)), (V{francais3, francais3b, maths3}));
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParMEFEtEffectif(F3eme, 28)), (V{francais3b, maths3}));
    EXPECT_TRUE(Lignes().GetNumerosParMEFEtEffectif(F3eme, 29).empty());
    // A subject's rows by formation, then by number.
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParMatiere(FFrancais)), (V{francais3b, francais3, francais4}));
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParMatiereEtEffectifParGroupe(FFrancais, 12)), (V{francais3b, francais4}));
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParMatiereEtDiscipline(FFrancais, lettres)), (V{francais3b, francais3}));
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParMatiereEtDiscipline(FMaths, 0)), (V{maths3, maths4}));
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParDiscipline(histoire)), (V{francais4}));
    EXPECT_EQ(Vecteur(Lignes().GetNumerosParPonderation(double_)), (V{francais3b}));
    EXPECT_TRUE(Lignes().GetNumerosParMatiere(FAnglais).empty());
}

TEST_F(MatieresMEF, RecherchesDesClasses) {
    const uint32_t a = Classe("3A"), b = Classe("3B");
    const uint32_t bTroisieme = ClasseMEF(b, F3eme);
    const uint32_t aQuatrieme = ClasseMEF(a, F4eme);
    const uint32_t aTroisieme = ClasseMEF(a, F3eme);
    EXPECT_EQ(ClassesMEF().GetNumeroParClasseEtMEF(a, F3eme), aTroisieme);
    EXPECT_EQ(ClassesMEF().GetNumeroParClasseEtMEF(b, F4eme), 0u);
    EXPECT_EQ(Vecteur(ClassesMEF().GetNumerosParClasse(a)), (V{aTroisieme, aQuatrieme}));
    EXPECT_EQ(Vecteur(ClassesMEF().GetNumerosParMEF(F3eme)), (V{aTroisieme, bTroisieme}));
    EXPECT_EQ(Vecteur(ClassesMEF().GetClassesDeMEF(F3eme)), (V{a, b}));
    EXPECT_TRUE(ClassesMEF().GetClassesDeMEF(MEF("vide")).empty());

    const uint32_t bFrancais = ClasseMatiere(b, FFrancais);
    const uint32_t aFrancais = ClasseMatiere(a, FFrancais);
    const uint32_t aMaths = ClasseMatiere(a, FMaths);
    EXPECT_EQ(ClassesMatieres().GetNumeroParClasseEtMatiere(a, FMaths), aMaths);
    EXPECT_EQ(ClassesMatieres().GetNumeroParClasseEtMatiere(b, FMaths), 0u);
    EXPECT_EQ(Vecteur(ClassesMatieres().GetNumerosParClasse(a)), (V{aFrancais, aMaths}));
    EXPECT_EQ(Vecteur(ClassesMatieres().GetNumerosParMatiere(FFrancais)), (V{aFrancais, bFrancais}));
    EXPECT_EQ(ClassesMatieres().GetPoids(aMaths), 1u);

    const uint32_t s1 = Simulation("Trimestre A"), s2 = Simulation("Trimestre B");
    const uint32_t bS1 = ClasseSimulation(b, s1);
    const uint32_t aS2 = ClasseSimulation(a, s2);
    const uint32_t aS1 = ClasseSimulation(a, s1);
    EXPECT_EQ(ClassesSimulations().GetNumeroParClasseEtSimulation(a, s1), aS1);
    EXPECT_EQ(ClassesSimulations().GetNumeroParClasseEtSimulation(b, s2), 0u);
    EXPECT_EQ(Vecteur(ClassesSimulations().GetNumerosParClasse(a)), (V{aS1, aS2}));
    EXPECT_EQ(Vecteur(ClassesSimulations().GetNumerosParSimulation(s1)), (V{aS1, bS1}));
    EXPECT_EQ(Vecteur(ClassesSimulations().GetSimulationsDeClasse(a)), (V{s1, s2}));
    EXPECT_EQ(Vecteur(ClassesSimulations().GetClassesDeSimulation(s1)), (V{a, b}));
    EXPECT_TRUE(ClassesSimulations().GetClassesDeSimulation(Simulation("vide")).empty());
}

} // namespace
} // namespace vsm
