// Course questions: missing courses answer the empty value or raise, the
// reasons that forbid co-teaching, weeks that vary over a domain, and the
// weeks a course really takes.

#include "model/queries/Requetes_Cours.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

class RequetesCours : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    uint32_t CreerCours(TypeParenteCours AParente, uint32_t APere, const TypeDomaine& ADomaine) {
        TypeCours c = NouveauCours();
        c.StatutCours = TypeStatutCours::EnseignementNormal;
        c.Periode = TypeGenrePeriode::SemaineAB;
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        c.DomainePotentiel = ADomaine;
        c.DomaineCours = ADomaine;
        return Cours().Creer(c);
    }
    TRequetesCours& R() { return FBase.Requetes<TRequetesCours>(); }
};

TEST_F(RequetesCours, UnCoursAbsentDonneLaValeurVideOuLeve) {
    const uint32_t absent = 4242;
    TypeDuree duree(3.0);
    R().GetDureeCours(absent, duree);
    EXPECT_EQ(duree.ComparerAvec(TypeDuree()), 0);
    EXPECT_EQ(R().GetDateHeureCours(absent, 3), 0);
    EXPECT_FALSE(R().EstCoursDeCalendrierPeriode(absent, 1));
    TypeDomaine d = Semaines(1, 4);
    R().GetDomaineCoursAvantDate(absent, d, 50000);
    EXPECT_TRUE(d.EstVide());
    EXPECT_FALSE(R().EstPereAvecRessourcesPropres(absent));
    EXPECT_THROW(R().GetObstaclesCoEnseignement(absent, Semaines(1, 4)), EExceptionArticleInexistant);
    EXPECT_THROW(R().EstCoursVariableSurDomaine(absent, Semaines(1, 4), true), EExceptionArticleInexistant);
    EXPECT_THROW(R().EstCoursSurPeriodesEntieres(absent, 0), EExceptionArticleInexistant);
}

TEST_F(RequetesCours, ObstaclesAuCoEnseignement) {
    const TypeDomaine annee = Semaines(1, 52);
    const uint32_t simple = CreerCours(TypeParenteCours::CoursSimple, 0, annee);
    const uint32_t pere = CreerCours(TypeParenteCours::CoursPere, 0, annee);
    const uint32_t fils = CreerCours(TypeParenteCours::CoursFils, pere, annee);
    struct Cas {
        uint32_t Cours;
        uint8_t Obstacles;
    } cas[] = {{simple, 1}, {pere, 1 | 2}, {fils, 1 | 4}};
    for (const Cas& c : cas) {
        EXPECT_EQ(R().GetObstaclesCoEnseignement(c.Cours, annee), c.Obstacles) << c.Cours;
        EXPECT_FALSE(R().PeutEtreCoEnseignement(c.Cours, annee));
    }
}

TEST_F(RequetesCours, CoursVariableSurDomaine) {
    const uint32_t cours = CreerCours(TypeParenteCours::CoursSimple, 0, Semaines(1, 10));
    EXPECT_FALSE(R().EstCoursVariableSurDomaine(cours, TypeDomaine(), true));
    EXPECT_FALSE(R().EstCoursVariableSurDomaine(cours, Semaines(2, 5), true));
    EXPECT_FALSE(R().EstCoursVariableSurDomaine(cours, Semaines(20, 30), true));
    EXPECT_TRUE(R().EstCoursVariableSurDomaine(cours, Semaines(5, 15), true));
    // A son answers for its father's whole family.
    const uint32_t pere = CreerCours(TypeParenteCours::CoursPere, 0, Semaines(1, 20));
    const uint32_t fils = CreerCours(TypeParenteCours::CoursFils, pere, Semaines(1, 10));
    EXPECT_TRUE(R().EstCoursVariableSurDomaine(fils, Semaines(1, 20), true));
    EXPECT_FALSE(R().EstCoursVariableSurDomaine(fils, Semaines(1, 10), true));
}

TEST_F(RequetesCours, PeriodesEntieresSansCalendrier) {
    const uint32_t annee = CreerCours(TypeParenteCours::CoursSimple, 0, Semaines(1, 52));
    const uint32_t partie = CreerCours(TypeParenteCours::CoursSimple, 0, Semaines(1, 10));
    EXPECT_TRUE(R().EstCoursSurPeriodesEntieres(annee, 0));
    EXPECT_FALSE(R().EstCoursSurPeriodesEntieres(partie, 0));
}

TEST_F(RequetesCours, DomaineEffectifSansAnnulation) {
    const uint32_t cours = CreerCours(TypeParenteCours::CoursSimple, 0, Semaines(3, 9));
    TypeDomaine d;
    R().GetDomaineEffectifDuCours(cours, d);
    EXPECT_EQ(d, Semaines(3, 9));
}

} // namespace
} // namespace vsm
