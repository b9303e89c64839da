// The client/server multicast manager: proxies tied to the multicast invokers
// of their service interfaces, in both directions, and packed calls replayed
// through InvoquerViaProxy.

#include "core/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "core/invocation/ModulesInvocation.h"
#include "core/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/invocation/SerialisationAuto.h"
#include "tests/core/invocation/IServiceEssai.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A subscriber that logs its calls; Deplacer appends its name to the text so
// that the order of the subscribers shows in what comes back.
class TAbonne : public TObjetInterfacable, public IServiceEssai {
    VSM_INTERFACES(TObjetInterfacable, IServiceEssai)
public:
    TAbonne(QStringList* AJournal, const char* ANom) : FJournal(AJournal), FNom(QString::fromLatin1(ANom)) {}
    void Supprimer(uint32_t, bool) override {}
    QString Libelle(uint32_t) override { return {}; }
    void Deplacer(const TPointEssai& APoint, TPetitEssai, QString& ANom, int32_t& ACompte) override {
        *FJournal << QStringLiteral("%1:Deplacer(%2,%3)").arg(FNom).arg(APoint.X).arg(ANom);
        ANom += QLatin1Char('+') + FNom;
        ACompte += 1;
    }
    double Moyenne(const std::vector<uint32_t>&) override { return 0; }
    void Ranger(TFicheEssai&) override {}
    void Notifier(int32_t AValeur) override { *FJournal << QStringLiteral("%1:%2").arg(FNom).arg(AValeur); }

    QStringList* FJournal;
    QString FNom;
};

// Hands every packed call to a callback (the way to a server, or a record of it).
class TTransport : public TObjetInterfacable, public IInvocateurService {
    VSM_INTERFACES(TObjetInterfacable, IInvocateurService)
public:
    using TEnvoi = std::function<void(const TGUID&, int32_t, const QByteArray&, QByteArray&)>;
    explicit TTransport(TEnvoi AEnvoi) : FEnvoi(std::move(AEnvoi)) {}
    void InvoquerService(const TGUID& AGuidService, int32_t AIndiceMethode, const QByteArray& AArguments, int32_t, bool,
                         QByteArray& AResultat) override {
        FEnvoi(AGuidService, AIndiceMethode, AArguments, AResultat);
    }
    IPtr<IContexteSerialisation> GetContexte() override { return nullptr; }
    TEnvoi FEnvoi;
};

IPtr<IProxyServiceInvocable> NouveauProxy(int32_t ATypeDeClient = 10) {
    return IPtr<IProxyServiceInvocable>(
        Creer<TProxyGeneriqueServiceInvocable>(CreerInfoServiceInvocable<IServiceEssai>(), ATypeDeClient, false));
}

// A client-side proxy whose packed calls go to AEnvoi.
IPtr<IProxyServiceInvocable> ProxyClient(TTransport::TEnvoi AEnvoi) {
    IPtr<IProxyServiceInvocable> proxy = NouveauProxy();
    IPtr<IInvocateurService> transport(Creer<TTransport>(std::move(AEnvoi)));
    proxy->SetInvocateur(transport.get());
    return proxy;
}

const int32_t NumeroNotifier = 8;

class InvocateursMultiplesCS : public ::testing::Test {
protected:
    void SetUp() override { DeclarerClassesInvocation(); }

    IPtr<IServiceEssai> Abonner(const char* ANom) {
        IPtr<IServiceEssai> abonne(Creer<TAbonne>(&FJournal, ANom));
        FGestionnaire.Invocateur<IServiceEssai>()->Ajouter(abonne.get());
        return abonne;
    }

    QStringList FJournal;
    TGestionnaireInvocateursMultiplesCS FGestionnaire;
};

} // namespace

TEST_F(InvocateursMultiplesCS, OwnListHasAFreshNetworkIdentifier) {
    TGestionnaireInvocateursMultiplesCS autre;
    EXPECT_FALSE(FGestionnaire.ListeProxies().IdentifiantReseau().EstNul());
    EXPECT_NE(FGestionnaire.ListeProxies().IdentifiantReseau(), autre.ListeProxies().IdentifiantReseau());
    EXPECT_EQ(FGestionnaire.ListeProxies().Nombre(), 0);
}

// The invoker may exist before the proxy is tied to it or be created by the
// tie: either way the typed invoker of the manager is the one the proxy reaches.
TEST_F(InvocateursMultiplesCS, ReplayedCallThroughTheProxyReachesEverySubscriber) {
    for (bool invocateurDAbord : {true, false}) {
        SCOPED_TRACE(invocateurDAbord ? "invoker first" : "proxy first");
        TGestionnaireInvocateursMultiplesCS gestionnaire;
        QStringList journal;
        auto abonner = [&](const char* ANom) {
            IPtr<IServiceEssai> abonne(Creer<TAbonne>(&journal, ANom));
            IPtr<IInvocateurMultiple<IServiceEssai>> invocateur = gestionnaire.Invocateur<IServiceEssai>();
            ASSERT_TRUE(invocateur);
            invocateur->Ajouter(abonne.get());
        };
        if (invocateurDAbord)
            abonner("a");
        IPtr<IProxyServiceInvocable> proxy = NouveauProxy();
        gestionnaire.AjouterProxy(proxy.get(), apiProxyDelencheInvocateur);
        if (!invocateurDAbord)
            abonner("a");
        abonner("b");

        IPtr<IServiceEssai> face = gestionnaire.Invocateur<IServiceEssai>()->Invocateur();
        ASSERT_TRUE(face);
        EXPECT_EQ(Supports<IServiceEssai>(proxy->GetService()).get(), face.get())
            << "the proxy's service is the invoker's face";

        // A notification as the journal stores it: the Integer argument alone.
        QByteArray resultat = "ancien";
        gestionnaire.InvoquerViaProxy(IServiceEssai::IID, NumeroNotifier, nullptr, QByteArray("\x02\0\0\0", 4), 0,
                                      resultat);
        EXPECT_EQ(journal, (QStringList{"a:2", "b:2"}));
        EXPECT_TRUE(resultat.isEmpty());
    }
}

// Packed by a real client proxy, replayed on the manager, unpacked back: the
// in-values reach each subscriber in turn and the out-values return.
TEST_F(InvocateursMultiplesCS, PackedCallWithOutValuesComesBackFromTheMulticast) {
    Abonner("a");
    Abonner("b");
    FGestionnaire.AjouterProxy(NouveauProxy().get(), apiProxyDelencheInvocateur);

    QList<QByteArray> paquets;
    IPtr<IProxyServiceInvocable> client =
        ProxyClient([&](const TGUID& AGuid, int32_t ANumero, const QByteArray& AArguments, QByteArray& AResultat) {
            paquets << AArguments;
            FGestionnaire.InvoquerViaProxy(AGuid, ANumero, nullptr, AArguments, 0, AResultat);
        });
    IPtr<IServiceEssai> distant = Supports<IServiceEssai>(client);
    ASSERT_TRUE(distant);

    QString nom = QStringLiteral("x");
    int32_t compte = 10;
    distant->Deplacer(TPointEssai{4, 0, 0}, TPetitEssai{}, nom, compte);
    EXPECT_EQ(FJournal, (QStringList{"a:Deplacer(4,x)", "b:Deplacer(4,x+a)"}));
    EXPECT_EQ(nom, QStringLiteral("x+a+b"));
    EXPECT_EQ(compte, 2) << "an out-value starts from zero on the server side; each subscriber adds one";
    EXPECT_EQ(paquets.size(), 1);
}

TEST_F(InvocateursMultiplesCS, InvokerCallsAreSentToTheProxy) {
    QStringList envois;
    IPtr<IProxyServiceInvocable> client =
        ProxyClient([&](const TGUID& AGuid, int32_t ANumero, const QByteArray& AArguments, QByteArray&) {
            envois << QStringLiteral("%1 %2 %3")
                          .arg(AGuid.ToString())
                          .arg(ANumero)
                          .arg(QString::fromLatin1(AArguments.toHex()));
        });
    Abonner("a");
    FGestionnaire.AjouterProxy(client.get(), apiInvocateurDelencheProxy);
    FGestionnaire.AjouterProxy(client.get(), apiInvocateurDelencheProxy); // again: still one subscription
    EXPECT_FALSE(client->GetService()) << "the proxy keeps no service";

    FGestionnaire.Invocateur<IServiceEssai>()->Invocateur()->Notifier(5);
    EXPECT_EQ(FJournal, QStringList{"a:5"});
    EXPECT_EQ(envois, QStringList{IServiceEssai::IID.ToString() + QStringLiteral(" 8 05000000")});

    FGestionnaire.ViderListeProxies();
    EXPECT_EQ(FGestionnaire.ListeProxies().Nombre(), 0);
    FGestionnaire.Invocateur<IServiceEssai>()->Invocateur()->Notifier(6);
    EXPECT_EQ(FJournal, (QStringList{"a:5", "a:6"}));
    EXPECT_EQ(envois.size(), 1) << "emptied: the proxy no longer receives";
}

TEST_F(InvocateursMultiplesCS, EmptyingAndDestructionUndoTheTies) {
    IPtr<IProxyServiceInvocable> declencheur = NouveauProxy();
    {
        TGestionnaireInvocateursMultiplesCS gestionnaire;
        gestionnaire.AjouterProxy(declencheur.get(), apiProxyDelencheInvocateur);
        ASSERT_TRUE(declencheur->GetService());
        gestionnaire.ViderListeProxies();
        EXPECT_FALSE(declencheur->GetService());
        EXPECT_EQ(gestionnaire.TableauProxies(-1).size(), 0u);

        gestionnaire.AjouterProxy(declencheur.get(), apiProxyDelencheInvocateur);
        ASSERT_TRUE(declencheur->GetService());
    }
    EXPECT_FALSE(declencheur->GetService()) << "destruction undid the tie";
}

// A second proxy of the same service replaces the first in the list, and the
// first stops triggering and receiving.
TEST_F(InvocateursMultiplesCS, ReplacedProxyIsUntied) {
    int envoisPremier = 0, envoisSecond = 0;
    IPtr<IProxyServiceInvocable> premier =
        ProxyClient([&](const TGUID&, int32_t, const QByteArray&, QByteArray&) { ++envoisPremier; });
    IPtr<IProxyServiceInvocable> second =
        ProxyClient([&](const TGUID&, int32_t, const QByteArray&, QByteArray&) { ++envoisSecond; });
    FGestionnaire.AjouterProxy(premier.get(), apiInvocateurDelencheProxy);
    FGestionnaire.AjouterProxy(second.get(), apiInvocateurDelencheProxy);
    EXPECT_EQ(FGestionnaire.ListeProxies().GetProxy(IServiceEssai::IID).get(), second.get());
    FGestionnaire.Invocateur<IServiceEssai>()->Invocateur()->Notifier(1);
    EXPECT_EQ(envoisPremier, 0);
    EXPECT_EQ(envoisSecond, 1);

    IPtr<IProxyServiceInvocable> declencheur = NouveauProxy();
    FGestionnaire.AjouterProxy(declencheur.get(), apiProxyDelencheInvocateur);
    EXPECT_FALSE(second->GetService());
    IPtr<IProxyServiceInvocable> remplacant = NouveauProxy();
    FGestionnaire.AjouterProxy(remplacant.get(), apiProxyDelencheInvocateur);
    EXPECT_FALSE(declencheur->GetService()) << "the replaced proxy no longer reaches the subscribers";
    EXPECT_TRUE(remplacant->GetService());
}

TEST_F(InvocateursMultiplesCS, RefusalsLeaveEverythingAsItWas) {
    // A proxy without description cannot be tied to an invoker.
    IPtr<IProxyServiceInvocable> local(Creer<TProxyServiceLocal>(IServiceEssai::IID));
    EXPECT_THROW(FGestionnaire.AjouterProxy(local.get(), apiInvocateurDelencheProxy), EInvalidOperation);
    EXPECT_FALSE(FGestionnaire.ListeProxies().ProxyRecense(IServiceEssai::IID));
    EXPECT_THROW(FGestionnaire.AjouterProxy(NouveauProxy().get(), static_cast<TypeAssocProxyInvocateurMultiple>(7)),
                 EArgumentException);
    EXPECT_EQ(FGestionnaire.ListeProxies().Nombre(), 0);
    FGestionnaire.AjouterProxy(nullptr, apiProxyDelencheInvocateur);
    EXPECT_EQ(FGestionnaire.ListeProxies().Nombre(), 0);

    // A replayed notification for a service this process does not list.
    QByteArray resultat;
    try {
        FGestionnaire.InvoquerViaProxy(IServiceEssai::IID, NumeroNotifier, nullptr, QByteArray(4, '\0'), 0, resultat);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Service non recensé ") + IServiceEssai::IID.ToString());
    }
}

TEST_F(InvocateursMultiplesCS, TableauProxiesFiltersByClientKind) {
    FGestionnaire.AjouterProxy(NouveauProxy(8).get(), apiProxyDelencheInvocateur);
    EXPECT_EQ(FGestionnaire.TableauProxies(8).size(), 1u);
    EXPECT_EQ(FGestionnaire.TableauProxies(2).size(), 0u);
    EXPECT_EQ(FGestionnaire.TableauProxies(-1).size(), 1u);
}
