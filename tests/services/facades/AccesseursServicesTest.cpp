// A business service built on the school service base, found through the
// typed accessors of the current base, and called through a facade that
// answers false when the service refuses.

#include "services/facades/AccesseursServices.h"
#include "services/facades/TraitementsAmb.h"

#include "core/containers/Stockage.h"
#include "core/invocation/SerialisationAuto.h"
#include "store/commands/SerialisateurNumeroArticle.h"
#include "store/commands/ServiceAmberon.h"
#include "tests/services/facades/IServiceEssaiAcces.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace vsm;

namespace {

struct TRecAcces {
    uint32_t ident = 0;
    int32_t Valeur = 0;
};
inline constexpr TChampType ChampsRecAcces[] = {{"ident", int32_t(offsetof(TRecAcces, ident)), &TypeInfoCardinal},
                                                {"Valeur", int32_t(offsetof(TRecAcces, Valeur)), &TypeInfoInteger}};
inline constexpr TTypeInfo TypeInfoRecAcces{
    .Kind = tkRecord, .Nom = "TRecAcces", .Taille = int32_t(sizeof(TRecAcces)), .Champs = ChampsRecAcces};
[[maybe_unused]] const TTypeInfo* TypeInfoDe(const TRecAcces*) { return &TypeInfoRecAcces; }

// Article 1 is a built-in default article.
class TXiAcces : public TXiClientServeur<TRecAcces> {
public:
    bool EstModifiable(uint32_t ANumero) override { return ANumero != 1; }
};

class TBaseAcces : public TBaseXi {
public:
    TBaseAcces() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Table = new TXiAcces;
        AjouterTable(Table);
    }
    TXiAcces* Table = nullptr;
};

// Real base transactions over the base's tables.
class TTransactionAcces : public TObjetInterfacable, public ITransactionBase {
    VSM_INTERFACES(TObjetInterfacable, ITransactionBase)
public:
    explicit TTransactionAcces(TBaseXi* ABase) { TSetupBaseXi::DebuterTransaction(ABase, FTransaction); }
    int32_t GetNiveau() override { return 1; }
    void Annuler() override { FTransaction.Annuler(); }
    void Valider() override { FTransaction.Valider(); }
    IPtr<ITransactionBase> DebuterSousTransaction() override { return nullptr; }
    void AjouterInfosSupplementaires(TInfosTransactionSupplementaire* AInfos) override { delete AInfos; }
    TInfosTransactionSupplementaire* GetInfosSupplementaire(const QString&) override { return nullptr; }
    IPtr<ITransactionBase> GetTransactionParente() override { return nullptr; }
    bool EstSimulation() override { return false; }

private:
    TypeTransactionBaseXi FTransaction;
};

class TProprietaireAcces : public TObjetInterfacable, public IBaseTrans {
    VSM_INTERFACES(TObjetInterfacable, IBaseTrans)
public:
    explicit TProprietaireAcces(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}
    IPtr<ITransactionBase> CreerTransaction(bool) override {
        return IPtr<ITransactionBase>(Creer<TTransactionAcces>(FBase));
    }
    IPtr<ITransactionBase> GetTransactionCourante() override { return nullptr; }
    void SetTransactionCourante(ITransactionBase*) override {}
    bool EstEnSimulation() override { return false; }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return nullptr; }

private:
    TBaseXi* FBase;
};

class TServiceAcces : public TServiceAmberon, public IServiceEssaiAcces {
    VSM_INTERFACES(TServiceAmberon, IServiceEssaiAcces)
public:
    TServiceAcces(TListeProxiesServicesInvocables* AListe, TBaseAcces* ABase)
        : TServiceAmberon(AListe, ABase, nullptr), FTable(ABase->Table) {}

    void ModifierValeur(uint32_t ANumero, int32_t AValeur) override {
        ExecuterEnTransaction([&] {
            VerifierArticleModifiable(FTable, ANumero);
            TRecAcces r = *FTable->Contenu(ANumero);
            r.Valeur = AValeur;
            FTable->Modifier(ANumero, r);
        });
    }

protected:
    void DeclarerProxies() override {
        IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEssaiAcces>();
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(info.get(), QStringLiteral("ModifierValeur"),
                                                                       QStringLiteral("ANumero"), FTable);
        AjouterProxyGenerique(info);
    }

private:
    TXiAcces* FTable;
};

namespace TraitementsAcces {
bool ModifierValeur(uint32_t ANumero, int32_t AValeur) {
    return traitements::Simple<IServiceEssaiAcces>("ModifierValeur",
                                                   [&](IServiceEssaiAcces& s) { s.ModifierValeur(ANumero, AValeur); });
}
} // namespace TraitementsAcces

class AccesServices : public ::testing::Test {
protected:
    void SetUp() override {
        TSetupBaseXi::DefinirProprietaireTransactions(&FBase, &FProprietaire);
        FService = CreerService<TServiceAcces>(&FListe, &FBase);
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FListe : nullptr; }});
        FBaseAvant = BaseCourante();
        DefinirBaseCourante(0);
    }
    void TearDown() override {
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
        TSetupBaseXi::DefinirProprietaireTransactions(&FBase, nullptr);
    }

    TBaseAcces FBase;
    TProprietaireAcces FProprietaire{&FBase};
    TListeProxiesServicesInvocables FListe;
    TServiceAcces* FService = nullptr;
    uint32_t FBaseAvant = 0;
};

} // namespace

TEST_F(AccesServices, TheAccessorsAnswerTheVeryServiceObject) {
    IPtr<IServiceEssaiAcces> parBase;
    Service(BaseXiCourante(), parBase);
    IPtr<IServiceEssaiAcces> parListe;
    Service(FListe, parListe);
    EXPECT_EQ(parBase.get(), static_cast<IServiceEssaiAcces*>(FService));
    EXPECT_EQ(parListe, parBase);
}

TEST_F(AccesServices, TheFacadeAnswersFalseOnARefusalAndTheBaseStaysAsItWas) {
    const uint32_t parDefaut = FBase.Table->Creer(TRecAcces{0, 1});
    const uint32_t ordinaire = FBase.Table->Creer(TRecAcces{0, 2});
    ASSERT_EQ(parDefaut, 1u);
    EXPECT_TRUE(TraitementsAcces::ModifierValeur(ordinaire, 20));
    EXPECT_EQ(FBase.Table->Contenu(ordinaire)->Valeur, 20);
    EXPECT_FALSE(TraitementsAcces::ModifierValeur(parDefaut, 10));
    EXPECT_EQ(FBase.Table->Contenu(parDefaut)->Valeur, 1);
    EXPECT_FALSE(TraitementsAcces::ModifierValeur(99, 10));
    EXPECT_FALSE(FBase.Table->EnTransaction()) << "every transaction was ended";
}
