// The proxy list of a base, the typed service lookup, and calls packed,
// replayed by operation number and unpacked.

#include "core/invocation/ModulesInvocation.h"
#include "core/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/invocation/SerialisationAuto.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "tests/core/invocation/IServiceEssai.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace vsm;

namespace {

class TServiceEssaiReel : public TObjetInterfacable, public IServiceEssai {
    VSM_INTERFACES(TObjetInterfacable, IServiceEssai)
public:
    void Supprimer(uint32_t ANumero, bool AAvecStat) override {
        FAppels << QStringLiteral("Supprimer(%1,%2)").arg(ANumero).arg(AAvecStat);
        if (ANumero == 666)
            throw Exception(QStringLiteral("refusé"));
    }
    QString Libelle(uint32_t ANumero) override { return QStringLiteral("élève %1").arg(ANumero); }
    void Deplacer(const TPointEssai& APoint, TPetitEssai APetit, QString& ANom, int32_t& ACompte) override {
        FAppels << QStringLiteral("Deplacer(%1,%2,%3,%4,%5,%6)")
                       .arg(APoint.X)
                       .arg(APoint.Y)
                       .arg(APoint.Z)
                       .arg(APetit.A)
                       .arg(APetit.B)
                       .arg(ANom);
        ANom += QStringLiteral(" déplacé");
        ACompte = APoint.X + APoint.Y + APoint.Z;
    }
    double Moyenne(const std::vector<uint32_t>& ANotes) override {
        return ANotes.empty() ? 0 : std::accumulate(ANotes.begin(), ANotes.end(), 0.0) / double(ANotes.size());
    }
    void Ranger(TFicheEssai& AFiche) override {
        AFiche.Nom = AFiche.Nom.toUpper();
        ++AFiche.Rang;
    }
    void Notifier(int32_t AValeur) override { FAppels << QStringLiteral("Notifier(%1)").arg(AValeur); }

    QStringList FAppels;
};

// A transport that hands every packed call to a server-side proxy list.
class TTransportLocal : public TObjetInterfacable, public IInvocateurService {
    VSM_INTERFACES(TObjetInterfacable, IInvocateurService)
public:
    explicit TTransportLocal(TListeProxiesServicesInvocables* AServeur) : FServeur(AServeur) {}
    void InvoquerService(const TGUID& AGuidService, int32_t AIndiceMethode, const QByteArray& AArguments,
                         int32_t AAutorisationsSpeciales, bool, QByteArray& AResultat) override {
        FArguments = AArguments;
        FAutorisations = AAutorisationsSpeciales;
        FServeur->InvoquerViaProxy(AGuidService, AIndiceMethode, nullptr, AArguments, 0, AResultat);
    }
    IPtr<IContexteSerialisation> GetContexte() override { return nullptr; }

    TListeProxiesServicesInvocables* FServeur;
    QByteArray FArguments;
    int32_t FAutorisations = -1;
};

class TGestionAnnexes : public TObjetInterfacable, public IGestionDonneesAnnexes {
    VSM_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)
public:
    void Reserve() override {}
    IPtr<IInterface> OuvrirDonneesAnnexes(int32_t ACle) override {
        FJournal << QStringLiteral("ouvrir %1").arg(ACle);
        return nullptr;
    }
    void FermerDonneesAnnexes(IInterface*, bool ASucces) override {
        FJournal << QStringLiteral("fermer %1").arg(ASucces);
    }
    QStringList FJournal;
};

class Proxies : public ::testing::Test {
protected:
    void SetUp() override {
        DeclarerClassesInvocation();
        FReel = Creer<TServiceEssaiReel>();
        FService = IPtr<IServiceEssai>(FReel);
        // What a business service does when it registers.
        IPtr<IProxyServiceInvocable> proxy(
            Creer<TProxyGeneriqueServiceInvocable>(CreerInfoServiceInvocable<IServiceEssai>(), 10, false));
        proxy->SetService(FReel->Interface());
        FListe.AjouterProxy(proxy.get());
    }

    TListeProxiesServicesInvocables FListe;
    TServiceEssaiReel* FReel = nullptr;
    IPtr<IServiceEssai> FService;
};

struct IServiceAbsent : IInterface {
    static constexpr TGUID IID = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"_guid;
};

} // namespace

TEST_F(Proxies, ServiceAnswersTheVeryServiceObject) {
    IPtr<IServiceEssai> a = FListe.Service<IServiceEssai>();
    IPtr<IServiceEssai> b;
    FListe.Service(b);
    EXPECT_EQ(a.get(), FService.get());
    EXPECT_EQ(b.get(), FService.get());
    a->Supprimer(4, true);
    EXPECT_EQ(FReel->FAppels, QStringList{QStringLiteral("Supprimer(4,1)")}) << "a plain call, nothing packed";
}

TEST_F(Proxies, UnregisteredServiceRaisesWithItsGuid) {
    try {
        FListe.Service<IServiceAbsent>();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Service non recensé {0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    }
    QByteArray resultat;
    EXPECT_THROW(FListe.InvoquerViaProxy(IServiceAbsent::IID, 3, nullptr, {}, 0, resultat), Exception);
    // A registered service that lacks the interface answers null.
    FListe.SetProxy(IServiceAbsent::IID, FListe.GetProxy(IServiceEssai::IID).get());
    EXPECT_FALSE(FListe.Service<IServiceAbsent>());
}

TEST_F(Proxies, ListAddsReplacesRemovesAndFiltersByClientKind) {
    IPtr<IProxyServiceInvocable> second(
        Creer<TProxyGeneriqueServiceInvocable>(CreerInfoServiceInvocable<IServiceEssai>(), 8, false));
    FListe.AjouterProxy(second.get());
    EXPECT_EQ(FListe.Nombre(), 1);
    EXPECT_EQ(FListe.GetProxy(IServiceEssai::IID).get(), second.get()) << "the second replaces the first";

    const TGUID g1 = "{00000000-0000-0000-0000-000000000001}"_guid;
    const TGUID g2 = "{00000000-0000-0000-0000-000000000002}"_guid;
    const TGUID g3 = "{00000000-0000-0000-0000-000000000003}"_guid;
    IPtr<IProxyServiceInvocable> dix(Creer<TProxyServiceLocal>(g1));
    FListe.AjouterProxy(dix.get()); // mask 0x80000000
    IPtr<IProxyServiceInvocable> tous(Creer<TProxyServiceInvocable>(g2, -1, false));
    FListe.AjouterProxy(tous.get());
    IPtr<IProxyServiceInvocable> deux(Creer<TProxyServiceInvocable>(g3, 10, false));
    FListe.AjouterProxy(deux.get());

    auto guids = [](const TypeTableauProxies& t) {
        std::vector<TGUID> r;
        for (const auto& p : t)
            r.push_back(p->GetGuidService());
        return r;
    };
    EXPECT_EQ(guids(FListe.TableauProxies(8)), (std::vector<TGUID>{IServiceEssai::IID, g2, g3}));
    EXPECT_EQ(FListe.TableauProxies(-1).size(), 4u);

    FListe.SetProxy(g2, nullptr);
    EXPECT_FALSE(FListe.ProxyRecense(g2));
    EXPECT_TRUE(FListe.ProxyRecense(g3));
    EXPECT_EQ(FListe.GetProxy(g3).get(), deux.get());
}

TEST_F(Proxies, ReplayByOperationNumberCallsTheRightOperation) {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceEssai>();
    const int32_t numero = ObjetInfoService(info.get())->IndiceMethodeDeNom(QStringLiteral("supprimer"));
    ASSERT_EQ(numero, 3);
    // The argument bytes are the parameters' encodings back to back.
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    f->EcrireCardinal(77);
    f->EcrireBooleen(true);
    QByteArray resultat = "ancien";
    FListe.InvoquerViaProxy(IServiceEssai::IID, numero, nullptr, flux.Octets(), 0, resultat);
    EXPECT_EQ(FReel->FAppels, QStringList{QStringLiteral("Supprimer(77,1)")});
    EXPECT_TRUE(resultat.isEmpty()) << "nothing travels back";
}

TEST_F(Proxies, AnnexDataCloseWithTheOutcome) {
    auto* annexes = Creer<TGestionAnnexes>();
    FListe.SetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>(annexes));
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    f->EcrireCardinal(666);
    f->EcrireBooleen(false);
    QByteArray resultat;
    EXPECT_THROW(FListe.InvoquerViaProxy(IServiceEssai::IID, 3, nullptr, flux.Octets(), 5, resultat), Exception);
    FListe.InvoquerViaProxy(IServiceEssai::IID, 8, nullptr, QByteArray("\x02\0\0\0", 4), 6, resultat);
    EXPECT_EQ(annexes->FJournal, (QStringList{QStringLiteral("ouvrir 5"), QStringLiteral("fermer 0"),
                                              QStringLiteral("ouvrir 6"), QStringLiteral("fermer 1")}));
    EXPECT_EQ(FReel->FAppels.last(), QStringLiteral("Notifier(2)"));
}

TEST_F(Proxies, LocalProxyRefusesRemoteCalls) {
    IPtr<IProxyServiceInvocable> local(Creer<TProxyServiceLocal>(IServiceEssai::IID));
    EXPECT_EQ(local->GetTypeDeClient(), int32_t(0x80000000u));
    QByteArray resultat;
    try {
        local->InvoquerMethode(3, nullptr, {}, resultat);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
    }
}

// A client proxy without service packs every call for its transport; the
// server list unpacks it onto the real service and the out-values come back.
TEST_F(Proxies, PackedCallsCarryEveryKindOfArgument) {
    IPtr<IProxyServiceInvocable> client(
        Creer<TProxyGeneriqueServiceInvocable>(CreerInfoServiceInvocable<IServiceEssai>(), 10, false));
    auto* transport = Creer<TTransportLocal>(&FListe);
    IPtr<IInvocateurService> garde(transport);
    client->SetInvocateur(transport);
    TListeProxiesServicesInvocables listeClient;
    listeClient.AjouterProxy(client.get());

    IPtr<IServiceEssai> distant = listeClient.Service<IServiceEssai>();
    ASSERT_TRUE(distant);
    EXPECT_NE(distant.get(), FService.get()) << "the proxy presents the interface itself";

    distant->Supprimer(12, false);
    EXPECT_EQ(transport->FArguments, QByteArray("\x0C\0\0\0\0", 5));

    EXPECT_EQ(distant->Libelle(31), QStringLiteral("élève 31"));

    QString nom = QStringLiteral("Ana");
    int32_t compte = -1;
    distant->Deplacer(TPointEssai{1, 2, 3}, TPetitEssai{-4, 5}, nom, compte);
    EXPECT_EQ(FReel->FAppels.last(), QStringLiteral("Deplacer(1,2,3,-4,5,Ana)"));
    EXPECT_EQ(nom, QStringLiteral("Ana déplacé"));
    EXPECT_EQ(compte, 6);

    EXPECT_DOUBLE_EQ(distant->Moyenne({10, 15, 20}), 15.0);
    EXPECT_DOUBLE_EQ(distant->Moyenne({}), 0.0);

    TFicheEssai fiche{QStringLiteral("léa"), 2};
    distant->Ranger(fiche);
    EXPECT_EQ(fiche.Nom, QStringLiteral("LÉA"));
    EXPECT_EQ(fiche.Rang, 3);

    // A refusal raised by the service reaches the caller.
    EXPECT_THROW(distant->Supprimer(666, true), Exception);
}

TEST_F(Proxies, ProxyTravelsWithItsDescription) {
    IPtr<IProxyServiceInvocable> proxy = FListe.GetProxy(IServiceEssai::IID);
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    f->EcrireInterface(proxy.get(), &TFSComplet);
    flux.SetPosition(0);
    IPtr<IInterface> lu = f->LireInterface(&TFSComplet);
    IPtr<IProxyServiceInvocable> copie = Supports<IProxyServiceInvocable>(lu);
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->GetGuidService(), IServiceEssai::IID);
    IPtr<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(copie);
    ASSERT_TRUE(avecInfo);
    EXPECT_EQ(avecInfo->GetInfoServiceInvocable()->NombreMethodes(), 9);
    EXPECT_FALSE(copie->GetService()) << "a service never travels";
}
