#include "OutilsApplicationTest.h"

#include "core/application/ApplicationOrvandel.h"
#include "core/application/ServiceNTOrvandel.h"
#include "core/invocation/ServiceOrvandel.h"
#include "core/objects/DictionnaireExtensions.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Arguments.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <stdexcept>

using namespace vsm;
using vsm::test::TMessagesVus;

namespace {

int gFermetures = 0;
void CompterFermeture() { ++gFermetures; }

// Records the run template's steps; what each step does is set per test.
class TAppTest : public TApplicationOrvandel {
public:
    bool FLigneDeCommande = false;
    std::function<void()> FSurLigneDeCommande, FSurInitialiser, FSurPreparer, FSurFinaliser;
    QStringList FEtapes;

    bool TraiterLigneDeCommande() override {
        FEtapes << QStringLiteral("C");
        if (FSurLigneDeCommande)
            FSurLigneDeCommande();
        return FLigneDeCommande;
    }
    void Initialiser() override {
        FEtapes << QStringLiteral("I");
        TApplicationOrvandel::Initialiser();
        if (FSurInitialiser)
            FSurInitialiser();
    }
    void Preparer() override {
        FEtapes << QStringLiteral("P");
        if (FSurPreparer)
            FSurPreparer();
        else
            TApplicationPlateforme::Instance().Terminate();
    }
    void BoucleMessages() override {
        FEtapes << QStringLiteral("B");
        TApplicationOrvandel::BoucleMessages();
    }
    void Finaliser() override {
        FEtapes << QStringLiteral("F");
        TApplicationOrvandel::Finaliser();
        if (FSurFinaliser)
            FSurFinaliser();
    }
};

// An application service that counts its runs and answers whether it finished.
class TServiceTest : public TObjetInterfacable, public IServiceOrvandel {
    VSM_INTERFACES(TObjetInterfacable, IServiceOrvandel)
public:
    TServiceTest() : TObjetInterfacable(true) {}
    QString GetNom() override { return QStringLiteral("test"); }
    bool GetServiceActif() override { return FActif; }
    void SetServiceActif(bool AValeur) override { FActif = AValeur; }
    bool GetInvoquerUneSeuleFois() override { return false; }
    void SetInvoquerUneSeuleFois(bool) override {}
    bool Invoquer() override {
        ++FAppels;
        if (FJournal)
            *FJournal << QStringLiteral("services");
        return FFini;
    }
    bool FActif = false;
    bool FFini = true;
    int FAppels = 0;
    QStringList* FJournal = nullptr;
};

// Registered for the scope of a test.
struct TPorteeService {
    TPorteeService(TServicesApplication::TypeGenreService AGenre) : Service(Creer<TServiceTest>()) {
        TServicesApplication::Ajouter(Service.get(), AGenre, TServicesApplication::PS_1, true);
    }
    ~TPorteeService() { TServicesApplication::Enlever(Service.get()); }
    IPtr<TServiceTest> Service;
};

class ApplicationOrvandel : public ::testing::Test {
protected:
    void SetUp() override {
        test::ApplicationQt();
        TApplicationPlateforme::Instance().Reinitialiser();
        FPile = IPtr<IPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(FMessages.Gestion().get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
        FPrecedent = PoserGestionnaireServices(&FServices);
        CrochetsApplication() = TCrochetsApplication();
        gFermetures = 0;
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        PoserGestionnaireServices(FPrecedent);
        CrochetsApplication() = TCrochetsApplication();
        ServiceNTOrvandel()->SetEstLance(false);
        TApplicationPlateforme::Instance().Reinitialiser();
    }

    TMessagesVus FMessages;
    IPtr<IPileGestionMessageSimple> FPile;
    TGestionnaireServicesMemoire FServices;
    IGestionnaireServices* FPrecedent = nullptr;
};

} // namespace

TEST_F(ApplicationOrvandel, DeroulementSelonCeQuiArriveAuDemarrage) {
    const struct {
        const char* Nom;
        bool LigneDeCommande;
        std::function<void()> Initialiser, Preparer;
        QString Etapes;
        QStringList Messages;
        int Fermetures;
    } cas[] = {
        {"normal", false, nullptr, nullptr, QStringLiteral("CIPBF"), {}, 1},
        {"ligne de commande", true, nullptr, nullptr, QStringLiteral("C"), {}, 0},
        {"EAbort", false, nullptr, [] { throw EAbort(QStringLiteral("silencieux")); }, QStringLiteral("CIPBF"), {}, 1},
        {"refus",
         false,
         [] { throw Exception(QStringLiteral("Refus")); },
         nullptr,
         QStringLiteral("CIBF"),
         {QStringLiteral("2||Refus")},
         1},
        {"refus muet", false, [] { throw Exception(QString()); }, nullptr, QStringLiteral("CIBF"), {}, 1},
        // Not one of the system's exceptions: no loop, but Finaliser still runs.
        {"autre", false, nullptr, [] { throw std::runtime_error("x"); }, QStringLiteral("CIPF"), {}, 1},
    };
    for (const auto& c : cas) {
        TApplicationPlateforme::Instance().Reinitialiser();
        FMessages.Messages.clear();
        gFermetures = 0;
        TAppTest app;
        app.NotificationFermeture()->Ajouter(TNotifFermetureApplication(&CompterFermeture));
        app.FLigneDeCommande = c.LigneDeCommande;
        app.FSurInitialiser = c.Initialiser;
        if (c.Preparer)
            app.FSurPreparer = c.Preparer;
        EXPECT_NO_THROW(app.Executer()) << c.Nom;
        EXPECT_EQ(app.FEtapes.join(QString()), c.Etapes) << c.Nom;
        EXPECT_EQ(FMessages.Messages, c.Messages) << c.Nom;
        EXPECT_EQ(gFermetures, c.Fermetures) << c.Nom;
        EXPECT_EQ(app.NiveauInitialisation(), 0) << c.Nom;
        EXPECT_FALSE(TApplicationPlateforme::Instance().Running()) << c.Nom;
    }
}

TEST_F(ApplicationOrvandel, ExecuterNeLaisseRienPasser) {
    TAppTest enLigneDeCommande;
    enLigneDeCommande.FSurLigneDeCommande = [] { throw Exception(QStringLiteral("cmd")); };
    EXPECT_NO_THROW(enLigneDeCommande.Executer());
    EXPECT_EQ(enLigneDeCommande.FEtapes.join(QString()), QStringLiteral("C")) << "no Finaliser before step 2";

    TApplicationPlateforme::Instance().Reinitialiser();
    TAppTest enFinaliser;
    enFinaliser.FSurFinaliser = [] { throw Exception(QStringLiteral("fin")); };
    EXPECT_NO_THROW(enFinaliser.Executer());
    EXPECT_EQ(enFinaliser.FEtapes.join(QString()), QStringLiteral("CIPBF"));
}

TEST_F(ApplicationOrvandel, BoucleServicesParDefautQuandLaFileEstVide) {
    int premiers = 0, inactivites = 0;
    TPorteeService defaut(TServicesApplication::S_Defaut);

    TAppTest app;
    static int* sPremiers;
    sPremiers = &premiers;
    app.SurPremierMessage()->Ajouter(TNotifPremierMessage(+[](void*) { ++*sPremiers; }));
    QObject cible;
    app.FSurPreparer = [&] {
        // One message waits when the loop starts.
        QCoreApplication::postEvent(&cible, new QEvent(QEvent::User));
    };
    static int* sInactivites;
    sInactivites = &inactivites;
    app.SetTraitementInactivite(TIdleEvent(+[](void*, bool&) {
        ++*sInactivites;
        TApplicationPlateforme::Instance().Terminate();
    }));
    app.Executer();
    // Pass 1: empty queue -> services, then the message. Pass 2: the queue was
    // busy -> no services; nothing waits -> idle -> quit. After the loop: once more.
    EXPECT_EQ(defaut.Service->FAppels, 2);
    EXPECT_FALSE(defaut.Service->FActif) << "every service is stopped after the loop";
    EXPECT_EQ(premiers, 1);
    EXPECT_EQ(inactivites, 1);
}

TEST_F(ApplicationOrvandel, SurInactiviteCombineLesGestionnairesEtLesServices) {
    const struct {
        bool Precedent;
        bool Second;
        bool ServicesFinis;
        bool Propose;
        bool Attendu;
    } cas[] = {
        {false, false, true, true, true},  {false, false, false, true, false}, {true, true, true, true, true},
        {true, false, false, true, false}, {false, true, true, false, false},
    };
    static QStringList sAppels;
    for (const auto& c : cas) {
        sAppels.clear();
        TApplicationPlateforme::Instance().OnIdle =
            c.Precedent ? TIdleEvent(+[](void*, bool&) { sAppels << QStringLiteral("precedent"); }) : TIdleEvent();
        TAppTest app;
        app.Initialiser();
        if (c.Second)
            app.SetTraitementInactivite(TIdleEvent(+[](void*, bool&) { sAppels << QStringLiteral("second"); }));
        TPorteeService inactivite(TServicesApplication::S_OnIdle);
        inactivite.Service->FFini = c.ServicesFinis;
        inactivite.Service->FJournal = &sAppels;
        bool done = c.Propose;
        TApplicationPlateforme::Instance().OnIdle(&app, done);
        EXPECT_EQ(done, c.Attendu);
        QStringList attendus;
        if (c.Precedent)
            attendus << QStringLiteral("precedent");
        if (c.Second)
            attendus << QStringLiteral("second");
        attendus << QStringLiteral("services");
        EXPECT_EQ(sAppels, attendus);
        app.Finaliser();
        EXPECT_FALSE(TApplicationPlateforme::Instance().OnIdle);
    }
}

TEST_F(ApplicationOrvandel, InitialisationImbriqueeEtFinDeSession) {
    TApplicationPlateforme& p = TApplicationPlateforme::Instance();
    const int crochetsAvant = p.NombreCrochets();
    TAppTest app;
    app.Initialiser();
    app.Initialiser();
    EXPECT_EQ(p.NombreCrochets(), crochetsAvant + 1);
    // The session's end is marked handled by the hook: the application goes on.
    EXPECT_TRUE(p.EnvoyerMessageFenetre(WM_ENDSESSION));
    p.HandleMessage();
    EXPECT_FALSE(p.Terminated());
    EXPECT_FALSE(p.EnvoyerMessageFenetre(WM_ENDSESSION + 1));

    app.Finaliser();
    EXPECT_EQ(p.NombreCrochets(), crochetsAvant + 1) << "the inner Finaliser leaves the hooks";
    EXPECT_TRUE(p.OnIdle);
    app.Finaliser();
    EXPECT_EQ(p.NombreCrochets(), crochetsAvant);
    EXPECT_FALSE(p.OnIdle);
    EXPECT_EQ(app.NiveauInitialisation(), 0);
}

TEST_F(ApplicationOrvandel, FinaliserDetruitLesFichesApresLaNotification) {
    struct TFiche : TComposant {
        explicit TFiche(QStringList* AJournal) : FJournal(AJournal) {}
        ~TFiche() override { *FJournal << (EnDestruction() ? QStringLiteral("detruite") : QStringLiteral("?")); }
        bool EstFiche() const override { return true; }
        QStringList* FJournal;
    };
    static QStringList sJournal;
    sJournal.clear();
    TAppTest app;
    app.NotificationFermeture()->Ajouter(TNotifFermetureApplication(+[] { sJournal << QStringLiteral("fermeture"); }));
    app.Initialiser();
    TComposant* fiche = nullptr;
    app.CreerFiche([] { return new TFiche(&sJournal); }, &fiche);
    EXPECT_EQ(TApplicationPlateforme::Instance().MainForm(), fiche);
    app.Finaliser();
    EXPECT_EQ(sJournal, (QStringList{QStringLiteral("fermeture"), QStringLiteral("detruite")}));
    EXPECT_EQ(TApplicationPlateforme::Instance().NombreComposants(), 0);
}

TEST_F(ApplicationOrvandel, ApplicationCourante) {
    TInstanceApplicationOrvandel::Finaliser();
    try {
        ApplicationCourante();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Orvandel : Application non initialisée"));
    }
    {
        TAppTest premiere, seconde;
        DefinirApplicationCourante(&premiere);
        DefinirApplicationCourante(&seconde);
        EXPECT_EQ(ApplicationCourante(), &premiere);
    }
    EXPECT_FALSE(TInstanceApplicationOrvandel::Existe()) << "a freed application is forgotten";
}

TEST_F(ApplicationOrvandel, RepertoireTemporaire) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray ancienTemp = qgetenv("TEMP"), ancienTmpdir = qgetenv("TMPDIR");
    CrochetsApplication().PremierNumeroVersion = [] { return QStringLiteral("7"); };
    TAppTest app;
    const QString attendu = QStringLiteral("/Orvandel/") + app.NomExecutable() + QStringLiteral("-7-TAppTest/");

    qputenv("TEMP", QFile::encodeName(temp.path() + QStringLiteral("/")));
    EXPECT_EQ(app.RepertoireTemporaire(), temp.path() + attendu);
    EXPECT_TRUE(QFileInfo(temp.path() + attendu).isDir());

    // Without TEMP: the system's temporary folder, never a bare "\".
    qunsetenv("TEMP");
    QDir(temp.path()).mkdir(QStringLiteral("sys"));
    qputenv("TMPDIR", QFile::encodeName(temp.path() + QStringLiteral("/sys")));
    EXPECT_EQ(app.RepertoireTemporaire(), temp.path() + QStringLiteral("/sys") + attendu);

    if (ancienTemp.isNull())
        qunsetenv("TEMP");
    else
        qputenv("TEMP", ancienTemp);
    if (ancienTmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", ancienTmpdir);
}

TEST_F(ApplicationOrvandel, ArretDuServiceFinitLaBoucle) {
    FServices.ReinitialiserRepartiteur();
    ServiceNTOrvandel()->SetIdentifiant(QStringLiteral("vesmarin"));
    ServiceNTOrvandel()->SetEstLance(true);
    TAppTest app;
    static TGestionnaireServicesMemoire* sServices;
    sServices = &FServices;
    app.FSurPreparer = [] {};
    // The manager's stop request arrives while the program runs.
    app.SetTraitementInactivite(TIdleEvent(+[](void*, bool&) {
        static bool envoye = false;
        if (!envoye)
            sServices->EnvoyerControle(SERVICE_CONTROL_STOP);
        envoye = true;
    }));
    app.Executer();
    EXPECT_EQ(app.FEtapes.join(QString()), QStringLiteral("CIPBF"));
    EXPECT_EQ(FServices.EtatsSignales(),
              (std::vector<uint32_t>{SERVICE_RUNNING, SERVICE_STOP_PENDING, SERVICE_STOPPED}));
    EXPECT_FALSE(ServiceNTOrvandel()->ThreadDemarre());

    // A run that ends by itself reports the stop the same way.
    FServices.ReinitialiserRepartiteur();
    TApplicationPlateforme::Instance().Reinitialiser();
    TAppTest seule;
    seule.Executer();
    const std::vector<uint32_t> etats = FServices.EtatsSignales();
    ASSERT_GE(etats.size(), 2u);
    EXPECT_EQ(etats[etats.size() - 2], SERVICE_STOP_PENDING);
    EXPECT_EQ(etats.back(), SERVICE_STOPPED);
}

TEST_F(ApplicationOrvandel, UneExceptionDansLaBoucleEstMontreeEtLaBoucleContinue) {
    TAppTest app;
    app.FSurPreparer = [] {};
    static int sPassages;
    sPassages = 0;
    app.SetTraitementInactivite(TIdleEvent(+[](void*, bool&) {
        ++sPassages;
        if (sPassages == 1)
            throw Exception(QStringLiteral("Erreur pendant l'inactivité"));
        if (sPassages == 2)
            throw EAbort(QStringLiteral("silencieuse"));
        TApplicationPlateforme::Instance().Terminate();
    }));
    app.Executer();
    EXPECT_EQ(sPassages, 3);
    EXPECT_EQ(FMessages.Messages, QStringList{QStringLiteral("2||Erreur pendant l'inactivité")});
    EXPECT_EQ(app.FEtapes.join(QString()), QStringLiteral("CIPBF"));
}
