// External files: paths from the configuration of kinds, and the check of a
// file on disk against the size and fingerprint its article recorded.

#include "model/tables/TableCP_FichierExterne.h"

#include "core/crypto/Hachage.h"
#include "core/meta/Flux.h"
#include "model/tables/decl/TablesAmb.h"
#include "tests/model/tables/BaseDeclaree.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace vsm {
namespace {

constexpr uint32_t GenreDocuments = 1;

// Kind 1 lives in <root>/Documents; the base's path is recorded.
class TConfigurationEssai : public TObjetInterfacable, public IConfigurationFichierExterne {
    VSM_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
public:
    explicit TConfigurationEssai(const QString& ARacine) {
        FGenres[GenreDocuments] =
            std::make_shared<TInfosGenreFichierExterne>(GenreDocuments, ARacine, QStringLiteral("Documents"), 0);
    }
    const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
        auto it = FGenres.find(AGenre);
        return it == FGenres.end() ? nullptr : it->second.get();
    }
    const TTableGenresFichierExterne& Genres() override { return FGenres; }
    void Initialiser(const QString& ACheminBase) override { FCheminBase = ACheminBase; }
    QString RepertoireTravail() override { return FGenres[GenreDocuments]->FRepertoireRacinePrincipal; }

    QString FCheminBase;

private:
    TTableGenresFichierExterne FGenres;
};

class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
public:
    explicit TInstanciateurEssai(const QString& ARacine) : FRacine(ARacine) {}
    IPtr<IInterface> Instancier() override {
        ++FAppels;
        FDerniere = Creer<TConfigurationEssai>(FRacine);
        return IPtr<IInterface>(static_cast<IConfigurationFichierExterne*>(FDerniere.get()));
    }
    QString FRacine;
    int FAppels = 0;
    IPtr<TConfigurationEssai> FDerniere;
};

class FichierExterne : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        QDir(FDossier.path()).mkpath(QStringLiteral("Documents/lettres"));
        FInstanciateur = Creer<TInstanciateurEssai>(FDossier.path());
        Table().SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(FInstanciateur.get()));
    }
    TXiFichierExterne& Table() { return FBase.Xi<TXiFichierExterne>("FichierExterne"); }
    QString CheminDocument(const QString& ARelatif) const {
        return FDossier.path() + QStringLiteral("/Documents/") + ARelatif;
    }
    void Ecrire(const QString& ARelatif, const QByteArray& AContenu) {
        QFile f(CheminDocument(ARelatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }
    // Records a file of kind 1 as it is now on disk.
    uint32_t Enregistrer(const QString& ARelatif, const QByteArray& AContenu, bool AMinuscules = false) {
        TypeFichierExterne f;
        f.Genre = GenreDocuments;
        f.CheminRelatif = ARelatif;
        f.Taille = AContenu.size();
        f.Checksum = EmpreinteEnHexa(EmpreinteMD5(AContenu));
        f.Checksum = AMinuscules ? f.Checksum.toLower() : f.Checksum.toUpper();
        return Table().Creer(f);
    }
    static int CodeDe(const std::function<void()>& AAction) {
        try {
            AAction();
        } catch (const EResultat& e) {
            IPtr<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(e.Resultat().get());
            return r ? r->Code() : -1;
        }
        return 0;
    }

    QTemporaryDir FDossier;
    essai::TBaseDeclaree FBase{TablesAmb()};
    IPtr<TInstanciateurEssai> FInstanciateur;
};

TEST_F(FichierExterne, CheminsDuGenreEtDeLArticle) {
    const uint32_t n = Enregistrer(QStringLiteral("lettres\\Convocation.rtf"), "x");
    EXPECT_EQ(Table().GetRepertoireRacine(GenreDocuments), FDossier.path() + QStringLiteral("/Documents"));
    EXPECT_EQ(Table().GetSousRepertoireGenre(GenreDocuments), QStringLiteral("Documents"));
    EXPECT_EQ(Table().GetRepertoireRacinePrincipal(GenreDocuments), FDossier.path());
    EXPECT_EQ(Table().GetRepertoireRacine(9), QString());
    EXPECT_EQ(Table().GetNomFichier(n), QStringLiteral("Convocation.rtf"));
    EXPECT_EQ(Table().GetCheminComplet(n), CheminDocument(QStringLiteral("lettres/Convocation.rtf")));
    EXPECT_EQ(Table().GetChemin(n, true), QStringLiteral("Documents/lettres\\Convocation.rtf"));
    EXPECT_EQ(Table().GetChemin(n, false), QStringLiteral("lettres\\Convocation.rtf"));
    EXPECT_EQ(Table().GetCheminComplet(n + 1), QString());
    QString travail;
    Table().GetRepertoireTravail(travail);
    EXPECT_EQ(travail, FDossier.path());
    EXPECT_EQ(Table().Genres().size(), 1u);
}

TEST_F(FichierExterne, SansConfigurationLesCheminsRestentRelatifs) {
    Table().SetInstanciateurConfiguration(nullptr);
    const uint32_t n = Enregistrer(QStringLiteral("a.txt"), "x");
    EXPECT_EQ(Table().GetChemin(n, false), QStringLiteral("a.txt"));
    EXPECT_EQ(Table().GetCheminComplet(n), QDir::current().absoluteFilePath(QStringLiteral("a.txt")));
    EXPECT_TRUE(Table().Genres().empty());
}

TEST_F(FichierExterne, ConfigurationGardeeJusquALaReinitialisation) {
    Table().GetRepertoireRacine(GenreDocuments);
    Table().GetRepertoireRacine(GenreDocuments);
    EXPECT_EQ(FInstanciateur->FAppels, 1);
    Table().InitialiserConfiguration(QStringLiteral("/bases/ecole.kor"));
    EXPECT_EQ(FInstanciateur->FAppels, 2);
    EXPECT_EQ(FInstanciateur->FDerniere->FCheminBase, QStringLiteral("/bases/ecole.kor"));
}

TEST_F(FichierExterne, ArticlesParGenreEtChemin) {
    const uint32_t b = Enregistrer(QStringLiteral("b.txt"), "b");
    const uint32_t a = Enregistrer(QStringLiteral("A.txt"), "a");
    EXPECT_TRUE(Table().Existe(GenreDocuments, QStringLiteral("a.TXT")));
    EXPECT_FALSE(Table().Existe(2, QStringLiteral("a.txt")));
    const TCardinalDynArray numeros = Table().NumerosDuGenre(GenreDocuments);
    EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.end()), (std::vector<uint32_t>{a, b}));
    EXPECT_THROW(Enregistrer(QStringLiteral("B.TXT"), "autre"), EExceptionCreationImpossible);
}

TEST_F(FichierExterne, CheminRelatifDUnCheminComplet) {
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDe(QStringLiteral("/docs/lettre.rtf"), QStringLiteral("/docs")),
              QStringLiteral("lettre.rtf"));
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDe(QStringLiteral("/docs/lettre.rtf"), QStringLiteral("/docs/")),
              QStringLiteral("lettre.rtf"));
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDe(QStringLiteral("C:\\docs\\lettre.rtf"), QStringLiteral("C:\\docs")),
              QStringLiteral("lettre.rtf"));
}

TEST_F(FichierExterne, ChargementVerifieContreLArticle) {
    Ecrire(QStringLiteral("ok.txt"), "contenu");
    const uint32_t ok = Enregistrer(QStringLiteral("ok.txt"), "contenu", true); // fingerprint kept in lower case
    std::unique_ptr<TFluxMemoire> flux = Table().ChargerFichier(ok);
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->Position(), 0);
    EXPECT_EQ(flux->Octets(), QByteArray("contenu"));

    Ecrire(QStringLiteral("change.txt"), "CONTENU"); // same size, other bytes
    const uint32_t change = Enregistrer(QStringLiteral("change.txt"), "contenu");
    const uint32_t absent = Enregistrer(QStringLiteral("absent.txt"), "x");
    const uint32_t evade = Enregistrer(QStringLiteral("..\\..\\etc\\passwd"), "x");
    struct Cas {
        const char* nom;
        uint32_t numero;
        int code;
    };
    for (const Cas& c : {Cas{"changed", change, 4}, Cas{"missing file", absent, 2}, Cas{"no article", 99, 6},
                         Cas{"path leaving its folder", evade, 2}})
        EXPECT_EQ(CodeDe([&] { Table().ChargerFichier(c.numero); }), c.code) << c.nom;
}

TEST_F(FichierExterne, VerificationSansException) {
    Ecrire(QStringLiteral("ok.txt"), "contenu");
    Ecrire(QStringLiteral("change.txt"), "CONTENU");
    const uint32_t ok = Enregistrer(QStringLiteral("ok.txt"), "contenu");
    const uint32_t change = Enregistrer(QStringLiteral("change.txt"), "contenu");
    const uint32_t absent = Enregistrer(QStringLiteral("absent.txt"), "x");
    struct Cas {
        const char* nom;
        uint32_t numero;
        bool valide;
    };
    for (const Cas& c : {Cas{"same", ok, true}, Cas{"changed", change, false}, Cas{"missing", absent, false},
                         Cas{"no article", 99, false}}) {
        bool valide = !c.valide;
        EXPECT_TRUE(Table().VerifierFichier(c.numero, valide)) << c.nom;
        EXPECT_EQ(valide, c.valide) << c.nom;
    }
}

} // namespace
} // namespace vsm
