// The competence pillars of classes: one article per class, pillar and
// level, required references, the lists by class, pillar and level with
// their orders and repeats, the user pillars left out or kept, and the
// classes of a school level split by the kind of their pillars.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationClassePilierDeCompetence.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using V = std::vector<uint32_t>;
V Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

constexpr uint32_t Troisieme = 30;
constexpr uint32_t Quatrieme = 40;

class PiliersDesClasses : public ::testing::Test {
protected:
    PiliersDesClasses() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {
        F3A = Classe(Troisieme);
        F3B = Classe(Troisieme);
        F4A = Classe(Quatrieme);
        // Pillar order differs from the number order.
        FMath = Pilier(QStringLiteral("MATH"), OCPIL_MATH, 3);
        FLVE = Pilier(QStringLiteral("LVE-A2"), OCPIL_LVE_A2, 2);
        FPerso = Pilier(QStringLiteral("Pilier9"), OCPIL_Utilisateur, 1);
        FP2 = Palier(QStringLiteral("P2"));
        FP3 = Palier(QStringLiteral("P3"));
    }

    TXiRelationClassePilierDeCompetence& R() {
        return FBase.Xi<TXiRelationClassePilierDeCompetence>("RelationClassePilierDeCompetence");
    }

    // Classes, pillars and levels as they stand in their tables.
    uint32_t Classe(uint32_t ANiveau) {
        TypeClasse c;
        c.Ident = ++FIdents;
        c.Nom = QString::number(FIdents);
        c.NumeroNiveau = ANiveau;
        return FBase.Table("Classe")->AjouterArticle(&c);
    }
    uint32_t Pilier(const QString& ACode, TypeOrigineCreationPilier AOrigine, int32_t AOrdre) {
        TypePilierDeCompetence p;
        p.Ident = ++FIdents;
        p.Code = ACode;
        p.OrigineCreation = AOrigine;
        p.Ordre = AOrdre;
        return FBase.Table("PilierDeCompetence")->AjouterArticle(&p);
    }
    uint32_t Palier(const QString& ACode) {
        TypePalier p;
        p.Ident = ++FIdents;
        p.Code = ACode;
        p.Libelle = ACode;
        p.Ordre = int32_t(FIdents);
        return FBase.Table("Palier")->AjouterArticle(&p);
    }
    uint32_t Relation(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
        TypeRelationClassePilierDeCompetence r;
        R().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        return R().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
    uint32_t F3A = 0, F3B = 0, F4A = 0, FMath = 0, FLVE = 0, FPerso = 0, FP2 = 0, FP3 = 0;
};

TEST_F(PiliersDesClasses, UniciteEtReferencesRequises) {
    Relation(F3A, FMath, FP2);
    EXPECT_THROW(Relation(F3A, FMath, FP2), EExceptionCreationImpossible);
    struct Cas {
        uint32_t Classe, Pilier, Palier;
    };
    for (const Cas& c : {Cas{0, FMath, FP3}, Cas{F3A, 0, FP3}, Cas{F3A, FMath, 0}, Cas{F3A, 999, FP3}}) {
        SCOPED_TRACE(testing::Message() << c.Classe << " " << c.Pilier << " " << c.Palier);
        EXPECT_THROW(Relation(c.Classe, c.Pilier, c.Palier), EExceptionReferencementInvalide);
    }
}

TEST_F(PiliersDesClasses, ListesParClassePilierEtPalier) {
    const uint32_t m3 = Relation(F3A, FMath, FP3);
    const uint32_t m2 = Relation(F3A, FMath, FP2);
    const uint32_t l2 = Relation(F3A, FLVE, FP2);
    const uint32_t b2 = Relation(F3B, FMath, FP2);

    EXPECT_EQ(R().ChercherParClassePilierPalier(F3A, FMath, FP3), m3);
    EXPECT_EQ(R().ChercherParClassePilierPalier(F3B, FMath, FP3), 0u);
    EXPECT_EQ(R().GetNumeroPilier(l2), FLVE);
    EXPECT_EQ(R().GetNumeroPilier(999), 0u);

    EXPECT_EQ(Vecteur(R().ListerParClasse(F3A)), (V{m2, m3, l2}));
    EXPECT_EQ(Vecteur(R().ListerParPilier(FMath)), (V{m2, b2, m3}));
    EXPECT_EQ(Vecteur(R().ListerParPalier(FP2)), (V{m2, l2, b2}));
    EXPECT_EQ(Vecteur(R().ListerParClasseEtPilier(F3A, FMath)), (V{m2, m3}));
    EXPECT_EQ(Vecteur(R().ListerParPilierEtPalier(FMath, FP2)), (V{m2, b2}));
    EXPECT_EQ(Vecteur(R().ListerParClasseEtPalier(F3A, FP2)), (V{m2, l2}));
    EXPECT_EQ(Vecteur(R().ListerLVEParClasse(F3A)), (V{l2}));
    EXPECT_TRUE(R().ListerLVEParClasse(F3B).empty());
    EXPECT_TRUE(R().ExisteClassePilier(F3B, FMath));
    EXPECT_FALSE(R().ExisteClassePilier(F3B, FLVE));
    EXPECT_TRUE(R().ExisteClassePalier(F3A, FP3));
    EXPECT_FALSE(R().ExisteClassePalier(F3B, FP3));

    // One pillar at two levels: listed once, with both levels in level-number order.
    EXPECT_EQ(Vecteur(R().ListerPiliersDeClasse(F3A)), (V{FMath, FLVE}));
    EXPECT_EQ(Vecteur(R().ListerPaliersDeClasseEtPilier(F3A, FMath)), (V{FP2, FP3}));
    EXPECT_EQ(Vecteur(R().ListerPiliersDeClasseEtPalier(F3A, FP2)), (V{FMath, FLVE}));
    EXPECT_EQ(Vecteur(R().ListerClassesDePilier(FMath)), (V{F3A, F3B}));
    EXPECT_EQ(Vecteur(R().ListerClassesDePilierEtPalier(FMath, FP2)), (V{F3A, F3B}));
}

TEST_F(PiliersDesClasses, PiliersUtilisateurEtOrdreDesPiliers) {
    Relation(F3A, FMath, FP2);
    Relation(F3A, FPerso, FP2);
    Relation(F3A, FLVE, FP2);
    EXPECT_EQ(Vecteur(R().ListerPiliersDeClasse(F3A)), (V{FMath, FLVE, FPerso}));
    EXPECT_EQ(Vecteur(R().ListerPiliersDeClasseParOrdre(F3A, true)), (V{FPerso, FLVE, FMath}));
    EXPECT_EQ(Vecteur(R().ListerPiliersDeClasseParOrdre(F3A, false)), (V{FLVE, FMath}));
    EXPECT_EQ(Vecteur(R().ListerPiliersUtilisateurDeClasse(F3A)), (V{FPerso}));
    EXPECT_TRUE(R().ListerPiliersUtilisateurDeClasse(F3B).empty());
}

TEST_F(PiliersDesClasses, ClassesDUnNiveauSelonLeGenreDeLeursPiliers) {
    Relation(F3A, FMath, FP3);   // official
    Relation(F3A, FPerso, FP3);  // and user
    Relation(F3B, FPerso, FP3);  // user only
    Relation(F4A, FMath, FP3);   // another school level
    Relation(F3B, FMath, FP2);   // another level of the framework
    struct Cas {
        uint8_t Mode;
        V Classes;
    };
    const Cas cas[] = {{mcpTousPiliers, {F3A, F3B}}, {mcpPiliersOfficiels, {F3A}},
                       {mcpPiliersUtilisateur, {F3A, F3B}}, {3, {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Mode));
        EXPECT_EQ(Vecteur(R().ListerClassesDeNiveauParPalier(FP3, Troisieme, c.Mode)), c.Classes);
    }
    EXPECT_TRUE(R().ListerClassesDeNiveauParPalier(FP3, 99, mcpTousPiliers).empty());
}

} // namespace
} // namespace vsm
