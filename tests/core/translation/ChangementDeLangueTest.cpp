#include "core/translation/ChangementDeLangue.h"
#include "core/crypto/Hachage.h"
#include "core/translation/DictionnaireTraductions.h"
#include "core/translation/HooksTraduction.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>

#include "platform/rtl/ProcedureInitialisation.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// Texts shown as text in failure messages.
static void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

using namespace vsm;

namespace {

// A plain HTTP server on 127.0.0.1 serving fixed bodies by path (404 for others).
class TServeurFichiers {
public:
    explicit TServeurFichiers(QHash<QByteArray, QByteArray> AFichiers) : FFichiers(std::move(AFichiers)) {
        ::signal(SIGPIPE, SIG_IGN);
        FEcoute = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
        ::listen(FEcoute, 8);
        socklen_t taille = sizeof adresse;
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &taille);
        FPort = ntohs(adresse.sin_port);
        FThread = std::thread([this] { Boucle(); });
    }
    ~TServeurFichiers() {
        ::shutdown(FEcoute, SHUT_RDWR);
        FThread.join();
        ::close(FEcoute);
    }
    QString Url() const { return QString("http://127.0.0.1:%1/langues/").arg(FPort); }
    QList<QByteArray> Demandes() {
        std::lock_guard<std::mutex> g(FVerrou);
        return FDemandes;
    }

private:
    void Boucle() {
        while (true) {
            const int client = ::accept(FEcoute, nullptr, nullptr);
            if (client < 0)
                return;
            QByteArray recu;
            char tampon[2048];
            while (!recu.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
                if (n <= 0)
                    break;
                recu.append(tampon, n);
            }
            const QByteArray chemin = recu.split(' ').value(1);
            {
                std::lock_guard<std::mutex> g(FVerrou);
                FDemandes.append(chemin);
            }
            const bool trouve = FFichiers.contains(chemin);
            const QByteArray corps = FFichiers.value(chemin, "absent");
            const QByteArray reponse = QByteArray(trouve ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                       "\r\nContent-Length: " + QByteArray::number(corps.size()) +
                                       "\r\nConnection: close\r\n\r\n" + corps;
            ::send(client, reponse.constData(), size_t(reponse.size()), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    QHash<QByteArray, QByteArray> FFichiers;
    int FEcoute = -1;
    uint16_t FPort = 0;
    std::thread FThread;
    std::mutex FVerrou;
    QList<QByteArray> FDemandes;
};

QByteArray Md5(const QByteArray& AOctets) { return EmpreinteEnHexa(EmpreinteMD5(AOctets)).toLatin1(); }

QByteArray Lire(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Records the calls; refuses when asked to.
class TNotifiableTest : public TObjetInterfacable, public INotifiableChangementDeLangue {
    VSM_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
public:
    TNotifiableTest(QStringList& AJournal, QString ANom, bool AAccepte)
        : FJournal(AJournal), FNom(std::move(ANom)), FAccepte(AAccepte) {}
    bool AvantChangementDeLangue(TypeHandleModule) override {
        FJournal << FNom + " avant";
        return FAccepte;
    }
    void ApresChangementDeLangue(TypeHandleModule AModule) override {
        FJournal << FNom + " après";
        Module = AModule;
    }
    TypeHandleModule Module = 0;

private:
    QStringList& FJournal;
    QString FNom;
    bool FAccepte;
};

class ChangementDeLangue : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        PoserDossierApplication(FTemp.path());
    }
    void TearDown() override {
        // The program goes back to its own texts.
        const TypeHandleModule attache = ModuleDeRessources(HInstance());
        if (attache != HInstance())
            LibererModule(attache);
        PoserModuleDeRessources(HInstance(), 0);
        PoserDossierApplication(QString());
    }
    void Poser(const QString& ANom, const QByteArray& AContenu) {
        QFile f(FTemp.path() + "/" + ANom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }
    QString Chemin(const QString& ANom) const { return FTemp.path() + "/" + ANom; }

    QTemporaryDir FTemp;
};

TEST_F(ChangementDeLangue, ChoixDuModule) {
    struct Cas {
        const char* nom;
        QByteArray config;
        uint32_t locale;
        bool presence;
        const char* attendu; // "" : no module; "!" : "Fichier Config.lng incorrect"
    };
    const Cas cas[] = {
        {"première ligne qui s'applique", "fr=a.dll\r\nfr-FR=b.dll", 1036, false, "a.dll"},
        {"langue et pays", "en=e.dll\r\nfr-FR=b.dll\r\nDefaut=d.dll", 1036, false, "b.dll"},
        {"locale 0 : Defaut", "fr=a.dll\r\nDefaut=d.dll", 0, false, "d.dll"},
        {"locale 0 : clé vide", "fr=a.dll\r\n=v.dll\r\nDefaut=d.dll", 0, false, "v.dll"},
        {"module absent sauté", "fr=absent.dll\r\nDefaut=present.dll", 1036, true, "present.dll"},
        {"module absent, mise à jour", "fr=absent.dll\r\nCheminMiseAJour=http://127.0.0.1:1/", 1036, true,
         "absent.dll"},
        {"mise à jour en première ligne", "CheminMiseAJour=http://127.0.0.1:1/\r\nfr=absent.dll", 1036, true, "!"},
        {"aucune ligne", "en=e.dll", 1036, false, "!"},
        {"nom hors du dossier", "Defaut=../present.dll\r\nDefaut=/etc/present.dll", 0, false, "!"},
        {"fichier vide", "", 1036, false, ""},
    };
    Poser("present.dll", "x");
    for (const Cas& c : cas) {
        Poser("Config.lng", c.config);
        PoserDossierApplication(FTemp.path());
        const QString attendu = QString::fromUtf8(c.attendu);
        if (attendu == "!") {
            EXPECT_THROW(NomModulePourLaLocale(c.locale, c.presence), EConfigLngIncorrect) << c.nom;
        } else {
            EXPECT_EQ(NomModulePourLaLocale(c.locale, c.presence), attendu.isEmpty() ? "" : Chemin(attendu)) << c.nom;
        }
    }
    QFile::remove(Chemin("Config.lng"));
    PoserDossierApplication(FTemp.path());
    EXPECT_EQ(NomModulePourLaLocale(1036, true), "");
}

TEST_F(ChangementDeLangue, MenuEtLangue) {
    Poser("Config.lng", "Defaut=a.dll\r\nMenuChangementDeLangue=Visible");
    EXPECT_TRUE(MenuChangementDeLangueAutorise());
    Poser("Config.lng", "MenuChangementDeLangue=Visible\r\nDefaut=a.dll");
    PoserDossierApplication(FTemp.path());
    EXPECT_FALSE(MenuChangementDeLangueAutorise());
    EXPECT_EQ(InfoLocale(1036, false), "fr");
    EXPECT_EQ(InfoLocale(1036, true), "FR");
    EXPECT_EQ(InfoLocale(0, false), "");
}

TEST_F(ChangementDeLangue, LesNotifiablesSontPrevenus) {
    Poser("Vesmarin.ENU", "<chaine cle=\"U\">u</chaine>");
    QStringList journal;
    IPtr<TNotifiableTest> a = Creer<TNotifiableTest>(journal, "a", true);
    IPtr<TNotifiableTest> b = Creer<TNotifiableTest>(journal, "b", true);
    AjouterNotifiableChangementDeLangue(a.get());
    AjouterNotifiableChangementDeLangue(b.get());
    EXPECT_TRUE(ChargerModuleDeRessources(Chemin("Vesmarin.ENU"), nullptr));
    EXPECT_EQ(journal, QStringList({"a avant", "b avant", "a après", "b après"}));
    EXPECT_NE(a->Module, 0u);
    EXPECT_EQ(ModuleDeRessources(HInstance()), a->Module);

    // A refusal stops the change: nobody is told, the program keeps its module.
    journal.clear();
    IPtr<TNotifiableTest> refus = Creer<TNotifiableTest>(journal, "refus", false);
    AjouterNotifiableChangementDeLangue(refus.get());
    const TypeHandleModule avant = ModuleDeRessources(HInstance());
    EXPECT_FALSE(ChargerModuleDeRessources(Chemin("Vesmarin.ENU"), nullptr));
    EXPECT_EQ(journal, QStringList({"a avant", "b avant", "refus avant"}));
    EXPECT_EQ(ModuleDeRessources(HInstance()), avant);
    // A module that cannot be read changes nothing either.
    EXPECT_FALSE(ChargerModuleDeRessources(Chemin("absent.ENU"), nullptr));

    EnleverNotifiableChangementDeLangue(refus.get());
    EnleverNotifiableChangementDeLangue(b.get());
    EnleverNotifiableChangementDeLangue(a.get());
}

class MiseAJour : public ChangementDeLangue {};

TEST_F(MiseAJour, ModuleDejaAJour) {
    const QByteArray module = "<chaine cle=\"U\">u</chaine>";
    Poser("Vesmarin.FRA", module);
    // The digest as a server or an editor writes it, with a line break.
    TServeurFichiers serveur({{"/langues/Vesmarin.FRA.md5", Md5(module).toUpper() + "\r\n"}});
    TModuleDeRessources m(Chemin("Vesmarin.FRA"), nullptr);
    EXPECT_TRUE(m.MettreAJour(serveur.Url()));
    EXPECT_EQ(serveur.Demandes(), QList<QByteArray>({"/langues/Vesmarin.FRA.md5"}));
}

TEST_F(MiseAJour, ModuleRemplaceSeulementSiSonEmpreinteConcorde) {
    const QByteArray ancien = "<chaine cle=\"U\">ancien</chaine>";
    const QByteArray nouveau = "<chaine cle=\"U\">nouveau</chaine>";
    struct Cas {
        const char* nom;
        QHash<QByteArray, QByteArray> fichiers;
        bool resultat;
        QByteArray contenu;
    };
    const Cas cas[] = {
        {"nouvelle version",
         {{"/langues/Vesmarin.FRA.md5", Md5(nouveau)}, {"/langues/Vesmarin.FRA", nouveau}},
         true,
         nouveau},
        {"module tronqué",
         {{"/langues/Vesmarin.FRA.md5", Md5(nouveau)}, {"/langues/Vesmarin.FRA", nouveau.left(9)}},
         false,
         ancien},
        {"module absent du serveur", {{"/langues/Vesmarin.FRA.md5", Md5(nouveau)}}, false, ancien},
        {"empreinte absente du serveur", {{"/langues/Vesmarin.FRA", nouveau}}, false, ancien},
    };
    for (const Cas& c : cas) {
        Poser("Vesmarin.FRA", ancien);
        TServeurFichiers serveur(c.fichiers);
        TModuleDeRessources m(Chemin("Vesmarin.FRA"), nullptr);
        EXPECT_EQ(m.MettreAJour(serveur.Url()), c.resultat) << c.nom;
        EXPECT_EQ(Lire(Chemin("Vesmarin.FRA")), c.contenu) << c.nom;
        EXPECT_EQ(QDir(FTemp.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << c.nom;
    }
}

TEST_F(MiseAJour, ModuleManquantTelechargeAuChargement) {
    const QByteArray module = "<chaine cle=\"U\">u</chaine>";
    TServeurFichiers serveur({{"/langues/Vesmarin.FRA.md5", Md5(module)}, {"/langues/Vesmarin.FRA", module}});
    Poser("Config.lng", "Defaut=Vesmarin.FRA\r\nCheminMiseAJour=" + serveur.Url().toLatin1());
    EXPECT_TRUE(ChargerModuleDeRessourcesPourLaLocale(1036, nullptr));
    EXPECT_EQ(Lire(Chemin("Vesmarin.FRA")), module);
}

// The start-up of the program: no module, then the default one.
TEST_F(ChangementDeLangue, DemarrageEtTraductionParNom) {
    static constexpr TChaineRessource RS_Bonjour{"TestLangue_RS_Bonjour", u"Bonjour"};
    static constexpr TChaineRessource RS_Merci{"TestLangue_RS_Merci", u"Merci"};
    try {
        VerifierInstallationLangue();
        FAIL() << "no exception";
    } catch (const EInstallationLangue& e) {
        EXPECT_EQ(e.Message(), "Installation incorrecte : impossible de charger le module de ressources.");
    }
    EXPECT_EQ(ChargerChaineRessource(RS_Bonjour), "Bonjour");

    Poser("Vesmarin.ENU", "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1033</chaine>"
                          "<chaine cle=\"TestLangue_RS_Bonjour\">Hello</chaine>");
    Poser("Config.lng", "Defaut=Vesmarin.ENU");
    PreparerTraductionAuDemarrage();
    EXPECT_EQ(UNatureExecutable(), NE_Redirige);
    EXPECT_NO_THROW(VerifierInstallationLangue());
    EXPECT_EQ(ChargerChaineRessource(RS_Bonjour), "Hello");
    EXPECT_EQ(ChargerChaineRessource(RS_Merci), "Merci");
    EXPECT_EQ(LangueDuModuleDeRessources(), "en");

    // A change of language reaches the process's dictionary.
    Poser("Vesmarin.DEU", "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1031</chaine>"
                          "<chaine cle=\"TestLangue_RS_Bonjour\">Hallo</chaine>");
    EXPECT_TRUE(ChargerModuleDeRessources(Chemin("Vesmarin.DEU"), nullptr));
    EXPECT_EQ(ChargerChaineRessource(RS_Bonjour), "Hallo");
    EXPECT_EQ(LangueDuModuleDeRessources(), "de");

    RetirerTraductionAuDemarrage();
    EXPECT_EQ(ChargerChaineRessource(RS_Bonjour), "Bonjour");
    TSingletonDictionnaireTraductions::Finaliser();
}

// The check runs when the application initialises, after the procedure that
// was installed before it; finalising the unit puts that one back.
TEST_F(ChangementDeLangue, VerificationALInitialisationDeLApplication) {
    static int appelsPrecedente;
    appelsPrecedente = 0;
    const TProcedureInitialisation origine = DefinirProcedureInitialisation([] { ++appelsPrecedente; });
    ModuleDictionnaireTraductions.Initialisation();

    EXPECT_THROW(ExecuterProcedureInitialisation(), EInstallationLangue);
    EXPECT_EQ(appelsPrecedente, 1);

    Poser("Vesmarin.ENU", "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1033</chaine>");
    Poser("Config.lng", "Defaut=Vesmarin.ENU");
    PreparerTraductionAuDemarrage();
    EXPECT_NO_THROW(ExecuterProcedureInitialisation());
    EXPECT_EQ(appelsPrecedente, 2);
    RetirerTraductionAuDemarrage();

    ModuleDictionnaireTraductions.Finalisation();
    TSingletonDictionnaireTraductions::Finaliser();
    EXPECT_NO_THROW(ExecuterProcedureInitialisation()) << "the check is no longer installed";
    EXPECT_EQ(appelsPrecedente, 3);
    DefinirProcedureInitialisation(origine);
}

} // namespace
