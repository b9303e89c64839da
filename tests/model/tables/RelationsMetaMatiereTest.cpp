// What ties meta-subjects to students, levels and teachers: the keys and
// references, the defaults of a level's relation, its shown flag, the lists,
// and a teacher's running sums.

#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
#include "model/tables/TableAmb_RelationNiveauMetaMatiere.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"

#include "model/tables/UtilitairesCalculNote.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseAvecServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

std::vector<uint32_t> V(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
using L = std::vector<uint32_t>;

class RelationsMetaMatiere : public ::testing::Test, protected essai::TBaseAvecServices {
protected:
    RelationsMetaMatiere() {
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FAutreEleve = FArticles.Eleve(QStringLiteral("Bernard"));
        FDupont = FArticles.Professeur(QStringLiteral("Dupont"));
        FAaron = FArticles.Professeur(QStringLiteral("Aaron"));
        FSciences = MetaMatiere(QStringLiteral("Sciences"));
        FLangues = MetaMatiere(QStringLiteral("Langues"));
        FPhysique = Matiere(QStringLiteral("Physique"));
        FChimie = Matiere(QStringLiteral("Chimie"));
        F3A = Classe(QStringLiteral("3A"));
        FServicePhysique = Service(GS_Matiere, FPhysique, F3A, 0, FDupont, essai::ServiceRacine);
        FSeconde = Niveau(QStringLiteral("Seconde"));
        FPremiere = Niveau(QStringLiteral("Première"));
    }

    TXiRelationMetaMatiereEleve& RE() { return FBase.Xi<TXiRelationMetaMatiereEleve>("RelationMetaMatiereEleve"); }
    TXiRelationNiveauMetaMatiere& RN() { return FBase.Xi<TXiRelationNiveauMetaMatiere>("RelationNiveauMetaMatiere"); }
    TXiRelationProfMetaMatiere& RP() { return FBase.Xi<TXiRelationProfMetaMatiere>("RelationProfMetaMatiere"); }

    uint32_t Niveau(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiNiveau>("Niveau");
        TypeNiveau n;
        t.InitialiserArticle(n);
        n.Libelle = ALibelle;
        return t.Creer(n);
    }
    uint32_t RelationEleve(uint32_t AMeta, uint32_t AEleve, uint32_t AMatiere, uint32_t AService = 0) {
        TypeRelationMetaMatiereEleve r;
        RE().InitialiserArticle(r);
        r.NumeroMetaMatiere = AMeta;
        r.NumeroEleve = AEleve;
        r.NumeroMatiere = AMatiere;
        r.NumeroService = AService;
        return RE().Creer(r);
    }
    uint32_t RelationNiveau(uint32_t AMeta, uint32_t ANiveau, uint32_t AOrdre, bool AAffiche = true) {
        TypeRelationNiveauMetaMatiere r;
        RN().InitialiserArticle(r);
        r.NumeroMetaMatiere = AMeta;
        r.NumeroNiveau = ANiveau;
        r.Ordre = AOrdre;
        r.EstAffiche = AAffiche;
        return RN().Creer(r);
    }
    uint32_t RelationProf(uint32_t AMeta, uint32_t ANiveau, uint32_t AProf) {
        TypeRelationProfMetaMatiere r;
        RP().InitialiserArticle(r);
        r.NumeroMetaMatiere = AMeta;
        r.NumeroNiveau = ANiveau;
        r.NumeroProfesseur = AProf;
        return RP().Creer(r);
    }

    uint32_t FEleve = 0, FAutreEleve = 0, FDupont = 0, FAaron = 0, FSciences = 0, FLangues = 0, FPhysique = 0;
    uint32_t FChimie = 0, F3A = 0, FServicePhysique = 0, FSeconde = 0, FPremiere = 0;
};

TEST_F(RelationsMetaMatiere, ClesEtReferences) {
    // One student and meta-subject: two subjects may coexist, not the same one twice.
    const uint32_t physique = RelationEleve(FSciences, FEleve, FPhysique, FServicePhysique);
    const uint32_t chimie = RelationEleve(FSciences, FEleve, FChimie);
    EXPECT_NE(physique, chimie);
    EXPECT_THROW(RelationEleve(FSciences, FEleve, FPhysique), EExceptionCreationImpossible);
    EXPECT_EQ(RE().ChercherRelation(FSciences, FChimie, FEleve), chimie);
    EXPECT_EQ(RE().ChercherRelation(FSciences, FChimie, FAutreEleve), 0u);
    EXPECT_NE(RelationEleve(FSciences, FEleve, 0), 0u);

    const struct {
        uint32_t Meta, Eleve, Matiere, Service;
    } refuses[] = {{0, FEleve, FChimie, 0}, {FLangues, 0, FChimie, 0}, {999, FEleve, FChimie, 0},
                   {FLangues, 999, FChimie, 0}, {FLangues, FEleve, 999, 0}, {FLangues, FEleve, FChimie, 999}};
    for (const auto& r : refuses)
        EXPECT_THROW(RelationEleve(r.Meta, r.Eleve, r.Matiere, r.Service), EExceptionReferencementInvalide);

    RelationNiveau(FSciences, FSeconde, 1);
    EXPECT_THROW(RelationNiveau(FSciences, FSeconde, 2), EExceptionCreationImpossible);
    EXPECT_THROW(RelationNiveau(0, FSeconde, 2), EExceptionReferencementInvalide);
    EXPECT_THROW(RelationNiveau(FLangues, 0, 2), EExceptionReferencementInvalide);

    const uint32_t prof = RelationProf(FSciences, FSeconde, FDupont);
    EXPECT_EQ(RP().ChercherRelation(FSciences, FSeconde, FDupont), prof);
    EXPECT_EQ(RP().ChercherRelation(FSciences, FPremiere, FDupont), 0u);
    EXPECT_THROW(RelationProf(FSciences, FSeconde, FDupont), EExceptionCreationImpossible);
    EXPECT_THROW(RelationProf(0, FSeconde, FDupont), EExceptionReferencementInvalide);
    EXPECT_THROW(RelationProf(FSciences, 0, FDupont), EExceptionReferencementInvalide);
    EXPECT_THROW(RelationProf(FSciences, FSeconde, 0), EExceptionReferencementInvalide);
}

TEST_F(RelationsMetaMatiere, ListesEleve) {
    const uint32_t r1 = RelationEleve(FSciences, FEleve, FPhysique, FServicePhysique);
    const uint32_t r2 = RelationEleve(FSciences, FEleve, FChimie);
    const uint32_t r3 = RelationEleve(FSciences, FAutreEleve, FChimie);
    const uint32_t r4 = RelationEleve(FLangues, FEleve, FChimie);
    TCardinalDynArray n;
    RE().ListerRelationsDEleve(FEleve, n);
    EXPECT_EQ(V(n), (L{r1, r2, r4}));
    RE().ListerRelationsDeMatiere(FChimie, n);
    EXPECT_EQ(V(n), (L{r2, r3, r4}));
    // By service, then student.
    RE().ListerRelationsDeMetaMatiere(FSciences, n);
    EXPECT_EQ(V(n), (L{r2, r3, r1}));
    // By subject.
    RE().ListerRelationsDeMetaMatiereEtEleve(FSciences, FEleve, n);
    EXPECT_EQ(V(n), (L{r1, r2}));
    RE().ListerRelationsDeMetaMatiereEtEleve(FLangues, FAutreEleve, n);
    EXPECT_TRUE(V(n).empty());
    RE().ListerMetaMatieresDEleveEtMatiere(FEleve, FChimie, n);
    EXPECT_EQ(V(n), (L{FSciences, FLangues}));
    RE().ListerMetaMatieresDEleveEtMatiere(FAutreEleve, FPhysique, n);
    EXPECT_TRUE(V(n).empty());
}

TEST_F(RelationsMetaMatiere, NiveauAfficheEtOrdre) {
    TypeRelationNiveauMetaMatiere nouvelle;
    nouvelle.Ordre = 4;
    RN().InitialiserArticle(nouvelle);
    EXPECT_TRUE(nouvelle.EstAffiche);
    EXPECT_EQ(nouvelle.Ordre, 0u);
    EXPECT_EQ(nouvelle.NumeroNiveau, 0u);

    EXPECT_FALSE(RN().NiveauAMetaMatiereAffichee(FSeconde));
    const uint32_t langues = RelationNiveau(FLangues, FSeconde, 2, false);
    const uint32_t sciences = RelationNiveau(FSciences, FSeconde, 1, false);
    const uint32_t premiere = RelationNiveau(FSciences, FPremiere, 0);
    EXPECT_EQ(RN().ChercherParMetaMatiereEtNiveau(FSciences, FPremiere), premiere);
    EXPECT_EQ(RN().ChercherParMetaMatiereEtNiveau(FLangues, FPremiere), 0u);

    TCardinalDynArray n;
    RN().ListerRelationsDeNiveau(FSeconde, n);
    EXPECT_EQ(V(n), (L{sciences, langues}));
    RN().ListerRelationsDeMetaMatiere(FSciences, n);
    EXPECT_EQ(V(n), (L{sciences, premiere}));

    EXPECT_FALSE(RN().NiveauAMetaMatiereAffichee(FSeconde));
    EXPECT_TRUE(RN().NiveauAMetaMatiereAffichee(FPremiere));
    EXPECT_TRUE(RN().SetEstAffiche(langues, true));
    EXPECT_TRUE(RN().GetEstAffiche(langues));
    EXPECT_TRUE(RN().NiveauAMetaMatiereAffichee(FSeconde));
    EXPECT_FALSE(RN().GetEstAffiche(sciences));

    const uint32_t nombre = RN().NombreArticles();
    EXPECT_FALSE(RN().SetEstAffiche(999, true));
    EXPECT_FALSE(RN().GetEstAffiche(999));
    EXPECT_EQ(RN().NombreArticles(), nombre);
    EXPECT_FALSE(RN().ExisteArticle(999));
}

TEST_F(RelationsMetaMatiere, ListesProfesseur) {
    const uint32_t r1 = RelationProf(FSciences, FSeconde, FDupont);
    const uint32_t r2 = RelationProf(FSciences, FPremiere, FAaron);
    const uint32_t r3 = RelationProf(FLangues, FSeconde, FAaron);
    const uint32_t r4 = RelationProf(FSciences, FSeconde, FAaron);
    TCardinalDynArray n;
    // By teacher, then level.
    RP().ListerRelationsDeMetaMatiere(FSciences, n);
    EXPECT_EQ(V(n), (L{r1, r4, r2}));
    // By teacher, then meta-subject.
    RP().ListerRelationsDeNiveau(FSeconde, n);
    EXPECT_EQ(V(n), (L{r1, r4, r3}));
    RP().ListerRelationsDeProfesseur(FAaron, n);
    EXPECT_EQ(V(n), (L{r2, r4, r3}));
}

// The sums the assessment service keeps: averages 10.00 and 16.00 with
// coefficients 1.00 and 2.00 make 42.00 over 3.00, an average of 14.00.
TEST_F(RelationsMetaMatiere, SommesCourantesDuProfesseur) {
    using namespace UtilitairesCalculNote;
    const uint32_t r = RelationProf(FSciences, FSeconde, FDupont);
    TypeRelationProfMetaMatiere sommes;
    RP().LireArticle(r, sommes);
    EXPECT_EQ(sommes.Moyennes, 0u);
    EXPECT_EQ(sommes.Coefficients, 0u);
    const struct {
        uint16_t Moyenne, Coefficient;
    } devoirs[] = {{ReelEnNote(10.0), CoefficientUn}, {ReelEnNote(16.0), ReelEnNote(2.0)}};
    for (const auto& d : devoirs) {
        sommes.Moyennes = AjouterNotesLongues(sommes.Moyennes, MultiplierNotes(d.Moyenne, d.Coefficient));
        sommes.Coefficients = AjouterNotesLongues(sommes.Coefficients, d.Coefficient);
    }
    RP().Modifier(r, sommes);

    RP().LireArticle(r, sommes);
    EXPECT_DOUBLE_EQ(NoteLongueEnReel(sommes.Moyennes), 42.0);
    EXPECT_DOUBLE_EQ(NoteLongueEnReel(sommes.Coefficients), 3.0);
    EXPECT_DOUBLE_EQ(NoteLongueEnReel(DiviserNotes(sommes.Moyennes, sommes.Coefficients)), 14.0);
}

} // namespace
} // namespace vsm
