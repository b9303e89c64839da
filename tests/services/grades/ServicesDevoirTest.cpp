// The assessment and student-grade services on a school base: statistics of
// an assessment and the teacher's running sums, the settings and their rules
// on dates, scale, coefficient and locks, creation with links, deletion with
// links, grades and masks, array operations under their options, and the
// rollback of a refused operation.

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using namespace essai;
namespace UCN = UtilitairesCalculNote;

class ServicesDevoir : public ::testing::Test, protected TBaseServicesNotes {
protected:
    void TearDown() override { EXPECT_EQ(FProprietaire.Ouvertes, 0) << "every transaction was ended"; }

    uint32_t Bulletin() {
        TypeEnteteCP e;
        FBase.Xi<TXiEntete>().InitialiserArticle(e);
        e.Libelle = QStringLiteral("Relevés");
        TypeBulletin b;
        FBase.Xi<TXiBulletin>().InitialiserArticle(b);
        b.Nom = QStringLiteral("Trimestriel");
        b.NumeroEntete = FBase.Xi<TXiEntete>().Creer(e);
        return FBase.Xi<TXiBulletin>().Creer(b);
    }
    uint32_t DevoirNote(std::initializer_list<uint16_t> ANotes, uint32_t AService = 0, uint16_t ACoef = N(1)) {
        const uint32_t devoir = Devoir(AService, ACoef);
        size_t i = 0;
        for (const uint16_t note : ANotes)
            Note(devoir, FEleves.at(i++), note);
        return devoir;
    }
};

TEST_F(ServicesDevoir, TheServicesAreReachedThroughTheProxyList) {
    EXPECT_EQ(FProxies.Service<IServiceDevoir>().get(), static_cast<IServiceDevoir*>(FDevoirs));
    EXPECT_EQ(FProxies.Service<IServiceNoteDEleve>().get(), static_cast<IServiceNoteDEleve*>(FNotes));
    EXPECT_EQ(FProxies.Service<IServiceRelationDevoirService>().get(),
              static_cast<IServiceRelationDevoirService*>(FLiens));
}

TEST_F(ServicesDevoir, AverageAndMeanDeviations) {
    struct {
        const char* Cas;
        std::vector<uint16_t> Notes;
        uint16_t Bareme;
        uint16_t Moyenne, EcartSup, EcartInf;
    } const cas[] = {
        {"8, 12, 16", {N(8), N(12), N(16)}, N(20), N(12), N(4), N(4)},
        {"a grade equal to the average counts on no side", {N(8), N(12), N(16), N(12)}, N(20), N(12), N(4), N(4)},
        {"grades are averaged as stored, whatever the scale", {N(5), N(7)}, N(10), N(6), N(1), N(1)},
        {"special codes only", {UCN::NoteAbsent, UCN::NoteDispense}, N(20), UCN::NotePasDeMoyenne, 0, 0},
        {"special codes are left out", {N(10), UCN::NoteAbsent, N(14)}, N(20), N(12), N(2), N(2)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t devoir = Devoir();
        FDevoirs->ModifierBareme(devoir, c.Bareme);
        for (size_t i = 0; i < c.Notes.size(); ++i)
            Note(devoir, i < FEleves.size() ? FEleves[i] : FEleveAutreClasse, c.Notes[i]);
        const TypeDevoir d = LireDevoir(devoir);
        EXPECT_EQ(d.Moyenne, c.Moyenne);
        EXPECT_EQ(d.EcartSup, c.EcartSup);
        EXPECT_EQ(d.EcartInf, c.EcartInf);
        FDevoirs->Supprimer(devoir);
    }
}

TEST_F(ServicesDevoir, AGradeUpdatesTheAssessmentOnlyWhenAsked) {
    const uint32_t devoir = Devoir();
    Note(devoir, FEleves[0], N(10), false);
    EXPECT_EQ(LireDevoir(devoir).Moyenne, UCN::NotePasDeMoyenne);
    const uint32_t note = Note(devoir, FEleves[1], N(14), true);
    EXPECT_EQ(LireDevoir(devoir).Moyenne, N(12));
    FNotes->ModifierValeur(note, N(18), false);
    EXPECT_EQ(LireDevoir(devoir).Moyenne, N(12));
    FNotes->ModifierValeur(note, N(18), true);
    EXPECT_EQ(LireDevoir(devoir).Moyenne, N(14));
    FNotes->Supprimer(note, true);
    EXPECT_EQ(LireDevoir(devoir).Moyenne, N(10));
}

TEST_F(ServicesDevoir, TheTeachersRunningSumsFollowEachAssessment) {
    const uint32_t premier = DevoirNote({N(8), N(12), N(16)}, 0, N(2));
    TypeRelationProfMetaMatiere s = Statistiques();
    EXPECT_EQ(s.Moyennes, N(24));
    EXPECT_EQ(s.EcartsSup, N(8));
    EXPECT_EQ(s.Coefficients, N(2));

    const uint32_t second = DevoirNote({N(10)});
    s = Statistiques();
    EXPECT_EQ(s.Moyennes, N(34));
    EXPECT_EQ(s.EcartsSup, N(8));
    EXPECT_EQ(s.Coefficients, N(3));

    // The first assessment re-weighted from 2 to 3: its share follows.
    FDevoirs->ModifierCoefficient(premier, N(3));
    s = Statistiques();
    EXPECT_EQ(s.Moyennes, N(46));
    EXPECT_EQ(s.EcartsSup, N(12));
    EXPECT_EQ(s.Coefficients, N(4));
    EXPECT_EQ(LireDevoir(premier).Coefficient, N(3));

    // Only special codes left on the second: its share is taken out.
    FNotes->ModifierValeur(NotesDe(second)[0], UCN::NoteAbsent, true);
    s = Statistiques();
    EXPECT_EQ(s.Moyennes, N(36));
    EXPECT_EQ(s.Coefficients, N(3));

    // The last share out: all four sums are 0.
    for (const uint32_t note : NotesDe(premier))
        FNotes->ModifierValeur(note, UCN::NoteDispense, true);
    s = Statistiques();
    EXPECT_EQ(s.Moyennes, 0u);
    EXPECT_EQ(s.EcartsSup, 0u);
    EXPECT_EQ(s.EcartsInf, 0u);
    EXPECT_EQ(s.Coefficients, 0u);
}

TEST_F(ServicesDevoir, LockedOrClosedGradesKeepTheCoefficient) {
    const uint32_t verrouille = DevoirNote({N(10)});
    FDevoirs->ModifierVerrouillage(verrouille, true);
    FDevoirs->ModifierCoefficient(verrouille, N(4));
    EXPECT_EQ(LireDevoir(verrouille).Coefficient, N(1));
    EXPECT_EQ(Statistiques().Coefficients, N(1));

    // Grade entry closed for the class in the link's period.
    const uint32_t cloture = DevoirNote({N(12)});
    auto& periodesClasses = FBase.Xi<TXiRelationPeriodeNotationClasse>();
    TypeRelationPeriodeNotationClasse r;
    periodesClasses.InitialiserArticle(r);
    r.NumeroClasse = FClasse;
    r.NumeroPeriodeNotation = FT1;
    r.NoteCloturee = true;
    r.NumeroBulletin = Bulletin();
    periodesClasses.Creer(r);
    FDevoirs->ModifierCoefficient(cloture, N(4));
    EXPECT_EQ(LireDevoir(cloture).Coefficient, N(1));

    // A group service is closed through the class of one of its parts.
    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
    const uint32_t groupe = FBase.Xi<TXiGroupe>().Creer(g);
    const uint32_t serviceGroupe = Service(FMatiere, 0, groupe);
    const uint32_t partie = Service(FMatiere, FClasse, groupe);
    TypeService s;
    FBase.Xi<TXiService>().LireArticle(partie, s);
    s.IdentServicePere = FBase.Xi<TXiService>().IdentDeNumero(serviceGroupe);
    FBase.Xi<TXiService>().Modifier(partie, s);
    const uint32_t deGroupe = Devoir(serviceGroupe);
    EXPECT_TRUE(FDevoirs->NotesVerrouillees(deGroupe));
    FDevoirs->ModifierPeriode(deGroupe, true, FT2);
    EXPECT_FALSE(FDevoirs->NotesVerrouillees(deGroupe)) << "open in the second trimester";
}

TEST_F(ServicesDevoir, AGradedAssessmentWithoutServiceCannotBeReweighted) {
    const uint32_t devoir = DevoirNote({N(10)});
    FLiens->Detruire(LiensDe(devoir)[0]);
    EXPECT_THROW(FDevoirs->ModifierCoefficient(devoir, N(2)), EExceptionArticleInexistant);
    EXPECT_EQ(LireDevoir(devoir).Coefficient, N(1));
}

TEST_F(ServicesDevoir, LoweringTheScaleCapsTheGradesWithoutRecomputing) {
    const uint32_t devoir = DevoirNote({N(8), N(16), UCN::NoteAbsent});
    FDevoirs->ModifierBareme(devoir, N(10));
    std::vector<uint16_t> notes;
    for (const uint32_t n : NotesDe(devoir))
        notes.push_back(Notes().GetNote(n));
    EXPECT_EQ(notes, (std::vector<uint16_t>{N(8), N(10), UCN::NoteAbsent}));
    EXPECT_EQ(LireDevoir(devoir).Bareme, N(10));
    EXPECT_EQ(LireDevoir(devoir).Moyenne, N(12)) << "not recomputed";
}

TEST_F(ServicesDevoir, DatesOfAnAssessment) {
    const uint32_t devoir = Devoir();
    FDevoirs->Antidate(devoir, J(9, 20) + 0.5);
    FDevoirs->Antidate(devoir, J(9, 15));
    TypeDevoir d = LireDevoir(devoir);
    EXPECT_EQ(d.DateDevoir, J(9, 15));
    EXPECT_EQ(d.DateOrigine, J(10, 6)) << "the first date survives several antedatings";
    EXPECT_EQ(d.DatePublication, J(10, 6));

    const TDateTime plusTard = J(10, 20) + 0.75;
    FDevoirs->ModifierDate(devoir, plusTard);
    d = LireDevoir(devoir);
    EXPECT_EQ(d.DateDevoir, J(10, 20));
    EXPECT_EQ(d.DateOrigine, 0.0);
    EXPECT_EQ(d.DatePublication, plusTard) << "the publication moves to the date, with its time";

    FDevoirs->ModifierDatePublication(devoir, J(11, 2) + 0.25);
    EXPECT_EQ(LireDevoir(devoir).DatePublication, J(11, 2) + 0.25);
    FDevoirs->ModifierDateDevoirEtDatePublication(devoir, J(11, 4) + 0.5, J(11, 5) + 0.5);
    EXPECT_EQ(LireDevoir(devoir).DateDevoir, J(11, 4));
    EXPECT_EQ(LireDevoir(devoir).DatePublication, J(11, 5) + 0.5);
    EXPECT_THROW(FDevoirs->ModifierDateDevoirEtDatePublication(999, J(11, 4), 0), EExceptionArticleInexistant);

    // A new day through Modifier clears the origin date too.
    FDevoirs->Antidate(devoir, J(10, 1));
    d = LireDevoir(devoir);
    d.DateDevoir = J(10, 3) + 0.5;
    FDevoirs->Modifier(devoir, d);
    EXPECT_EQ(d.DateDevoir, J(10, 3));
    EXPECT_EQ(LireDevoir(devoir).DateOrigine, 0.0);
}

TEST_F(ServicesDevoir, PeriodsOfALockedAssessmentStay) {
    const uint32_t devoir = Devoir();
    FDevoirs->ModifierVerrouillage(devoir, true);
    FDevoirs->ModifierPeriode(devoir, true, FT2);
    EXPECT_EQ(Liens().Contenu(LiensDe(devoir)[0])->NumeroPeriodeNotationPrincipale, FT1);
    FDevoirs->ModifierVerrouillage(devoir, false);
    FDevoirs->ModifierPeriode(devoir, true, FT2);
    EXPECT_EQ(Liens().Contenu(LiensDe(devoir)[0])->NumeroPeriodeNotationPrincipale, FT2);
}

TEST_F(ServicesDevoir, CreationWithAndWithoutLinks) {
    uint32_t seul = 0;
    FDevoirs->Creer(FService, J(10, 6) + 0.6, N(1), false, false, false, QStringLiteral("Contrôle"), N(20), false,
                    J(10, 7) + 0.3, 0, {}, {}, {}, seul);
    ASSERT_NE(seul, 0u);
    const TypeDevoir d = LireDevoir(seul);
    EXPECT_TRUE(LiensDe(seul).empty());
    EXPECT_EQ(d.DateDevoir, J(10, 6));
    EXPECT_EQ(d.DatePublication, J(10, 7) + 0.3);
    EXPECT_EQ(d.Moyenne, UCN::NotePasDeMoyenne);
    EXPECT_TRUE(d.EstExtraitListe);

    // Two at once in one service get distinct creation instants.
    const uint32_t a = Devoir(), b = Devoir();
    EXPECT_NE(LireDevoir(a).DateCreation, LireDevoir(b).DateCreation);

    // Arrays shorter than the count are refused before anything is created.
    const int32_t avant = Devoirs().NombreArticles();
    uint32_t refuse = 0;
    EXPECT_THROW(FDevoirs->Creer(FService, J(10, 6), N(1), false, false, false, QString(), N(20), false, 0, 2,
                                 {FService, FServiceAutreClasse}, {FT1}, {0, 0}, refuse),
                 Exception);
    EXPECT_EQ(refuse, 0u);
    EXPECT_EQ(Devoirs().NombreArticles(), avant);
}

TEST_F(ServicesDevoir, ARefusedOperationLeavesTheBaseAsItWas) {
    const uint32_t devoir = Devoir();
    const int32_t notes = Notes().NombreArticles();
    uint32_t numero = 0;
    EXPECT_THROW(FNotes->Creer(N(10), 999, devoir, true, numero), EExceptionArticleInexistant);
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(Notes().NombreArticles(), notes);

    // A failure in the middle of a change of every setting undoes the settings already changed.
    EXPECT_THROW(FDevoirs->ModifierParametrage(devoir, J(11, 1), N(2), true, true, true, QStringLiteral("x"), N(10),
                                               true, J(11, 1), {FService}, {}, {}),
                 Exception);
    const TypeDevoir d = LireDevoir(devoir);
    EXPECT_EQ(d.Coefficient, N(1));
    EXPECT_FALSE(d.Verrouille);
    EXPECT_EQ(d.Commentaire, QString());
    EXPECT_EQ(d.DateDevoir, J(10, 6));
}

TEST_F(ServicesDevoir, ChangingEverySettingAtOnce) {
    const uint32_t devoir = DevoirNote({N(8), N(16)});
    FDevoirs->ModifierParametrage(devoir, J(11, 1), N(2), true, true, true, QStringLiteral("Bilan"), N(20), true,
                                  J(11, 3) + 0.5, {FService, FServiceAutreClasse}, {FT2, FT1}, {FT1, 0});
    const TypeDevoir d = LireDevoir(devoir);
    EXPECT_EQ(d.Coefficient, N(2));
    EXPECT_TRUE(d.Verrouille);
    EXPECT_TRUE(d.Facultatif);
    EXPECT_TRUE(d.Bonus);
    EXPECT_TRUE(d.RamenerSur20);
    EXPECT_EQ(d.Commentaire, QStringLiteral("Bilan"));
    EXPECT_EQ(d.DateDevoir, J(11, 1));
    EXPECT_EQ(d.DatePublication, J(11, 3) + 0.5);
    const TypeRelationDevoirService* lien = Liens().Contenu(LiensDe(devoir)[0]);
    EXPECT_EQ(lien->NumeroPeriodeNotationPrincipale, FT2);
    EXPECT_EQ(lien->NumeroPeriodeNotationSecondaire, FT1);
    EXPECT_EQ(Statistiques().Coefficients, N(2));
    EXPECT_EQ(Statistiques().Moyennes, N(24));
}

TEST_F(ServicesDevoir, DeletionTakesLinksGradesMasksAndTheStatisticsShare) {
    const uint32_t garde = DevoirNote({N(10)});
    const uint32_t devoir = DevoirNote({N(8), N(16)});
    TypeMasqueNote masque;
    masque.NumeroNoteDEleve = NotesDe(devoir)[0];
    masque.Masque = 3;
    Masques().Creer(masque);
    ASSERT_EQ(Statistiques().Coefficients, N(2));

    FDevoirs->Supprimer(devoir);
    EXPECT_FALSE(Devoirs().ExisteArticle(devoir));
    EXPECT_TRUE(LiensDe(devoir).empty());
    EXPECT_TRUE(NotesDe(devoir).empty());
    EXPECT_EQ(Masques().NombreArticles(), 0);
    EXPECT_EQ(Statistiques().Moyennes, N(10));
    EXPECT_EQ(Statistiques().Coefficients, N(1));
    EXPECT_TRUE(Devoirs().ExisteArticle(garde));
}

TEST_F(ServicesDevoir, DeletionTakesTheShareOutWhenGradesStayOutsideTheClass) {
    // A student of another class graded on an assessment of this class's service:
    // removing the class link leaves that grade, yet the share must go.
    const uint32_t devoir = DevoirNote({N(8)});
    Note(devoir, FEleveAutreClasse, N(12));
    ASSERT_EQ(Statistiques().Moyennes, N(10));
    FDevoirs->Supprimer(devoir);
    EXPECT_EQ(Statistiques().Moyennes, 0u);
    EXPECT_EQ(Statistiques().Coefficients, 0u);
}

TEST_F(ServicesDevoir, ArrayDeletionUnderEachOption) {
    const uint32_t manquant = 999;
    {
        const uint32_t a = Devoir(), c = Devoir();
        IPtr<IResultat> r = FDevoirs->SupprimerTableau({a, manquant, c}, OOT_ContinuerSiErreur);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->EstErreur());
        EXPECT_EQ(r->Message(), QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
        const TCardinalDynArray enErreur = ArticlesEnErreurDeResultat(r.get());
        EXPECT_EQ(std::vector<uint32_t>(enErreur.begin(), enErreur.end()), std::vector<uint32_t>{manquant});
        EXPECT_FALSE(Devoirs().ExisteArticle(a));
        EXPECT_FALSE(Devoirs().ExisteArticle(c));
    }
    {
        const uint32_t a = Devoir(), c = Devoir();
        EXPECT_THROW(FDevoirs->SupprimerTableau({a, manquant, c}, OOT_AnnulerSiErreur), EResultat);
        EXPECT_FALSE(Devoirs().ExisteArticle(a));
        EXPECT_TRUE(Devoirs().ExisteArticle(c));
    }
    {
        const uint32_t a = Devoir();
        EXPECT_FALSE(FDevoirs->SupprimerTableau({a}, OOT_ContinuerSiErreur)) << "no result when all went well";
        const uint32_t b = Devoir();
        IPtr<IResultat> r = FDevoirs->SupprimerTableau({b}, OOT_ContinuerSiErreurRetourSucces);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->EstErreur());
    }
}

TEST_F(ServicesDevoir, ArrayModifications) {
    const uint32_t a = Devoir(), b = Devoir();
    EXPECT_FALSE(FDevoirs->ModifierVerrouillageTableau({a, b}, true, OOT_ContinuerSiErreur));
    EXPECT_TRUE(LireDevoir(a).Verrouille && LireDevoir(b).Verrouille);
    FDevoirs->ModifierFacultatifTableau({a}, true, true, OOT_ContinuerSiErreur);
    EXPECT_TRUE(LireDevoir(a).Facultatif && LireDevoir(a).Bonus);
    FDevoirs->ModifierModificationClientTableau({b}, true, OOT_ContinuerSiErreur);
    EXPECT_TRUE(LireDevoir(b).ModificationClient);
    FDevoirs->ModifierAPSATableau({a, b}, true, OOT_ContinuerSiErreur);
    EXPECT_EQ(LireDevoir(a).NatureDevoir, QStringLiteral("APSA"));
    FDevoirs->ModifierAPSA(a, false);
    EXPECT_EQ(LireDevoir(a).NatureDevoir, QString());
    FDevoirs->AntidateTableau({a}, J(9, 10), OOT_ContinuerSiErreur);
    EXPECT_EQ(LireDevoir(a).DateDevoir, J(9, 10));
}

} // namespace
} // namespace vsm
