#include "exchange/gradesfile/BaseTransMemoire.h"

#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class BaseTransMemoire : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    BaseTransMemoire() : FTrans(Creer<TBaseTransMemoire>(&FBase)) {}
    uint32_t NouvelleMatiere(const char* ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = QString::fromUtf8(ALibelle);
        m.Code = m.Libelle.left(3);
        return Matieres().Creer(m);
    }
    IPtr<TBaseTransMemoire> FTrans;
};

TEST_F(BaseTransMemoire, TransactionsImbriqueesEtAnnulees) {
    EXPECT_FALSE(FTrans->EstEnSimulation());
    EXPECT_FALSE(FTrans->EstEnTransaction());
    EXPECT_EQ(FTrans->GetTransactionCourante(), nullptr);

    IPtr<ITransactionBase> premiere = FTrans->CreerTransaction(false);
    const uint32_t gardee = NouvelleMatiere("Histoire");
    IPtr<ITransactionBase> seconde = FTrans->CreerTransaction(false);
    EXPECT_EQ(FTrans->GetTransactionCourante().get(), seconde.get());
    EXPECT_EQ(seconde->GetTransactionParente().get(), premiere.get());
    EXPECT_EQ(seconde->GetNiveau(), premiere->GetNiveau() + 1);
    EXPECT_FALSE(FTrans->EstEnSimulation());

    const uint32_t annulee = NouvelleMatiere("Physique");
    seconde->Annuler();
    EXPECT_FALSE(Matieres().ExisteArticle(annulee));
    EXPECT_EQ(FTrans->GetTransactionCourante().get(), premiere.get());
    premiere->Valider();
    EXPECT_TRUE(Matieres().ExisteArticle(gardee));
    EXPECT_FALSE(FTrans->EstEnTransaction());
}

TEST_F(BaseTransMemoire, UneSimulationEstSignalee) {
    IPtr<ITransactionBase> simulation = FTrans->CreerTransaction(true);
    EXPECT_TRUE(FTrans->EstEnSimulation());
    // A transaction nested in a simulation is one too.
    IPtr<ITransactionBase> imbriquee = FTrans->CreerTransaction(false);
    EXPECT_TRUE(imbriquee->EstSimulation());
    imbriquee->Annuler();
    simulation->Annuler();
    EXPECT_FALSE(FTrans->EstEnSimulation());
}

} // namespace
} // namespace vsm
