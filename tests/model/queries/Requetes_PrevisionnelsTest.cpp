// The forecast of next year's teaching: weekly durations of forecast courses
// and their split into sessions, disciplines and levels reached through
// alignments, computed head counts, and the colour of a new alignment.

#include "model/queries/Requetes_Previsionnels.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_CoursPrevisionnel.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationClassePrevMEF.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationServicePrevisionnelMatiereMEF.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

TypeDuree Heures(double AHeures) { return TypeDuree(AHeures / 24.0); }

struct TSeances {
    uint32_t Nombre;
    double Heures;
};

class RequetesPrevisionnels : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesPrevisionnels() { FBase.ParametresGrille().SetDureeSequence(Heures(1)); }

    TRequetesPrevisionnels& R() { return FBase.Requetes<TRequetesPrevisionnels>(); }

    uint32_t Matiere(const char* ALibelle, uint32_t ADiscipline = 0) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = QString::fromUtf8(ALibelle).left(4);
        m.NumeroDiscipline = ADiscipline;
        return Matieres().Creer(m);
    }
    uint32_t Discipline(const char* ANom) {
        TypeDiscipline d;
        FBase.Xi<TXiDiscipline>().InitialiserArticle(d);
        d.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiDiscipline>().Creer(d);
    }
    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t ClassePrev(const char* ANom, uint32_t ANiveau) {
        TypeClassePrev c;
        FBase.Xi<TXiClassePrev>().InitialiserArticle(c);
        c.Nom = QString::fromUtf8(ANom);
        c.NumeroNiveau = ANiveau;
        return FBase.Xi<TXiClassePrev>().Creer(c);
    }
    uint32_t Alignement(uint32_t AMatiere, TColor ACouleur = 0) {
        TypeAlignementPrevisionnel a;
        FBase.Xi<TXiAlignementPrevisionnel>().InitialiserArticle(a);
        a.NumeroMatiere = AMatiere;
        a.Couleur = ACouleur;
        return FBase.Xi<TXiAlignementPrevisionnel>().Creer(a);
    }
    uint32_t AlignementMatiere(uint32_t AAlignement, uint32_t AMatiere) {
        TypeAlignementMatierePrevisionnel a;
        FBase.Xi<TXiAlignementMatierePrevisionnel>().InitialiserArticle(a);
        a.NumeroAlignementPrev = AAlignement;
        a.NumeroMatiere = AMatiere;
        return FBase.Xi<TXiAlignementMatierePrevisionnel>().Creer(a);
    }
    uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t AAlignementMatiere = 0, uint32_t AEffectif = 0) {
        TypeServicePrevisionnel s;
        FBase.Xi<TXiServicePrevisionnel>().InitialiserArticle(s);
        s.NumeroClassePrev = AClasse;
        s.NumeroMatiere = AMatiere;
        s.NumeroAlignementMatiere = AAlignementMatiere;
        s.Effectif = AEffectif;
        s.DureeClasse = Heures(3);
        const uint32_t n = FBase.Xi<TXiServicePrevisionnel>().Creer(s);
        s.NumeroServicePere = n;
        FBase.Xi<TXiServicePrevisionnel>().Modifier(n, s);
        return n;
    }
    // One colour of the palette per alignment of the level.
    void Aligner(uint32_t ANiveau, uint32_t AMatiere, TColor ACouleur) {
        const uint32_t a = Alignement(AMatiere, ACouleur);
        Service(ClassePrev(QString::number(++FClasses).toUtf8().constData(), ANiveau), AMatiere,
                AlignementMatiere(a, AMatiere));
    }

    uint32_t FClasses = 0;
    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesPrevisionnels, DecomposerDuree) {
    const struct {
        double Heures;
        std::vector<TSeances> Attendu;
    } cas[] = {{0, {}},
               {-1, {}},
               {0.5, {{1, 0.5}}},
               {1.5, {{1, 1.5}}},
               {2, {{2, 1}}},
               {2.5, {{1, 1}, {1, 1.5}}},
               {3, {{3, 1}}},
               {4, {{4, 1}}},
               {5, {{3, 1}, {1, 2}}},
               {6.5, {{3, 1}, {1, 2}, {1, 1.5}}},
               {7, {{3, 1}, {2, 2}}},
               {9, {{3, 3}}},
               {10, {{3, 3}, {1, 1}}}};
    for (const auto& c : cas) {
        for (const bool dedoublement : {false, true}) {
            TypeListeCompositionCoursPrev liste;
            R().DecomposerDuree(Heures(c.Heures), dedoublement, liste);
            ASSERT_EQ(liste.Count(), int32_t(c.Attendu.size())) << c.Heures;
            for (int32_t i = 0; i < liste.Count(); ++i) {
                const TypeCompositionCoursPrev s = liste[i];
                EXPECT_EQ(s.NombreCours, c.Attendu[std::size_t(i)].Nombre) << c.Heures << " #" << i;
                EXPECT_EQ(s.DureeCours, Heures(c.Attendu[std::size_t(i)].Heures)) << c.Heures << " #" << i;
                EXPECT_FALSE(s.Quinzaine);
                EXPECT_EQ(s.Dedoublement, dedoublement);
            }
        }
    }
}

TEST_F(RequetesPrevisionnels, DecomposerDureeSansSequence) {
    FBase.ParametresGrille().SetDureeSequence(TypeDuree());
    TypeListeCompositionCoursPrev liste;
    R().DecomposerDuree(Heures(10), false, liste);
    ASSERT_EQ(liste.Count(), 1) << "one session rather than a division by zero";
    EXPECT_EQ(liste[0].DureeCours, Heures(10));
}

TEST_F(RequetesPrevisionnels, DureeDesCompositions) {
    const auto composition = [](uint32_t ANombre, double AHeures, bool AQuinzaine, bool ADedoublement) {
        TypeCompositionCoursPrev c;
        c.NombreCours = ANombre;
        c.DureeCours = Heures(AHeures);
        c.Quinzaine = AQuinzaine;
        c.Dedoublement = ADedoublement;
        return c;
    };
    TypeCoursPrevisionnel cours;
    cours.ListeCompositions.Append(composition(2, 1, false, false)); // 2h
    cours.ListeCompositions.Append(composition(1, 1.5, true, true)); // both: 1h30
    cours.ListeCompositions.Append(composition(2, 1, true, false));  // 1h
    cours.ListeCompositions.Append(composition(1, 1, false, true));  // 2h
    cours.ListeCompositions.Append(composition(0, 5, false, false)); // none
    TypeDuree duree;
    R().GetDureeDeCompositions(cours, false, duree);
    EXPECT_EQ(duree, Heures(6.5));
    R().GetDureeDeCompositions(cours, true, duree);
    EXPECT_EQ(duree, Heures(6.5)) << "no service, no weighting";

    R().GetDureeCoursPrevisionnel(999, false, duree);
    EXPECT_EQ(duree, TypeDuree());
}

TEST_F(RequetesPrevisionnels, CouleurLibrePourNiveau) {
    const uint32_t sixieme = Niveau("6e");
    const uint32_t cinquieme = Niveau("5e");
    const uint32_t maths = Matiere("Maths");
    EXPECT_EQ(R().GetCouleurLibrePourNiveau(sixieme), TColor(0xFFCCFF)) << "no alignment yet";

    Aligner(sixieme, maths, cPaletteAlignements[0]);
    Aligner(sixieme, maths, cPaletteAlignements[2]);
    Aligner(sixieme, maths, TColor(0x123456)); // outside the palette
    Aligner(cinquieme, maths, cPaletteAlignements[1]);
    EXPECT_EQ(R().GetCouleurLibrePourNiveau(sixieme), cPaletteAlignements[1]);
    EXPECT_EQ(R().GetCouleurLibrePourNiveau(cinquieme), cPaletteAlignements[0]);

    for (std::size_t i = 0; i < cPaletteAlignements.size(); ++i)
        if (i != 0 && i != 2)
            Aligner(sixieme, maths, cPaletteAlignements[i]);
    EXPECT_EQ(R().GetCouleurLibrePourNiveau(sixieme), TColor(0xFFCCFF)) << "every colour once: the first again";
}

TEST_F(RequetesPrevisionnels, DisciplineEtMatiereCommune) {
    const uint32_t sciences = Discipline("Sciences");
    const uint32_t lettres = Discipline("Lettres");
    const uint32_t maths = Matiere("Maths", sciences);
    const uint32_t physique = Matiere("Physique", sciences);
    const uint32_t francais = Matiere("Francais", lettres);
    const uint32_t classe = ClassePrev("6A", Niveau("6e"));

    const uint32_t aSciences = Alignement(maths);
    const uint32_t amMaths = AlignementMatiere(aSciences, maths);
    Service(classe, maths, amMaths);
    const uint32_t amPhysique = AlignementMatiere(aSciences, physique);
    Service(classe, physique, amMaths);
    const uint32_t aMixte = Alignement(francais);
    const uint32_t amMixte = AlignementMatiere(aMixte, francais);
    Service(classe, francais, amMixte);
    Service(classe, maths, amMixte);
    (void)amPhysique;

    EXPECT_EQ(R().GetDisciplinePrevisionnelle(0, amMaths), sciences);
    EXPECT_EQ(R().GetDisciplinePrevisionnelle(999, amMixte), 0u) << "two disciplines";
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Martin"));
    TypeProfesseur p;
    FBase.Xi<TXiProfesseur>().LireArticle(prof, p);
    p.NumeroDiscipline = lettres;
    FBase.Xi<TXiProfesseur>().Modifier(prof, p);
    EXPECT_EQ(R().GetDisciplinePrevisionnelle(prof, amMaths), lettres) << "the teacher's own";

    const uint32_t parDefaut = Matieres().GetNumeroMatiereParDefaut();
    const uint32_t aMaths2 = Alignement(maths);
    const struct {
        std::vector<uint32_t> Alignements;
        int32_t Haut;
        uint32_t Attendu;
    } cas[] = {{{aSciences, aMaths2}, 1, maths},    {{aSciences, 999, aMaths2}, 2, maths},
               {{aSciences, aMixte}, 1, parDefaut}, {{aSciences, aMixte}, 0, maths},
               {{999, 998}, 1, parDefaut},          {{}, -1, parDefaut}};
    for (const auto& c : cas)
        EXPECT_EQ(R().GetMatiereCommune(c.Alignements, c.Haut), c.Attendu);
}

TEST_F(RequetesPrevisionnels, NiveauxEtCoursDesAlignements) {
    const uint32_t sixieme = Niveau("6e");
    const uint32_t cinquieme = Niveau("5e");
    const uint32_t maths = Matiere("Maths");
    const uint32_t a = Alignement(maths);
    const uint32_t am = AlignementMatiere(a, maths);
    EXPECT_EQ(R().GetNiveauDeLAlignement(a), 0u) << "no service";
    const uint32_t s1 = Service(ClassePrev("6A", sixieme), maths, am);
    Service(ClassePrev("6B", sixieme), maths, am);
    EXPECT_EQ(R().GetNiveauDeLAlignement(a), sixieme);
    Service(ClassePrev("5A", cinquieme), maths, am);
    EXPECT_EQ(R().GetNiveauDeLAlignement(a), 0u) << "two levels";

    TypeCoursPrevisionnel cours;
    FBase.Xi<TXiCoursPrevisionnel>().InitialiserArticle(cours);
    cours.NumeroAlignementPrev = a;
    const uint32_t c = FBase.Xi<TXiCoursPrevisionnel>().Creer(cours);
    EXPECT_EQ(R().GetCoursPrevDeLAlignementMatiere(am), c);
    EXPECT_EQ(R().GetCoursPrevDuService(s1), c);
    EXPECT_THROW(R().GetCoursPrevDuService(999), EExceptionArticleInexistant);
    EXPECT_THROW(R().GetCoursPrevDeLAlignementMatiere(999), EExceptionArticleInexistant);
}

TEST_F(RequetesPrevisionnels, EffectifCalcule) {
    const uint32_t sixieme = Niveau("6e");
    const uint32_t maths = Matiere("Maths");
    const uint32_t classe = ClassePrev("6A", sixieme);
    const auto mef = [&](const char* ACode, uint32_t AEffectif) {
        TypeMEF m;
        FBase.Xi<TXiMEF>().InitialiserArticle(m);
        m.Code = QString::fromUtf8(ACode);
        m.NumeroNiveau = sixieme;
        m.EffectifMEF = AEffectif;
        return FBase.Xi<TXiMEF>().Creer(m);
    };
    const auto ligne = [&](uint32_t AMEF, uint32_t AEffectif) {
        TypeRelationMatiereMEF r;
        FBase.Xi<TXiRelationMatiereMEF>().InitialiserArticle(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = maths;
        r.Effectif = AEffectif;
        return FBase.Xi<TXiRelationMatiereMEF>().Creer(r);
    };
    const auto dansClasse = [&](uint32_t AMEF, uint32_t AEffectif) {
        TypeRelationClassePrevMEF r;
        FBase.Xi<TXiRelationClassePrevMEF>().InitialiserArticle(r);
        r.NumeroClassePrev = classe;
        r.NumeroMEF = AMEF;
        r.Effectif = AEffectif;
        FBase.Xi<TXiRelationClassePrevMEF>().Creer(r);
    };
    const auto lier = [&](uint32_t AService, uint32_t ALigne) {
        TypeRelationServicePrevisionnelMatiereMEF r;
        FBase.Xi<TXiRelationServicePrevisionnelMatiereMEF>().InitialiserArticle(r);
        r.NumeroServicePrev = AService;
        r.NumeroRelationMatiereMEF = ALigne;
        FBase.Xi<TXiRelationServicePrevisionnelMatiereMEF>().Creer(r);
    };
    const uint32_t generale = mef("GEN", 100);
    const uint32_t bilangue = mef("BIL", 30);
    dansClasse(generale, 20);
    dansClasse(bilangue, 8);

    const uint32_t entier = Service(classe, maths, 0, 28);
    lier(entier, ligne(generale, 100));
    lier(entier, ligne(bilangue, 30));
    EXPECT_EQ(R().GetEffectifCalculeDuService(entier), 28u);
    EXPECT_TRUE(R().EstEffectifDuServiceCoherent(entier));

    const uint32_t partiel = Service(classe, maths, 0, 20);
    lier(partiel, ligne(generale, 100));
    lier(partiel, ligne(bilangue, 12)); // only some of the formation
    EXPECT_EQ(R().GetEffectifCalculeDuService(partiel), 0u);
    EXPECT_FALSE(R().EstEffectifDuServiceCoherent(partiel));
    EXPECT_EQ(R().GetEffectifCalculeDuService(999), 0u);

    TypeEnsembleCardinal services;
    R().GetServicesCoherentsDeClassePrev(classe, services);
    EXPECT_TRUE(services.IsEqual({entier}));
    R().GetServicesPeresDeClasseEntiere(classe, services);
    EXPECT_TRUE(services.IsEqual({entier}));
}

} // namespace
} // namespace vsm
