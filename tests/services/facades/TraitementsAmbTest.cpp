// The facade mechanism over a test service: a small facade unit written the
// way every TraitementsAmb_<X> unit is, on a test base with one table.

#include "services/facades/TraitementsAmb.h"
#include "services/facades/AccesseursServices.h"

#include "core/containers/Stockage.h"
#include "core/journal/Traceur.h"
#include "core/meta/Flux.h"
#include "core/meta/Resultat.h"
#include "platform/rtl/Exceptions.h"
#include "store/xi/XiClientServeur.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace vsm;

namespace {

struct TRecEssai {
    int32_t Valeur = 0;
};
inline constexpr TChampType ChampsRecEssai[] = {{"Valeur", int32_t(offsetof(TRecEssai, Valeur)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoRecEssai{
    .Kind = tkRecord, .Nom = "TRecEssai", .Taille = int32_t(sizeof(TRecEssai)), .Champs = ChampsRecEssai};
inline const TTypeInfo* TypeInfoDe(const TRecEssai*) { return &TypeInfoRecEssai; }

class TXiEssai : public TXiClientServeur<TRecEssai> {
public:
    TXiEssai() : TXiClientServeur<TRecEssai>(0) {}
};

class TBaseEssai : public TBaseXi {
public:
    TBaseEssai() : TBaseXi(7) {}
    void CreerTables() override { AjouterTable(new TXiEssai); }
};

struct IServiceEssai : IInterface {
    static constexpr TGUID IID = "{5E2B7C41-93D0-4A8E-B1F6-0C7D24A9E315}"_guid;
    // Refuses a negative value.
    virtual void Creer(int32_t AValeur, uint32_t& ANumeroCree) = 0;
    // Refuses a record that does not exist.
    virtual void ModifierValeur(uint32_t ANumero, int32_t AValeur) = 0;
    // Deletes what exists; the others are errors of the result.
    virtual IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ANumeros,
                                             TypeOptionOperationTableau AOption) = 0;
};

// Another interface, registered under the same GUID by a faulty declaration.
struct IServiceAutre : IInterface {
    static constexpr TGUID IID = "{9A0F3E12-6B7C-4D58-8E21-F4C3B2A10D97}"_guid;
};

class TServiceEssai : public TObjetInterfacable, public IServiceEssai {
    VSM_INTERFACES(TObjetInterfacable, IServiceEssai)
public:
    explicit TServiceEssai(TXiEssai* ATable) : FTable(ATable) {}
    void Creer(int32_t AValeur, uint32_t& ANumeroCree) override {
        ++Appels;
        if (AValeur < 0)
            throw Exception(QStringLiteral("Valeur négative refusée"));
        ANumeroCree = FTable->Creer(TRecEssai{AValeur});
    }
    void ModifierValeur(uint32_t ANumero, int32_t AValeur) override {
        ++Appels;
        if (!FTable->Contenu(ANumero))
            throw Exception(QStringLiteral("Article inexistant"));
        FTable->Modifier(ANumero, TRecEssai{AValeur});
    }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        ++Appels;
        Option = AOption;
        bool erreur = false;
        for (uint32_t numero : ANumeros) {
            if (FTable->Contenu(numero))
                FTable->Supprimer(numero);
            else
                erreur = true;
        }
        if (!erreur)
            return nullptr;
        return IPtr<IResultat>(vsm::Creer<TErreur>(QStringLiteral("Article inexistant"))->InterfaceResultat());
    }

    int Appels = 0;
    int Option = -1;

private:
    TXiEssai* FTable;
};

// The facade unit of the test service.
namespace TraitementsEssai {

using namespace vsm::traitements;

bool Creer(int32_t AValeur) {
    return Creation<IServiceEssai, TXiEssai>("Creer", [&](IServiceEssai& s, uint32_t& n) { s.Creer(AValeur, n); });
}
bool ModifierValeur(uint32_t ANumero, int32_t AValeur) {
    return Simple<IServiceEssai>("ModifierValeur", [&](IServiceEssai& s) { s.ModifierValeur(ANumero, AValeur); });
}
bool ModifierValeur(int32_t AValeur) { return ModifierValeur(NumeroCourant<TXiEssai>(), AValeur); }
bool SupprimerTableau(const TNumeros& ANumeros) {
    return Tableau<IServiceEssai>(
        "SupprimerTableau", ANumeros,
        [](IServiceEssai& s, const TNumeros& n, TypeOptionOperationTableau o) { return s.SupprimerTableau(n, o); });
}

} // namespace TraitementsEssai

QString TraceGlobale() {
    auto* flux = dynamic_cast<TFluxMemoire*>(TraceurGlobal()->Flux());
    return flux ? QString::fromUtf8(flux->Octets()) : QString();
}

class Facades : public ::testing::Test {
protected:
    void SetUp() override {
        FBase.Construire();
        FTable = FBase.GetTableDeClasse<TXiEssai>();
        ASSERT_TRUE(FTable);
        FService = Creer<TServiceEssai>(FTable);
        IPtr<TProxyServiceInvocable> proxy(Creer<TProxyServiceInvocable>(IServiceEssai::IID, 10, false));
        proxy->SetService(FService->Interface());
        FListe.AjouterProxy(proxy.get());
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 7 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FListe : nullptr; }});
        FBaseAvant = BaseCourante();
        DefinirBaseCourante(7);
        TraceurGlobal()->Effacer();
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    uint32_t Courant() const { return FTable->GestionCourant()->Numero(); }

    TBaseEssai FBase;
    TXiEssai* FTable = nullptr;
    TServiceEssai* FService = nullptr;
    TListeProxiesServicesInvocables FListe;
    uint32_t FBaseAvant = 0;
};

} // namespace

TEST_F(Facades, TypedAccessorsGiveTheVeryServiceObject) {
    IPtr<IServiceEssai> parListe;
    Service(FListe, parListe);
    IPtr<IServiceEssai> parBase;
    Service(static_cast<TBaseXi*>(&FBase), parBase);
    EXPECT_EQ(parListe.get(), static_cast<IServiceEssai*>(FService));
    EXPECT_EQ(parBase, parListe);

    IPtr<IServiceAutre> absent;
    try {
        Service(FListe, absent);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Service non recensé ") + IServiceAutre::IID.ToString());
    }
}

TEST_F(Facades, CreatingMakesTheNewRecordCurrentForTheCurrentRecordVariant) {
    ASSERT_TRUE(TraitementsEssai::Creer(5));
    const uint32_t cree = Courant();
    ASSERT_NE(cree, 0u);
    ASSERT_TRUE(TraitementsEssai::ModifierValeur(8));
    EXPECT_EQ(FTable->Contenu(cree)->Valeur, 8);
}

TEST_F(Facades, ARefusalAnswersFalseLeavesTheCurrentRecordAndIsTraced) {
    ASSERT_TRUE(TraitementsEssai::Creer(5));
    const uint32_t avant = Courant();
    EXPECT_FALSE(TraitementsEssai::Creer(-1));
    EXPECT_EQ(Courant(), avant);
    EXPECT_FALSE(TraitementsEssai::ModifierValeur(avant + 100, 3));
    const QString trace = TraceGlobale();
    EXPECT_TRUE(trace.contains(QStringLiteral("Traitement Creer refusé : Exception : Valeur négative refusée")))
        << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral("Traitement ModifierValeur refusé : Exception : Article inexistant")))
        << trace.toStdString();
}

TEST_F(Facades, WithNoCurrentRecordTheOperationGetsZero) {
    EXPECT_EQ(Courant(), 0u);
    EXPECT_FALSE(TraitementsEssai::ModifierValeur(3));
    EXPECT_EQ(FService->Appels, 1);
}

TEST_F(Facades, ArrayVariant) {
    ASSERT_TRUE(TraitementsEssai::Creer(1));
    const uint32_t a = Courant();
    ASSERT_TRUE(TraitementsEssai::Creer(2));
    const uint32_t b = Courant();
    FService->Appels = 0;

    EXPECT_TRUE(TraitementsEssai::SupprimerTableau({}));
    EXPECT_EQ(FService->Appels, 0) << "an empty array calls nothing";

    EXPECT_FALSE(TraitementsEssai::SupprimerTableau({a, 999}));
    EXPECT_EQ(FService->Option, int(OOT_ContinuerSiErreur));
    EXPECT_FALSE(FTable->Contenu(a)) << "the other records were processed";

    EXPECT_TRUE(TraitementsEssai::SupprimerTableau({b}));
    EXPECT_FALSE(FTable->Contenu(b));
}

TEST_F(Facades, WithoutTheServiceEveryVariantAnswersFalse) {
    ASSERT_TRUE(TraitementsEssai::Creer(1));
    const uint32_t a = Courant();
    FListe.SetProxy(IServiceEssai::IID, nullptr);
    EXPECT_FALSE(TraitementsEssai::Creer(2));
    EXPECT_FALSE(TraitementsEssai::ModifierValeur(a, 2));
    EXPECT_FALSE(TraitementsEssai::ModifierValeur(2));
    EXPECT_FALSE(TraitementsEssai::SupprimerTableau({a}));
    EXPECT_TRUE(TraceGlobale().contains(QStringLiteral("Service non recensé")));

    // A proxy whose service does not answer the interface fails the same way.
    IPtr<TProxyServiceInvocable> faux(Creer<TProxyServiceInvocable>(IServiceEssai::IID, 10, false));
    faux->SetService(Creer<TObjetInterfacable>()->Interface());
    FListe.AjouterProxy(faux.get());
    EXPECT_FALSE(TraitementsEssai::ModifierValeur(a, 2));

    // So does a process with no current base.
    DefinirBaseCourante(0);
    EXPECT_FALSE(TraitementsEssai::ModifierValeur(a, 2));
}

TEST_F(Facades, PersonInChargeAndPairVariants) {
    ASSERT_TRUE(TraitementsEssai::Creer(1));
    const uint32_t a = Courant();
    using namespace vsm::traitements;
    auto modifier = [](IServiceEssai& s, uint32_t n) { s.ModifierValeur(n, 40); };

    EXPECT_FALSE(ResponsableEntreprise<IServiceEssai>(
        "ModifierValeur", 3, [](uint32_t, uint32_t&) { return false; }, modifier))
        << "no one in charge";
    EXPECT_EQ(FService->Appels, 1);
    EXPECT_TRUE(ResponsableEntreprise<IServiceEssai>(
        "ModifierValeur", 3,
        [a](uint32_t AEntreprise, uint32_t& ANumero) {
            ANumero = a;
            return AEntreprise == 3;
        },
        modifier));
    EXPECT_EQ(FTable->Contenu(a)->Valeur, 40);

    EXPECT_FALSE(Paire<IServiceEssai>([] { return 0u; }, modifier)) << "no relation for the pair";
    EXPECT_TRUE(Paire<IServiceEssai>([a] { return a; }, modifier));
    EXPECT_THROW(Paire<IServiceEssai>([a] { return a + 100; }, modifier), Exception)
        << "the pair variant lets the service's refusal through";
}
