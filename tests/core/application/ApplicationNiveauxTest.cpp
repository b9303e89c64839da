#include "OutilsApplicationTest.h"

#include "core/application/ApplicationNote.h"
#include "core/application/ServiceNTOrvandel.h"
#include "core/invocation/I_ModeCommit.h"
#include "core/invocation/UtilitaireApplication.h"
#include "core/journal/JournauxEvenements.h"
#include "core/meta/Resultat.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/translation/PointDArret.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Arguments.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace vsm;
using vsm::test::TMessagesVus;

namespace {

class TAppCommune : public TApplicationNote {
public:
    bool FRelance = false;
    QString FProgrammeRelance;
    QStringList FArgumentsRelance;
    QStringList FNomsDemandes;
    int FInstancesPrises = 0;
    bool FDroits = true;
    int FTestsDroits = 0;

    bool RelanceAdministrateurNecessaire() override { return FRelance; }
    bool LancerEnAdministrateur(const QString& AProgramme, const QStringList& AArguments) override {
        FProgrammeRelance = AProgramme;
        FArgumentsRelance = AArguments;
        return true;
    }
    bool EstDejaLancee(const QString& ANom, const QString&) override {
        FNomsDemandes << ANom;
        return FNomsDemandes.size() <= FInstancesPrises;
    }
    bool PeutEcrireDans(const QString&) override {
        ++FTestsDroits;
        return FDroits;
    }
    void Preparer() override {
        TApplicationNote::Preparer();
        TApplicationPlateforme::Instance().Terminate();
    }
};

class ApplicationNiveaux : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        test::ApplicationQt();
        TApplicationPlateforme::Instance().Reinitialiser();
        FPile = IPtr<IPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(FMessages.Gestion().get()));
        FPrecedent = PoserGestionnaireServices(&FServices);
        CrochetsApplication() = TCrochetsApplication();
        // The graphical level's message boxes are the recorder.
        CrochetsApplication().CreerGestionMessageSimple = [this] { return FMessages.Gestion(); };
        static QString sDossier;
        sDossier = FDossier.path();
        CrochetsApplication().DossierMachine = []() -> QString { return sDossier + QStringLiteral("/machine"); };
        FDossierJournal = PoserDossierApplicationUtilisateur([] { return sDossier; });
        FSystemePrecedent = PoserJournalSysteme(&FSysteme);
        win::EnregistrerArguments(QStringList{QStringLiteral("/opt/vesmarin/vesmarin")});
        ServiceNTOrvandel()->SetParametresLigneDeCommande({});
    }
    void TearDown() override {
        PoserGestionnaireServices(FPrecedent);
        PoserDossierApplicationUtilisateur(FDossierJournal);
        PoserJournalSysteme(FSystemePrecedent);
        CrochetsApplication() = TCrochetsApplication();
        win::EnregistrerArguments(QStringList{QStringLiteral("test_core_application")});
        TApplicationPlateforme::Instance().Reinitialiser();
    }

    // With the recorder as the message stack, for steps run outside Executer.
    struct TPorteeMessages {
        explicit TPorteeMessages(IPileGestionMessageSimple* APile) {
            TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, APile);
        }
        ~TPorteeMessages() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    };

    class TJournalSystemeMuet : public IJournalSysteme {
    public:
        bool EnregistrerSource(const QString&, const QString&) override { return true; }
        intptr_t OuvrirSource(const QString&) override { return 1; }
        void FermerSource(intptr_t) override {}
        void Signaler(intptr_t, uint16_t, uint16_t, uint32_t, const QString&) override {}
        void Afficher() override {}
    };

    QTemporaryDir FDossier;
    TMessagesVus FMessages;
    IPtr<IPileGestionMessageSimple> FPile;
    TGestionnaireServicesMemoire FServices;
    IGestionnaireServices* FPrecedent = nullptr;
    TypeDossierApplication FDossierJournal = nullptr;
    TJournalSystemeMuet FSysteme;
    IJournalSysteme* FSystemePrecedent = nullptr;
};

QStringList Arguments(std::initializer_list<const char*> AArguments) {
    QStringList r{QStringLiteral("/opt/vesmarin/vesmarin")};
    for (const char* a : AArguments)
        r << QString::fromUtf8(a);
    return r;
}

} // namespace

TEST_F(ApplicationNiveaux, AdministrationDuServiceSurLaLigneDeCommande) {
    const QString installe =
        QStringLiteral("0||Au prochain démarrage de l'ordinateur Vesmarin sera exécuté comme un service Windows.");
    const QString desinstalle = QStringLiteral(
        "0||Au prochain démarrage de l'ordinateur Vesmarin ne sera plus exécuté comme un service Windows.");
    const struct {
        const char* Nom;
        QStringList Arguments;
        bool Resultat;
        QStringList Messages;
        bool InstalleApres;
    } cas[] = {
        {"sans action", Arguments({"-Identifiant", "vsm"}), false, {}, true},
        {"titre manquant",
         Arguments({"-InstallerServiceNT", "-Identifiant", "neuf", "-Descriptif", "d", "-NomApplication", "Vesmarin"}),
         true,
         {QStringLiteral("2||Paramètre \"Titre\" manquant")},
         true},
        {"identifiant d'abord",
         Arguments({"-InstallerServiceNT", "-Descriptif", "d"}),
         true,
         {QStringLiteral("2||Paramètre \"Identifiant\" manquant")},
         true},
        {"desinstallation",
         Arguments({"/DesinstallerServiceNT", "-Identifiant", "vsm", "-NomApplication", "Vesmarin"}),
         true,
         {desinstalle},
         false},
        {"la desinstallation l'emporte",
         Arguments(
             {"-InstallerServiceNT", "-DesinstallerServiceNT", "-Identifiant", "vsm", "-NomApplication", "Vesmarin"}),
         true,
         {desinstalle},
         false},
        {"par critere sans critere",
         Arguments({"-DesinstallerServicesNTOrvandel", "-DesinstallerServiceNT", "-Identifiant", "vsm",
                    "-NomApplication", "Vesmarin"}),
         true,
         {QStringLiteral("2||Paramètre \"Critere\" manquant")},
         true},
        {"par critere",
         Arguments({"-DesinstallerServicesNTOrvandel", "-Critere", "Notes"}),
         true,
         {QStringLiteral("0||Le service Orvandel - Notes a été supprimé, il n'est plus enregistré comme service "
                         "Windows.")},
         false},
        {"silencieux",
         Arguments({"-DesinstallerServiceNT", "-uninstall", "-Identifiant", "vsm", "-NomApplication", "Vesmarin"}),
         true,
         {},
         false},
        {"installation refusee",
         Arguments({"-InstallerServiceNT", "-Identifiant", "vsm", "-Titre", "T", "-Descriptif", "D", "-NomApplication",
                    "Vesmarin"}),
         true,
         {QStringLiteral("0||Veuillez renouveler l'opération plus tard.")},
         true},
        {"installation",
         Arguments({"-InstallerServiceNT", "-Identifiant", "neuf", "-Titre", "T", "-Descriptif", "D", "-NomApplication",
                    "Vesmarin"}),
         true,
         {installe},
         true},
    };
    for (const auto& c : cas) {
        FServices.FServices.clear();
        TConfigurationService existant;
        existant.Nom = QStringLiteral("vsm");
        existant.NomAffiche = QStringLiteral("Orvandel - Notes");
        ASSERT_TRUE(FServices.CreerService(existant));
        FMessages.Messages.clear();
        win::EnregistrerArguments(c.Arguments);
        TPorteeMessages messages(FPile.get());
        TAppCommune app;
        EXPECT_EQ(app.TraiterLigneDeCommande(), c.Resultat) << c.Nom;
        EXPECT_EQ(FMessages.Messages, c.Messages) << c.Nom;
        EXPECT_EQ(FServices.FServices.count(QStringLiteral("vsm")) == 1, c.InstalleApres) << c.Nom;
        const bool neufAttendu = QString::fromUtf8(c.Nom) == QStringLiteral("installation");
        EXPECT_EQ(FServices.FServices.count(QStringLiteral("neuf")) == 1, neufAttendu) << c.Nom;
    }
}

TEST_F(ApplicationNiveaux, ParametresDuServiceUnArgumentChacun) {
    win::EnregistrerArguments(
        Arguments({"-InstallerServiceNT", "-Identifiant", "neuf", "-Titre", "T", "-Descriptif", "D", "-NomApplication",
                   "V", "-Groupe", "G", "C:\\mes bases\\a b.npr", "x\" -svc \"y"}));
    TPorteeMessages messages(FPile.get());
    TAppCommune app;
    EXPECT_TRUE(app.TraiterLigneDeCommande());
    EXPECT_EQ(FMessages.Messages,
              QStringList{
                  QStringLiteral("0||Au prochain démarrage de l'ordinateur V sera exécuté comme un service Windows.")});
    const QStringList attendus{QStringLiteral("C:\\mes bases\\a b.npr"), QStringLiteral("x\" -svc \"y")};
    EXPECT_EQ(app.ParametresService(), attendus);
    EXPECT_EQ(app.GroupeService(), QStringLiteral("G"));
    EXPECT_EQ(FServices.FServices.at(QStringLiteral("neuf")).Configuration.Arguments,
              attendus + QStringList{QStringLiteral("-svc")});

    // Uninstalling sets the group empty.
    win::EnregistrerArguments(Arguments({"-DesinstallerServiceNT", "-Identifiant", "neuf", "-NomApplication", "V"}));
    app.TraiterLigneDeCommande();
    EXPECT_EQ(app.GroupeService(), QString());
}

TEST_F(ApplicationNiveaux, RelanceEnAdministrateurAvecUneListeDArguments) {
    TAppCommune app;
    app.FRelance = true;
    CrochetsApplication().NomAffiche = [] { return QStringLiteral("Vesmarin \"2\""); };
    app.SetIdentifiantService(QStringLiteral("id \"x\" -Titre y"));
    app.SetTitreService(QStringLiteral("T"));
    app.SetDescriptionService(QStringLiteral("D d"));
    app.SetGroupeService(QString());
    app.SetParametresService({QStringLiteral("a b"), QStringLiteral("$HOME")});
    app.InstallerServiceWindows();
    EXPECT_EQ(app.FProgrammeRelance, TServiceControlManager::FichierExecutable());
    EXPECT_EQ(app.FArgumentsRelance,
              (QStringList{"-InstallerServiceNT", "-Identifiant", "id \"x\" -Titre y", "-Titre", "T", "-Descriptif",
                           "D d", "-Groupe", "", "a b", "$HOME", "-NomApplication", "Vesmarin \"2\""}));
    app.DesinstallerServiceWindows();
    EXPECT_EQ(app.FArgumentsRelance, (QStringList{"-DesinstallerServiceNT", "-Identifiant", "id \"x\" -Titre y",
                                                  "-NomApplication", "Vesmarin \"2\""}));
    EXPECT_TRUE(FServices.FServices.empty()) << "the relaunched process does the work";
}

TEST_F(ApplicationNiveaux, VersionsDuSysteme) {
    const struct {
        uint32_t Majeure, Mineure;
        const char* ServicePack;
        bool Poste;
        QString Message;
    } cas[] = {
        {5, 0, "Service Pack 4", true, QStringLiteral("Ce programme nécessite au minimum Windows XP Service Pack 3")},
        {5, 1, "Service Pack 2", true, QStringLiteral("Ce programme nécessite au minimum Windows XP Service Pack 3")},
        {5, 1, "", true, QStringLiteral("Ce programme nécessite au minimum Windows XP Service Pack 3")},
        {5, 1, "Service Pack 3", true, QString()},
        {5, 2, "", true, QStringLiteral("Ce programme nécessite au minimum Windows XP 64 bits Service Pack 2")},
        {5, 2, "", false, QStringLiteral("Ce programme nécessite au minimum Windows 2003 serveur Service Pack 2")},
        {5, 2, "Service Pack 2", false, QString()},
        {6, 0, "", true, QString()},
    };
    for (const auto& c : cas) {
        TVersionSysteme v{c.Majeure, c.Mineure, QString::fromUtf8(c.ServicePack), c.Poste};
        EXPECT_EQ(TApplicationCommuneOrvandel::MessageVersionWindows(v), c.Message)
            << c.Majeure << "." << c.Mineure << " " << c.ServicePack;
    }
    TAppCommune app;
    EXPECT_NO_THROW(app.VerifierVersionWindows()) << "no version to read here: no check";
    EXPECT_NO_THROW(app.VerifierMSXML());
}

TEST_F(ApplicationNiveaux, InstanceUnique) {
    const struct {
        int Prises;
        int Nombre;
        bool AvecMessage;
        QString Message;
        int Demandes;
    } cas[] = {
        {0, 1, true, QString(), 1},
        {1, 1, true, QStringLiteral("Cette application ne peut être lancée qu'une seule fois sur ce poste."), 1},
        {1, 3, true, QString(), 2},
        {3, 3, true, QStringLiteral("Cette application ne peut être lancée que 3 fois sur ce poste."), 3},
        {1, 1, false, QStringLiteral("<vide>"), 1},
    };
    for (const auto& c : cas) {
        TAppCommune app;
        app.FInstancesPrises = c.Prises;
        QString message;
        try {
            app.VerifierInstanceUnique(c.AvecMessage, QStringLiteral("Vesmarin"), c.Nombre, QString());
        } catch (const Exception& e) {
            message = e.Message().isEmpty() ? QStringLiteral("<vide>") : e.Message();
        }
        EXPECT_EQ(message, c.Message);
        EXPECT_EQ(app.FNomsDemandes.size(), c.Demandes);
        if (c.Demandes >= 2) {
            EXPECT_EQ(app.FNomsDemandes[1], QStringLiteral("Vesmarin2"));
        }
    }
    TAppCommune app;
    app.VerifierInstanceUnique(true, QString(), 1, QString());
    const QString titre = TitreApplication();
    EXPECT_TRUE(titre.endsWith(app.FNomsDemandes.value(0))) << "the file-name part of the title";

    EXPECT_THROW(TApplicationCommuneOrvandel::ExigerParametre(true, QStringLiteral("X")), Exception);
    EXPECT_NO_THROW(TApplicationCommuneOrvandel::ExigerParametre(false, QStringLiteral("X")));
    EXPECT_FALSE(app.EtatModeExclusif(0)) << "no exclusive-mode service here";
    EXPECT_TRUE(app.DemanderModeExclusif(true, 0, false));
}

TEST_F(ApplicationNiveaux, ErreurDuServiceDeVerification) {
    TPorteeMessages messages(FPile.get());
    TAppCommune app;
    IPtr<IErreur> erreur(Creer<TErreur>(QStringLiteral("Base incohérente")));
    IPtr<IErreur> sous(Creer<TErreur>(QStringLiteral("Table Eleves")));
    erreur->AjouterResultat(sous.get());
    SurErreurServiceVerification().Invoquer(erreur.get());
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_TRUE(FMessages.Messages[0].startsWith(QStringLiteral("2|Erreur Base de données|Base incohérente")))
        << qPrintable(FMessages.Messages[0]);
    EXPECT_TRUE(FMessages.Messages[0].contains(QStringLiteral("Détail :")));
    EXPECT_TRUE(FMessages.Messages[0].contains(QStringLiteral("Table Eleves")));
}

TEST_F(ApplicationNiveaux, ExecutionCompleteDuNiveauNotes) {
    TAppCommune app;
    static IPtr<IJournauxEvenements> sPendant;
    static bool sPilePendant, sModeCommitPendant;
    static TypeDialogueAssertion sDialoguePendant;
    sPendant = nullptr;
    // While the loop runs, everything the levels registered is in place.
    app.SurPremierMessage()->Ajouter(TNotifPremierMessage(+[](void*) {
        sPendant = JournauxEvenements();
        sPilePendant = bool(I_MessageSimple::PileGestionMessageSimple());
        sModeCommitPendant = bool(ModeCommit());
        sDialoguePendant = PoserDialogueAssertion(nullptr);
        PoserDialogueAssertion(sDialoguePendant);
    }));
    app.Executer();
    EXPECT_TRUE(FMessages.Messages.isEmpty()) << qPrintable(FMessages.Messages.join(u'\n'));
    ASSERT_TRUE(sPendant);
    EXPECT_TRUE(sPilePendant);
    EXPECT_TRUE(sModeCommitPendant);
    EXPECT_EQ(sDialoguePendant, &DemanderPointDArret) << "failed assertions ask through the break dialog";
    auto* html = dynamic_cast<TCustomJournalEvenements*>(ObjetDe(sPendant->Journal(GJE_HTML).get()));
    ASSERT_NE(html, nullptr);
    const struct {
        const char* Ident;
        const char* Nom;
        int32_t Id;
        uint32_t Max;
    } categories[] = {{"Sauvegarde", "Sauvegarde", 4, 2}, {"Archivage", "Archivage", 3, 2},
                      {"Base", "Base de données", 2, 1},  {"Analyse", "Analyse", 5, 1},
                      {"AntiVirus", "Anti-virus", 6, 1},  {"Sécurité", "Sécurité", 9, 1}};
    for (const auto& c : categories) {
        const TCategorie* cat = html->Categorie(QString::fromUtf8(c.Ident));
        ASSERT_NE(cat, nullptr) << c.Ident;
        EXPECT_EQ(cat->Nom(), QString::fromUtf8(c.Nom));
        EXPECT_EQ(cat->IDMessages(), c.Id);
        EXPECT_EQ(cat->NiveauActivationMax(), c.Max);
        EXPECT_TRUE(cat->Obligatoire());
        EXPECT_TRUE(cat->Description().isEmpty());
    }
    sPendant = nullptr;
    // Everything the levels registered is gone.
    EXPECT_FALSE(JournauxEvenements());
    EXPECT_FALSE(ModeCommit());
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IPileGestionMessageSimple::IID));
    const TypeDialogueAssertion apres = PoserDialogueAssertion(nullptr);
    EXPECT_NE(apres, &DemanderPointDArret) << "the previous dialog is back";
}

TEST_F(ApplicationNiveaux, SansDroitsDEcritureLeProgrammeNeDemarrePas) {
    const struct {
        int32_t Reponse;
        bool Corrige;
        QStringList Fin;
        int Corrections;
    } cas[] = {
        {I_MessageSimple::cNon, false, {QStringLiteral("2||Droits insuffisants")}, 0},
        {I_MessageSimple::cOui, false, {QStringLiteral("2||Droits insuffisants")}, 1},
        {I_MessageSimple::cOui, true, {}, 1},
    };
    for (const auto& c : cas) {
        TApplicationPlateforme::Instance().Reinitialiser();
        FMessages.Messages.clear();
        FMessages.Reponse = c.Reponse;
        TAppCommune app;
        app.FDroits = false;
        int corrections = 0;
        const bool corrige = c.Corrige;
        CrochetsApplication().CorrigerDroitsDossier = [&, corrige](const QString& ADossier) {
            EXPECT_EQ(ADossier, FDossier.path() + QStringLiteral("/machine"));
            ++corrections;
            app.FDroits = corrige;
        };
        app.Executer();
        ASSERT_GE(FMessages.Messages.size(), 1);
        EXPECT_EQ(FMessages.Messages[0],
                  QStringLiteral("1||Vous devez avoir les droits en écriture sur le dossier \"") + FDossier.path() +
                      QStringLiteral("/machine\" pour continuer.\r\nVoulez-vous corriger les droits sur ce dossier en "
                                     "tant qu'administrateur Windows ?"));
        EXPECT_EQ(FMessages.Messages.mid(1), c.Fin);
        EXPECT_EQ(corrections, c.Corrections);
        EXPECT_EQ(app.FTestsDroits, 2);
    }
}
