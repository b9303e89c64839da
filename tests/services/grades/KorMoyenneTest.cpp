// The averaging options of a service per grading period, on the grading
// services' test base made current with the six official periods.

#include "services/grades/KorMoyenne.h"

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"
#include "tests/services/grades/BaseServicesNotes.h"
#include "tests/services/grades/PeriodesOfficielles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace vsm;
using namespace vsm::essai;

namespace {

using GN = TypeGenreNotation;

class KorMoyenneEssai : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        FRelationsService = CreerService<TServiceRelationPeriodeNotationService>(&FProxies, &FBase, nullptr);
        FP = CreerPeriodesOfficielles(Periodes());
        GenreNotationDeClasse(FClasse, GN::Trimestrielle);
        GenreNotationDeClasse(FAutreClasse, GN::Semestrielle);
        for (const char* p : {"T1", "T2", "T3", "S1", "S2", "A"})
            FR[p] = Relation(FService, p);
        SauverPeriodeNotationCalcul();
        Calcul(TypeChoixNotation::ParPeriode, "T1");
    }
    void TearDown() override {
        RestaurerPeriodeNotationCalcul();
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
        EXPECT_EQ(FProprietaire.Ouvertes, 0);
    }

    void Calcul(TypeChoixNotation AChoix, const char* APeriode) {
        PeriodeNotationCalcul().ChoixNotation = AChoix;
        PeriodeNotationCalcul().NumeroPeriodeNotation = APeriode ? FP.at(APeriode) : 0;
        // A choice by period reads the period in force.
        SetNumeroPeriodeNotationCourante(APeriode ? FP.at(APeriode) : 0);
    }
    void GenreNotationDeClasse(uint32_t AClasse, GN AGenre) {
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(AClasse, c);
        c.GenreNotation = AGenre;
        FBase.Xi<TXiClasse>().Modifier(AClasse, c);
    }
    uint32_t Relation(uint32_t AService, const char* APeriode) {
        uint32_t r = 0;
        FRelationsService->Creer(FP.at(APeriode), AService, r);
        return r;
    }
    TypeRelationPeriodeNotationService Lire(uint32_t ARelation) {
        TypeRelationPeriodeNotationService r;
        Table().LireArticle(ARelation, r);
        return r;
    }
    void Coefficient(const char* APeriode, uint16_t AValeur) {
        FRelationsService->ModifierCoefficientService(FR.at(APeriode), AValeur);
    }
    void Cloturer(uint32_t AClasse, const char* APeriode) {
        TypeEnteteCP e;
        FBase.Xi<TXiEntete>().InitialiserArticle(e);
        e.Libelle = QStringLiteral("Relevés");
        TypeBulletin b;
        FBase.Xi<TXiBulletin>().InitialiserArticle(b);
        b.Nom = QStringLiteral("Trimestriel");
        b.NumeroEntete = FBase.Xi<TXiEntete>().Creer(e);
        TypeRelationPeriodeNotationClasse r;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = FP.at(APeriode);
        r.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
        r.NoteCloturee = true;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
    }
    void SurService(uint32_t AService) { FBase.Xi<TXiService>().GestionCourant()->Acceder(AService); }
    void SurPeriode(const char* APeriode) { Periodes().GestionCourant()->Acceder(FP.at(APeriode)); }

    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    TXiRelationPeriodeNotationService& Table() { return FBase.Xi<TXiRelationPeriodeNotationService>(); }

    uint32_t FBaseAvant = 0;
    TServiceRelationPeriodeNotationService* FRelationsService = nullptr;
    std::map<std::string, uint32_t> FP, FR;
};

TEST_F(KorMoyenneEssai, CommonCoefficientOverTheYear) {
    Calcul(TypeChoixNotation::AnneeComplete, nullptr);
    SurService(FService);
    struct Cas {
        uint16_t T1, T2, T3, Attendu;
    } cas[] = {
        {N(2), N(2), N(2), N(2)},
        {N(2), N(1), N(2), cCoefficientsDifferents},
        {N(1), N(1), N(1), N(1)},
    };
    for (const Cas& c : cas) {
        Coefficient("T1", c.T1);
        Coefficient("T2", c.T2);
        Coefficient("T3", c.T3);
        EXPECT_EQ(CoefficientCommunDuService(), c.Attendu) << c.T1 << " " << c.T2 << " " << c.T3;
    }
    // The semester relations do not count for a trimester class.
    Coefficient("S1", N(5));
    EXPECT_EQ(CoefficientCommunDuService(), N(1));
    // No relation at all.
    SurService(FServiceAutreClasse);
    EXPECT_EQ(CoefficientCommunDuService(), cCoefficientSansRelation);
    // Outside the whole year only the calculation period counts.
    SurService(FService);
    Coefficient("T2", N(3));
    Calcul(TypeChoixNotation::ParPeriode, "T2");
    EXPECT_EQ(CoefficientCommunDuService(), N(3));
    Calcul(TypeChoixNotation::TousLesDevoirs, "T2");
    EXPECT_EQ(CoefficientCommunDuService(), cCoefficientSansRelation);
}

TEST_F(KorMoyenneEssai, FacadesChangeTheRelationAndReportFailure) {
    Table().GestionCourant()->Acceder(FR["T2"]);
    EXPECT_TRUE(ModifierAvecBonus(true));
    EXPECT_TRUE(ModifierCoefficientNoteHaute(N(2)));
    EXPECT_TRUE(ModifierArrondi(FR["T1"], Type_Arrondi::DemiPointSuperieur));
    EXPECT_TRUE(Lire(FR["T2"]).AvecBonus);
    EXPECT_EQ(Lire(FR["T2"]).CoefficientNoteHaute, N(2));
    EXPECT_EQ(Lire(FR["T1"]).Arrondi, Type_Arrondi::DemiPointSuperieur);
    EXPECT_FALSE(ModifierAvecBonus(99999, true));
    EXPECT_FALSE(InverserActivitePeriode(99999));
    // An empty array succeeds without a call, even with no service to call.
    EXPECT_TRUE(ModifierActiviteServiceConnexesPourTableau({}, true));
    EXPECT_FALSE(ModifierActiviteServiceConnexesPourTableau({99999}, false));
}

TEST_F(KorMoyenneEssai, OptionsOfTheCalculationPeriod) {
    TypeSousMatiere sm;
    FBase.Xi<TXiSousMatiere>().InitialiserArticle(sm);
    sm.NumeroMatiereMere = FMatiere;
    sm.Libelle = QStringLiteral("Algèbre");
    TypeService pere;
    FBase.Xi<TXiService>().LireArticle(FService, pere);
    TypeService s;
    FBase.Xi<TXiService>().InitialiserArticle(s);
    s.GenreService = GS_SousMatiere;
    s.NumeroMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
    s.NumeroClasse = FClasse;
    s.NumeroProfesseur = FProf;
    s.IdentServicePere = pere.Ident;
    const uint32_t sous = FBase.Xi<TXiService>().Creer(s);

    FRelationsService->ModifierMoyenneParSousMatiere(FR["T1"], true);
    FRelationsService->ModifierAvecBonus(FR["T1"], true);
    FRelationsService->ModifierRefBulletinSurLaClasse(FR["T2"], true);
    SurService(FService);
    EXPECT_TRUE(MoyenneParSousMatiereDuService());
    EXPECT_TRUE(AvecBonusDuService());
    EXPECT_FALSE(RefBulletinSurLaClasseDuService());
    // A sub-service carries its parent's option.
    EXPECT_TRUE(MoyenneParSousMatiereDuServiceNumero(sous));
    SurService(sous);
    EXPECT_FALSE(AvecBonusDuService());
    EXPECT_TRUE(PositionnerRelationCalcul(FService));
    EXPECT_EQ(Table().GestionCourant()->Numero(), FR["T1"]);

    Calcul(TypeChoixNotation::ParPeriode, "T2");
    SurService(FService);
    EXPECT_FALSE(MoyenneParSousMatiereDuService());
    EXPECT_TRUE(RefBulletinSurLaClasseDuService());
    Calcul(TypeChoixNotation::TousLesDevoirs, "T1");
    EXPECT_FALSE(MoyenneParSousMatiereDuService());
    EXPECT_FALSE(PositionnerRelationCalcul(FService));

    Calcul(TypeChoixNotation::AnneeComplete, nullptr);
    bool actif = false, inactif = false;
    ModesMoyenneParSousMatiere(actif, inactif);
    EXPECT_TRUE(actif);
    EXPECT_TRUE(inactif);
    EXPECT_FALSE(MoyenneParSousMatiereIdentique());
    FRelationsService->ModifierMoyenneParSousMatiere(FR["T1"], false);
    EXPECT_TRUE(MoyenneParSousMatiereIdentique());
    // The semester periods do not count for a trimester class.
    FRelationsService->ModifierMoyenneParSousMatiere(FR["S1"], true);
    EXPECT_TRUE(MoyenneParSousMatiereIdentique());
}

TEST_F(KorMoyenneEssai, CoefficientSpreadOverTheKindsPeriods) {
    // An assessment of the service counted in T2.
    uint32_t devoir = 0;
    FDevoirs->Creer(FService, J(1, 6), N(1), false, false, false, QString(), N(20), false, J(1, 6), 1, {FService},
                    {FP["T2"]}, {0}, devoir);
    ASSERT_NE(devoir, 0u);
    struct Cas {
        uint8_t Mode;
        uint16_t T1, T2, T3;
    } cas[] = {
        {0, N(4), N(1), N(1)},
        {1, N(4), N(4), N(4)},
        {2, N(4), N(1), N(4)},
    };
    for (const Cas& c : cas) {
        for (const char* p : {"T1", "T2", "T3"})
            Coefficient(p, N(1));
        SurService(FService);
        SurPeriode("S1");
        AffecterCoefficientService(N(4), FP["T1"], c.Mode);
        EXPECT_EQ(Periodes().GestionCourant()->Numero(), FP["S1"]);
        EXPECT_EQ(Lire(FR["T1"]).CoefficientService, c.T1) << int(c.Mode);
        EXPECT_EQ(Lire(FR["T2"]).CoefficientService, c.T2) << int(c.Mode);
        EXPECT_EQ(Lire(FR["T3"]).CoefficientService, c.T3) << int(c.Mode);
    }
    // A closed period keeps its coefficient.
    Cloturer(FClasse, "T3");
    Coefficient("T3", N(1));
    SurService(FService);
    AffecterCoefficientService(N(6), FP["T1"], 1);
    EXPECT_EQ(Lire(FR["T3"]).CoefficientService, N(1));
    EXPECT_EQ(Lire(FR["T1"]).CoefficientService, N(6));

    // The yearly rounding goes to the relation without period, when there is one.
    AffecterArrondiAnnuel(FService, Type_Arrondi::DemiPointSuperieur);
    for (const auto& [p, r] : FR)
        EXPECT_EQ(Lire(r).Arrondi, Type_Arrondi::PasDArrondi) << p;
    TypeRelationPeriodeNotationService annuelle;
    Table().InitialiserArticle(annuelle);
    annuelle.NumeroService = FService;
    annuelle.NumeroPeriodeNotation = 0;
    const uint32_t sansPeriode = Table().Creer(annuelle);
    AffecterArrondiAnnuel(FService, Type_Arrondi::DemiPointSuperieur);
    EXPECT_EQ(Lire(sansPeriode).Arrondi, Type_Arrondi::DemiPointSuperieur);
}

TEST_F(KorMoyenneEssai, ActivityOfAPeriod) {
    SurService(FService);
    EXPECT_TRUE(ServicePeriodeActive(FP["T1"]));
    FRelationsService->ModifierPeriodeActive(FR["T2"], false);
    EXPECT_FALSE(ServicePeriodeActive(FP["T2"]));
    Cloturer(FClasse, "T1");
    // Closed: not active, whatever the relation says.
    EXPECT_TRUE(Lire(FR["T1"]).PeriodeActive);
    EXPECT_FALSE(ServicePeriodeActive(FP["T1"]));

    SurPeriode("T1");
    EXPECT_FALSE(ActivitePeriodeModifiable());
    SurPeriode("T3");
    EXPECT_TRUE(ActivitePeriodeModifiable());
    uint32_t devoir = 0;
    FDevoirs->Creer(FService, J(4, 6), N(1), false, false, false, QString(), N(20), false, J(4, 6), 1, {FService},
                    {FP["T3"]}, {0}, devoir);
    EXPECT_FALSE(ActivitePeriodeModifiable());
    EXPECT_EQ(FBase.Xi<TXiService>().GestionCourant()->Numero(), FService);
    EXPECT_EQ(Periodes().GestionCourant()->Numero(), FP["T3"]);

    EXPECT_TRUE(ServiceAvecPeriodeOuverte());
    EXPECT_TRUE(ServicesDansPeriode(FP["T3"], std::vector<uint32_t>{FService}));
    EXPECT_FALSE(ServicesDansPeriode(FP["T2"], std::vector<uint32_t>{FService}));
    EXPECT_FALSE(ServicesDansPeriode(FP["T3"], std::vector<uint32_t>{FService, FServiceAutreClasse}));
}

TEST_F(KorMoyenneEssai, APartServiceIsActiveAsItsGroupService) {
    TypeGroupe g;
    FBase.Xi<TXiGroupe>().InitialiserArticle(g);
    g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
    const uint32_t groupe = FBase.Xi<TXiGroupe>().Creer(g);
    const uint32_t serviceGroupe = Service(FMatiere, 0, groupe);
    TypeService pere;
    FBase.Xi<TXiService>().LireArticle(serviceGroupe, pere);
    uint32_t parties[2] = {};
    for (int i = 0; i < 2; ++i) {
        parties[i] = Service(FMatiere, i == 0 ? FClasse : FAutreClasse, groupe);
        TypeService s;
        FBase.Xi<TXiService>().LireArticle(parties[i], s);
        s.IdentServicePere = pere.Ident;
        FBase.Xi<TXiService>().Modifier(parties[i], s);
    }
    Relation(serviceGroupe, "T1");
    SurService(parties[0]);
    EXPECT_TRUE(ServicePeriodeActive(FP["T1"]));
    // Closing the other class closes the whole group service.
    Cloturer(FAutreClasse, "T1");
    EXPECT_FALSE(ServicePeriodeActive(FP["T1"]));
}

TEST_F(KorMoyenneEssai, GradingKindsAndServicesActiveTogether) {
    SurService(FService);
    struct Cas {
        const char* Periode;
        bool Attendu;
    } cas[] = {{"T1", true}, {"T3", true}, {"S1", false}, {"A", false}};
    for (const Cas& c : cas) {
        SurPeriode(c.Periode);
        EXPECT_EQ(GenreNotationCompatible(), c.Attendu) << c.Periode;
    }
    EXPECT_TRUE(GenreNotationCompatiblePourServices({FService}, FP["T1"]));
    EXPECT_FALSE(GenreNotationCompatiblePourServices({FService, FServiceAutreClasse}, FP["T1"]));

    // The other service is active in T1 and T2; the current one in every period.
    const uint32_t autre = Service(Matiere("Physique", FMetaMatiere), FClasse, 0);
    Relation(autre, "T1");
    FRelationsService->ModifierPeriodeActive(Relation(autre, "T3"), false);
    EXPECT_TRUE(ServicesActifsEnsemble(autre));
    FRelationsService->ModifierPeriodeActive(FR["T1"], false);
    EXPECT_FALSE(ServicesActifsEnsemble(autre));
    SurService(autre);
    EXPECT_FALSE(ServicesActifsEnsemble(FServiceAutreClasse));
}

// --- Student averages

class MoyenneEleveService : public KorMoyenneEssai {
protected:
    void SetUp() override {
        KorMoyenneEssai::SetUp();
        PeriodeNotationCalcul().DateDebutNotation = J(9, 1);
        PeriodeNotationCalcul().DateFinNotation = J(12, 31);
        FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[0]);
    }
    uint32_t DevoirDe(uint32_t AService, TDateTime ADate, uint16_t ANote, uint16_t ACoefficient = N(1),
                      const char* APeriode = "T1") {
        uint32_t devoir = 0;
        FDevoirs->Creer(AService, ADate, ACoefficient, false, false, false, QString(), N(20), false, ADate, 1,
                        {AService}, {FP.at(APeriode)}, {0}, devoir);
        EXPECT_NE(devoir, 0u);
        Note(devoir, FEleves[0], ANote, false);
        return devoir;
    }
    uint32_t SousService(const char* ALibelle) {
        TypeSousMatiere sm;
        FBase.Xi<TXiSousMatiere>().InitialiserArticle(sm);
        sm.NumeroMatiereMere = FMatiere;
        sm.Libelle = QString::fromUtf8(ALibelle);
        TypeService pere;
        FBase.Xi<TXiService>().LireArticle(FService, pere);
        TypeService s;
        FBase.Xi<TXiService>().InitialiserArticle(s);
        s.GenreService = GS_SousMatiere;
        s.NumeroMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
        s.NumeroClasse = FClasse;
        s.NumeroProfesseur = FProf;
        s.IdentServicePere = pere.Ident;
        return FBase.Xi<TXiService>().Creer(s);
    }
    struct TMoyennes {
        uint16_t Zentil = 0, Nette = 0, Brute = 0;
    };
    TMoyennes Calculer(TDateTime ALimite = 0, bool AAvecSousServices = true) {
        TMoyennes m;
        SurService(FServiceAutreClasse); // the cursor must come back
        const uint32_t avant = FBase.Xi<TXiService>().GestionCourant()->Numero();
        CalculerMoyenneEleveService(FService, 0, 0, true, m.Zentil, m.Nette, m.Brute, ALimite, false,
                                    AAvecSousServices);
        EXPECT_EQ(FBase.Xi<TXiService>().GestionCourant()->Numero(), avant);
        return m;
    }
};

TEST_F(MoyenneEleveService, PlainAverageWithoutHarmonisation) {
    DevoirDe(FService, J(10, 6), N(10));
    DevoirDe(FService, J(11, 6), N(16));
    DevoirDe(FService, J(1, 6), N(2), N(1), "T2"); // another period
    const TMoyennes m = Calculer();
    EXPECT_EQ(m.Brute, N(13));
    EXPECT_EQ(m.Nette, N(13));
    EXPECT_EQ(m.Zentil, UtilitairesCalculNote::NotePasDeMoyenne);
}

TEST_F(MoyenneEleveService, SubSubjectsAveragedFirstOrGradeByGrade) {
    const uint32_t algebre = SousService("Algèbre");
    const uint32_t geometrie = SousService("Géométrie");
    FRelationsService->ModifierCoefficientService(Relation(algebre, "T1"), N(2));
    Relation(geometrie, "T1");
    DevoirDe(algebre, J(10, 6), N(12));
    DevoirDe(geometrie, J(10, 7), N(18));

    FRelationsService->ModifierMoyenneParSousMatiere(FR["T1"], true);
    TMoyennes m = Calculer();
    EXPECT_EQ(m.Nette, N(14)); // (2 x 12 + 18) / 3
    EXPECT_EQ(m.Brute, N(15)); // (12 + 18) / 2

    FRelationsService->ModifierMoyenneParSousMatiere(FR["T1"], false);
    m = Calculer();
    EXPECT_EQ(m.Nette, N(15));
    EXPECT_EQ(m.Brute, N(15));
    // The best grade weighs double in the net average only.
    FRelationsService->ModifierCoefficientNoteHaute(FR["T1"], N(2));
    m = Calculer();
    EXPECT_EQ(m.Nette, N(16));
    EXPECT_EQ(m.Brute, N(15));
    // Without the sub-services only the service's own assessments count.
    EXPECT_EQ(Calculer(0, false).Brute, UtilitairesCalculNote::NotePasDeMoyenne);
}

TEST_F(MoyenneEleveService, DateLimitKeepsAnAssessmentPublishedThatDay) {
    DevoirDe(FService, J(10, 6), N(12));
    EXPECT_EQ(Calculer(J(10, 6)).Nette, N(12));
    EXPECT_EQ(Calculer(J(10, 5)).Nette, UtilitairesCalculNote::NotePasDeMoyenne);
}

TEST_F(MoyenneEleveService, AStudentOutsideTheServiceGetsNoGrade) {
    DevoirDe(FService, J(10, 6), N(12));
    TXiRelationRessourceEleve& t = FBase.Xi<TXiRelationRessourceEleve>();
    for (uint32_t n : t.Numeros()) {
        TypeRelationRessourceEleve r;
        t.LireArticle(n, r);
        if (r.NumeroEleve == FEleves[0]) {
            r.DateFin = J(12, 31);
            t.Modifier(n, r);
        }
    }
    Calcul(TypeChoixNotation::ParPeriode, "T2");
    PeriodeNotationCalcul().DateDebutNotation = J(1, 1);
    PeriodeNotationCalcul().DateFinNotation = J(3, 31);
    const TMoyennes m = Calculer();
    EXPECT_EQ(m.Brute, UtilitairesCalculNote::NotePasDeNote);
    EXPECT_EQ(m.Nette, UtilitairesCalculNote::NotePasDeNote);
    EXPECT_EQ(m.Zentil, UtilitairesCalculNote::NotePasDeNote);
}

TEST_F(MoyenneEleveService, BonusPointsStayWithinTheScale) {
    DevoirDe(FService, J(10, 6), N(18));
    FRelationsService->ModifierAvecBonus(FR["T1"], true);
    TypeRelationEleveService bonus;
    FBase.Xi<TXiRelationEleveService>().InitialiserArticle(bonus);
    bonus.NumeroEleve = FEleves[0];
    bonus.NumeroRelationPeriodeNotationService = FR["T1"];
    bonus.Bonus = N(1);
    const uint32_t n = FBase.Xi<TXiRelationEleveService>().Creer(bonus);
    struct Cas {
        uint16_t Bonus, Nette;
    } cas[] = {{N(1), N(19)}, {N(5), N(20)}, {uint16_t(0x8000 | N(19)), 0}};
    for (const Cas& c : cas) {
        bonus.Bonus = c.Bonus;
        FBase.Xi<TXiRelationEleveService>().Modifier(n, bonus);
        const TMoyennes m = Calculer();
        EXPECT_EQ(m.Nette, c.Nette) << c.Bonus;
        EXPECT_EQ(m.Brute, N(18)) << c.Bonus;
    }
}

} // namespace
