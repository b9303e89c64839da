// The students of a class and a student's class, on the grading services'
// test base made current: Martin, Durand and Petit in 3A, Bernard in 3B.

#include "services/grades/KorRelationClasseEleve.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "services/facades/AccesBaseCourante.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using namespace vsm::essai;

namespace {

class KorClasseEleve : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }
    void SurEleve(uint32_t AEleve) { FBase.Xi<TXiEleve>().GestionCourant()->Acceder(AEleve); }
    void SurClasse(uint32_t AClasse) { FBase.Xi<TXiClasse>().GestionCourant()->Acceder(AClasse); }

    uint32_t FBaseAvant = 0;
};

TEST_F(KorClasseEleve, StudentsOfAClassInNameOrder) {
    const TypeListeCardinal liste =
        TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(FClasse, J(9, 1), J(6, 30));
    const TCardinalDynArray items = liste.Items();
    // Durand, Martin, Petit.
    EXPECT_EQ(std::vector<uint32_t>(items.begin(), items.end()),
              std::vector<uint32_t>({FEleves[1], FEleves[0], FEleves[2]}));
    EXPECT_EQ(TRelationClasseEleve::NombreDElevesDeLaClasseNumero(FAutreClasse, J(9, 1), J(6, 30)), 1);
    EXPECT_EQ(EffectifClasse(FClasse, J(10, 1), J(10, 1)), 3u);
    EXPECT_EQ(EffectifClasse(999, J(9, 1), J(6, 30)), 0u);
}

TEST_F(KorClasseEleve, CommonClassOfStudents) {
    const struct {
        std::vector<uint32_t> Eleves;
        bool Resultat;
        uint32_t Classe;
    } cas[] = {
        {{}, false, 0},
        {{FEleves[0]}, true, FClasse},
        {{FEleves[0], FEleves[2]}, true, FClasse},
        {{FEleves[0], FEleveAutreClasse, FEleves[1]}, false, 0},
    };
    for (const auto& c : cas) {
        uint32_t classe = 77;
        EXPECT_EQ(ClasseCommuneDesEleves(c.Eleves, classe), c.Resultat) << c.Eleves.size();
        EXPECT_EQ(classe, c.Classe) << c.Eleves.size();
    }
}

TEST_F(KorClasseEleve, CurrentStudentAndClass) {
    SurEleve(FEleves[0]);
    SurClasse(FClasse);
    EXPECT_TRUE(EleveCourantDansClasseCourante());
    EXPECT_EQ(NombreClassesDeLEleveCourant(J(9, 1), J(6, 30)), 1u);
    SurClasse(FAutreClasse);
    EXPECT_FALSE(EleveCourantDansClasseCourante());

    // The level is called 3EME, but only the built-in troisième counts.
    EXPECT_FALSE(EleveCourantEnTroisieme());
    EXPECT_FALSE(ExisteElevesEnTroisieme());
    TypeNiveau n;
    FBase.Xi<TXiNiveau>().LireArticle(FNiveau, n);
    n.OrigineCreation = OCN_Pre_3EME;
    FBase.Xi<TXiNiveau>().Modifier(FNiveau, n);
    EXPECT_TRUE(EleveCourantEnTroisieme());
    EXPECT_TRUE(ExisteElevesEnTroisieme());
}

} // namespace
