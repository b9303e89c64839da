// Multicast invokers and the application services.

#include "core/invocation/InvocateurMultiple.h"
#include "core/invocation/ServiceOrvandel.h"
#include "tests/core/invocation/IServiceEssai.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

using TEvtEntier = TEvenement<void(int32_t)>;

struct TRecepteur {
    TRecepteur(QStringList* AJournal, const char* ANom) : FJournal(AJournal), FNom(QString::fromLatin1(ANom)) {}
    void Recevoir(int32_t AValeur) {
        *FJournal << QStringLiteral("%1:%2").arg(FNom).arg(AValeur);
        if (FAction)
            FAction();
    }
    TEvtEntier Evt() { return TEvtEntier(this, &TRecepteur::Recevoir); }
    QStringList* FJournal;
    QString FNom;
    std::function<void()> FAction;
};

} // namespace

TEST(InvocateurMultiple, CallsSubscribersInOrderAndDropsWhileSuspended) {
    QStringList journal;
    TRecepteur a(&journal, "a"), b(&journal, "b");
    IPtr<IInvocateurMultiple<TEvtEntier>> inv = TInvocateurMultiple::Creer<TEvtEntier>();
    ASSERT_TRUE(inv);
    inv->Ajouter(a.Evt());
    inv->Ajouter(b.Evt());
    inv->Ajouter(a.Evt()); // added twice, called twice
    inv->Invocateur()(1);
    EXPECT_EQ(journal, (QStringList{"a:1", "b:1", "a:1"}));

    journal.clear();
    inv->Enlever(a.Evt()); // the first only
    inv->Invocateur()(2);
    EXPECT_EQ(journal, (QStringList{"b:2", "a:2"}));

    journal.clear();
    inv->Suspendre();
    inv->Suspendre();
    inv->Reprendre();
    inv->Invocateur()(3);
    EXPECT_TRUE(journal.isEmpty()) << "suspended twice, resumed once: still dropped";
    inv->Reprendre();
    inv->Invocateur()(4);
    EXPECT_EQ(journal, (QStringList{"b:4", "a:4"})) << "dropped calls are not queued";
}

TEST(InvocateurMultiple, ExtraResumeNeverMutesTheInvoker) {
    QStringList journal;
    TRecepteur a(&journal, "a");
    IPtr<IInvocateurMultiple<TEvtEntier>> inv = TInvocateurMultiple::Creer<TEvtEntier>();
    inv->Ajouter(a.Evt());
    inv->Reprendre();
    inv->Reprendre();
    inv->Invocateur()(1);
    inv->Suspendre();
    inv->Reprendre();
    inv->Invocateur()(2);
    EXPECT_EQ(journal, (QStringList{"a:1", "a:2"}));
}

TEST(InvocateurMultiple, ChangesDuringAMulticastTakeEffectNextTime) {
    QStringList journal;
    TRecepteur a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
    IPtr<IInvocateurMultiple<TEvtEntier>> inv = TInvocateurMultiple::Creer<TEvtEntier>();
    inv->Ajouter(a.Evt());
    inv->Ajouter(b.Evt());
    a.FAction = [&] {
        inv->Enlever(b.Evt());
        inv->Ajouter(c.Evt());
        a.FAction = nullptr;
    };
    inv->Invocateur()(1);
    EXPECT_EQ(journal, (QStringList{"a:1", "b:1"}));
    journal.clear();
    inv->Invocateur()(2);
    EXPECT_EQ(journal, (QStringList{"a:2", "c:2"}));

    // A failing subscriber stops the multicast.
    journal.clear();
    a.FAction = [] { throw Exception(QStringLiteral("échec")); };
    EXPECT_THROW(inv->Invocateur()(3), Exception);
    EXPECT_EQ(journal, QStringList{"a:3"});
}

namespace {
class TAbonneEssai : public TObjetInterfacable, public IServiceEssai {
    VSM_INTERFACES(TObjetInterfacable, IServiceEssai)
public:
    TAbonneEssai(QStringList* AJournal, const char* ANom) : FJournal(AJournal), FNom(QString::fromLatin1(ANom)) {}
    void Supprimer(uint32_t, bool) override {}
    QString Libelle(uint32_t) override { return {}; }
    void Deplacer(const TPointEssai&, TPetitEssai, QString& ANom, int32_t&) override {
        *FJournal << FNom + QLatin1Char(':') + ANom;
    }
    double Moyenne(const std::vector<uint32_t>&) override { return 0; }
    void Ranger(TFicheEssai&) override {}
    void Notifier(int32_t AValeur) override { *FJournal << QStringLiteral("%1:%2").arg(FNom).arg(AValeur); }
    QStringList* FJournal;
    QString FNom;
};
} // namespace

TEST(InvocateurMultiple, InterfaceInvokerMulticastsEveryOperation) {
    QStringList journal;
    IPtr<IServiceEssai> a(Creer<TAbonneEssai>(&journal, "a"));
    IPtr<IServiceEssai> b(Creer<TAbonneEssai>(&journal, "b"));
    IPtr<IInvocateurMultiple<IServiceEssai>> inv = TInvocateurMultiple::Creer<IServiceEssai>();
    ASSERT_TRUE(inv);
    inv->Ajouter(a.get());
    inv->Ajouter(b.get());
    IPtr<IServiceEssai> face = inv->Invocateur();
    ASSERT_TRUE(face);
    face->Notifier(7);
    QString nom = QStringLiteral("x");
    int32_t compte = 0;
    face->Deplacer({}, {}, nom, compte);
    EXPECT_EQ(journal, (QStringList{"a:7", "b:7", "a:x", "b:x"}));

    journal.clear();
    inv->Suspendre();
    face->Notifier(8);
    inv->Reprendre();
    inv->Enlever(a.get());
    face->Notifier(9);
    EXPECT_EQ(journal, QStringList{"b:9"});
    inv.reset();
    face->Notifier(10); // the face keeps its invoker alive
    EXPECT_EQ(journal.last(), QStringLiteral("b:10"));
}

TEST(InvocateurMultiple, ManagerSharesOneInvokerPerType) {
    TGestionnaireInvocateursMultiples gestionnaire;
    IPtr<IInvocateurMultiple<TEvtEntier>> a = gestionnaire.Invocateur<TEvtEntier>();
    EXPECT_EQ(a.get(), gestionnaire.Invocateur<TEvtEntier>().get());
    EXPECT_EQ(a.get(), gestionnaire.Evenement<TEvtEntier>().get());
    IPtr<IInvocateurMultiple<IServiceEssai>> i = gestionnaire.Invocateur<IServiceEssai>();
    ASSERT_TRUE(i);
    EXPECT_EQ(i.get(), gestionnaire.Invocateur<IServiceEssai>().get());
    EXPECT_NE(static_cast<void*>(i.get()), static_cast<void*>(a.get()));
}

// ---- application services -------------------------------------------------

namespace {

class TServiceEssai : public TServiceOrvandel {
public:
    TServiceEssai(const char* ANom, QStringList* AJournal)
        : TServiceOrvandel(QString::fromLatin1(ANom), nullptr), FJournal(AJournal) {}
    std::function<bool()> FAction;
    bool Invoquer() override {
        bool r = TServiceOrvandel::Invoquer();
        return r && FReponse;
    }
    bool FReponse = true;

protected:
    IPtr<IErreur> Executer() override {
        *FJournal << FNom;
        if (FAction)
            FAction();
        return nullptr;
    }
    QStringList* FJournal;
};

class ServicesApplication : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& s : FServices) {
            TServicesApplication::Enlever(s.get());
            TObjetInterfacable* o = ObjetDe(s.get());
            s.reset();
            o->Liberer();
        }
    }
    TServiceEssai* Nouveau(const char* ANom) {
        auto* s = new TServiceEssai(ANom, &FJournal);
        s->MarquerConstruit();
        FServices.emplace_back(s);
        return s;
    }
    QStringList FJournal;
    std::vector<IPtr<IServiceOrvandel>> FServices;
};

} // namespace

TEST_F(ServicesApplication, RunInPriorityThenRegistrationOrder) {
    using S = TServicesApplication;
    auto* trois = Nouveau("trois");
    auto* un = Nouveau("un");
    auto* deux = Nouveau("deux");
    auto* inactif = Nouveau("inactif");
    auto* unBis = Nouveau("unBis");
    auto* idle = Nouveau("idle");
    EXPECT_TRUE(S::Ajouter(trois, S::S_Defaut, S::PS_3, true));
    EXPECT_TRUE(S::Ajouter(un, S::S_Defaut, S::PS_1, true));
    EXPECT_TRUE(S::Ajouter(deux, S::S_Defaut, S::PS_2, true));
    EXPECT_TRUE(S::Ajouter(inactif, S::S_Defaut, S::PS_1, false));
    EXPECT_TRUE(S::Ajouter(unBis, S::S_Defaut, S::PS_1, true));
    EXPECT_TRUE(S::Ajouter(idle, S::S_OnIdle, S::PS_1, true));
    EXPECT_TRUE(S::Invoquer(S::S_Defaut));
    EXPECT_EQ(FJournal, (QStringList{"un", "unBis", "deux", "trois"}));

    // Registered again: moved to the end of its new list, and the answer is false.
    FJournal.clear();
    EXPECT_FALSE(S::Ajouter(un, S::S_Defaut, S::PS_3, false));
    EXPECT_TRUE(S::Invoquer(S::S_Defaut));
    EXPECT_EQ(FJournal, (QStringList{"unBis", "deux", "trois", "un"}));

    FJournal.clear();
    S::Arreter();
    EXPECT_TRUE(S::Invoquer(S::S_Defaut));
    EXPECT_TRUE(S::Invoquer(S::S_OnIdle));
    EXPECT_TRUE(FJournal.isEmpty()) << "stopped services stay registered, inactive";
    EXPECT_TRUE(S::Enlever(idle));
    EXPECT_FALSE(S::Enlever(idle));
}

TEST_F(ServicesApplication, FalseAnswerStillRunsEveryService) {
    using S = TServicesApplication;
    auto* a = Nouveau("a");
    auto* b = Nouveau("b");
    a->FReponse = false;
    S::Ajouter(a, S::S_OnIdle, S::PS_1, true);
    S::Ajouter(b, S::S_OnIdle, S::PS_2, true);
    EXPECT_FALSE(S::Invoquer(S::S_OnIdle));
    EXPECT_EQ(FJournal, (QStringList{"a", "b"}));
}

TEST_F(ServicesApplication, ReentryOnceOnlyAndFailures) {
    auto* s = Nouveau("s");
    s->SetServiceActif(true);
    bool reentree = true;
    s->FAction = [&] {
        reentree = s->Invoquer();
        return true;
    };
    EXPECT_TRUE(s->Invoquer());
    EXPECT_FALSE(reentree) << "a running service is not run again";
    EXPECT_EQ(FJournal, QStringList{"s"});

    s->FAction = [] {
        throw Exception(QStringLiteral("panne"));
        return true;
    };
    s->SetInvoquerUneSeuleFois(true);
    EXPECT_THROW(s->Invoquer(), Exception);
    EXPECT_TRUE(s->GetServiceActif()) << "a run that raised leaves the service active";
    EXPECT_FALSE(s->EnCours());
    s->FAction = nullptr;
    EXPECT_TRUE(s->Invoquer());
    EXPECT_FALSE(s->GetServiceActif()) << "once-only: deactivated after a complete run";
}

namespace {
QStringList gJournalSingleton;
class TSingletonEssai : public TSingletonServiceObjets<TSingletonEssai> {
public:
    static TServiceOrvandel* NouveauService() {
        class TService : public TServiceObjets {
        public:
            TService() : TServiceObjets(QStringLiteral("Essai"), new TStockageObjetsParThread(nullptr, false)) {}

        protected:
            IPtr<IErreur> Executer() override {
                gJournalSingleton << QStringLiteral("%1 objets").arg(Objets().Count());
                return nullptr;
            }
        };
        return new TService;
    }
    static constexpr auto Genre = TServicesApplication::S_Defaut;
    static constexpr auto Priorite = TServicesApplication::PS_2;
    static constexpr bool ActifAuDepart = false;
    static const TInfoClasseFinalisable Classe;
};
const TInfoClasseFinalisable TSingletonEssai::Classe = {"TSingletonEssai", &TSingletonEssai::Finaliser};
} // namespace

TEST(SingletonService, CreatedOnFirstUseOnlyWhenNeeded) {
    EXPECT_FALSE(TSingletonEssai::GetServiceActif());
    TSingletonEssai::SetServiceActif(false);
    EXPECT_FALSE(TSingletonEssai::Enlever(nullptr));
    EXPECT_EQ(TSingletonEssai::Chercher(nullptr), -1);
    EXPECT_EQ(TSingletonEssai::Service(false), nullptr) << "reading and deactivating create nothing";

    auto* objet = Creer<TObjetInterfacable>(false);
    EXPECT_TRUE(TSingletonEssai::Ajouter(objet));
    EXPECT_FALSE(TSingletonEssai::Ajouter(objet));
    EXPECT_EQ(TSingletonEssai::Chercher(objet), 0);
    EXPECT_EQ(TSingletonEssai::GetNom(), QStringLiteral("Essai"));
    EXPECT_FALSE(TSingletonEssai::GetServiceActif()) << "registered inactive";
    EXPECT_TRUE(TServicesApplication::Invoquer(TServicesApplication::S_Defaut));
    EXPECT_TRUE(gJournalSingleton.isEmpty());
    TSingletonEssai::SetServiceActif(true);
    EXPECT_TRUE(TServicesApplication::Invoquer(TServicesApplication::S_Defaut));
    EXPECT_EQ(gJournalSingleton, QStringList{"1 objets"});
    EXPECT_TRUE(TSingletonEssai::Enlever(objet));
    objet->Liberer();

    TSingletonEssai::Finaliser();
    EXPECT_EQ(TSingletonEssai::Service(false), nullptr);
    EXPECT_FALSE(TServicesApplication::Enlever(nullptr));
}
