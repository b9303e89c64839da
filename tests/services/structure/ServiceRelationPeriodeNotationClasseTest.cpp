// The settings of a class per grading period: creation with the dates of the
// period, the setters and their array forms, the council date that the
// school-life closing date follows, and deletion.

#include "core/meta/Resultat.h"
#include "services/structure/ImplServiceAmb_RelationPeriodeNotationClasse.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/structure/BaseServicesStructure.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
using PO = TypePeriodeNotationOfficielle;

class ServiceRelationPeriodeNotationClasse : public ::testing::Test, protected TBaseServicesStructure {
protected:
    ServiceRelationPeriodeNotationClasse() {
        TParametresAnnee& annee = FBase.ParametresAnnee();
        annee.SetDateFinPeriodeNotation(PO::PremierTrimestre, J(12, 1));
        annee.SetDateFinPeriodeNotation(PO::SecondTrimestre, J(3, 16));
        annee.SetDateFinPeriodeNotation(PO::TroisiemeTrimestre, J(6, 30));
        using GN = TypeGenreNotation;
        using TNC = TypeNotationTrimestrielle;
        using SNC = TypeNotationSemestrielle;
        FT1 = PeriodeOfficielle("Trimestre 1", OCPN_Pre_Trimestre1,
                                {GN::Trimestrielle, TNC::Trimestre1, SNC::Semestre1}, pnTrimestre1);
        FT3 = PeriodeOfficielle("Trimestre 3", OCPN_Pre_Trimestre3,
                                {GN::Trimestrielle, TNC::Trimestre3, SNC::Semestre1}, pnTrimestre3);
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = QStringLiteral("Stage");
        p.DateDebut = J(2, 2);
        p.DateFin = J(2, 20);
        FStage = Periodes().Creer(p);
    }
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    uint32_t PeriodeOfficielle(const char* ALibelle, TypeOrigineCreationPeriodeNotation AOrigine,
                               TypePeriodeDeNotation AInfos, TypeGenrePeriodeNotationStd AGenre) {
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = QString::fromUtf8(ALibelle);
        p.OrigineCreation = AOrigine;
        p.InfosPeriodeNotation = AInfos;
        const uint32_t n = Periodes().Creer(p);
        Periodes().ProtegerArticle(n);
        Periodes().AjouterPeriodePredefinie(n);
        Periodes().SetNumeroPeriodeOfficielle(n, AGenre);
        return n;
    }
    uint32_t Creer(uint32_t APeriode, uint32_t AClasse) {
        uint32_t n = 0;
        FServicePeriodes->Creer(APeriode, AClasse, n);
        return n;
    }
    const TypeRelationPeriodeNotationClasse& R(uint32_t ANumero) { return *RelationsPeriodes().Contenu(ANumero); }
    void ConseilEtCloture(uint32_t ARelation, TDateTime AConseil, TDateTime ACloture) {
        TypeRelationPeriodeNotationClasse r = R(ARelation);
        r.DateConseilSaisie = AConseil;
        r.DateClotureVS = ACloture;
        RelationsPeriodes().Modifier(ARelation, r);
    }

    uint32_t FT1 = 0, FT3 = 0, FStage = 0;
};

TEST_F(ServiceRelationPeriodeNotationClasse, CreationTakesTheDatesOfThePeriod) {
    struct Cas {
        const char* Nom;
        uint32_t Periode;
        TDateTime Cloture, Publication;
    };
    const Cas cas[] = {
        {"the whole year keeps the defaults", 0, 0, 0},
        {"the first trimester closes on its settings' end and publishes the day "
         "before",
         FT1, J(12, 1), J(11, 30)},
        {"the third trimester", FT3, J(6, 30), J(6, 30)},
        {"a period of the user publishes on its last day", FStage, 0, J(2, 20)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t periode = c.Periode;
        const uint32_t n = Creer(periode, FClasse);
        EXPECT_EQ(R(n).NumeroClasse, FClasse);
        EXPECT_EQ(R(n).NumeroPeriodeNotation, periode);
        EXPECT_EQ(R(n).DateClotureVS, c.Cloture);
        EXPECT_EQ(R(n).DatePublicationBulletin, c.Publication);
        EXPECT_EQ(R(n).DatePublicationReleve, c.Publication);
        EXPECT_EQ(R(n).NumeroBulletin, FBulletinStandard);
        EXPECT_EQ(R(n).Coefficient, 256);
        EXPECT_EQ(RelationsPeriodes().ChercherParClasseEtPeriode(FClasse, periode), n);
    }
}

TEST_F(ServiceRelationPeriodeNotationClasse, CreationRefusals) {
    EXPECT_THROW(Creer(999, FClasse), EExceptionArticleInexistant);
    EXPECT_THROW(Creer(FT1, 999), EExceptionArticleInexistant);
    EXPECT_THROW(Creer(FT1, 0), EExceptionArticleInexistant);
    Creer(FT1, FClasse);
    EXPECT_THROW(Creer(FT1, FClasse), Exception) << "one relation per class and period";
    EXPECT_EQ(RelationsPeriodes().NombreArticles(), 1u);

    TypeRelationPeriodeNotationClasse modele = R(RelationsPeriodes().ChercherParClasseEtPeriode(FClasse, FT1));
    modele.NumeroClasse = FAutreClasse;
    modele.Coefficient = 512;
    uint32_t n = 0;
    FServicePeriodes->CreerSurModele(modele, n);
    EXPECT_EQ(R(n).NumeroClasse, FAutreClasse);
    EXPECT_EQ(R(n).Coefficient, 512);
}

TEST_F(ServiceRelationPeriodeNotationClasse, Setters) {
    const uint32_t n = Creer(FT1, FClasse);
    FServicePeriodes->ModifierCoefficient(n, 3 * 256);
    FServicePeriodes->ModifierArrondi(n, Type_Arrondi::PointSuperieur);
    FServicePeriodes->ModifierB2ICloture(n, true);
    FServicePeriodes->ModifierDateClotureVS(n, J(12, 5));
    FServicePeriodes->ModifierDateBulletin(n, J(12, 10));
    FServicePeriodes->ModifierPublierBulletin(n, false);
    FServicePeriodes->ModifierDateReleve(n, J(12, 12));
    FServicePeriodes->ModifierPublierReleve(n, false);
    FServicePeriodes->ModifierBulletin(n, FAutreBulletin);
    EXPECT_EQ(R(n).Coefficient, 3 * 256);
    EXPECT_EQ(R(n).Arrondi, Type_Arrondi::PointSuperieur);
    EXPECT_TRUE(R(n).B2ICloture);
    EXPECT_EQ(R(n).DateClotureVS, J(12, 5));
    EXPECT_EQ(R(n).DatePublicationBulletin, J(12, 10));
    EXPECT_FALSE(R(n).BulletinPublie);
    EXPECT_EQ(R(n).DatePublicationReleve, J(12, 12));
    EXPECT_FALSE(R(n).RelevePublie);
    EXPECT_EQ(R(n).NumeroBulletin, FAutreBulletin);

    EXPECT_THROW(FServicePeriodes->ModifierCoefficient(999, 256), EExceptionArticleInexistant);
    EXPECT_THROW(FServicePeriodes->ModifierBulletin(n, 0), EExceptionArticleInexistant);
    EXPECT_THROW(FServicePeriodes->ModifierBulletin(n, 999), EExceptionArticleInexistant);

    // Closed grades or appreciations keep the template, without error.
    for (bool notes : {true, false}) {
        SCOPED_TRACE(notes ? "grades closed" : "appreciations closed");
        FServicePeriodes->ModifierNoteCloture(n, notes);
        FServicePeriodes->ModifierApprCloture(n, !notes);
        FServicePeriodes->ModifierBulletin(n, FBulletinStandard);
        EXPECT_EQ(R(n).NumeroBulletin, FAutreBulletin);
    }
    FServicePeriodes->ModifierApprCloture(n, false);
    FServicePeriodes->ModifierBulletin(n, FBulletinStandard);
    EXPECT_EQ(R(n).NumeroBulletin, FBulletinStandard);
}

TEST_F(ServiceRelationPeriodeNotationClasse, ArrayFormsReportTheirFailures) {
    const std::vector<uint32_t> n = {Creer(FT1, FClasse), Creer(FT3, FClasse), Creer(FT1, FAutreClasse)};
    EXPECT_FALSE(FServicePeriodes->ModifierNoteClotureDuTableau(n, true, OOT_ContinuerSiErreur));
    for (uint32_t r : n)
        EXPECT_TRUE(R(r).NoteCloturee);

    IPtr<IResultat> r = FServicePeriodes->ModifierApprClotureDuTableau({n[0], 999, n[2]}, true, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(V(partiel->ArticlesEnErreur()), std::vector<uint32_t>{999});
    EXPECT_EQ(partiel->NombreSucces(), 2);
    EXPECT_TRUE(R(n[0]).AppCloturee);
    EXPECT_TRUE(R(n[2]).AppCloturee);

    EXPECT_THROW(FServicePeriodes->ModifierDateClotureVSDuTableau({n[0], 999, n[2]}, J(12, 3), OOT_AnnulerSiErreur),
                 EResultat);
    EXPECT_EQ(R(n[0]).DateClotureVS, J(12, 3));
    EXPECT_EQ(R(n[2]).DateClotureVS, J(12, 1)) << "not reached";

    r = FServicePeriodes->ModifierB2IClotureDuTableau(n, true, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    // Closed grades keep the template: a success all the same.
    EXPECT_FALSE(FServicePeriodes->ModifierBulletinDuTableau(n, FAutreBulletin, OOT_ContinuerSiErreur));
    EXPECT_EQ(R(n[0]).NumeroBulletin, FBulletinStandard);
}

TEST_F(ServiceRelationPeriodeNotationClasse, ClosingDatesFromTheCouncilDates) {
    const std::vector<uint32_t> n = {Creer(FT1, FClasse), Creer(FT3, FClasse), Creer(FT1, FAutreClasse)};
    ConseilEtCloture(n[0], J(12, 8), J(12, 1));
    ConseilEtCloture(n[2], J(12, 9), J(12, 1));
    EXPECT_FALSE(FServicePeriodes->ModifierDateClotureVSDuTableauParLaDateConseil(n, OOT_ContinuerSiErreur));
    EXPECT_EQ(R(n[0]).DateClotureVS, J(12, 8));
    EXPECT_EQ(R(n[1]).DateClotureVS, J(6, 30)) << "no council date: left as it was";
    EXPECT_EQ(R(n[2]).DateClotureVS, J(12, 9));
}

TEST_F(ServiceRelationPeriodeNotationClasse, TheClosingDateFollowsTheCouncilDateItWasOn) {
    const uint32_t suit = Creer(FT1, FClasse);
    const uint32_t differe = Creer(FT1, FAutreClasse);
    ConseilEtCloture(suit, J(12, 8), J(12, 8) + 0.75);
    ConseilEtCloture(differe, J(12, 8), J(12, 1));
    for (uint32_t classe : {FClasse, FAutreClasse})
        FServicePeriodes->ModifierDateConseilClasse(classe, J(12, 15), FT1, true);
    EXPECT_EQ(R(suit).DateConseilSaisie, J(12, 15));
    EXPECT_EQ(R(suit).DateClotureVS, J(12, 15));
    EXPECT_EQ(R(differe).DateConseilSaisie, J(12, 15));
    EXPECT_EQ(R(differe).DateClotureVS, J(12, 1));

    FServicePeriodes->ModifierDateConseilClasse(FClasse, J(12, 18), FT1, false);
    EXPECT_EQ(R(suit).DateConseilSaisie, J(12, 18));
    EXPECT_EQ(R(suit).DateClotureVS, J(12, 15)) << "asked not to follow";

    // No relation for that period: nothing changes. The built-in class is
    // refused.
    FServicePeriodes->ModifierDateConseilClasse(FClasse, J(6, 20), FStage, true);
    EXPECT_EQ(RelationsPeriodes().ChercherParClasseEtPeriode(FClasse, FStage), 0u);
    try {
        FServicePeriodes->ModifierDateConseilClasse(FClasseVide, J(12, 15), FT1, true);
        ADD_FAILURE() << "accepted";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    }
    EXPECT_THROW(FServicePeriodes->ModifierDateConseilClasse(999, J(12, 15), FT1, true), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationPeriodeNotationClasse, PlainArrayLoopsStopAtTheFirstFailure) {
    const uint32_t a = Creer(FT1, FClasse), b = Creer(FT3, FClasse);
    FServicePeriodes->ModifierTableauPublierBulletin({a, b}, false, OOT_ContinuerSiErreur);
    EXPECT_FALSE(R(a).BulletinPublie);
    EXPECT_FALSE(R(b).BulletinPublie);
    EXPECT_THROW(FServicePeriodes->ModifierTableauPublierBulletin({a, 999, b}, true, OOT_ContinuerSiErreur),
                 EExceptionArticleInexistant);
    EXPECT_TRUE(R(a).BulletinPublie);
    EXPECT_FALSE(R(b).BulletinPublie) << "after the failure";
    FServicePeriodes->ModifierTableauPublierReleve({a, b}, false, OOT_AnnulerSiErreur);
    FServicePeriodes->ModifierTableauDatePublicationBulletin({a, b}, J(12, 20), OOT_AnnulerSiErreur);
    FServicePeriodes->ModifierTableauDatePublicationReleve({a}, J(12, 21), OOT_AnnulerSiErreur);
    EXPECT_FALSE(R(b).RelevePublie);
    EXPECT_EQ(R(b).DatePublicationBulletin, J(12, 20));
    EXPECT_EQ(R(a).DatePublicationReleve, J(12, 21));
    EXPECT_EQ(R(b).DatePublicationReleve, J(6, 30));
}

TEST_F(ServiceRelationPeriodeNotationClasse, Deletion) {
    const uint32_t n = Creer(FT1, FClasse);
    FServicePeriodes->Supprimer(n);
    EXPECT_EQ(RelationsPeriodes().ChercherParClasseEtPeriode(FClasse, FT1), 0u);
    EXPECT_THROW(FServicePeriodes->Supprimer(n), EExceptionArticleInexistant);
    EXPECT_THROW(FServicePeriodes->Supprimer(0), EExceptionArticleInexistant);
}

} // namespace
} // namespace vsm
