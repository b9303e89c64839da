#include "OutilsApplicationTest.h"

#include "core/application/GestionnaireServicesSystemd.h"
#include "core/application/ServiceNTOrvandel.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class ServiceNTOrvandel : public ::testing::Test {
protected:
    void SetUp() override { FPrecedent = PoserGestionnaireServices(&FServices); }
    void TearDown() override { PoserGestionnaireServices(FPrecedent); }

    void Installer(const QString& ANom, const QString& ATitre, uint32_t AEtat = SERVICE_STOPPED,
                   const QString& AProgramme = QStringLiteral("/opt/vesmarin/vesmarin")) {
        TConfigurationService c;
        c.Nom = ANom;
        c.NomAffiche = ATitre;
        c.Programme = AProgramme;
        ASSERT_TRUE(FServices.CreerService(c));
        FServices.PoserEtat(ANom, AEtat);
    }

    TGestionnaireServicesMemoire FServices;
    IGestionnaireServices* FPrecedent = nullptr;
};

} // namespace

TEST_F(ServiceNTOrvandel, InstallationAvecUneListeDArguments) {
    TServiceNTOrvandel service;
    service.SetIdentifiant(QStringLiteral("vesmarin-notes"));
    service.SetTitre(QStringLiteral("Notes"));
    service.SetDescription(QStringLiteral("Le service des notes"));
    service.SetGroupe(QStringLiteral("OrvandelGroupe"));
    // Values that a command text would have let loose stay single arguments.
    const QStringList parametres{QStringLiteral("C:\\mes bases\\a.npr"), QStringLiteral("\" -svc \"x"),
                                 QStringLiteral("$(rm -rf ~); echo")};
    service.SetParametresLigneDeCommande(parametres);
    FServices.FOrdreGroupes = QStringList{QStringLiteral("Base")};
    ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(service));

    const auto& installe = FServices.FServices.at(QStringLiteral("vesmarin-notes"));
    EXPECT_EQ(installe.Configuration.NomAffiche, QStringLiteral("Orvandel - Notes"));
    EXPECT_EQ(installe.Configuration.Programme, TServiceControlManager::FichierExecutable());
    EXPECT_EQ(installe.Configuration.Arguments, parametres + QStringList{QStringLiteral("-svc")});
    EXPECT_EQ(installe.Configuration.Description, QStringLiteral("Le service des notes"));
    EXPECT_EQ(installe.Configuration.TypeDemarrage, SERVICE_AUTO_START);
    EXPECT_EQ(installe.Configuration.TypeService, SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS);
    EXPECT_EQ(installe.PeriodeReinitialisation, 1800u);
    ASSERT_EQ(installe.ActionsEchec.size(), 3u);
    EXPECT_EQ(installe.ActionsEchec[2].Delai, 900000u);
    EXPECT_EQ(FServices.FOrdreGroupes, (QStringList{QStringLiteral("Base"), QStringLiteral("OrvandelGroupe")}));

    // Installed twice: refused; the group is already listed once.
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(service));
    EXPECT_EQ(FServices.FOrdreGroupes.count(QStringLiteral("OrvandelGroupe")), 1);
}

TEST_F(ServiceNTOrvandel, InstallationRefusee) {
    TServiceNTOrvandel service;
    service.SetIdentifiant(QStringLiteral("vesmarin"));
    service.SetEstLance(true);
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(service)) << "from a service process";
    EXPECT_TRUE(FServices.FServices.empty());

    service.SetEstLance(false);
    FServices.FDisponible = false;
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(service));

    // A name that would leave the unit folder, or be read as an option.
    FServices.FDisponible = true;
    for (const char* nom : {"../../.bashrc", "a/b", "", ".cache", "nom avec blanc", "x\ny"}) {
        service.SetIdentifiant(QString::fromUtf8(nom));
        EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(service)) << nom;
    }
    EXPECT_TRUE(NomServiceAcceptable(QStringLiteral("Vesmarin_2.0-notes@1")));

    // A group order that cannot be read is left alone.
    FServices.FGroupesLisibles = false;
    FServices.FOrdreGroupes = QStringList{QStringLiteral("Base")};
    service.SetIdentifiant(QStringLiteral("ok"));
    service.SetGroupe(QStringLiteral("G"));
    EXPECT_TRUE(TServiceControlManager::InstallerServiceNT(service));
    EXPECT_EQ(FServices.FOrdreGroupes, QStringList{QStringLiteral("Base")});
}

TEST_F(ServiceNTOrvandel, RechercheDesServicesDuSysteme) {
    Installer(QStringLiteral("a"), QStringLiteral("Orvandel - Notes du collège"));
    Installer(QStringLiteral("b"), QStringLiteral("Orvandel - Serveur"), SERVICE_STOPPED,
              QStringLiteral("/opt/Autre Dossier/serveur"));
    Installer(QStringLiteral("c"), QStringLiteral("Service Orvandel - faux"));
    Installer(QStringLiteral("d"), QStringLiteral("Autre"));

    const struct {
        QString Exe, Critere;
        QStringList Idents;
    } cas[] = {
        {QString(), QString(), {QStringLiteral("a"), QStringLiteral("b")}},
        {QString(), QStringLiteral("Notes"), {QStringLiteral("a")}},
        {QString(), QStringLiteral("notes"), {}},
        {QStringLiteral("/opt/autre dossier/SERVEUR"), QString(), {QStringLiteral("b")}},
        {QStringLiteral("/opt/autre"), QString(), {}},
    };
    for (const auto& c : cas) {
        QStringList idents, titres;
        EXPECT_EQ(TServiceControlManager::ChercherServicesOrvandel(idents, titres, c.Exe, c.Critere),
                  !c.Idents.isEmpty());
        EXPECT_EQ(idents, c.Idents) << qPrintable(c.Critere) << qPrintable(c.Exe);
        EXPECT_EQ(idents.size(), titres.size());
    }
    EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceOrvandel());
    EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceOrvandel(QStringLiteral("Inconnu"), QString()));

    TListeServices liste;
    ASSERT_TRUE(liste.Charger());
    EXPECT_EQ(liste.NombreServices(), 4u);
    EXPECT_EQ(liste.GetService(0), nullptr);
    EXPECT_EQ(liste.GetService(5), nullptr);
    EXPECT_EQ(liste.GetService(1)->Nom, QStringLiteral("a"));
}

TEST_F(ServiceNTOrvandel, DesinstallationParCritereEtatDeChacun) {
    Installer(QStringLiteral("arrete"), QStringLiteral("Orvandel - Un X"));
    Installer(QStringLiteral("lance"), QStringLiteral("Orvandel - Deux X"), SERVICE_RUNNING);
    Installer(QStringLiteral("autre"), QStringLiteral("Orvandel - Trois"));
    QString message;
    TServiceControlManager::DesinstallerServicesOrvandel(QStringLiteral("X"), message);
    EXPECT_EQ(message,
              QStringLiteral("Le service Orvandel - Un X a été supprimé, il n'est plus enregistré comme service "
                             "Windows.\r\nLe service Orvandel - Deux X est lancé ..."));
    EXPECT_EQ(FServices.FAttenteTotale, 2000u);
    EXPECT_TRUE(FServices.FServices.count(QStringLiteral("autre")));

    // Once stopped, the running one goes.
    EXPECT_TRUE(TServiceControlManager::StopperServiceNT(QStringLiteral("lance")));
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(QStringLiteral("lance")));

    TServiceControlManager::DesinstallerServicesOrvandel(QStringLiteral("rien"), message);
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(ServiceNTOrvandel, RepartiteurEtEtatsSignales) {
    {
        TServiceNTOrvandel service;
        service.SetIdentifiant(QStringLiteral("vesmarin"));
        FServices.FLanceParGestionnaire = false;
        service.Demarrer();
        service.ArreterThreadService();
        EXPECT_EQ(service.CodeRetourThread(), ERROR_FAILED_SERVICE_CONTROLLER_CONNECT);
    }
    FServices.FLanceParGestionnaire = true;
    FServices.ReinitialiserRepartiteur();
    TServiceNTOrvandel service;
    service.Demarrer();
    service.CtrlHandler(2); // not a stop: ignored
    EXPECT_FALSE(service.ArretEnCours());
    service.Arreter();
    EXPECT_TRUE(service.ArretEnCours());
    service.Arreter(); // a stop is under way: nothing more
    service.ArreterThreadService();
    EXPECT_FALSE(service.ThreadDemarre());
    const std::vector<uint32_t> etats = FServices.EtatsSignales();
    // Running is reported unless the stop came first.
    EXPECT_EQ(std::count(etats.begin(), etats.end(), SERVICE_STOP_PENDING), 1);
    EXPECT_EQ(etats.back(), SERVICE_STOPPED);
    EXPECT_EQ(service.CodeRetourThread(), 0u);
}

TEST(GestionnaireServicesSystemd, ArgumentsCitesPourSystemd) {
    const QStringList arguments{QStringLiteral("/opt/Mon Dossier/vesmarin"),
                                QStringLiteral("a \"b\" \\c"),
                                QStringLiteral("%h $HOME ${X}"),
                                QStringLiteral("; rm -rf /"),
                                QStringLiteral("ligne\nsuivante"),
                                QString()};
    QString exec;
    for (const QString& a : arguments)
        exec += TGestionnaireServicesSystemd::CiterArgument(a) + u' ';
    EXPECT_EQ(TGestionnaireServicesSystemd::SeparerArguments(exec), arguments);
    EXPECT_EQ(TGestionnaireServicesSystemd::CiterArgument(QStringLiteral("%h $X \"")),
              QStringLiteral("\"%%h $$X \\\"\""));

    TConfigurationService c;
    c.Nom = QStringLiteral("vesmarin");
    c.NomAffiche = QStringLiteral("Orvandel - 100% notes\nExecStart=/bin/sh");
    c.Programme = arguments[0];
    c.Arguments = arguments.mid(1);
    c.TypeDemarrage = SERVICE_AUTO_START;
    const QString unite = TGestionnaireServicesSystemd::TexteUnite(c, 60);
    int lignesExec = 0;
    for (const QString& ligne : unite.split(u'\n'))
        lignesExec += ligne.startsWith(QStringLiteral("ExecStart=")) ? 1 : 0;
    EXPECT_EQ(lignesExec, 1) << "a line break in a value adds no line";
    EXPECT_TRUE(unite.contains(QStringLiteral("Description=Orvandel - 100%% notes ExecStart=/bin/sh\n")));
    EXPECT_TRUE(unite.contains(QStringLiteral("RestartSec=60\n")));
    EXPECT_TRUE(unite.contains(QStringLiteral("WantedBy=default.target\n")));
}
