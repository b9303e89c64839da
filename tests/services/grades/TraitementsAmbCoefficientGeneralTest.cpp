// The general coefficient that applies to a teaching service, its changes in
// a coefficient set and for a class, and the walks over the coefficients, on
// the grading services' test base with a small general-coefficient service
// behind the facades.

#include "services/grades/TraitementsAmb_CoefficientGeneral.h"

#include "core/invocation/ProxyServiceInvocable.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_JeuCoefficient.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/IServiceCoefficientGeneral.h"
#include "services/grades/KorPeriodeNotation.h"
#include "services/grades/KorService.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace vsm;
using namespace vsm::essai;
namespace Coef = vsm::TraitementsAmb_CoefficientGeneral;

namespace {

// Writes straight to the table, as the real service's plain operations do.
class TServiceCoefficientEssai : public TObjetInterfacable, public IServiceCoefficientGeneral {
    VSM_INTERFACES(TObjetInterfacable, IServiceCoefficientGeneral)
public:
    explicit TServiceCoefficientEssai(TXiCoefficientGeneral* ATable) : FTable(ATable) {}
    void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
               uint32_t ANumeroClasse, uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation,
               uint32_t& ANumeroCree) override {
        TypeCoefficientGeneral c;
        FTable->InitialiserArticle(c);
        c.NumeroMatiere = ANumeroMatiere;
        c.NumeroSimulation = ANumeroSimulation;
        c.NumeroJeuCoefficient = ANumeroJeuCoefficient;
        c.NumeroClasse = ANumeroClasse;
        c.Coefficient = ACoefficient;
        c.NumeroPeriodeNotation = ANumeroPeriodeNotation;
        ANumeroCree = FTable->Creer(c);
    }
    void Modifier(uint32_t ANumero, TypeCoefficientGeneral& ACoefficientGeneral) override {
        FTable->Modifier(ANumero, ACoefficientGeneral);
    }
    void ModifierValeurCoefficient(uint32_t ANumero, uint16_t ACoefficient) override {
        TypeCoefficientGeneral c;
        FTable->LireArticle(ANumero, c);
        c.Coefficient = ACoefficient;
        FTable->Modifier(ANumero, c);
    }
    void Supprimer(uint32_t ANumero) override { FTable->Supprimer(ANumero); }

private:
    TXiCoefficientGeneral* FTable;
};

class CoefficientsGeneraux : public ::testing::Test, public TBaseServicesNotes {
protected:
    void SetUp() override {
        Periodes().SetNumeroPeriodeOfficielle(FT1, pnTrimestre1);
        Periodes().SetNumeroPeriodeOfficielle(FT2, pnTrimestre2);
        FServiceCoef = Creer<TServiceCoefficientEssai>(&Coefficients());
        FProxy =
            IPtr<TProxyServiceInvocable>(Creer<TProxyServiceInvocable>(IServiceCoefficientGeneral::IID, 10, false));
        FProxy->SetService(FServiceCoef->Interface());
        FProxies.AjouterProxy(FProxy.get());
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        FPeriodeAvant = NumeroPeriodeNotationCourante();
        FAutreMatiere = Matiere("Physique", FMetaMatiere);
        TypePeriodeNotation p;
        Periodes().InitialiserArticle(p);
        p.Libelle = QStringLiteral("Stage");
        FStage = Periodes().Creer(p);
    }
    void TearDown() override {
        SetNumeroPeriodeNotationCourante(FPeriodeAvant);
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    TXiCoefficientGeneral& Coefficients() { return FBase.Xi<TXiCoefficientGeneral>(); }
    TXiPeriodeNotation& Periodes() { return FBase.Xi<TXiPeriodeNotation>(); }
    TGestionCourant_& CurseurService() { return *FBase.Xi<TXiService>().GestionCourant(); }
    TGestionCourant_& CurseurCoef() { return *Coefficients().GestionCourant(); }

    uint32_t Coefficient(uint32_t AMatiere, uint32_t AClasse, uint16_t AValeur, uint32_t APeriode, uint32_t AJeu = 0) {
        TypeCoefficientGeneral c;
        Coefficients().InitialiserArticle(c);
        c.NumeroMatiere = AMatiere;
        c.NumeroClasse = AClasse;
        c.NumeroJeuCoefficient = AJeu;
        c.Coefficient = AValeur;
        c.NumeroPeriodeNotation = APeriode;
        return Coefficients().Creer(c);
    }
    uint32_t Jeu(const char* ALibelle) {
        TypeJeuCoefficient j;
        FBase.Xi<TXiJeuCoefficient>().InitialiserArticle(j);
        j.NumeroClasse = FClasse;
        j.NumeroPeriodeNotation = FT1;
        j.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiJeuCoefficient>().Creer(j);
    }
    uint32_t Groupe(const char* ANom) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QString::fromUtf8(ANom);
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
    // A group service and its parts in the given classes.
    uint32_t ServiceDeGroupe(std::initializer_list<uint32_t> AClasses, std::vector<uint32_t>* AParties = nullptr) {
        const uint32_t groupe = Groupe(++FGroupes == 1 ? "Latin" : "Grec");
        const uint32_t service = Service(FMatiere, 0, groupe);
        TXiService& t = FBase.Xi<TXiService>();
        for (uint32_t classe : AClasses) {
            const uint32_t partie = Service(FMatiere, classe, groupe);
            TypeService s;
            t.LireArticle(partie, s);
            s.IdentServicePere = t.IdentDeNumero(service);
            t.Modifier(partie, s);
            if (AParties)
                AParties->push_back(partie);
        }
        return service;
    }
    // The articles of the subject, as (class, set, period, coefficient).
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint16_t>> Articles(uint32_t AMatiere) {
        TCardinalDynArray numeros;
        Coefficients().GetNumerosDeMatiere(AMatiere, numeros);
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint16_t>> r;
        for (uint32_t n : numeros) {
            const TypeCoefficientGeneral* c = Coefficients().Contenu(n);
            r.emplace_back(c->NumeroClasse, c->NumeroJeuCoefficient, c->NumeroPeriodeNotation, c->Coefficient);
        }
        return r;
    }

    TServiceCoefficientEssai* FServiceCoef = nullptr;
    IPtr<TProxyServiceInvocable> FProxy;
    uint32_t FBaseAvant = 0, FPeriodeAvant = 0, FAutreMatiere = 0, FStage = 0;
    int FGroupes = 0;
};

TEST_F(CoefficientsGeneraux, OfficialPeriodsShareTheFirstTrimestersCoefficient) {
    const uint32_t article = Coefficient(FMatiere, FClasse, N(1, 50), FT1);
    const uint32_t stage = Coefficient(FMatiere, FClasse, N(3), FStage);
    CurseurService().Acceder(FService);
    for (uint32_t periode : {FT1, FT2, uint32_t(0)}) {
        CurseurCoef().Acceder(0);
        EXPECT_TRUE(Coef::ChercherCoefficientDuService(0, 0, periode)) << periode;
        EXPECT_EQ(CurseurCoef().Numero(), article);
        EXPECT_EQ(CurseurService().Numero(), FService);
        EXPECT_EQ(Coef::CoefficientDuService(FService, periode), N(1, 50));
    }
    EXPECT_EQ(Coef::CoefficientDuService(FService, FStage), N(3)) << "a user period keeps its own";
    EXPECT_NE(stage, article);
    // No article, no service: 1.00, and the cursors stay.
    CurseurCoef().Acceder(article);
    EXPECT_EQ(Coef::CoefficientDuService(FServiceAutreClasse, FT1), N(1));
    EXPECT_EQ(Coef::CoefficientDuService(9999, FT1), N(1));
    EXPECT_EQ(CurseurCoef().Numero(), article);
    EXPECT_EQ(CurseurService().Numero(), FService);
}

TEST_F(CoefficientsGeneraux, AServiceOverSeveralClassesNeedsOneSharedArticle) {
    Coefficient(FMatiere, FClasse, N(1, 50), FT1);
    Coefficient(FMatiere, FAutreClasse, N(1, 50), FT1);
    const uint32_t deuxClasses = ServiceDeGroupe({FClasse, FAutreClasse});
    EXPECT_EQ(Coef::CoefficientDuService(deuxClasses, FT1), N(1)) << "each class has its own article";
    CurseurService().Acceder(deuxClasses);
    EXPECT_FALSE(Coef::ChercherCoefficientDuService(0, 0, FT1));

    const uint32_t uneClasse = ServiceDeGroupe({FClasse});
    EXPECT_EQ(Coef::CoefficientDuService(uneClasse, FT2), N(1, 50));

    // With a coefficient set, a service without class has none.
    const uint32_t jeu = Jeu("Option");
    Coefficient(FMatiere, FClasse, N(2), FT1, jeu);
    CurseurService().Acceder(uneClasse);
    EXPECT_FALSE(Coef::ChercherCoefficientDuService(0, jeu, FT1));
    CurseurService().Acceder(FService);
    EXPECT_TRUE(Coef::ChercherCoefficientDuService(0, jeu, FT1));
    EXPECT_EQ(Coefficients().Contenu(CurseurCoef().Numero())->Coefficient, N(2));
}

TEST_F(CoefficientsGeneraux, InASetOneHundredIsTheAbsenceOfAnArticle) {
    const uint32_t jeu = Jeu("Option");
    CurseurService().Acceder(FService);
    SetNumeroPeriodeNotationCourante(FT2);
    using Ligne = std::tuple<uint32_t, uint32_t, uint32_t, uint16_t>;

    EXPECT_TRUE(Coef::ModifierCoefficientDuJeu(jeu, N(1)));
    EXPECT_TRUE(Articles(FMatiere).empty());
    EXPECT_TRUE(Coef::ModifierCoefficientDuJeu(jeu, N(1, 50)));
    EXPECT_EQ(Articles(FMatiere), (std::vector<Ligne>{{FClasse, jeu, FT1, N(1, 50)}})) << "stored under T1";
    EXPECT_TRUE(Coef::ModifierCoefficientDuJeu(jeu, N(2)));
    EXPECT_EQ(Articles(FMatiere), (std::vector<Ligne>{{FClasse, jeu, FT1, N(2)}}));
    EXPECT_TRUE(Coef::ModifierCoefficientDuJeu(jeu, N(1)));
    EXPECT_TRUE(Articles(FMatiere).empty());

    // A service without class cannot hold a set's coefficient.
    CurseurService().Acceder(ServiceDeGroupe({FClasse}));
    EXPECT_FALSE(Coef::ModifierCoefficientDuJeu(jeu, N(1, 50)));
    EXPECT_TRUE(Articles(FMatiere).empty());
    CurseurService().Acceder(FService);

    // A failing service is a failure.
    FProxies.SetProxy(IServiceCoefficientGeneral::IID, nullptr);
    EXPECT_FALSE(Coef::ModifierCoefficientDuJeu(jeu, N(3)));
    EXPECT_TRUE(Articles(FMatiere).empty());
}

TEST_F(CoefficientsGeneraux, CopyingTheClassStandardsIntoASet) {
    SetNumeroPeriodeNotationCourante(FT1);
    const uint32_t jeu = Jeu("Option");
    const uint32_t autreJeu = Jeu("Autre");
    Coefficient(FMatiere, FClasse, N(2), FT1);
    Coefficient(FAutreMatiere, FClasse, N(3), FT1);
    Coefficient(FAutreMatiere, FClasse, N(4), FStage);        // another period
    Coefficient(FAutreMatiere, FClasse, N(5), FT1, autreJeu); // in a set
    Coefficient(FMatiere, FAutreClasse, N(6), FT1);           // another class
    FBase.Xi<TXiClasse>().GestionCourant()->Acceder(FAutreClasse);

    EXPECT_TRUE(Coef::CopierCoefficientsDansJeu(FClasse, jeu, FStage));
    using Ligne = std::tuple<uint32_t, uint32_t, uint32_t, uint16_t>;
    std::vector<Ligne> copies;
    for (uint32_t m : {FMatiere, FAutreMatiere})
        for (const Ligne& l : Articles(m))
            if (std::get<1>(l) == jeu)
                copies.push_back(l);
    EXPECT_EQ(copies, (std::vector<Ligne>{{FClasse, jeu, FStage, N(2)}, {FClasse, jeu, FStage, N(3)}}));
    EXPECT_EQ(FBase.Xi<TXiClasse>().GestionCourant()->Numero(), FAutreClasse);
}

bool NoterCoefficient(TBaseXiAmb* ABase, void* AData) {
    auto* vus = static_cast<std::vector<uint16_t>*>(AData);
    TXiCoefficientGeneral& t = ABase->Xi<TXiCoefficientGeneral>();
    vus->push_back(t.Contenu(t.GestionCourant()->Numero())->Coefficient);
    return vus->size() == 3;
}

TEST_F(CoefficientsGeneraux, WalksOverTheClassCoefficients) {
    SetNumeroPeriodeNotationCourante(FT2);
    const uint32_t jeu = Jeu("Option");
    const uint32_t premier = Coefficient(FMatiere, FClasse, N(2), FT1);
    Coefficient(FAutreMatiere, FClasse, N(3), FT1);
    Coefficient(FAutreMatiere, FClasse, N(4), FStage);
    Coefficient(FMatiere, FClasse, N(5), FT1, jeu);
    Coefficient(FMatiere, FAutreClasse, N(6), FT1);
    FBase.Xi<TXiClasse>().GestionCourant()->Acceder(FClasse);
    CurseurCoef().Acceder(premier);

    std::vector<uint16_t> vus;
    EXPECT_FALSE(Coef::ParcourirCoefficientsStandardsDeLaClasse(NoterCoefficient, &vus));
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, (std::vector<uint16_t>{N(2), N(3)})) << "standard ones of the current period";
    vus.clear();
    EXPECT_TRUE(Coef::ParcourirCoefficientsDeLaClasse(NoterCoefficient, &vus)) << "stopped at the third";
    EXPECT_EQ(vus.size(), 3u);
    EXPECT_EQ(CurseurCoef().Numero(), premier);
}

TEST_F(CoefficientsGeneraux, SettingAClassOrGroupServicesCoefficient) {
    using Ligne = std::tuple<uint32_t, uint32_t, uint32_t, uint16_t>;
    CurseurService().Acceder(FService);
    EXPECT_TRUE(ModifierCoefficientGeneralDuServiceCourant(FT2, N(1)));
    EXPECT_TRUE(Articles(FMatiere).empty());
    EXPECT_TRUE(ModifierCoefficientGeneralDuServiceCourant(FT2, N(1, 50)));
    EXPECT_EQ(Articles(FMatiere), (std::vector<Ligne>{{FClasse, 0, FT1, N(1, 50)}}));
    EXPECT_TRUE(ModifierCoefficientGeneralDuServiceCourant(FT1, N(2)));
    EXPECT_EQ(Articles(FMatiere), (std::vector<Ligne>{{FClasse, 0, FT1, N(2)}}));
    EXPECT_TRUE(ModifierCoefficientGeneralDuServiceCourant(FT1, N(1)));
    EXPECT_TRUE(Articles(FMatiere).empty());

    const uint32_t groupe = ServiceDeGroupe({FClasse, FAutreClasse});
    CurseurService().Acceder(groupe);
    EXPECT_TRUE(ModifierCoefficientGeneralDuServiceCourant(FT1, N(3)));
    auto articles = Articles(FMatiere);
    std::sort(articles.begin(), articles.end());
    std::vector<Ligne> attendu{{FClasse, 0, FT1, N(3)}, {FAutreClasse, 0, FT1, N(3)}};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(articles, attendu);
    EXPECT_EQ(CurseurService().Numero(), groupe);
}

} // namespace
