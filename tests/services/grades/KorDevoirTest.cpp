// The assessments as the gradebook sees them, on the grading services' test
// base made current.

#include "services/grades/KorDevoir.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/settings/ParametresVesmarin.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/IServiceRelationProfMetaMatiere.h"
#include "store/commands/ServiceAmberon.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

using namespace vsm;
using namespace vsm::essai;
namespace UCN = vsm::UtilitairesCalculNote;

namespace {

std::vector<uint32_t> V(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

// The running-sums service the statistics go through, writing its table.
class TServiceEssaiProfMetaMatiere : public TServiceAmberon, public IServiceRelationProfMetaMatiere {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfMetaMatiere)
public:
    TServiceEssaiProfMetaMatiere(TListeProxiesServicesInvocables* AListe, TBaseXiAmb* ABase, TNetBase* ANetBase)
        : TServiceAmberon(AListe, ABase, ANetBase), FTable(ABase->Xi<TXiRelationProfMetaMatiere>()) {}
    void CreerSurModele(TypeRelationProfMetaMatiere& AArticle, uint32_t& ANumeroCree) override {
        ANumeroCree = FTable.Creer(AArticle);
    }
    void Creer(uint32_t AProf, uint32_t AMeta, uint32_t ANiveau, uint32_t& ANumeroCree) override {
        TypeRelationProfMetaMatiere r;
        FTable.InitialiserArticle(r);
        r.NumeroProfesseur = AProf;
        r.NumeroMetaMatiere = AMeta;
        r.NumeroNiveau = ANiveau;
        ANumeroCree = FTable.Creer(r);
    }
    void Modifier(uint32_t ANumero, TypeRelationProfMetaMatiere& AArticle) override {
        FTable.Modifier(ANumero, AArticle);
    }
    void Supprimer(uint32_t ANumero) override { FTable.Supprimer(ANumero); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
        return nullptr;
    }

protected:
    void DeclarerProxies() override {
        AjouterProxyGenerique(CreerInfoServiceInvocable<IServiceRelationProfMetaMatiere>(), 10);
    }

private:
    TXiRelationProfMetaMatiere& FTable;
};

class KorDevoirs : public ::testing::Test, public TBaseServicesNotes {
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

    uint32_t DevoirLe(TDateTime ADate, std::vector<uint32_t> AServices, uint16_t ABareme = N(20)) {
        uint32_t numero = 0;
        std::vector<uint32_t> periodes(AServices.size(), FT1), secondaires(AServices.size(), 0);
        FDevoirs->Creer(AServices.front(), ADate, N(1), false, false, false, QString(), ABareme, false, ADate,
                        uint32_t(AServices.size()), AServices, periodes, secondaires, numero);
        return numero;
    }
    void Changer(uint32_t ADevoir, const std::function<void(TypeDevoir&)>& AReglage) {
        TypeDevoir d = LireDevoir(ADevoir);
        AReglage(d);
        Devoirs().Modifier(ADevoir, d);
    }
    // Grading of the class closed in the first trimester.
    void CloturerT1() {
        TypeEnteteCP e;
        FBase.Xi<TXiEntete>().InitialiserArticle(e);
        e.Libelle = QStringLiteral("En-tête des bulletins");
        TypeBulletin b;
        FBase.Xi<TXiBulletin>().InitialiserArticle(b);
        b.Nom = QStringLiteral("B");
        b.NumeroEntete = FBase.Xi<TXiEntete>().Creer(e);
        TypeRelationPeriodeNotationClasse r;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
        r.NumeroClasse = FClasse;
        r.NumeroPeriodeNotation = FT1;
        r.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
        r.NoteCloturee = true;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
        TypeRelationPeriodeNotationService s;
        FBase.Xi<TXiRelationPeriodeNotationService>().InitialiserArticle(s);
        s.NumeroPeriodeNotation = FT1;
        s.NumeroService = FService;
        FBase.Xi<TXiRelationPeriodeNotationService>().Creer(s);
    }
    void SurDevoir(uint32_t ADevoir) { Devoirs().GestionCourant()->Acceder(ADevoir); }
    void SurProf(uint32_t AProf) { FBase.Xi<TXiProfesseur>().GestionCourant()->Acceder(AProf); }
    uint32_t DevoirCourant() { return Devoirs().GestionCourant()->Numero(); }

    uint32_t FBaseAvant = 0;
};

TEST_F(KorDevoirs, LockAndClosing) {
    const uint32_t lie = Devoir();
    const uint32_t autre = Devoir(FServiceAutreClasse);
    EXPECT_FALSE(TDevoir::NotationClotureePourLeDevoirNumero(lie));
    SurDevoir(lie);
    EXPECT_FALSE(DevoirVerrouille());

    CloturerT1();
    EXPECT_TRUE(TDevoir::NotationClotureePourLeDevoirNumero(lie));
    EXPECT_TRUE(DevoirVerrouille());
    EXPECT_FALSE(TDevoir::NotationClotureePourLeDevoirNumero(autre));
    // Without any link there is nothing to close.
    for (uint32_t lien : LiensDe(lie))
        Liens().Supprimer(lien);
    EXPECT_FALSE(TDevoir::NotationClotureePourLeDevoirNumero(lie));

    Changer(autre, [](TypeDevoir& D) { D.Verrouille = true; });
    SurDevoir(autre);
    EXPECT_TRUE(DevoirVerrouille());
    EXPECT_FALSE(TDevoir::NotationClotureePourLeDevoirNumero(999));
}

TEST_F(KorDevoirs, Texts) {
    const uint32_t d = Devoir();
    Changer(d, [](TypeDevoir& D) { D.DateCreation = EncodeDate(2025, 10, 6) + EncodeTime(14, 30, 0, 0); });
    EXPECT_EQ(TDevoir::StrBareme(d), QStringLiteral("/20"));
    EXPECT_EQ(TDevoir::StrDateCreation(d), QStringLiteral("06/10/25 à 14:30"));
    SurDevoir(d);
    EXPECT_EQ(TexteBaremeDevoirCourant(), QStringLiteral("/20"));
    EXPECT_EQ(TexteDateCreationDevoirCourant(), QStringLiteral("06/10/25 à 14:30"));

    Changer(d, [](TypeDevoir& D) {
        D.DateCreation = 0;
        D.Bareme = N(12, 50);
    });
    EXPECT_EQ(TDevoir::StrDateCreation(d), QString());
    EXPECT_EQ(TDevoir::StrBareme(d), QStringLiteral("/12,50"));
    EXPECT_EQ(TDevoir::StrBareme(999), QString());
    EXPECT_EQ(TDevoir::StrDateCreation(999), QString());
}

TEST_F(KorDevoirs, FlagsAndExtractionWalks) {
    const uint32_t a = Devoir(), b = Devoir(), c = Devoir();
    EXPECT_FALSE(TDevoir::DevoirNumeroModifieDansVesmarin(999));

    for (uint32_t d : {a, b, c}) {
        SurDevoir(d);
        EXPECT_TRUE(ModifierExtraitPeriode(d != b));
    }
    EXPECT_EQ(V(TDevoir::ListeDevoirsDeLaPeriodeActive().Items()), std::vector<uint32_t>({a, c}));

    std::vector<uint32_t> vus;
    auto noter = [](TBaseXiAmb* ABase, void* AData) {
        static_cast<std::vector<uint32_t>*>(AData)->push_back(ABase->Xi<TXiDevoir>().GestionCourant()->Numero());
        return false;
    };
    SurDevoir(b);
    EXPECT_FALSE(ParcourirDevoirsExtraitsPeriode(noter, &vus));
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, std::vector<uint32_t>({a, c}));
    EXPECT_EQ(DevoirCourant(), b);

    EXPECT_FALSE(ParcourirDevoirs(MarquerExtraitListe, nullptr));
    for (uint32_t d : {a, b, c})
        EXPECT_TRUE(LireDevoir(d).EstExtraitListe);
    EXPECT_EQ(DevoirCourant(), b);

    const uint32_t ident = LireDevoir(c).Ident;
    EXPECT_TRUE(ChercherDevoirParIdent(ident));
    EXPECT_EQ(DevoirCourant(), c);
    EXPECT_FALSE(ChercherDevoirParIdent(0xFFFFFF));
    EXPECT_EQ(DevoirCourant(), c);
}

TEST_F(KorDevoirs, TeacherAssessmentsCountEachOnce) {
    const uint32_t partage = DevoirLe(J(10, 6), {FService, FServiceAutreClasse});
    const uint32_t seul = Devoir();
    const uint32_t autreProf = FArticles.Professeur(QStringLiteral("Durand"));
    EXPECT_EQ(NombreDevoirsDuProfesseurNumero(FProf), 2u);
    EXPECT_EQ(NombreDevoirsDuProfesseurNumero(autreProf), 0u);
    EXPECT_EQ(NombreDevoirsDuProfesseurNumero(999), 0u);
    SurProf(FProf);
    EXPECT_EQ(NombreDevoirsDuProfesseur(), 2u);
    EXPECT_TRUE(DevoirDuProfesseur(partage));
    EXPECT_TRUE(DevoirDuProfesseur(seul));
    SurProf(autreProf);
    EXPECT_FALSE(DevoirDuProfesseur(seul));

    // The class walk meets the shared assessment once per service only when asked.
    FBase.Xi<TXiClasse>().GestionCourant()->Acceder(FClasse);
    std::vector<uint32_t> vus;
    auto noter = [](TBaseXiAmb* ABase, void* AData) {
        static_cast<std::vector<uint32_t>*>(AData)->push_back(ABase->Xi<TXiDevoir>().GestionCourant()->Numero());
        return false;
    };
    ParcourirDevoirsDeLaClasse(noter, &vus, false);
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, std::vector<uint32_t>({partage, seul}));
}

TEST_F(KorDevoirs, ExtremesAndMedianIgnoreReservedCodes) {
    const uint32_t d = Devoir();
    const uint16_t notes[] = {N(15), UCN::NoteAbsent, N(8), N(12, 50)};
    FEleves.push_back(Eleve("Roux", FClasse));
    for (size_t i = 0; i < 4; ++i)
        Note(d, FEleves[i], notes[i]);
    SurDevoir(d);
    EXPECT_EQ(PlusHauteNoteDuDevoir(), N(15));
    EXPECT_EQ(PlusBasseNoteDuDevoir(), N(8));
    EXPECT_EQ(NoteMedianeDuDevoir(), N(12, 50));
}

TEST_F(KorDevoirs, LatestAssessmentDayOfAClass) {
    DevoirLe(J(10, 6), {FService});
    DevoirLe(J(1, 12), {FService});
    DevoirLe(J(3, 2), {FServiceAutreClasse});
    EXPECT_EQ(DerniereDateDevoirDeLaClasse(FClasse, J(6, 30)), J(1, 12));
    EXPECT_EQ(DerniereDateDevoirDeLaClasse(FClasse, J(1, 11)), J(10, 6));
    EXPECT_EQ(DerniereDateDevoirDeLaClasse(FClasse, J(10, 5)), 0.0);
    EXPECT_EQ(DerniereDateDevoirDeLaClasse(0, J(6, 30)), 0.0);
}

TEST_F(KorDevoirs, SplittingServicesAndPeriodsClearsTheLists) {
    const std::vector<uint32_t> neuf{9, 9, 9};
    TCardinalDynArray s{std::span<const uint32_t>(neuf)}, a{std::span<const uint32_t>(neuf)},
        b{std::span<const uint32_t>(neuf)};
    const TypeServiceEtPeriodes e[] = {{1, 2, 3}, {4, 5, 0}};
    EclaterServicesEtPeriodes(e, s, a, b);
    EXPECT_EQ(V(s), std::vector<uint32_t>({1, 4}));
    EXPECT_EQ(V(a), std::vector<uint32_t>({2, 5}));
    EXPECT_EQ(V(b), std::vector<uint32_t>({3, 0}));
    EclaterServicesEtPeriodes({}, s, a, b);
    EXPECT_TRUE(s.empty() && a.empty() && b.empty());
}

TEST_F(KorDevoirs, GradesFileCounters) {
    const uint32_t ecole = Devoir(), ecoleModifie = Devoir(), cree = Devoir();
    const uint32_t limite = LireDevoir(ecoleModifie).Ident;
    FBase.ParametresVesmarin().GetCompteurIdentBaseDOrigine().SetCompteurIdent(QStringLiteral("TXiDevoir"), limite);
    Changer(ecoleModifie, [](TypeDevoir& D) { D.ModificationClient = true; });
    Changer(cree, [](TypeDevoir& D) { D.ModificationClient = true; });
    ASSERT_LT(LireDevoir(ecole).Ident, limite);
    ASSERT_GT(LireDevoir(cree).Ident, limite);
    SurProf(FProf);

    TypeCompteursDevoirs c;
    c.NombreDevoirs = 7;
    CompterDevoirsDuProfesseur(c);
    EXPECT_EQ(c.NombreDevoirs + c.NombreDevoirsCrees + c.Reserve + c.NombreDevoirsModifies, 0u);

    CompterDevoirsDuProfesseurDansFichierDeNotes(c);
    EXPECT_EQ(c.NombreDevoirs, 3u);
    EXPECT_EQ(c.NombreDevoirsCrees, 1u);
    EXPECT_EQ(c.Reserve, 0u);
    EXPECT_EQ(c.NombreDevoirsModifies, 1u);
}

// The sums gain each assessment's average, deviations and coefficient once;
// an assessment whose average is a reserved code adds nothing.
TEST_F(KorDevoirs, TeacherStatisticsAddUp) {
    CreerService<TServiceEssaiProfMetaMatiere>(&FProxies, &FBase, nullptr);
    const uint32_t note = Devoir(FService, N(2));
    Note(note, FEleves[0], N(10));
    Note(note, FEleves[1], N(14));
    const uint32_t absent = Devoir();
    Note(absent, FEleves[0], UCN::NoteAbsent);
    const TypeDevoir d = LireDevoir(note);
    ASSERT_EQ(d.Moyenne, N(12));
    TXiRelationProfMetaMatiere& t = FBase.Xi<TXiRelationProfMetaMatiere>();
    const uint32_t avant = t.ChercherRelation(FMetaMatiere, FNiveau, FProf);
    if (avant)
        t.Supprimer(avant);

    RecalculerStatistiquesProfMetaMatiere(FProf);
    TypeRelationProfMetaMatiere s = Statistiques();
    EXPECT_EQ(s.Moyennes, UCN::MultiplierNotes(d.Moyenne, N(2)));
    EXPECT_EQ(s.EcartsSup, UCN::MultiplierNotes(d.EcartSup, N(2)));
    EXPECT_EQ(s.EcartsInf, UCN::MultiplierNotes(d.EcartInf, N(2)));
    EXPECT_EQ(s.Coefficients, N(2));

    AjouterStatistiquesProfMetaMatiere(absent);
    EXPECT_EQ(Statistiques().Coefficients, N(2));
    AjouterStatistiquesProfMetaMatiere(note);
    EXPECT_EQ(Statistiques().Moyennes, UCN::MultiplierNotes(N(24), N(2)));
    EXPECT_EQ(Statistiques().Coefficients, N(4));
}

} // namespace
