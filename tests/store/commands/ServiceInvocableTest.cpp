// The service bases: registration in the base's proxy list, calls by
// operation name with packed arguments, the refusal of default articles and
// the transactions around an operation.

#include "FixturesServices.h"

#include "core/invocation/ModulesInvocation.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/ResultatBase.h"
#include "store/net/ResultatsBase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vsm;
using namespace vsm::test;

namespace {

class ServicesBase : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerClassesInvocation();
        DeclarerClassesSerialisateursNumeroArticle();
    }

    // The bytes of a packed call: the encodings of the arguments back to back.
    static QByteArray Arguments(const std::function<void(TBinaryFormatter*)>& AEcrire) {
        TFluxMemoire flux;
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
        AEcrire(f.get());
        return flux.Octets();
    }
    int32_t Operation(const char* ANom) {
        IPtr<IAvecInfoServiceInvocable> avecInfo =
            Supports<IAvecInfoServiceInvocable>(S.Proxies.GetProxy(IServiceEssaiBase::IID));
        return ObjetInfoService(avecInfo->GetInfoServiceInvocable().get())
            ->IndiceMethodeDeNom(QString::fromLatin1(ANom));
    }
    QByteArray Invoquer(const char* AOperation, const QByteArray& AArguments) {
        QByteArray resultat;
        S.Proxies.InvoquerViaProxy(IServiceEssaiBase::IID, Operation(AOperation), S.Contexte.get(), AArguments, 0,
                                   resultat);
        return resultat;
    }

    TBaseAvecService S;
};

// A service whose declaration attaches its proxy, then fails.
class TServiceDeclarationEnEchec : public TServiceBase, public IServiceEssaiBase {
    VSM_INTERFACES(TServiceBase, IServiceEssaiBase)
public:
    TServiceDeclarationEnEchec(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, bool* ADetruit, bool AAvecProxy)
        : TServiceBase(AListe, ABase), FDetruit(ADetruit), FAvecProxy(AAvecProxy) {}
    ~TServiceDeclarationEnEchec() override { *FDetruit = true; }
    void Creer(int32_t, uint32_t&) override {}
    void ModifierCode(uint32_t, int32_t) override {}
    void Supprimer(uint32_t) override {}
    void SupprimerTableau(const std::vector<uint32_t>&) override {}
    void Designer(uint8_t, uint32_t, uint32_t&) override {}

protected:
    void DeclarerProxies() override {
        if (!FAvecProxy)
            return;
        AjouterProxyGenerique(CreerInfoServiceInvocable<IServiceEssaiBase>());
        throw Exception(QStringLiteral("déclaration impossible"));
    }

private:
    bool* FDetruit;
    bool FAvecProxy;
};

} // namespace

TEST_F(ServicesBase, TheServiceRegistersItsGenericProxyOnce) {
    ASSERT_TRUE(S.Proxies.ProxyRecense(IServiceEssaiBase::IID));
    IPtr<IProxyServiceInvocable> proxy = S.Proxies.GetProxy(IServiceEssaiBase::IID);
    EXPECT_EQ(proxy->GetTypeDeClient(), 10);
    EXPECT_FALSE(proxy->GetAsynchronePossible());
    EXPECT_TRUE(Supports<IAvecInfoServiceInvocable>(proxy)) << "the proxy carries the description";
    EXPECT_EQ(proxy->GetService().get(), S.Service->Interface());

    IPtr<IServiceEssaiBase> service = S.Proxies.Service<IServiceEssaiBase>();
    EXPECT_EQ(service.get(), static_cast<IServiceEssaiBase*>(S.Service)) << "the very service object";

    S.Service->Construire();
    EXPECT_EQ(S.Service->Declarations, 1) << "the declaration runs once";
    EXPECT_EQ(S.Proxies.Nombre(), 1);
}

TEST_F(ServicesBase, AFailedDeclarationLeavesNoProxyBehind) {
    for (bool avecProxy : {true, false}) {
        SCOPED_TRACE(avecProxy ? "fails after attaching" : "attaches nothing");
        TListeProxiesServicesInvocables liste;
        bool detruit = false;
        EXPECT_THROW(CreerService<TServiceDeclarationEnEchec>(&liste, &S.Base, &detruit, avecProxy), Exception);
        EXPECT_FALSE(liste.ProxyRecense(IServiceEssaiBase::IID));
        EXPECT_TRUE(detruit) << "nothing holds the service any more";
    }
}

// A call by operation name: the argument bytes carry identifiers, which the
// service's serializers turn into this base's numbers.
TEST_F(ServicesBase, CallByOperationNameWithPackedArguments) {
    const std::vector<uint32_t> n = S.Civilites({7, 8});
    const uint32_t ident = S.Base.Civilites->IdentDeNumero(n[1]);
    EXPECT_TRUE(Invoquer("ModifierCode", Arguments([&](TBinaryFormatter* f) {
                             f->EcrireCardinal(ident);
                             f->EcrireInteger(42);
                         }))
                    .isEmpty());
    EXPECT_EQ(S.Codes(), (std::vector<int32_t>{7, 42}));

    // The out-number comes back as the new article's identifier.
    const QByteArray resultat = Invoquer("Creer", Arguments([](TBinaryFormatter* f) { f->EcrireInteger(9); }));
    ASSERT_EQ(resultat.size(), 4);
    uint32_t identCree = 0;
    std::memcpy(&identCree, resultat.constData(), 4);
    const uint32_t numeroCree = S.Base.Civilites->NumeroDIdent(identCree);
    ASSERT_NE(numeroCree, 0u);
    EXPECT_EQ(S.Base.Civilites->Contenu(numeroCree)->Code, 9);
    EXPECT_EQ(S.Proprietaire.Journal, (QStringList{"valider", "valider"}));

    // An identifier the base does not have: the article-missing error, nothing changed.
    EXPECT_THROW(Invoquer("ModifierCode", Arguments([](TBinaryFormatter* f) {
                              f->EcrireCardinal(999);
                              f->EcrireInteger(1);
                          })),
                 EExceptionArticleInexistant);
    EXPECT_EQ(S.Codes(), (std::vector<int32_t>{7, 42, 9}));
}

// Default articles are refused with the table named; missing articles raise
// the table's error; in both cases the transaction is cancelled and the base
// is as it was.
TEST_F(ServicesBase, RefusalsCancelTheTransaction) {
    const std::vector<uint32_t> n = S.Civilites({5, 0, 6}); // the second is a default article
    struct TCas {
        const char* Nom;
        std::function<void(IServiceEssaiBase*)> Appel;
        bool ArticleParDefaut;
    } const cas[] = {
        {"modifying a default article", [&](IServiceEssaiBase* s) { s->ModifierCode(n[1], 3); }, true},
        {"deleting a default article", [&](IServiceEssaiBase* s) { s->Supprimer(n[1]); }, true},
        {"deleting an array that holds one",
         [&](IServiceEssaiBase* s) {
             s->SupprimerTableau({n[0], n[1], n[2]});
         },
         true},
        {"modifying a missing article", [&](IServiceEssaiBase* s) { s->ModifierCode(77, 3); }, false},
        {"deleting a missing article", [&](IServiceEssaiBase* s) { s->Supprimer(0); }, false},
    };
    IPtr<IServiceEssaiBase> service = S.Proxies.Service<IServiceEssaiBase>();
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        S.Proprietaire.Journal.clear();
        if (c.ArticleParDefaut) {
            try {
                c.Appel(service.get());
                ADD_FAILURE() << "no refusal";
            } catch (const EResultat& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
                auto* resultat = dynamic_cast<TResultatBaseArticleParDefaut*>(ObjetDe(e.Resultat().get()));
                ASSERT_NE(resultat, nullptr);
                EXPECT_EQ(resultat->Xi(), S.Base.Civilites) << "the refusal names the table";
            }
        } else {
            EXPECT_THROW(c.Appel(service.get()), EExceptionArticleInexistant);
        }
        EXPECT_EQ(S.Codes(), (std::vector<int32_t>{5, 0, 6}));
        EXPECT_EQ(S.Proprietaire.Journal, QStringList{"annuler"});
    }
}

TEST_F(ServicesBase, TerminerTransactionCancelsOnlyOnAnError) {
    struct TCas {
        const char* Nom;
        IPtr<IResultat> Resultat;
        const char* Attendu;
    } const cas[] = {
        {"no result", nullptr, "valider"},
        {"a success", IPtr<IResultat>(Creer<TResultat>()->InterfaceResultat()), "valider"},
        {"a cancellation counted as a success",
         IPtr<IResultat>(Creer<TResultatBaseAnnulationTraitementSansErreur>()->InterfaceResultat()), "valider"},
        {"an error", IPtr<IResultat>(Creer<TErreur>(QStringLiteral("échec"))->InterfaceResultat()), "annuler"},
        {"a cancelling error",
         IPtr<IResultat>(Creer<TErreurAnnulation>(QStringLiteral("abandon"))->InterfaceResultat()), "annuler"},
    };
    int32_t code = 100;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        S.Proprietaire.Journal.clear();
        const uint32_t avant = S.Base.Civilites->NombreArticles();
        IPtr<ITransactionBase> transaction = S.Service->DebuterTransaction();
        S.Base.Civilites->Creer(TCivilite{0, ++code});
        TServiceBaseTransactionnel::TerminerTransaction(transaction.get(), c.Resultat.get());
        EXPECT_EQ(S.Proprietaire.Journal, QStringList{QString::fromLatin1(c.Attendu)});
        EXPECT_EQ(S.Base.Civilites->NombreArticles(), avant + (QLatin1String(c.Attendu) == "valider" ? 1u : 0u));
    }
    S.Proprietaire.Journal.clear();
    EXPECT_NO_THROW(TServiceBaseTransactionnel::TerminerTransaction(nullptr, nullptr));
    EXPECT_TRUE(S.Proprietaire.Journal.isEmpty());
}

TEST_F(ServicesBase, SimulationTransactions) {
    IPtr<ITransactionBase> simulation = S.Service->DebuterTransactionSimulation();
    EXPECT_TRUE(simulation->EstSimulation());
    S.Base.Civilites->Creer(TCivilite{0, 4});
    simulation->Annuler();
    EXPECT_EQ(S.Base.Civilites->NombreArticles(), 0u);
    EXPECT_FALSE(S.Service->DebuterTransaction()->EstSimulation());
}

TEST_F(ServicesBase, ABaseWithoutTransactionOwnerRefusesTheOperation) {
    TBaseServices base;
    TListeProxiesServicesInvocables liste;
    TServiceEssaiBase* service = CreerService<TServiceEssaiBase>(&liste, &base);
    uint32_t numero = 0;
    EXPECT_THROW(service->Creer(1, numero), Exception);
    EXPECT_EQ(base.Civilites->NombreArticles(), 0u);
    // The event hub belongs to the store, owner or not.
    EXPECT_EQ(service->GestionnaireInvocateurs(), base.GestionnaireInvocateursCS());
}

TEST(ServiceAmberon, KeepsItsBaseAndStoredBase) {
    TBaseServices base;
    TListeProxiesServicesInvocables liste;
    TServiceEssaiBase* service = CreerService<TServiceEssaiBase>(&liste, &base);
    EXPECT_EQ(service->BaseXi(), &base);
    EXPECT_EQ(service->Base(), &base);
    EXPECT_EQ(service->NetBase(), nullptr);
    EXPECT_EQ(service->ListeProxies(), &liste);
}
