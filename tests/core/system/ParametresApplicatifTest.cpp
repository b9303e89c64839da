#include "core/system/FichierSur.h"
#include "core/system/PersistanceParametresApplicatif.h"
#include "core/system/XMLFormateur.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

// Texts shown as text in failure messages.
static void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

using namespace vsm;

namespace {

class TInformationTest : public TObjetInterfacable, public IInformationApplicationConfiguration {
    VSM_INTERFACES(TObjetInterfacable, IInformationApplicationConfiguration)
public:
    TInformationTest(std::vector<uint8_t> AVersion, QString ADossier)
        : FVersion(std::move(AVersion), "Vesmarin"), FDossier(std::move(ADossier)) {}
    TypeVersion VersionApplication() override { return FVersion; }
    QString DossierApplication(int ALocalisation, int ANiveaux, bool) override {
        return ALocalisation == 0 && ANiveaux == 2 ? FDossier : QString();
    }

private:
    TypeVersion FVersion;
    QString FDossier;
};

QByteArray Lire(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void Poser(const QString& AChemin, const QByteArray& AContenu) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AContenu);
}

QByteArray Copie(const char* ASection) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><") + ASection + " VERSION=\"3\">x</" +
           ASection + "></ROOT>";
}

class ParametresApplicatif : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        Fichier = FTemp.path() + "/prog/Vesmarin.xcfg";
        Copies = FTemp.path() + "/copies";
        QDir().mkpath(Copies);
        Information = Creer<TInformationTest>(std::vector<uint8_t>{23, 1, 0, 4}, Copies);
    }
    IPtr<TPersistanceParametresApplicatif> Nouveau() {
        return Creer<TPersistanceParametresApplicatif>(Fichier, Creer<TRecuperateurConfiguration>(Information.get()),
                                                       Information.get());
    }

    QTemporaryDir FTemp;
    QString Fichier;
    QString Copies;
    IPtr<IInformationApplicationConfiguration> Information;
};

TEST_F(ParametresApplicatif, NomDesCopies) {
    EXPECT_EQ(TRecuperateurConfiguration::NomCopie(TypeVersion({23, 0}, "")), "23- 0.mxcfg");
    EXPECT_EQ(TRecuperateurConfiguration::NomCopie(TypeVersion({23, 12, 3}, "")), "23-12.mxcfg");
    EXPECT_EQ(TRecuperateurConfiguration::NomCopie(TypeVersion({7}, "")), "7- 0.mxcfg");
}

TEST_F(ParametresApplicatif, PremierDemarrageRepriseDeLaVersionPrecedente) {
    Poser(Copies + "/22- 5.mxcfg", Copie("V225"));
    Poser(Copies + "/23- 0.mxcfg", Copie("V230"));
    Poser(Copies + "/23- 1.mxcfg", Copie("V231"));
    Poser(Copies + "/23-zz.mxcfg", Copie("Nom"));
    Poser(Copies + "/99- 0 copie.mxcfg", Copie("Nom"));
    auto p = Nouveau();
    xml::TNoeud section;
    int version = 0;
    bool recuperee = false;
    EXPECT_TRUE(p->LireSection("V230", section, version, recuperee));
    EXPECT_TRUE(recuperee);
    EXPECT_EQ(version, 3);
    EXPECT_FALSE(p->LireSection("V231", section, version, recuperee));
    EXPECT_FALSE(p->LireSection("V225", section, version, recuperee));
    EXPECT_FALSE(p->LireSection("Nom", section, version, recuperee));
    EXPECT_TRUE(section.EstNul());
}

TEST_F(ParametresApplicatif, EnregistrerPuisRelire) {
    {
        auto p = Nouveau();
        xml::TNoeud section, valeur;
        p->EcrireSection("SMTP", 2, section, false);
        TXMLFormateur::AjouterElement(section, "Serveur", valeur, -1, "mail.example");
        ASSERT_TRUE(p->Enregistrer());
    }
    EXPECT_EQ(Lire(Fichier),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<ROOT VERSION=\"23.1.0.4\">\r\n\t<SMTP VERSION=\"2\">\r\n\t\t<Serveur>mail.example</Serveur>"
              "\r\n\t</SMTP>\r\n</ROOT>\r\n");
    EXPECT_EQ(Lire(Copies + "/23- 1.mxcfg"), Lire(Fichier));

    auto p = Nouveau();
    xml::TNoeud section;
    int version = 0;
    bool recuperee = true;
    ASSERT_TRUE(p->LireSection("SMTP", section, version, recuperee));
    EXPECT_FALSE(recuperee);
    EXPECT_EQ(version, 2);
    EXPECT_EQ(LireTexte(section, "Serveur", ""), "mail.example");

    // Without emptying, the same section comes back with its content and a new version.
    xml::TNoeud meme;
    p->EcrireSection("SMTP", 5, meme, false);
    EXPECT_EQ(meme, section);
    EXPECT_EQ(LireTexte(meme, "Serveur", ""), "mail.example");
    EXPECT_EQ(meme.Attribut("VERSION"), "5");
    // Emptying makes it again, empty, at the end of the root.
    xml::TNoeud vide;
    p->EcrireSection("SMTP", 0, vide, true);
    EXPECT_FALSE(vide.AUnEnfant());
    EXPECT_EQ(p->Racine().Xml(), "<ROOT VERSION=\"23.1.0.4\">\r\n\t<SMTP/>\r\n</ROOT>");
}

TEST_F(ParametresApplicatif, SectionPresenteDansLesDeuxDocuments) {
    Poser(Copies + "/23- 0.mxcfg", Copie("S"));
    auto p = Nouveau();
    xml::TNoeud section;
    p->EcrireSection("S", 0, section, false);
    int version = 0;
    bool recuperee = true;
    ASSERT_TRUE(p->LireSection("S", section, version, recuperee));
    EXPECT_FALSE(recuperee);
    EXPECT_EQ(version, 1);
}

// An unreadable file is moved aside, never deleted, and a new file starts.
TEST_F(ParametresApplicatif, FichierIllisibleMisDeCote) {
    const QByteArray cas[] = {"<AUTRE/>", "<ROOT><pas fermé></ROOT>", "\xFF\xFE\x00", ""};
    for (const QByteArray& contenu : cas) {
        QDir().mkpath(FTemp.path() + "/prog");
        Poser(Fichier, contenu);
        auto p = Nouveau();
        EXPECT_EQ(p->FichierMisDeCote(), Fichier + ".illisible");
        EXPECT_EQ(Lire(Fichier + ".illisible"), contenu);
        EXPECT_FALSE(QFile::exists(Fichier));
        EXPECT_EQ(p->Racine().Nom(), "ROOT");
        ASSERT_TRUE(p->Enregistrer());
        EXPECT_TRUE(QFile::exists(Fichier));
        QFile::remove(Fichier + ".illisible");
    }
}

TEST_F(ParametresApplicatif, VersionDeSection) {
    QDir().mkpath(FTemp.path() + "/prog");
    Poser(Fichier, "<ROOT><A/><B VERSION=\"abc\"/><C VERSION=\"7\"/></ROOT>");
    auto p = Nouveau();
    struct Cas {
        const char* tag;
        int version;
    };
    for (const Cas& c : {Cas{"A", 1}, Cas{"B", 1}, Cas{"C", 7}}) {
        xml::TNoeud section;
        int version = 0;
        bool recuperee = true;
        ASSERT_TRUE(p->LireSection(c.tag, section, version, recuperee)) << c.tag;
        EXPECT_EQ(version, c.version) << c.tag;
    }
}

// A save that fails leaves the previous file as it was.
TEST_F(ParametresApplicatif, EchecDEnregistrement) {
    auto p = Nouveau();
    ASSERT_TRUE(p->Enregistrer());
    const QByteArray avant = Lire(Fichier);
    xml::TNoeud section;
    p->EcrireSection("NOUVELLE", 1, section, false);
    {
        TypePannesFichierSur pannes;
        pannes.EchecRenommage = true;
        TPannesFichierSur installees(pannes);
        EXPECT_FALSE(p->Enregistrer());
    }
    EXPECT_EQ(Lire(Fichier), avant);
    EXPECT_EQ(QDir(FTemp.path() + "/prog").entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A file in a folder that cannot be made.
    Poser(FTemp.path() + "/fichier", "x");
    IPtr<TPersistanceParametresApplicatif> impossible =
        Creer<TPersistanceParametresApplicatif>(FTemp.path() + "/fichier/sous/a.xcfg", nullptr, Information.get());
    EXPECT_FALSE(impossible->Enregistrer());
}

TEST_F(ParametresApplicatif, SansInformationNiCopie) {
    IPtr<TRecuperateurConfiguration> recuperateur = Creer<TRecuperateurConfiguration>(nullptr);
    QString nom;
    EXPECT_FALSE(recuperateur->ChercherFichierPrecedent(nom));
    IPtr<TPersistanceParametresApplicatif> p = Creer<TPersistanceParametresApplicatif>(Fichier, nullptr, nullptr);
    EXPECT_FALSE(p->ADocumentRecupere());
    ASSERT_TRUE(p->Enregistrer());
    EXPECT_EQ(Lire(Fichier), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT/>\r\n");
}

} // namespace
