// The links of an assessment to teaching services: the two periods of a link
// never the same, a required principal period, the removal of a class link
// with the grades of the class's students, the plain removal, and the
// periods given per service.

#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;

class ServiceRelationDevoirService : public ::testing::Test, protected TBaseServicesNotes {
protected:
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    const TypeRelationDevoirService& Lien(uint32_t ANumero) { return *Liens().Contenu(ANumero); }
    uint32_t Affecter(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
        uint32_t numero = 0;
        FLiens->AffecterDevoirAuService(ADevoir, AService, APrincipale, ASecondaire, numero);
        return numero;
    }
};

TEST_F(ServiceRelationDevoirService, TheTwoPeriodsOfALinkAreNeverTheSame) {
    const uint32_t lien = LiensDe(Devoir())[0];
    FLiens->ModifierPeriodeSecondaire(lien, FT2);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationSecondaire, FT2);

    FLiens->ModifierPeriodePrincipale(lien, FT2);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationPrincipale, FT2);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationSecondaire, 0u) << "the secondary period became the principal one";

    FLiens->ModifierPeriodeSecondaire(lien, FT2);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationSecondaire, 0u) << "the principal period is refused as secondary";
    FLiens->ModifierPeriodeSecondaire(lien, FT1);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationSecondaire, FT1);
    FLiens->ModifierPeriodeSecondaire(lien, 0);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationSecondaire, 0u);

    EXPECT_THROW(FLiens->ModifierPeriodePrincipale(lien, 0), EExceptionArticleInexistant);
    EXPECT_THROW(FLiens->ModifierPeriodeSecondaire(lien, 999), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationDevoirService, APrincipalPeriodIsRequired) {
    uint32_t devoir = 0;
    FDevoirs->CreerSimple(FService, J(10, 6), N(1), false, false, false, QString(), N(20), false, 0, devoir);
    const uint32_t lien = Affecter(devoir, FService, FT1, 0);
    EXPECT_EQ(Lien(lien).NumeroDevoir, devoir);
    EXPECT_EQ(Lien(lien).NumeroService, FService);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationSecondaire, 0u);
    uint32_t refuse = 0;
    EXPECT_THROW(FLiens->AffecterDevoirAuService(devoir, FServiceAutreClasse, 0, FT2, refuse),
                 EExceptionArticleInexistant);
    EXPECT_THROW(FLiens->AffecterDevoirAuService(devoir, 999, FT1, 0, refuse), EExceptionArticleInexistant);
    EXPECT_EQ(LiensDe(devoir).size(), 1u);

    FLiens->ModifierService(lien, FServiceAutreClasse);
    EXPECT_EQ(Lien(lien).NumeroService, FServiceAutreClasse);
    TypeRelationDevoirService r = Lien(lien);
    r.Ident = 12345;
    r.NumeroPeriodeNotationSecondaire = FT2;
    FLiens->Modifier(lien, r);
    EXPECT_EQ(Lien(lien).NumeroPeriodeNotationSecondaire, FT2);
    EXPECT_NE(Lien(lien).Ident, 12345u) << "the link keeps its identity";
}

TEST_F(ServiceRelationDevoirService, RemovingAClassLinkRemovesTheGradesOfThatClass) {
    const uint32_t devoir = Devoir();
    const uint32_t lienAutre = Affecter(devoir, FServiceAutreClasse, FT1, 0);
    Note(devoir, FEleves[0], N(8));
    Note(devoir, FEleves[1], N(12));
    const uint32_t garde = Note(devoir, FEleveAutreClasse, N(16));
    ASSERT_EQ(LireDevoir(devoir).Moyenne, N(12));

    FLiens->Supprimer(LiensDe(devoir)[0]);
    EXPECT_EQ(NotesDe(devoir), std::vector<uint32_t>{garde});
    EXPECT_EQ(LireDevoir(devoir).Moyenne, N(16)) << "recomputed";
    EXPECT_EQ(LiensDe(devoir), std::vector<uint32_t>{lienAutre});
}

TEST_F(ServiceRelationDevoirService, DestroyingALinkTouchesNothingElse) {
    const uint32_t devoir = Devoir();
    Note(devoir, FEleves[0], N(8));
    Note(devoir, FEleves[1], N(12));
    FLiens->Detruire(LiensDe(devoir)[0]);
    EXPECT_TRUE(LiensDe(devoir).empty());
    EXPECT_EQ(NotesDe(devoir).size(), 2u);
    EXPECT_EQ(LireDevoir(devoir).Moyenne, N(10));
    EXPECT_THROW(FLiens->Detruire(999), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationDevoirService, PeriodsGivenPerService) {
    const uint32_t devoir = Devoir();
    const uint32_t lienAutre = Affecter(devoir, FServiceAutreClasse, FT1, 0);
    const uint32_t sansLien = Service(FMatiere, 0, 0);
    IPtr<IResultat> r = FLiens->ModifierPeriodesDuDevoirNumeroPourTableau({sansLien, FServiceAutreClasse}, devoir,
                                                                          {FT2, FT2}, {0, FT1}, OOT_ContinuerSiErreur);
    EXPECT_FALSE(r);
    EXPECT_EQ(Lien(lienAutre).NumeroPeriodeNotationPrincipale, FT2);
    EXPECT_EQ(Lien(lienAutre).NumeroPeriodeNotationSecondaire, FT1);
    EXPECT_EQ(Lien(LiensDe(devoir)[0]).NumeroPeriodeNotationPrincipale, FT1) << "a service not listed keeps its link";

    // A failing link is reported, the others done.
    r = FLiens->ModifierPeriodesDuDevoirNumeroPourTableau({FService, FServiceAutreClasse}, devoir, {999, FT1}, {0, 0},
                                                          OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Lien(lienAutre).NumeroPeriodeNotationPrincipale, FT1);

    EXPECT_THROW(
        FLiens->ModifierPeriodesDuDevoirNumeroPourTableau({FService}, devoir, {FT1}, {}, OOT_ContinuerSiErreur),
        Exception);
}

TEST_F(ServiceRelationDevoirService, ArrayRemoval) {
    const uint32_t devoir = Devoir();
    const uint32_t lien = LiensDe(devoir)[0];
    IPtr<IResultat> r = FLiens->SupprimerTableau({lien, 999}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(LiensDe(devoir).empty());
}

} // namespace
} // namespace vsm
