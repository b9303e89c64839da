// The facade units of the grade services, on a school base made current:
// the real assessment and link services, and a recording stand-in for the
// service of absences in the exchange format.

#include "services/grades/TraitementsAmb_AbsenceFormatGEP.h"
#include "services/grades/TraitementsAmb_Devoir.h"
#include "services/grades/TraitementsAmb_Outils.h"
#include "services/grades/TraitementsAmb_RelationDevoirService.h"

#include "core/containers/Stockage.h"
#include "platform/rtl/Exceptions.h"
#include "services/grades/IServiceAbsenceFormatGEP.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace vsm;
using namespace vsm::essai;

namespace {

// Records the operations it is asked for; creates real rows so that the
// facades can position the cursor; refuses a student number of 0.
class TServiceAbsenceEssai : public TObjetInterfacable, public IServiceAbsenceFormatGEP {
    VSM_INTERFACES(TObjetInterfacable, IServiceAbsenceFormatGEP)
public:
    explicit TServiceAbsenceEssai(TXiAbsenceFormatGEP* ATable) : FTable(ATable) {}

    void CreerAbsence(uint32_t ANumeroEleve, uint32_t, double ADebut, double AFin, float ADj,
                      uint32_t& ANumeroCree) override {
        Appels.push_back(QStringLiteral("CreerAbsence"));
        ANumeroCree = Creer(ANumeroEleve, T_Absence, ADebut, AFin, ADj, 0);
    }
    void CreerRetard(uint32_t ANumeroEleve, uint32_t, double ADebut, double AFin, uint32_t ANb,
                     uint32_t& ANumeroCree) override {
        Appels.push_back(QStringLiteral("CreerRetard"));
        ANumeroCree = Creer(ANumeroEleve, T_Retard, ADebut, AFin, 0, ANb);
    }
    void Modifier(uint32_t ANumero, TypeAbsenceFormatGEP&) override { Noter("Modifier", ANumero); }
    void ModifierMotifAbsence(uint32_t ANumero, uint32_t) override { Noter("ModifierMotifAbsence", ANumero); }
    void ModifierMotifRetard(uint32_t ANumero, uint32_t) override { Noter("ModifierMotifRetard", ANumero); }
    void ModifierDebut(uint32_t ANumero, double) override { Noter("ModifierDebut", ANumero); }
    void ModifierFin(uint32_t ANumero, double) override { Noter("ModifierFin", ANumero); }
    void ModifierDJ(uint32_t ANumero, float) override { Noter("ModifierDJ", ANumero); }
    void ModifierNbrRetardFormatGEP(uint32_t ANumero, uint32_t) override { Noter("ModifierNbrRetardFormatGEP", ANumero); }
    void Supprimer(uint32_t ANumero) override { Noter("Supprimer", ANumero); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
        Appels.push_back(QStringLiteral("SupprimerTableau"));
        return nullptr;
    }
    IPtr<IResultat> SupprimerToutesLes(TypeOptionOperationTableau) override {
        Appels.push_back(QStringLiteral("SupprimerToutesLes"));
        return nullptr;
    }

    QStringList Appels;
    uint32_t DernierNumero = 0;

private:
    uint32_t Creer(uint32_t AEleve, TypeGenreAbsence AGenre, double ADebut, double AFin, float ADj, uint32_t ANb) {
        if (AEleve == 0)
            throw Exception(QStringLiteral("Élève absent"));
        TypeAbsenceFormatGEP a;
        a.NumeroEleve = AEleve;
        a.Genre = AGenre;
        a.DateHeureDebut = ADebut;
        a.DateHeureFin = AFin;
        a.DjAjustees = ADj;
        a.NbRetards = ANb;
        return FTable->Creer(a);
    }
    void Noter(const char* AOperation, uint32_t ANumero) {
        Appels.push_back(QString::fromLatin1(AOperation));
        DernierNumero = ANumero;
        if (ANumero == 0)
            throw Exception(QStringLiteral("Article inexistant"));
    }

    TXiAbsenceFormatGEP* FTable;
};

class FacadesNotes : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        FAbsences = Creer<TServiceAbsenceEssai>(&FBase.Xi<TXiAbsenceFormatGEP>());
        FAbsencesRef = IPtr<IInterface>(FAbsences->Interface());
        IPtr<TProxyServiceInvocable> proxy(Creer<TProxyServiceInvocable>(IServiceAbsenceFormatGEP::IID, 10, false));
        proxy->SetService(FAbsences->Interface());
        FProxies.AjouterProxy(proxy.get());
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    uint32_t DevoirCourant() { return Devoirs().GestionCourant()->Numero(); }
    uint32_t AbsenceCourante() { return FBase.Xi<TXiAbsenceFormatGEP>().GestionCourant()->Numero(); }
    bool CreerDevoir(uint32_t ANombreServices = 1) {
        return TraitementsAmb_Devoir::Creer(FService, J(10, 6), N(1), false, false, false, QStringLiteral("DS"),
                                            N(20), false, J(10, 6), ANombreServices, {FService}, {FT1}, {0});
    }

    TServiceAbsenceEssai* FAbsences = nullptr;
    IPtr<IInterface> FAbsencesRef;
    uint32_t FBaseAvant = 0;
};

TEST_F(FacadesNotes, CreatedAssessmentIsTakenIntoTheListAndBecomesCurrent) {
    ASSERT_TRUE(CreerDevoir());
    const uint32_t devoir = DevoirCourant();
    ASSERT_NE(devoir, 0u);
    EXPECT_TRUE(LireDevoir(devoir).EstExtraitListe);
    EXPECT_EQ(LiensDe(devoir).size(), 1u);

    // The current-assessment variants then work on it.
    ASSERT_TRUE(TraitementsAmb_Devoir::ModifierCoefficient(N(3)));
    ASSERT_TRUE(TraitementsAmb_Devoir::ModifierCommentaire(QStringLiteral("Contrôle")));
    EXPECT_EQ(LireDevoir(devoir).Coefficient, N(3));
    EXPECT_EQ(LireDevoir(devoir).Commentaire, QStringLiteral("Contrôle"));
}

TEST_F(FacadesNotes, RefusedCreationAnswersFalseAndLeavesTheCursor) {
    ASSERT_TRUE(CreerDevoir());
    const uint32_t avant = DevoirCourant();
    const size_t nombre = Devoirs().NombreArticles();
    // Two services announced, one given: the service refuses before any change.
    EXPECT_FALSE(CreerDevoir(2));
    EXPECT_EQ(DevoirCourant(), avant);
    EXPECT_EQ(Devoirs().NombreArticles(), nombre);
}

TEST_F(FacadesNotes, CallsAnswerFalseOnARefusal) {
    const uint32_t devoir = Devoir();
    EXPECT_TRUE(TraitementsAmb_Devoir::ModifierVerrouillage(devoir, true));
    EXPECT_TRUE(LireDevoir(devoir).Verrouille);
    EXPECT_FALSE(TraitementsAmb_Devoir::ModifierDate(devoir + 100, J(11, 2)));
    // No current assessment: the operation gets 0 and is refused.
    EXPECT_EQ(DevoirCourant(), 0u);
    EXPECT_FALSE(TraitementsAmb_Devoir::ModifierCoefficient(N(2)));

    const uint32_t lien = LiensDe(devoir).at(0);
    EXPECT_TRUE(TraitementsAmb_RelationDevoirService::ModifierService(lien, FServiceAutreClasse));
    EXPECT_FALSE(TraitementsAmb_RelationDevoirService::ModifierService(lien + 100, FService));
}

TEST_F(FacadesNotes, ArrayFacades) {
    const uint32_t a = Devoir();
    const uint32_t b = Devoir();
    // Nothing to do is a success that changes nothing.
    EXPECT_TRUE(TraitementsAmb_Devoir::SupprimerTableau({}));
    EXPECT_TRUE(TraitementsAmb_Devoir::ModifierVerrouillageTableau({}, true));
    EXPECT_FALSE(LireDevoir(a).Verrouille);
    EXPECT_EQ(Devoirs().NombreArticles(), 2u);

    EXPECT_TRUE(TraitementsAmb_Devoir::ModifierVerrouillageTableau({a, b}, true));
    EXPECT_TRUE(LireDevoir(a).Verrouille && LireDevoir(b).Verrouille);
    // A missing element fails the whole answer, but the others still go through.
    EXPECT_FALSE(TraitementsAmb_Devoir::SupprimerTableau({a, b + 100}));
    EXPECT_FALSE(Devoirs().Contenu(a));
    EXPECT_TRUE(Devoirs().Contenu(b));
}

TEST_F(FacadesNotes, AbsenceCreationsPositionTheCursorOrLeaveIt) {
    ASSERT_TRUE(TraitementsAmb_AbsenceFormatGEP::CreerAbsence(FEleves[0], 0, J(11, 3), J(11, 3), 1.0f));
    const uint32_t absence = AbsenceCourante();
    ASSERT_NE(absence, 0u);
    EXPECT_FALSE(TraitementsAmb_AbsenceFormatGEP::CreerRetard(0, 0, J(11, 4), J(11, 4), 1));
    EXPECT_EQ(AbsenceCourante(), absence);
    ASSERT_TRUE(TraitementsAmb_AbsenceFormatGEP::CreerRetard(FEleves[1], 0, J(11, 4), J(11, 4), 2));
    EXPECT_NE(AbsenceCourante(), absence);
    EXPECT_EQ(FAbsences->Appels, QStringList({"CreerAbsence", "CreerRetard", "CreerRetard"}));
}

TEST_F(FacadesNotes, MotiveFacadeCallsTheOperationOfTheKind) {
    ASSERT_TRUE(TraitementsAmb_AbsenceFormatGEP::CreerAbsence(FEleves[0], 0, J(11, 3), J(11, 3), 1.0f));
    const uint32_t absence = AbsenceCourante();
    FAbsences->Appels.clear();
    const std::tuple<TypeGenreAbsence, QStringList> cas[] = {
        {T_Absence, {"ModifierMotifAbsence"}},
        {T_Retard, {"ModifierMotifRetard"}},
        {TypeGenreAbsence(7), {}},
    };
    for (const auto& [genre, attendus] : cas) {
        FAbsences->Appels.clear();
        EXPECT_TRUE(TraitementsAmb_AbsenceFormatGEP::ModifierMotif(genre, 3)) << int(genre);
        EXPECT_EQ(FAbsences->Appels, attendus) << int(genre);
        if (!attendus.isEmpty()) {
            EXPECT_EQ(FAbsences->DernierNumero, absence);
        }
    }
    // On a given row, a refusal of the service is a failure.
    EXPECT_FALSE(TraitementsAmb_AbsenceFormatGEP::ModifierMotif(0, T_Retard, 3));
    EXPECT_TRUE(TraitementsAmb_AbsenceFormatGEP::ModifierMotif(0, TypeGenreAbsence(7), 3));
}

TEST(OutilsFacadesNotes, NiveauASSRDesIndicateurs) {
    const std::tuple<uint8_t, uint8_t, TypeNiveauASSR> cas[] = {
        {1, 1, ASSR_Tous}, {1, 0, ASSR_Niveau1}, {0, 1, ASSR_Niveau2}, {0, 0, ASSR_Aucun},
        // Only the value 1 sets an indicator.
        {2, 1, ASSR_Niveau2}, {1, 255, ASSR_Niveau1},
    };
    for (const auto& [premier, second, niveau] : cas)
        EXPECT_EQ(NiveauASSRDesIndicateurs(premier, second), niveau) << int(premier) << " " << int(second);
}

TEST(OutilsFacadesNotes, CopierEnsembleDansTableauNumerosReplacesTheArrayInAscendingOrder) {
    TArrayOfCardinal tableau;
    tableau.Ajouter(99);
    TypeEnsembleCardinal ensemble;
    ensemble.Add({7, 3, 12});
    CopierEnsembleDansTableauNumeros(ensemble, tableau);
    ASSERT_EQ(tableau.NombreElements(), 3);
    EXPECT_EQ(tableau.GetElement(0), 3u);
    EXPECT_EQ(tableau.GetElement(1), 7u);
    EXPECT_EQ(tableau.GetElement(2), 12u);
    CopierEnsembleDansTableauNumeros(TypeEnsembleCardinal(), tableau);
    EXPECT_EQ(tableau.NombreElements(), 0);
}

} // namespace
