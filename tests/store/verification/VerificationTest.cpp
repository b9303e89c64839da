// Verification options, the verifiable base class, the idle-time verifiables
// service and the end-of-read verification of a stored base.

#include "store/verification/Verification.h"

#include "core/application/ApplicationDBOrvandel.h"
#include "core/objects/DictionnaireExtensions.h"
#include "platform/win/Clavier.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vsm;

namespace {

// A verifiable whose verification answers a fixed error (none for an empty text)
// and records how it was called.
class TVerifiableEssai : public TCustomVerifiable {
public:
    explicit TVerifiableEssai(const QString& ATexteErreur = QString(),
                              TypeOptionsVerification AOptions = OptionsVerificationFond)
        : TCustomVerifiable(AOptions, true), FTexteErreur(ATexteErreur) {}

    void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override {
        ++FAppels;
        FOptionsRecues = AOptions ? int(AOptions->GetOptions()) : -1;
        FErreur = FTexteErreur.isEmpty() ? nullptr : IPtr<IErreur>(Creer<TErreur>(FTexteErreur));
        AErreur = FErreur;
    }

    QString FTexteErreur;
    int FAppels = 0;
    // -1 for null options.
    int FOptionsRecues = -2;
    IPtr<IErreur> FErreur;
};

IInterface* Face(TCustomVerifiable* AVerifiable) { return static_cast<IVerifiable*>(AVerifiable); }

IPtr<TVerifiableEssai> NouveauVerifiable(const char* ATexteErreur = nullptr) {
    return IPtr<TVerifiableEssai>(
        Creer<TVerifiableEssai>(ATexteErreur ? QString::fromUtf8(ATexteErreur) : QString()));
}

bool MemeObjet(IInterface* A, IInterface* B) { return A && B && ObjetDe(A) == ObjetDe(B); }

QStringList MessagesDetails(IResultat* AResultat) {
    QStringList messages;
    for (const IPtr<IResultat>& r : AResultat->Resultats())
        messages << r->Message();
    return messages;
}

struct TRecepteurErreurs {
    std::vector<IPtr<IErreur>> Erreurs;
    void Recevoir(IErreur* AErreur) { Erreurs.emplace_back(AErreur); }
    TypeProcSurErreurService Evt() { return TypeProcSurErreurService(this, &TRecepteurErreurs::Recevoir); }
};

struct TRecepteurActivation {
    std::vector<IVerifiable*> Appels;
    void Recevoir(IVerifiable* AVerifiable) { Appels.push_back(AVerifiable); }
    TypeProcVerificationActiveChange Evt() {
        return TypeProcVerificationActiveChange(this, &TRecepteurActivation::Recevoir);
    }
};

const QString kTitrePasse = QStringLiteral("TServiceVerifiables.Verifier");

} // namespace

// ---- options -----------------------------------------------------------------

TEST(ChaineVerification, OptionNames) {
    const struct {
        int Option;
        const char* Attendu;
    } cas[] = {
        {OV_AvecCorrection, "OV_AvecCorrection"},
        {OV_ArretSurErreur, "OV_ArretSurErreur"},
        {OV_AvecMessage, "OV_AvecMessage"},
        {OV_InvocationManuelle, "Inconnu"},
        {OV_AvecRapports, "Inconnu"},
        {200, "Inconnu"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TChaineVerification::StrOptionVerification(TypeOptionVerification(c.Option)),
                  QString::fromLatin1(c.Attendu))
            << c.Option;
}

TEST(ChaineVerification, SetsAreWrittenAsRunsOfConsecutiveMembers) {
    const struct {
        int Options;
        const char* Attendu;
    } cas[] = {
        {0x00, "[]"},
        {0x01, "[OV_AvecCorrection]"},
        {0x02, "[OV_ArretSurErreur]"},
        {0x04, "[OV_AvecMessage]"},
        {0x08, "[Inconnu]"},
        {0x10, "[Inconnu]"},
        {0x03, "[OV_AvecCorrection..OV_ArretSurErreur]"},
        {0x07, "[OV_AvecCorrection..OV_AvecMessage]"},
        {0x05, "[OV_AvecCorrection,OV_AvecMessage]"},
        {0x1F, "[OV_AvecCorrection..Inconnu]"},
        {OptionsVerificationManuelle, "[OV_AvecMessage..Inconnu]"},
        {OptionsCorrectionManuelle, "[OV_AvecCorrection,OV_AvecMessage..Inconnu]"},
        {0x15, "[OV_AvecCorrection,OV_AvecMessage,Inconnu]"},
        {0x1A, "[OV_ArretSurErreur,Inconnu..Inconnu]"},
        {0x18, "[Inconnu..Inconnu]"},
        // Bits beyond the last value are not members.
        {0xE0, "[]"},
        {0xFF, "[OV_AvecCorrection..Inconnu]"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TChaineVerification::StrOptionsVerification(TypeOptionsVerification(c.Options)),
                  QString::fromLatin1(c.Attendu))
            << "options 0x" << std::hex << c.Options;
}

TEST(OptionsVerification, WithoutReportsTheReportLookupAnswersNull) {
    for (TypeOptionsVerification options :
         {TypeOptionsVerification(0), OptionsVerificationFond, OptionsVerificationManuelle, OptionsCorrectionManuelle}) {
        SCOPED_TRACE(int(options));
        IPtr<IOptionsVerification> o = CreerOptionsVerification(options);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->GetOptions(), options);
        EXPECT_FALSE(AvecOption(o->GetOptions(), OV_AvecRapports));
        EXPECT_EQ(o->GetRapport(QStringLiteral("absent")), nullptr);
        EXPECT_EQ(o->GetRapport(QString()), nullptr);
        TRapportsVerification rapports{nullptr};
        o->GetRapports(rapports);
        EXPECT_TRUE(rapports.empty());
        EXPECT_FALSE(o->GetArretDemande());
    }
}

TEST(OptionsVerification, ReportsAreFoundByKey) {
    auto* a = Creer<TRapportVerification>(QStringLiteral("articles"));
    auto* b = Creer<TRapportVerification>(QStringLiteral("index"));
    IPtr<IInterface> gardeA(a->Interface()), gardeB(b->Interface());

    IPtr<IOptionsVerification> o = CreerOptionsVerification(OptionsVerificationManuelle, {a, b});
    EXPECT_EQ(o->GetOptions(), OptionsVerificationManuelle | OptionVerification(OV_AvecRapports));
    EXPECT_EQ(o->GetRapport(QStringLiteral("index")), b);
    EXPECT_EQ(o->GetRapport(QStringLiteral("articles")), a);
    EXPECT_THROW(o->GetRapport(QStringLiteral("inconnu")), EListError);
    EXPECT_THROW(o->GetRapport(QStringLiteral("Index")), EListError) << "keys are case-sensitive";
    TRapportsVerification rapports;
    o->GetRapports(rapports);
    EXPECT_EQ(rapports, (TRapportsVerification{a, b}));
    EXPECT_EQ(a->RefCount(), 1) << "the options hold the reports without counting them";

    auto* doublon = Creer<TRapportVerification>(QStringLiteral("index"));
    IPtr<IInterface> gardeDoublon(doublon->Interface());
    EXPECT_THROW(CreerOptionsVerification(OptionsVerificationFond, {a, b, doublon}), EListError);
}

TEST(OptionsVerification, StopRequestRoundTrip) {
    IPtr<IOptionsVerification> o = CreerOptionsVerification(OptionsVerificationFond);
    EXPECT_FALSE(o->GetArretDemande());
    o->SetArretDemande(true);
    EXPECT_TRUE(o->GetArretDemande());
    o->SetArretDemande(false);
    EXPECT_FALSE(o->GetArretDemande());
    EXPECT_EQ(o->GetOptions(), OptionsVerificationFond);
}

// ---- the verifiable base class ------------------------------------------------

TEST(CustomVerifiable, ActivationChangeIsNotifiedOnlyOnChange) {
    IPtr<TCustomVerifiable> v(Creer<TCustomVerifiable>(OptionsVerificationFond, true));
    IVerifiable* face = static_cast<IVerifiable*>(v.get());
    TRecepteurActivation recepteur;
    v->SetOnVerificationActiveChange(recepteur.Evt());
    EXPECT_TRUE(face->GetVerificationActive());

    const struct {
        const char* Action;
        bool Valeur; // written value (ignored for Desactiver)
        bool Attendu;
        size_t Appels; // total calls so far
    } etapes[] = {
        {"ecrire", true, true, 0},   {"ecrire", false, false, 1}, {"ecrire", false, false, 1},
        {"desactiver", false, false, 1}, {"ecrire", true, true, 2},  {"desactiver", false, false, 3},
    };
    for (const auto& e : etapes) {
        if (QByteArray(e.Action) == "desactiver")
            face->Desactiver();
        else
            face->SetVerificationActive(e.Valeur);
        EXPECT_EQ(face->GetVerificationActive(), e.Attendu) << e.Action << " " << e.Valeur;
        EXPECT_EQ(recepteur.Appels.size(), e.Appels) << e.Action << " " << e.Valeur;
    }
    for (IVerifiable* appel : recepteur.Appels)
        EXPECT_EQ(appel, face);

    // Without a handler a change is still stored.
    v->SetOnVerificationActiveChange(nullptr);
    face->SetVerificationActive(true);
    EXPECT_TRUE(face->GetVerificationActive());
    EXPECT_EQ(recepteur.Appels.size(), 3u);
}

TEST(CustomVerifiable, FindsNothingWithOrWithoutOptions) {
    IPtr<TCustomVerifiable> v(Creer<TCustomVerifiable>(OptionsCorrectionManuelle, true));
    EXPECT_EQ(v->Options(), OptionsCorrectionManuelle);
    IPtr<IOptionsVerification> options = CreerOptionsVerification(OptionsCorrectionManuelle);
    for (IOptionsVerification* o : {static_cast<IOptionsVerification*>(nullptr), options.get()}) {
        IPtr<IErreur> erreur(Creer<TErreur>(QStringLiteral("reste d'un appel précédent")));
        static_cast<IVerifiable*>(v.get())->Verifier(o, erreur);
        EXPECT_FALSE(erreur) << (o ? "with options" : "null options");
    }
}

TEST(CustomVerifiable, AnswersItsInterfaces) {
    IPtr<TCustomVerifiable> v(Creer<TCustomVerifiable>(OptionsVerificationFond, true));
    EXPECT_TRUE(Supports<IVerifiable>(Face(v.get())));
    EXPECT_TRUE(Supports<ITracable>(Face(v.get())));
    EXPECT_TRUE(Supports<IVerificationFinLecture>(Face(v.get())));
}

TEST(CustomVerifiable, AttributeTrace) {
    const struct {
        TypeOptionsVerification Options;
        bool Active;
        const char* Attendu;
    } cas[] = {
        {OptionsVerificationFond, true, "VerificationActive = True\r\nOptions  = [OV_AvecMessage]\r\n"},
        {OptionsVerificationManuelle, false,
         "VerificationActive = False\r\nOptions  = [OV_AvecMessage..Inconnu]\r\n"},
        {0, true, "VerificationActive = True\r\nOptions  = []\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Options));
        IPtr<TCustomVerifiable> v(Creer<TCustomVerifiable>(c.Options, true));
        v->SetVerificationActive(c.Active);
        TCustomTraceur traceur;
        EXPECT_TRUE(v->GetTraceActive());
        EXPECT_EQ(v->TracerAttributs(&traceur), QString::fromUtf8(c.Attendu));
        EXPECT_EQ(traceur.LigneCourante(), 2) << "the tracer wrote both lines";
        EXPECT_EQ(v->TracerElements(true, &traceur), QString());
        EXPECT_EQ(v->TracerElements(false, &traceur), QString());

        v->SetTraceActive(false);
        EXPECT_FALSE(v->GetTraceActive());
        EXPECT_EQ(v->TracerAttributs(&traceur), QString());
        EXPECT_EQ(v->Tracer(true, &traceur), QString());
        EXPECT_EQ(v->TraceDebug(), QString());
        EXPECT_EQ(traceur.LigneCourante(), 2) << "nothing written while tracing is off";
    }
}

TEST(CustomVerifiable, TraceIsAClassParagraph) {
    IPtr<TVerifiableEssai> v = NouveauVerifiable();
    TCustomTraceur traceur;
    EXPECT_EQ(v->Tracer(false, &traceur),
              QStringLiteral("TVerifiableEssai\r\n  VerificationActive = True\r\n  Options  = [OV_AvecMessage]\r\n"));
    EXPECT_EQ(traceur.Indentation(), 0);

    // Through the tracable interface, and to the default tracer.
    ITracable* tracable = static_cast<ITracable*>(v.get());
    EXPECT_TRUE(tracable->TracerAttributs(nullptr).startsWith(QStringLiteral("VerificationActive = True")));
    const QString debug = tracable->TraceDebug();
    EXPECT_TRUE(debug.startsWith(QStringLiteral("TVerifiableEssai\r\n"))) << debug.toStdString();
    EXPECT_TRUE(debug.contains(QStringLiteral("Options  = [OV_AvecMessage]"))) << debug.toStdString();
}

// ---- the verifiables service ------------------------------------------------------

namespace {

class ServiceVerifiables : public ::testing::Test {
protected:
    void TearDown() override { TSingletonVerifiables::Finaliser(); }

    static TServiceOrvandel* Service() {
        return dynamic_cast<TServiceOrvandel*>(ObjetDe(TSingletonVerifiables::GetService(false)));
    }
    // The registered verifiables of the calling thread; -1 without a service.
    static int NombreInscrits() {
        TServiceOrvandel* service = Service();
        return service ? service->Stockage()->Donnees<TDonneesInterfaces>().Count() : -1;
    }
    // One pass; the error the service reported, or null.
    static IPtr<IErreur> Passe() {
        TRecepteurErreurs recepteur;
        TSingletonVerifiables::GetSurErreurService()->Ajouter(recepteur.Evt());
        EXPECT_TRUE(TSingletonVerifiables::Invoquer());
        TSingletonVerifiables::GetSurErreurService()->Enlever(recepteur.Evt());
        EXPECT_LE(recepteur.Erreurs.size(), 1u) << "one report per pass";
        return recepteur.Erreurs.empty() ? nullptr : recepteur.Erreurs.front();
    }
};

// A plain service that notes when it runs.
class TServiceTemoin : public TServiceOrvandel {
public:
    explicit TServiceTemoin(QStringList* AJournal) : TServiceOrvandel(QStringLiteral("Temoin"), nullptr), FJournal(AJournal) {}

protected:
    IPtr<IErreur> Executer() override {
        *FJournal << QStringLiteral("temoin");
        return nullptr;
    }
    QStringList* FJournal;
};

// A verifiable that notes its verifications in a journal.
class TVerifiableJournal : public TCustomVerifiable {
public:
    explicit TVerifiableJournal(QStringList* AJournal) : TCustomVerifiable(OptionsVerificationFond, true), FJournal(AJournal) {}
    void Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) override {
        *FJournal << QStringLiteral("verifiable");
        AErreur = nullptr;
    }
    QStringList* FJournal;
};

} // namespace

TEST_F(ServiceVerifiables, CreatedInactiveUnderItsName) {
    EXPECT_EQ(TSingletonVerifiables::GetService(false), nullptr);
    auto* v = Creer<TCustomVerifiable>(OptionsVerificationFond, true);
    IPtr<IVerifiable> garde(static_cast<IVerifiable*>(v));
    EXPECT_FALSE(TSingletonVerifiables::Enlever(garde.get()));
    EXPECT_EQ(TSingletonVerifiables::GetService(false), nullptr) << "removing creates no service";

    TSingletonVerifiables::CreerService();
    IServiceOrvandel* service = TSingletonVerifiables::GetService(false);
    ASSERT_NE(service, nullptr);
    TSingletonVerifiables::CreerService();
    EXPECT_EQ(TSingletonVerifiables::GetService(true), service) << "one instance";
    EXPECT_EQ(service->GetNom(), QStringLiteral("TSingletonVerifiables"));
    EXPECT_EQ(TSingletonVerifiables::GetNom(), QStringLiteral("TSingletonVerifiables"));
    EXPECT_FALSE(service->GetServiceActif());
    EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
    EXPECT_TRUE(Supports<IServiceInterfaces>(service));
    EXPECT_EQ(Service()->Stockage()->Proprietaire(), static_cast<const void*>(Service()))
        << "the service owns its per-thread lists";
    EXPECT_EQ(NombreInscrits(), 0);

    TSingletonVerifiables::Finaliser();
    EXPECT_EQ(TSingletonVerifiables::GetService(false), nullptr);
    EXPECT_NE(TSingletonVerifiables::GetSurErreurService(), nullptr);
    EXPECT_NE(TSingletonVerifiables::GetService(false), nullptr) << "the error event creates the service";
}

TEST_F(ServiceVerifiables, RunsWithTheDefaultServicesAtFirstPriorityOnceActivated) {
    using S = TServicesApplication;
    QStringList journal;
    // Registered before the verifiables service, but at a lower priority.
    auto* temoin = new TServiceTemoin(&journal);
    temoin->MarquerConstruit();
    IPtr<IServiceOrvandel> gardeTemoin(temoin);
    ASSERT_TRUE(S::Ajouter(temoin, S::S_Defaut, S::PS_2, true));

    auto* v = Creer<TVerifiableJournal>(&journal);
    IPtr<IVerifiable> garde(static_cast<IVerifiable*>(v));
    ASSERT_TRUE(TSingletonVerifiables::Ajouter(garde.get()));

    EXPECT_TRUE(S::Invoquer(S::S_Defaut));
    EXPECT_EQ(journal, QStringList{"temoin"}) << "inactive until something activates it";

    journal.clear();
    TSingletonVerifiables::SetServiceActif(true);
    EXPECT_TRUE(S::Invoquer(S::S_OnIdle));
    EXPECT_TRUE(journal.isEmpty()) << "not an idle-time service";
    EXPECT_TRUE(S::Invoquer(S::S_Defaut));
    EXPECT_EQ(journal, (QStringList{"verifiable", "temoin"}));

    S::Enlever(temoin);
    gardeTemoin.reset();
    temoin->Liberer();
}

TEST_F(ServiceVerifiables, PassGathersTheErrorsInRegistrationOrder) {
    const struct {
        const char* Nom;
        std::vector<const char*> Erreurs; // one verifiable each, null for none found
        QStringList Details;
    } cas[] = {
        {"aucun verifiable", {}, {}},
        {"rien trouve", {nullptr}, {}},
        {"une erreur", {"table Notes"}, {"table Notes"}},
        {"deux erreurs", {"zeta", nullptr, "alpha"}, {"zeta", "alpha"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::vector<IPtr<TVerifiableEssai>> verifiables;
        for (const char* texte : c.Erreurs) {
            verifiables.push_back(NouveauVerifiable(texte));
            ASSERT_TRUE(TSingletonVerifiables::Ajouter(Face(verifiables.back().get())));
        }
        // A deactivated verifiable is still verified by the passes.
        if (!verifiables.empty())
            verifiables.front()->Desactiver();

        IPtr<IErreur> erreur = Passe();
        for (const auto& v : verifiables) {
            EXPECT_EQ(v->FAppels, 1);
            EXPECT_EQ(v->FOptionsRecues, -1) << "verified without options";
        }
        if (c.Details.isEmpty()) {
            EXPECT_FALSE(erreur);
        } else {
            ASSERT_TRUE(erreur);
            EXPECT_EQ(erreur->Message(), kTitrePasse);
            EXPECT_EQ(MessagesDetails(erreur.get()), c.Details);
            // The details are the verifiables' own errors.
            const IResultats details = erreur->Resultats();
            size_t i = 0;
            ASSERT_EQ(details.size(), size_t(c.Details.size()));
            for (const auto& v : verifiables) {
                if (v->FErreur) {
                    EXPECT_TRUE(MemeObjet(details[i++].get(), v->FErreur.get()));
                }
            }
        }
        TSingletonVerifiables::Finaliser();
    }
}

TEST_F(ServiceVerifiables, ErrorsReachTheDatabaseLevel) {
    TRecepteurErreurs base;
    ASSERT_TRUE(SurErreurServiceVerification().Abonner(base.Evt()));
    IPtr<TVerifiableEssai> v = NouveauVerifiable("index corrompu");
    TSingletonVerifiables::Ajouter(Face(v.get()));

    IPtr<IErreur> erreur = Passe();
    SurErreurServiceVerification().Desabonner(base.Evt());
    ASSERT_TRUE(erreur);
    ASSERT_EQ(base.Erreurs.size(), 1u);
    EXPECT_EQ(base.Erreurs.front().get(), erreur.get());

    // A pass without error tells nobody.
    v->FTexteErreur.clear();
    TRecepteurErreurs base2;
    SurErreurServiceVerification().Abonner(base2.Evt());
    EXPECT_FALSE(Passe());
    SurErreurServiceVerification().Desabonner(base2.Evt());
    EXPECT_TRUE(base2.Erreurs.empty());
}

TEST_F(ServiceVerifiables, RefusesWhatIsNotVerifiable) {
    IPtr<TVerifiableEssai> v = NouveauVerifiable("inscrit");
    ASSERT_TRUE(TSingletonVerifiables::Ajouter(Face(v.get())));

    IPtr<IInterface> objet(Creer<TObjetInterfacable>(true)->Interface());
    IPtr<ITracable> tracable(Creer<TCustomTracable>(true));
    const struct {
        const char* Nom;
        IInterface* Interface;
    } cas[] = {
        {"null", nullptr},
        {"plain object", objet.get()},
        {"tracable only", tracable.get()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const int32_t compte = c.Interface ? ObjetDe(c.Interface)->RefCount() : 0;
        EXPECT_FALSE(TSingletonVerifiables::Ajouter(c.Interface));
        EXPECT_EQ(NombreInscrits(), 1);
        EXPECT_FALSE(TSingletonVerifiables::Enlever(c.Interface));
        EXPECT_EQ(NombreInscrits(), 1);
        if (c.Interface) {
            EXPECT_EQ(ObjetDe(c.Interface)->RefCount(), compte) << "no reference kept";
        }
    }
    IPtr<IErreur> erreur = Passe();
    ASSERT_TRUE(erreur);
    EXPECT_EQ(MessagesDetails(erreur.get()), QStringList{"inscrit"});
}

TEST_F(ServiceVerifiables, AddTwiceAndRemoveAbsent) {
    IPtr<TVerifiableEssai> v = NouveauVerifiable("v");
    IPtr<TVerifiableEssai> autre = NouveauVerifiable("autre");
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(Face(v.get())));
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(Face(v.get())));
    EXPECT_EQ(NombreInscrits(), 1);
    EXPECT_FALSE(TSingletonVerifiables::Enlever(Face(autre.get())));
    EXPECT_EQ(NombreInscrits(), 1);
    IPtr<IErreur> erreur = Passe();
    ASSERT_TRUE(erreur);
    EXPECT_EQ(MessagesDetails(erreur.get()), QStringList{"v"}) << "verified once";

    EXPECT_TRUE(TSingletonVerifiables::Enlever(Face(v.get())));
    EXPECT_FALSE(TSingletonVerifiables::Enlever(Face(v.get())));
    EXPECT_EQ(NombreInscrits(), 0);
    EXPECT_FALSE(Passe());
    EXPECT_EQ(v->FAppels, 1);
    EXPECT_EQ(autre->FAppels, 0);
}

TEST_F(ServiceVerifiables, ANewServiceStartsWithEmptyLists) {
    IPtr<TVerifiableEssai> v = NouveauVerifiable("v");
    ASSERT_TRUE(TSingletonVerifiables::Ajouter(Face(v.get())));
    EXPECT_EQ(v->RefCount(), 2);
    TSingletonVerifiables::Finaliser();
    EXPECT_EQ(v->RefCount(), 1) << "the lists go with the service";

    TSingletonVerifiables::CreerService();
    EXPECT_EQ(NombreInscrits(), 0);
    EXPECT_FALSE(Passe());
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(Face(v.get())));
    EXPECT_EQ(NombreInscrits(), 1);
    IPtr<IErreur> erreur = Passe();
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->NombreResultats(), 1);
}

TEST_F(ServiceVerifiables, EachThreadVerifiesItsOwnVerifiables) {
    TSingletonVerifiables::CreerService();
    IPtr<TVerifiableEssai> principal = NouveauVerifiable("principal");
    ASSERT_TRUE(TSingletonVerifiables::Ajouter(Face(principal.get())));
    IPtr<TVerifiableEssai> secondaire = NouveauVerifiable("secondaire");

    bool ajoute = false;
    int inscritsAutreThread = -1;
    QStringList detailsAutreThread;
    std::thread autre([&] {
        ajoute = TSingletonVerifiables::Ajouter(Face(secondaire.get()));
        inscritsAutreThread = NombreInscrits();
        TRecepteurErreurs recepteur;
        TSingletonVerifiables::GetSurErreurService()->Ajouter(recepteur.Evt());
        TSingletonVerifiables::Invoquer();
        TSingletonVerifiables::GetSurErreurService()->Enlever(recepteur.Evt());
        for (const auto& e : recepteur.Erreurs)
            detailsAutreThread << MessagesDetails(e.get());
    });
    autre.join();
    EXPECT_TRUE(ajoute);
    EXPECT_EQ(inscritsAutreThread, 1);
    EXPECT_EQ(detailsAutreThread, QStringList{"secondaire"});

    EXPECT_EQ(NombreInscrits(), 1);
    IPtr<IErreur> erreur = Passe();
    ASSERT_TRUE(erreur);
    EXPECT_EQ(MessagesDetails(erreur.get()), QStringList{"principal"});
    EXPECT_EQ(principal->FAppels, 1);
    EXPECT_EQ(secondaire->FAppels, 1) << "only by the pass of its own thread";
}

// ---- end of reading ---------------------------------------------------------------

namespace {

class FinDeLecture : public ::testing::Test {
protected:
    void TearDown() override { win::InstallerEtatToucheControle(nullptr); }
};

bool ControleEnfonce() { return true; }
bool ControleRelache() { return false; }

} // namespace

TEST_F(FinDeLecture, VerificationByHandWhenTheFlagIsOn) {
    const QString titre = QString(39, QLatin1Char('-')) + QStringLiteral("\r\nERREURS VERIFICATIONS FIN LECTURE");
    ASSERT_TRUE(titre.startsWith(QStringLiteral("---------------------------------------\r\n")));
    const struct {
        const char* Nom;
        bool ApresLecture;
        win::TEtatToucheControle Controle;
        const char* Erreur;
        int Appels;
        int Options;
    } cas[] = {
        {"flag off", false, nullptr, "jamais vu", 0, -2},
        {"flag off, Control down", false, &ControleEnfonce, "jamais vu", 0, -2},
        {"no keyboard query", true, nullptr, "incoherence", 1, OptionsVerificationManuelle},
        {"Control up", true, &ControleRelache, "incoherence", 1, OptionsVerificationManuelle},
        {"Control down", true, &ControleEnfonce, "incoherence", 1, OptionsCorrectionManuelle},
        {"nothing found", true, &ControleEnfonce, nullptr, 1, OptionsCorrectionManuelle},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        win::InstallerEtatToucheControle(c.Controle);
        IPtr<TVerifiableEssai> v = NouveauVerifiable(c.Erreur);
        v->SetVerifierApresLecture(c.ApresLecture);
        // As the stored base reaches it.
        IPtr<IVerificationFinLecture> finLecture = Supports<IVerificationFinLecture>(Face(v.get()));
        ASSERT_TRUE(finLecture);
        IPtr<IErreur> erreur(Creer<TErreur>(QStringLiteral("reste d'un appel précédent")));
        finLecture->VerifierEnFinDeLecture(erreur);

        EXPECT_EQ(v->FAppels, c.Appels);
        EXPECT_EQ(v->FOptionsRecues, c.Options);
        if (!v->FErreur) {
            EXPECT_FALSE(erreur);
            continue;
        }
        ASSERT_TRUE(erreur);
        EXPECT_EQ(erreur->Message(), titre);
        ASSERT_EQ(erreur->NombreResultats(), 1);
        EXPECT_TRUE(MemeObjet(erreur->Resultats().front().get(), v->FErreur.get()));
    }
}

TEST_F(FinDeLecture, NoVerifierNoError) {
    IPtr<IErreur> erreur(Creer<TErreur>(QStringLiteral("ancien")));
    VerifierEnFinDeLecture(nullptr, erreur);
    EXPECT_FALSE(erreur);
}

// ---- the module ----------------------------------------------------------------------

TEST_F(ServiceVerifiables, ModulePublishesTheRegisterOfVerifiables) {
    EXPECT_FALSE(Extension<IRegistreVerifiables>());
    ModuleVerification.Initialisation();
    IPtr<IRegistreVerifiables> registre = Extension<IRegistreVerifiables>();
    ASSERT_TRUE(registre);

    IPtr<TVerifiableEssai> v = NouveauVerifiable("par le registre");
    IPtr<IInterface> objet(Creer<TObjetInterfacable>(true)->Interface());
    EXPECT_FALSE(registre->Ajouter(objet.get()));
    EXPECT_TRUE(registre->Ajouter(Face(v.get())));
    EXPECT_FALSE(registre->Ajouter(Face(v.get())));
    IPtr<IErreur> erreur = Passe();
    ASSERT_TRUE(erreur);
    EXPECT_EQ(MessagesDetails(erreur.get()), QStringList{"par le registre"});
    EXPECT_TRUE(registre->Enlever(Face(v.get())));
    EXPECT_FALSE(registre->Enlever(Face(v.get())));
    EXPECT_FALSE(Passe());

    registre.reset();
    ModuleVerification.Finalisation();
    EXPECT_FALSE(Extension<IRegistreVerifiables>());
}
