// The stored forms of the letter templates: the layout of each file, the
// current layout both ways, the kinds and visibility of files before 20, the
// templates of grades files before 12 (their documents recorded as external
// files), the renaming of the built-in templates whose labels changed, and
// the built-in templates with their documents.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_LettreType.h"
#include "model/tables/TableAmb_LettreType.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "store/net/FichiersExternes.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <typeinfo>

namespace vsm {
namespace {

using essai::V;

// The letter templates' documents under <racine>/Modeles.
class TConfigurationLettres : public TObjetInterfacable, public IConfigurationFichierExterne {
    VSM_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
public:
    explicit TConfigurationLettres(const QString& ARacine) {
        FGenres[GenreFichierExterneLettresTypes] = std::make_shared<TInfosGenreFichierExterne>(
            GenreFichierExterneLettresTypes, ARacine, QStringLiteral("Modeles"), 0);
    }
    const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
        auto it = FGenres.find(AGenre);
        return it == FGenres.end() ? nullptr : it->second.get();
    }
    const TTableGenresFichierExterne& Genres() override { return FGenres; }
    void Initialiser(const QString&) override {}
    QString RepertoireTravail() override { return QString(); }

private:
    TTableGenresFichierExterne FGenres;
};

class TInstanciateurLettres : public TInstanciateurConfigurationFichierExterne {
public:
    explicit TInstanciateurLettres(const QString& ARacine) : FRacine(ARacine) {}
    IPtr<IInterface> Instancier() override {
        return IPtr<IInterface>(static_cast<IConfigurationFichierExterne*>(Creer<TConfigurationLettres>(FRacine)));
    }

private:
    QString FRacine;
};

constexpr uint32_t Options(std::initializer_list<TypeOptionVisibiliteMessage> AOptions) {
    uint32_t r = 0;
    for (TypeOptionVisibiliteMessage o : AOptions)
        r |= OptionVisibiliteMessage(o);
    return r;
}

class NetLettresTypes : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiLettreTypeCP& Lettres() { return FBase.Xi<TXiLettreTypeCP>(); }
    TXiFichierExterne& Fichiers() { return FBase.Xi<TXiFichierExterne>(); }

    // The templates' folder, made with these documents in it.
    void Modeles(std::initializer_list<const char*> ANoms) {
        ASSERT_TRUE(FRacine.isValid());
        QDir(FRacine.path()).mkpath(QStringLiteral("Modeles"));
        for (const char* n : ANoms) {
            QFile f(QDir(FRacine.path()).filePath(QStringLiteral("Modeles/") + QString::fromUtf8(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("modele ");
            f.write(n);
        }
        Fichiers().SetInstanciateurConfiguration(
            IPtr<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurLettres>(FRacine.path())));
    }

    uint32_t Fichier(const QString& AChemin) {
        TypeFichierExterne f;
        Fichiers().InitialiserArticle(f);
        f.Genre = GenreFichierExterneLettresTypes;
        f.CheminRelatif = AChemin;
        return Fichiers().Creer(f);
    }

    uint32_t Lettre(const QString& ALibelle, TypeGenreIndividuMessage ADestinataire) {
        TypeLettreTypeCP l;
        Lettres().InitialiserArticle(l);
        l.Libelle = ALibelle;
        l._GenreDestinataire = int32_t(ADestinataire);
        l.NumeroFichierExterne = Fichier(ALibelle + QStringLiteral(".COU"));
        return Lettres().Creer(l);
    }

    uint32_t NumeroParLibelle(const QString& ALibelle, TypeGenreIndividuMessage ADestinataire) {
        TypeLettreTypeCP cle;
        Lettres().InitialiserArticle(cle);
        cle.Libelle = ALibelle;
        cle._GenreDestinataire = int32_t(ADestinataire);
        return Lettres().IndexLibelleGenre()->ChercherPremier(cle);
    }

    QTemporaryDir FRacine;
};

TEST_F(NetLettresTypes, TheLayoutOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const std::type_info* Classe; // null: not stored
        int32_t Actions;
    };
    const Cas cas[] = {
        {POV_KORVANE, {11}, &typeid(TNetLettreTypeKORAvant12_0_0), 1},
        {POV_KORVANE, {19}, &typeid(TNetLettreTypeAmbAvant20_0_0), 1},
        {POV_TEV, {18}, &typeid(TNetLettreTypeAmbAvant20_0_0), 0},
        {POV_AMBERON, {19, 5}, nullptr, 0},
        {POV_TEV, {21}, &typeid(TNetLettreType), 0},
        {POV_KORVANE, {22}, &typeid(TNetLettreTypeKORAvant23_0_0), 1},
        {POV_KORVANE, {23}, &typeid(TNetLettreType), 0},
        {POV_AMBERON, {20, 0, 0, 0}, &typeid(TNetLettreType), 0},
        {POV_SN, {5}, &typeid(TNetLettreTypeAmbAvant20_0_0), 0},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        TNetXi* net = Net(u"LETTRETYPE");
        const std::string quoi = std::to_string(c.Produit) + " v" + std::to_string(c.Version[0]);
        if (!c.Classe) {
            EXPECT_EQ(net, nullptr) << quoi;
            continue;
        }
        ASSERT_NE(net, nullptr) << quoi;
        EXPECT_EQ(typeid(*net), *c.Classe) << quoi;
        EXPECT_EQ(net->NombreActionsPostLecture(), c.Actions) << quoi;
    }
}

TEST_F(NetLettresTypes, TheCurrentLayoutTranslatesTheDocumentAndTheLetterhead) {
    Instancier(POV_KORVANE, V({23, 0, 0, 0}));
    auto* net = dynamic_cast<TNetLettreType*>(Net(u"LETTRETYPE"));
    ASSERT_NE(net, nullptr);
    const uint32_t fichier = Fichier(QStringLiteral("a.COU"));
    TypeLettreTypeCP l;
    Lettres().InitialiserArticle(l);
    l.Ident = 7;
    l.Libelle = QStringLiteral("Convocation");
    l._Categorie = CM_Conseil;
    l._GenreDestinataire = GIM_Responsable;
    l._GenreCible = GIM_Eleve;
    l.NumeroFichierExterne = fichier;
    l._OptionsVisibilite = Options({OVM_Eleves, OVM_VS});
    l.EstExtrait = false;
    TypeNetLettreTypeCP s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(l, s, e, 0, GenreConversionModification);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(s.IdentFichierExterne, Ident<TXiFichierExterne>(fichier));
    EXPECT_EQ(s.IdentEntete, 0u);

    TypeLettreTypeCP lu;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(lu.NumeroFichierExterne, fichier);
    EXPECT_EQ(lu.Libelle, l.Libelle);
    EXPECT_EQ(lu._OptionsVisibilite, l._OptionsVisibilite);
    EXPECT_TRUE(lu.EstExtrait);

    // The document is required; the letterhead is not.
    s.IdentFichierExterne = 0;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(lu.NumeroFichierExterne, 0u);
    EXPECT_EQ(Messages(e).size(), 1);
    s.IdentFichierExterne = 999;
    s.IdentEntete = 998;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(Messages(e).size(), 2);
}

TEST_F(NetLettresTypes, FilesBefore20TranslateTheKindsAndTheTimetablesVisibility) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        int32_t Genre;
        TypeGenreIndividuMessage GenreLu;
        int32_t Visibilite;
        uint32_t VisibiliteLue;
        bool Renommage;
    };
    const Cas cas[] = {
        {POV_TEV, {19}, 4, GIM_Personnel, 45, Options({OVM_Eleves, OVM_VS}), false},
        {POV_TEV, {18}, 5, GIM_MaitreDeStage, 53, Options({OVM_Administrateur, OVM_HTTP, OVM_VS}), false},
        {POV_TEV, {17}, 12, GIM_Professeur, 46, 0, false},
        {POV_KORVANE, {19}, 7, GIM_RespEntreprise, 45, 45, true},
        {POV_SN, {3}, 3, GIM_Personnel, 70, 70, false},
    };
    const uint32_t fichier = Fichier(QStringLiteral("b.COU"));
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        auto* net = dynamic_cast<TNetLettreTypeAmbAvant20_0_0*>(Net(u"LETTRETYPE"));
        ASSERT_NE(net, nullptr);
        if (net->ActionRenommage())
            net->ActionRenommage()->Init();
        TypeNetLettreTypeCPAmbAvant20_0_0 s;
        s.Ident = 3;
        s.Libelle = QStringLiteral("Retenue");
        s.IdentFichierExterne = Ident<TXiFichierExterne>(fichier);
        s._GenreDestinataire = c.Genre;
        s._GenreCible = c.Genre;
        s._OptionsVisibilite = c.Visibilite;
        TypeLettreTypeCP lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(lu._GenreDestinataire, int32_t(c.GenreLu));
        EXPECT_EQ(lu._GenreCible, int32_t(c.GenreLu));
        EXPECT_EQ(lu._OptionsVisibilite, c.VisibiliteLue) << c.Visibilite;
        EXPECT_EQ(lu.NumeroFichierExterne, fichier);
        EXPECT_TRUE(lu.EstExtrait);
        EXPECT_EQ(net->ActionRenommage() && net->ActionRenommage()->Actif(), c.Renommage);
    }
}

TEST_F(NetLettresTypes, BuiltInTemplatesOfGradesFilesBefore23AreRenamed) {
    Instancier(POV_KORVANE, V({22}));
    auto* net = dynamic_cast<TNetLettreTypeKORAvant23_0_0*>(Net(u"LETTRETYPE"));
    ASSERT_NE(net, nullptr);
    ASSERT_NE(net->ActionRenommage(), nullptr);
    struct Cas {
        const char16_t* Libelle;
        const char16_t* Lu;
    };
    const Cas cas[] = {{u"SITE internet", u"Rezevo Zudever"},
                       {u"mot de passe", u"Espace Professeurs"},
                       {u"Site internet ", u"Site internet "},
                       {u"Sïte internet", u"Sïte internet"}};
    TypeNetLettreTypeCPKORAvant23_0_0 s;
    s.IdentFichierExterne = Ident<TXiFichierExterne>(Fichier(QStringLiteral("c.COU")));
    for (const Cas& c : cas) {
        TActionRennomageLibelleArticleInitiaux& action = *net->ActionRenommage();
        action.Init();
        s.Ident = Lettres().NombreArticles() + 10;
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeLettreTypeCP lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_TRUE(action.Actif());
        EXPECT_TRUE(lu.EstExtrait);
        const uint32_t numero = Lettres().AjouterArticle(&lu);
        action.DoExecuter(numero, e);
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(Lettres().Contenu(numero)->Libelle, QString::fromUtf16(c.Lu));
    }
}

TEST_F(NetLettresTypes, OldestGradesFilesRebuildTheTemplateFromItsCategoryAndLabel) {
    Modeles({"RETENUE.COU"});
    Instancier(POV_KORVANE, V({11}));
    auto* net = dynamic_cast<TNetLettreTypeKORAvant12_0_0*>(Net(u"LETTRETYPE"));
    ASSERT_NE(net, nullptr);
    TypeNetLettreTypeCPKORAvant12_0_0 s;
    EXPECT_EQ(essai::TailleEnregistrementNet(*net, s), 577);

    struct Cas {
        uint8_t Categorie;
        const char16_t* Libelle;
        TypeOrigineCreationLettreType Origine;
        TypeCategorieMessage CategorieLue;
        TypeGenreIndividuMessage Destinataire;
        TypeGenreIndividuMessage Cible;
        uint32_t Visibilite;
    };
    const Cas cas[] = {
        {KORCourrierRetenue, u"Retenue", OCLT_Pre_RespPunitionRetenue, CM_Retenue, GIM_Responsable, GIM_Eleve,
         Options({OVM_Eleves, OVM_VS})},
        {KORCourrierProfesseur, u"Espace Professeurs", OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur,
         GIM_Professeur, Options({OVM_Client})},
        {KORCourrierProfesseur, u"Réunion", OCLT_Utilisateur, CM_Divers, GIM_Professeur, GIM_Professeur, 0},
        {KORCourrierResponsable, u"Rezevo Zudever", OCLT_Pre_RespSiteInternet, CM_ResponsableSansEleve, GIM_Responsable,
         GIM_Responsable, Options({OVM_Eleves, OVM_HTTP})},
        {KORCourrierMaitreDeStageDivers, u"Stage", OCLT_Utilisateur, CM_MaitreDeStageSansEleve, GIM_MaitreDeStage,
         GIM_MaitreDeStage, Options({OVM_Eleves, OVM_Stages})},
        {KORCourrierMaitreDeStageRetards, u"retenue", OCLT_Utilisateur, CM_Retard, GIM_MaitreDeStage, GIM_Eleve,
         Options({OVM_Eleves, OVM_Stages, OVM_VS})},
        {KORCourrierIPR, u"Espace Académie", OCLT_Pre_IPREspaceAcademie, CM_Divers, GIM_IPR, GIM_IPR,
         Options({OVM_Administrateur, OVM_HTTP, OVM_VS})},
        {KORCourrierInfirmerie, u"Visite", OCLT_Utilisateur, CM_Infirmerie, GIM_Responsable, GIM_Eleve, 0},
        {KORCourrierPersonnel, u"Note", OCLT_Utilisateur, CM_Divers, GIM_Personnel, GIM_Personnel, 0},
    };
    for (const Cas& c : cas) {
        net->ActionRenommage()->Init();
        s.Ident = 40;
        s.Categorie = c.Categorie;
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.NomDuFichier = QStringLiteral(" RETENUE.COU\t");
        s.FichierPresent = false;
        TypeLettreTypeCP lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        const std::string quoi = QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(e, nullptr) << quoi;
        EXPECT_EQ(lu._OrigineCreation, int32_t(c.Origine)) << quoi;
        EXPECT_EQ(lu._Categorie, int32_t(c.CategorieLue)) << quoi;
        EXPECT_EQ(lu._GenreDestinataire, int32_t(c.Destinataire)) << quoi;
        EXPECT_EQ(lu._GenreCible, int32_t(c.Cible)) << quoi;
        EXPECT_EQ(lu._OptionsVisibilite, c.Visibilite) << quoi;
        EXPECT_EQ(lu.ProduitsUtilisateurs, ProduitMessage(POV_KORVANE));
        EXPECT_FALSE(lu.ProposeeParDefaut);
        EXPECT_TRUE(lu.EstExtrait);
        EXPECT_TRUE(net->ActionRenommage()->Actif());
        // The document, recorded once, with its size once found in its folder.
        ASSERT_NE(lu.NumeroFichierExterne, 0u);
        const TypeFichierExterne* f = Fichiers().Contenu(lu.NumeroFichierExterne);
        EXPECT_EQ(f->Genre, GenreFichierExterneLettresTypes);
        EXPECT_EQ(f->CheminRelatif, QStringLiteral("RETENUE.COU"));
        EXPECT_EQ(f->Taille, int64_t(strlen("modele RETENUE.COU")));
        EXPECT_TRUE(lu.FichierPresent);
    }
    EXPECT_EQ(Fichiers().NombreArticles(), 1u);

    // A document missing from the folder is recorded, not present.
    s.NomDuFichier = QStringLiteral("ABSENT.COU");
    TypeLettreTypeCP lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(e, nullptr);
    EXPECT_NE(lu.NumeroFichierExterne, 0u);
    EXPECT_FALSE(lu.FichierPresent);
}

TEST_F(NetLettresTypes, AnOldestTemplateWhoseDocumentCannotBeRecordedIsDropped) {
    Instancier(POV_KORVANE, V({10}));
    auto* net = dynamic_cast<TNetLettreTypeKORAvant12_0_0*>(Net(u"LETTRETYPE"));
    ASSERT_NE(net, nullptr);
    for (const char16_t* nom : {u"", u" \t ", u"../base.npr", u"/etc/passwd", u"Modeles/../../x.COU"}) {
        TypeNetLettreTypeCPKORAvant12_0_0 s;
        s.Ident = 5;
        s.Libelle = QStringLiteral("Retenue");
        s.NomDuFichier = QString::fromUtf16(nom);
        TypeLettreTypeCP lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_NE(Supports<IAbandonLectureArticle>(e.get()), nullptr) << QString::fromUtf16(nom).toStdString();
    }
    EXPECT_EQ(Fichiers().NombreArticles(), 0u);
}

TEST_F(NetLettresTypes, TheBuiltInTemplatesOfEachProductAreMadeFromTheirDocuments) {
    Modeles({"PROF_MDP.COU", "RESP_CONSEIL.COU", "ABS_ENV.COU", "MDP_PROF.COU"});
    struct Cas {
        uint8_t Produit;
        uint32_t Nombre;
    };
    for (const Cas& c : {Cas{POV_KORVANE, 2}, Cas{POV_TEV, 2}, Cas{POV_AMBERON, 4}}) {
        Lettres().Vider();
        Fichiers().Vider();
        IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxLettreType>(&FBase, c.Produit));
        g->DeclarerArticlesParDefaut(false);
        EXPECT_EQ(Lettres().NombreArticles(), c.Nombre) << int(c.Produit);
        // A second run finds them all.
        g->DeclarerArticlesParDefaut(false);
        EXPECT_EQ(Lettres().NombreArticles(), c.Nombre) << int(c.Produit);
    }
    const uint32_t absence = NumeroParLibelle(QStringLiteral("1er envoi-Absence"), GIM_Responsable);
    ASSERT_NE(absence, 0u);
    const TypeLettreTypeCP& l = *Lettres().Contenu(absence);
    EXPECT_EQ(l._OrigineCreation, int32_t(OCLT_Pre_RespAbsenceEleve1erEnvoi));
    EXPECT_EQ(l._Categorie, int32_t(CM_Absence));
    EXPECT_EQ(l._GenreCible, int32_t(GIM_Eleve));
    EXPECT_EQ(l.ProduitsUtilisateurs, ProduitMessage(POV_KORVANE));
    EXPECT_EQ(l._OptionsVisibilite, Options({OVM_Eleves, OVM_VS}));
    EXPECT_TRUE(l.ProposeeParDefaut);
    EXPECT_TRUE(l.FichierPresent);
    EXPECT_EQ(Fichiers().Contenu(l.NumeroFichierExterne)->CheminRelatif, QStringLiteral("ABS_ENV.COU"));
    EXPECT_TRUE(Lettres().EstProtege(absence));
    EXPECT_NE(NumeroParLibelle(QStringLiteral("Convocations aux conseils"), GIM_Responsable), 0u);
    EXPECT_EQ(NumeroParLibelle(QStringLiteral("Convocations aux conseils"), GIM_Professeur), 0u);
}

TEST_F(NetLettresTypes, WithoutCreationTheTemplatesFoundAreStillKeptFromRemoval) {
    Modeles({"RETENUE.COU", "TIG.COU"});
    const uint32_t retenue = Lettre(QStringLiteral("Retenue"), GIM_Responsable);
    const uint32_t autre = Lettre(QStringLiteral("TIG"), GIM_Eleve);
    IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxLettreType>(&FBase, POV_KORVANE));
    g->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Lettres().NombreArticles(), 2u);
    EXPECT_TRUE(Lettres().EstProtege(retenue));
    EXPECT_FALSE(Lettres().EstProtege(autre));
    // The user's template keeps its own origin.
    EXPECT_EQ(Lettres().Contenu(retenue)->_OrigineCreation, int32_t(OCLT_Utilisateur));

    // A base other than the first makes none either.
    TBaseXiKor autreBase(1);
    autreBase.Construire();
    autreBase.Xi<TXiFichierExterne>().SetInstanciateurConfiguration(
        IPtr<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurLettres>(FRacine.path())));
    IPtr<IGestionnaireArticlesInitiaux> g1(Creer<TGestionnaireArticlesInitiauxLettreType>(&autreBase, POV_KORVANE));
    g1->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(autreBase.Xi<TXiLettreTypeCP>().NombreArticles(), 0u);
}

} // namespace
} // namespace vsm
