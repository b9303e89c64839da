// Substitute courses: the relation table's references and uniqueness, the
// lookups from either side with their orders, the weeks replaced (weeks 1 to
// 52 only), orphan substitutes, and the conversions of the temporary models.

#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCoursSubstitut.h"
#include "model/tables/Type_OutilsSubstituts.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

class CoursSubstituts : public ::testing::Test {
protected:
    CoursSubstituts() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {}

    TXiRelationCoursSubstitut& R() { return FBase.Xi<TXiRelationCoursSubstitut>("RelationCoursSubstitut"); }

    // Courses as they stand in their table.
    uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
        TypeCours c;
        c.Ident = ++FIdents;
        c.StatutCours = AStatut;
        return FBase.Table("Cours")->AjouterArticle(&c);
    }
    uint32_t Substitut() { return Cours(TypeStatutCours::EnseignementRemplacement); }
    uint32_t Relation(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
        TypeRelationCoursSubstitut r;
        R().InitialiserArticle(r);
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        return R().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
};

TEST_F(CoursSubstituts, ReferencesEtUnicite) {
    const uint32_t normal = Cours();
    const uint32_t substitut = Substitut();
    Relation(normal, substitut, Semaines({1}));
    EXPECT_THROW(Relation(normal, substitut, Semaines({2})), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(0, substitut, Semaines({2})), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(normal, 0, Semaines({2})), EExceptionReferencementInvalide);
    EXPECT_THROW(Relation(normal, 999, Semaines({2})), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase.Table("Cours")->Supprimer(substitut), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CoursSubstituts, DeuxSubstitutsSurDesSemainesDistinctes) {
    const uint32_t normal = Cours();
    const uint32_t s1 = Substitut();
    const uint32_t s2 = Substitut();
    const uint32_t r2 = Relation(normal, s2, Semaines({10}));
    const uint32_t r1 = Relation(normal, s1, Semaines({3, 4}));
    TypeDomaine d;

    R().GetDomaineSubstitue(normal, d);
    EXPECT_EQ(d, Semaines({3, 4, 10}));
    R().GetDomaineSubstitue(s1, d);
    EXPECT_TRUE(d.EstVide());

    EXPECT_EQ(Vecteur(R().GetNumerosRelationsDeCoursNormal(normal)), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(Vecteur(R().GetCoursSubstituts(normal)), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(Vecteur(R().GetCoursSubstitutsDansDomaine(normal, Semaines({4}))), (std::vector<uint32_t>{s1}));
    EXPECT_EQ(Vecteur(R().GetNumerosRelationsDansDomaine(normal, Semaines({4, 10}))),
              (std::vector<uint32_t>{r1, r2}));
    EXPECT_TRUE(R().GetCoursSubstitutsDansDomaine(normal, Semaines({5, 6, 7, 8, 9})).empty());

    EXPECT_EQ(R().GetNumeroRelation(normal, s2), r2);
    EXPECT_EQ(R().GetNumeroRelation(s2, normal), 0u);
    R().GetDomaineDuCouple(normal, s2, d);
    EXPECT_EQ(d, Semaines({10}));
    R().GetDomaine(999, d);
    EXPECT_TRUE(d.EstVide());
    EXPECT_EQ(Vecteur(R().ListerCoursSubstituts()), (std::vector<uint32_t>{s1, s2}));
}

TEST_F(CoursSubstituts, SemainesHorsDeUnACinquanteDeuxNeComptentPas) {
    const uint32_t normal = Cours();
    const uint32_t s = Substitut();
    Relation(normal, s, Semaines({1, 52}));
    // Bit 0 and the bits above week 52: no week at all.
    TypeDomaine brut;
    brut.FSemaines.Octets[0] = 1;   // bit 0
    brut.FSemaines.Octets[6] = 0xE0; // bits 53 to 55
    brut.FEmpty = 0xFF;
    EXPECT_TRUE(R().GetCoursSubstitutsDansDomaine(normal, brut).empty());
    EXPECT_EQ(Vecteur(R().GetCoursSubstitutsDansDomaine(normal, Semaines({52}))), (std::vector<uint32_t>{s}));
}

TEST_F(CoursSubstituts, SubstitutDeDeuxCoursEtOrphelins) {
    const uint32_t n1 = Cours();
    const uint32_t n2 = Cours();
    const uint32_t s = Substitut();
    Relation(n2, s, Semaines({5}));
    const uint32_t r1 = Relation(n1, s, Semaines({6}));
    EXPECT_EQ(R().GetNumeroCoursNormal(s), n1);
    EXPECT_EQ(Vecteur(R().GetCoursNormaux(s)), (std::vector<uint32_t>{n1, n2}));
    EXPECT_EQ(R().GetNumerosRelationsDeCoursSubstitut(s).Length(), 2);
    TypeDomaine d;
    R().GetDomaineDeSubstitut(s, d);
    EXPECT_EQ(d, Semaines({6}));
    R().GetDomaineDeSubstitut(n1, d);
    EXPECT_TRUE(d.EstVide());
    EXPECT_EQ(R().GetNumeroCoursNormal(n1), 0u);

    EXPECT_FALSE(R().EstSubstitutOrphelin(s));
    R().Supprimer(r1);
    R().Supprimer(R().GetNumeroRelation(n2, s));
    EXPECT_TRUE(R().EstSubstitutOrphelin(s));
    EXPECT_FALSE(R().EstSubstitutOrphelin(n1));
    EXPECT_THROW(R().EstSubstitutOrphelin(999), EExceptionArticleInexistant);
}

// --- Temporary models

TEST(OutilsSubstituts, ModelesDeRessourcesPartagesDansLOrdreDesGenres) {
    TypeModelesRCRTmp modeles;
    for (std::size_t g = 0; g < modeles.size(); ++g)
        modeles[g] = TypeModelesRCRTmpDUnGenre{{uint32_t(g + 1), Semaines({int32_t(g + 1)})}};
    const TypeRecModelesRCRTmp rec(modeles);
    EXPECT_TRUE(rec.ModelesProfesseur.MemeStockage(modeles[0]));
    EXPECT_EQ(rec.ModelesGroupe[0].NumeroRessource, 2u);
    EXPECT_EQ(rec.ModelesClasse[0].NumeroRessource, 3u);
    EXPECT_EQ(rec.ModelesPartieDivision[0].NumeroRessource, 4u);
    EXPECT_EQ(rec.ModelesSalle[0].NumeroRessource, 5u);
    const auto retour = TypeModelesRCRTmp(rec);
    for (std::size_t g = 0; g < modeles.size(); ++g)
        EXPECT_TRUE(retour[g].MemeStockage(modeles[g]));
}

TEST(OutilsSubstituts, PrecisionsDeDroitsGroupeesPuisConcatenees) {
    const TypeModelePrecisionsDroitsTmp droits{{GPD_SuppressionCours, GPDP_Professeur, 1},
                                               {GPD_ReservationSalleHebdo, GPDP_GroupeUtilisateur, 2},
                                               {GPD_ReservationSalleHebdo, GPDP_Professeur, 3}};
    const TypeRecModelePrecisionsDroitsTmp rec(droits);
    ASSERT_EQ(rec.ModelesGroupeUtilisateur.Length(), 1);
    EXPECT_EQ(rec.ModelesGroupeUtilisateur[0].NumeroPour, 2u);
    EXPECT_TRUE(rec.ModelesUtilisateur.empty());
    EXPECT_TRUE(rec.ModelesProfilProfesseur.empty());
    ASSERT_EQ(rec.ModelesProfesseur.Length(), 2);
    EXPECT_EQ(rec.ModelesProfesseur[0].NumeroPour, 1u);
    EXPECT_EQ(rec.ModelesProfesseur[1].NumeroPour, 3u);

    const auto retour = TypeModelePrecisionsDroitsTmp(rec);
    std::vector<uint32_t> pour;
    for (const auto& m : retour)
        pour.push_back(m.NumeroPour);
    EXPECT_EQ(pour, (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_TRUE(TypeModelePrecisionsDroitsTmp(TypeRecModelePrecisionsDroitsTmp(TypeModelePrecisionsDroitsTmp())).empty());
}

} // namespace
} // namespace vsm
