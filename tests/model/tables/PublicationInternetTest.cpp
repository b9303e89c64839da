// Publication on the web space: the settings tree and its lookups (spaces,
// tabs at any depth, server and mail settings), the connection days of each
// user checked in the table of the space's users, the daily page counts, and
// the timetable publications checked in the table of the resource's kind.

#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Publication.h"
#include "model/tables/TableAmb_PublicationSurInternet.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_StatsUtilisateurInternet.h"
#include "model/tables/Type_RessourceEx.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

class PublicationInternet : public ::testing::Test {
protected:
    PublicationInternet()
        : FBase(TablesAmb(), {{"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    std::vector<TXiClientServeur_*> espaces(14, nullptr);
                    espaces[Espace_Professeur] = ABase.Table("Professeur");
                    espaces[Espace_Parent] = ABase.Table("Responsable");
                    espaces[Espace_Eleve] = ABase.Table("Eleve");
                    espaces[Espace_Entreprise] = ABase.Table("MaitreDeStage");
                    espaces[Espace_Academie] = ABase.Table("InspecteurPedagogique");
                    espaces[Espace_Etablissement] = ABase.Table("Personnel");
                    AAssoc.Declarer(&TypeInfoTypeGenreEspace, std::move(espaces));
                    std::vector<TXiClientServeur_*> ressources(10, nullptr);
                    ressources[ProfesseurEx] = ABase.Table("Professeur");
                    ressources[GroupeEx] = ABase.Table("Groupe");
                    ressources[ClasseEx] = ABase.Table("Classe");
                    ressources[PartieEx] = ABase.Table("PartieDeClasse");
                    ressources[SalleEx] = ABase.Table("Salle");
                    ressources[EleveEx] = ABase.Table("Eleve");
                    ressources[ResponsableEx] = ABase.Table("Responsable");
                    ressources[PersonnelEx] = ABase.Table("Personnel");
                    AAssoc.Declarer(&TypeInfoGenreRessourceEx, std::move(ressources));
                }) {}

    TXiPublicationSurInternet& Arbre() { return FBase.Xi<TXiPublicationSurInternet>("PublicationSurInternet"); }
    TXiStatsUtilisateurInternet& Stats() { return FBase.Xi<TXiStatsUtilisateurInternet>("StatsUtilisateurInternet"); }
    TXiStatsPageInternet& Pages() { return FBase.Xi<TXiStatsPageInternet>("StatsPageInternet"); }
    TXiPublication& Publications() { return FBase.Xi<TXiPublication>("Publication"); }

    // An article as it stands in its table, its own references aside; ARegler
    // sets what tells it apart from the others.
    template <class T>
    uint32_t Brut(const char* ATable, const std::function<void(T&)>& ARegler = {}) {
        T a;
        a.Ident = ++FIdents;
        if (ARegler)
            ARegler(a);
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&a);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }

    // An entry of the settings tree; its ident through AIdent.
    uint32_t Entree(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, TypeHttpVariable AType,
                    uint32_t ARang = 0, bool APublie = false, const QString& AValeur = QString(),
                    uint32_t* AIdent = nullptr) {
        TypePublicationSurInternet e;
        Arbre().InitialiserArticle(e);
        e.IdentPere = AIdentPere;
        e.Nom = ANom;
        e.Indice = AIndice;
        e.TypeVariable = AType;
        e.Rang = ARang;
        e.Publie = APublie;
        e.Valeur = AValeur;
        const uint32_t n = Arbre().Creer(e);
        if (AIdent)
            *AIdent = Arbre().IdentDeNumero(n);
        return n;
    }
    uint32_t Categorie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, uint32_t* AIdent, uint32_t ARang = 0,
                       bool APublie = false) {
        return Entree(AIdentPere, ANom, AIndice, TypeHttpCategorie, ARang, APublie, QString(), AIdent);
    }
    uint32_t Ident(uint32_t ANumero) { return Arbre().IdentDeNumero(ANumero); }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 100;
};

// The parents' space with a tab group holding two tabs, a plain tab and the
// settings tab; the students' space with an empty tab category; the server and
// mail settings. Tabs are created out of rank order.
class ArbrePublication : public PublicationInternet {
protected:
    const QString Onglet = QStringLiteral("Onglet");

    ArbrePublication() {
        Categorie(0, QStringLiteral("Espace"), Espace_Parent, &FEspaceParent, 0, true);
        Entree(FEspaceParent, QStringLiteral("Theme"), 0, TypeHttpCardinal, 0, true, QStringLiteral("3"));
        FCategorieOnglets = Categorie(FEspaceParent, Onglet, 0, &FIdentOnglets, 0, true);
        FOptions = Categorie(FIdentOnglets, Onglet, Onglet_General_Options_Generales, nullptr, 2, true);
        FActualites = Categorie(FIdentOnglets, Onglet, Onglet_Actualites, nullptr, 1, true);
        FNotes = Categorie(FIdentOnglets, Onglet, Onglet_General_Notes, &FIdentNotes, 0, false);
        FBulletin = Categorie(FIdentNotes, Onglet, Onglet_Bulletin, nullptr, 1, false);
        FReleve = Categorie(FIdentNotes, Onglet, Onglet_Releve, nullptr, 0, true);

        uint32_t eleve = 0, ongletsEleve = 0;
        Categorie(0, QStringLiteral("Espace"), Espace_Eleve, &eleve);
        Categorie(eleve, Onglet, 0, &ongletsEleve);
        Entree(ongletsEleve, QStringLiteral("Theme"), 0, TypeHttpCardinal);

        uint32_t divers = 0, envoi = 0;
        FDivers = Categorie(0, QStringLiteral("Divers"), 0, &divers);
        FAdresse = Entree(divers, QStringLiteral("AdresseServeur"), 0, TypeHttpString, 0, false,
                          QStringLiteral("ent.exemple.fr"));
        FPort = Entree(divers, QStringLiteral("PortTCP"), 0, TypeHttpString, 0, false, QStringLiteral("8080"));
        Categorie(divers, QStringLiteral("EnvoiEmail"), 0, &envoi);
        FWebmaster = Entree(envoi, QStringLiteral("Webmaster"), 0, TypeHttpString, 0, false,
                            QStringLiteral("webmestre@exemple.fr"));
        FSecretariat = Entree(envoi, QStringLiteral("Secretariat"), 0, TypeHttpString, 0, false,
                              QStringLiteral("secretariat@exemple.fr"));
    }

    uint32_t FEspaceParent = 0, FIdentOnglets = 0, FIdentNotes = 0;
    uint32_t FCategorieOnglets = 0, FOptions = 0, FActualites = 0, FNotes = 0, FBulletin = 0, FReleve = 0;
    uint32_t FDivers = 0, FAdresse = 0, FPort = 0, FWebmaster = 0, FSecretariat = 0;
};

TEST_F(ArbrePublication, ChercherParIdentOuParNomEtIndice) {
    const uint32_t espace = Arbre().NumeroDIdent(FEspaceParent);
    struct Cas {
        uint32_t Pere;
        QString Nom;
        uint32_t Indice;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {FEspaceParent, QString(), 0, espace},                // by ident
        {FEspaceParent, Onglet, 0, FCategorieOnglets},        // the child "Onglet" of that entry
        {0, QStringLiteral("Espace"), Espace_Parent, espace}, // at the root
        {0, QStringLiteral("Espace"), Espace_Academie, 0},    // no such space
        {FIdentNotes, Onglet, Onglet_Releve, FReleve},        // a tab of a tab group
        {FIdentOnglets, Onglet, Onglet_Releve, 0},            // not directly under the category
        {999, QString(), 0, 0},                               // no such ident
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Arbre().Chercher(c.Pere, c.Nom, c.Indice), c.Attendu) << c.Pere << " " << c.Nom.toStdString();
        const TypePublicationSurInternet* a = Arbre().Contenu(c.Attendu);
        EXPECT_EQ(Arbre().EstPublie(c.Pere, c.Nom, c.Indice), a && a->Publie);
        EXPECT_EQ(Arbre().IdentPereDe(c.Pere, c.Nom, c.Indice), a ? a->IdentPere : 0u);
        EXPECT_EQ(Arbre().IndiceDe(c.Pere, c.Nom, c.Indice), a ? a->Indice : 0u);
    }
    EXPECT_TRUE(Arbre().EstPublieDIdent(Ident(FReleve)));
    EXPECT_FALSE(Arbre().EstPublieDIdent(FIdentNotes));
    EXPECT_EQ(Arbre().IdentPereDIdent(Ident(FReleve)), FIdentNotes);
    EXPECT_EQ(Arbre().IndiceDIdent(Ident(FReleve)), uint32_t(Onglet_Releve));
    EXPECT_EQ(Arbre().IndiceDIdent(999), 0u);
}

TEST_F(ArbrePublication, CategoriesEtValeursSelonLeurGenre) {
    uint32_t divers = Arbre().IdentCategorie(0, QStringLiteral("Divers"));
    EXPECT_EQ(divers, Ident(FDivers));
    // A variable is no category, whatever its value.
    EXPECT_EQ(Arbre().IdentCategorie(divers, QStringLiteral("AdresseServeur")), 0u);
    EXPECT_EQ(Arbre().IdentCategorie(0, QStringLiteral("Inconnue")), 0u);

    struct Cas {
        TypeHttpVariable Type;
        QString Nom;
        QString Attendu;
    };
    const Cas cas[] = {
        {TypeHttpString, QStringLiteral("AdresseServeur"), QStringLiteral("ent.exemple.fr")},
        {TypeHttpCardinal, QStringLiteral("AdresseServeur"), QString()}, // another kind reads empty
        {TypeHttpCategorie, QStringLiteral("EnvoiEmail"), QString()},
        {TypeHttpString, QStringLiteral("Absente"), QString()},
    };
    for (const Cas& c : cas) {
        QString v = QStringLiteral("ancienne");
        Arbre().LireValeur(c.Type, divers, v, 0, c.Nom);
        EXPECT_EQ(v, c.Attendu) << c.Nom.toStdString();
    }
    QString theme;
    Arbre().LireValeur(TypeHttpCardinal, FEspaceParent, theme, 0, QStringLiteral("Theme"));
    EXPECT_EQ(theme, QStringLiteral("3"));
}

TEST_F(ArbrePublication, ReglagesDuServeurEtDesCourriels) {
    EXPECT_EQ(Arbre().NumeroAdresseServeur(), FAdresse);
    EXPECT_EQ(Arbre().NumeroPortTCP(), FPort);
    EXPECT_EQ(Arbre().NumeroEmailWebmaster(), FWebmaster);
    EXPECT_EQ(Arbre().NumeroEmailSecretariat(), FSecretariat);
    QString v;
    Arbre().LireAdresseServeur(v);
    EXPECT_EQ(v, QStringLiteral("ent.exemple.fr"));
    Arbre().LirePortTCP(v);
    EXPECT_EQ(v, QStringLiteral("8080"));
    Arbre().LireEmailWebmaster(v);
    EXPECT_EQ(v, QStringLiteral("webmestre@exemple.fr"));
    Arbre().LireEmailSecretariat(v);
    EXPECT_EQ(v, QStringLiteral("secretariat@exemple.fr"));
}

TEST_F(PublicationInternet, SansCategorieDiversAucunReglage) {
    // Settings of the same names left at the root are not those of "Divers".
    Entree(0, QStringLiteral("AdresseServeur"), 0, TypeHttpString, 0, false, QStringLiteral("racine"));
    Entree(0, QStringLiteral("Webmaster"), 0, TypeHttpString, 0, false, QStringLiteral("racine"));
    EXPECT_EQ(Arbre().NumeroAdresseServeur(), 0u);
    EXPECT_EQ(Arbre().NumeroEmailWebmaster(), 0u);
    QString v = QStringLiteral("ancienne");
    Arbre().LireAdresseServeur(v);
    EXPECT_TRUE(v.isEmpty());
    v = QStringLiteral("ancienne");
    Arbre().LireEmailWebmaster(v);
    EXPECT_TRUE(v.isEmpty());
}

TEST_F(ArbrePublication, OngletsDUnEspaceEnProfondeurParRang) {
    TCardinalDynArray n;
    Arbre().NumerosOngletsDeLEspace(Espace_Parent, n);
    EXPECT_EQ(Vecteur(n), (V{FNotes, FReleve, FBulletin, FActualites, FOptions}));

    struct Cas {
        bool Generaux;
        bool Parametrage;
        std::vector<TypeGenreOngletInternet> Attendu;
    };
    const Cas cas[] = {
        {false, false, {Onglet_Releve, Onglet_Bulletin, Onglet_Actualites}},
        {true, false, {Onglet_General_Notes, Onglet_Releve, Onglet_Bulletin, Onglet_Actualites}},
        {false, true, {Onglet_Releve, Onglet_Bulletin, Onglet_Actualites, Onglet_General_Options_Generales}},
        {true,
         true,
         {Onglet_General_Notes, Onglet_Releve, Onglet_Bulletin, Onglet_Actualites, Onglet_General_Options_Generales}},
    };
    for (const Cas& c : cas) {
        std::vector<TypeGenreOngletInternet> genres{Onglet_Menus};
        Arbre().GenresOngletsDeLEspace(Espace_Parent, c.Generaux, genres, c.Parametrage);
        EXPECT_EQ(genres, c.Attendu) << c.Generaux << c.Parametrage;
    }
}

TEST_F(ArbrePublication, UnOngletEtSonGroupe) {
    struct Cas {
        TypeGenreEspace Espace;
        TypeGenreOngletInternet Onglet;
        uint32_t Numero;
        bool Publie;
        uint32_t GenrePere;
    };
    const Cas cas[] = {
        {Espace_Parent, Onglet_Releve, FReleve, true, Onglet_General_Notes},
        {Espace_Parent, Onglet_Bulletin, FBulletin, false, Onglet_General_Notes},
        {Espace_Parent, Onglet_Actualites, FActualites, true, 0}, // directly in the space
        {Espace_Parent, Onglet_Menus, 0, false, 0},
        {Espace_Eleve, Onglet_Releve, 0, false, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Arbre().IdentOnglet(c.Espace, c.Onglet), c.Numero ? Ident(c.Numero) : 0u) << c.Onglet;
        EXPECT_EQ(Arbre().OngletPublie(c.Espace, c.Onglet), c.Publie) << c.Onglet;
        EXPECT_EQ(Arbre().GenreOngletPere(c.Espace, c.Onglet), c.GenrePere) << c.Onglet;
    }
}

TEST_F(ArbrePublication, EspaceSansOngletOuAbsent) {
    TCardinalDynArray n{1};
    Arbre().NumerosOngletsDeLEspace(Espace_Eleve, n);
    EXPECT_TRUE(n.empty());
    // A space missing from the tree has no tab, rather than the tabs of every space.
    Arbre().NumerosOngletsDeLEspace(Espace_Academie, n);
    EXPECT_TRUE(n.empty());
    EXPECT_EQ(Arbre().IdentOnglet(Espace_Academie, Onglet_Releve), 0u);
    EXPECT_FALSE(Arbre().OngletPublie(Espace_Academie, Onglet_Actualites));
}

TEST_F(ArbrePublication, UnGenreDOngletParParent) {
    EXPECT_THROW(Categorie(FIdentOnglets, Onglet, Onglet_Actualites, nullptr, 5), EExceptionCreationImpossible);
    // The same kind under another parent is accepted; the first in walk order wins.
    const uint32_t autre = Categorie(FIdentNotes, Onglet, Onglet_Actualites, nullptr, 7, false);
    EXPECT_NE(autre, 0u);
    EXPECT_EQ(Arbre().IdentOnglet(Espace_Parent, Onglet_Actualites), Ident(autre));
    EXPECT_FALSE(Arbre().OngletPublie(Espace_Parent, Onglet_Actualites));
    EXPECT_EQ(Arbre().GenreOngletPere(Espace_Parent, Onglet_Actualites), uint32_t(Onglet_General_Notes));
}

TEST_F(ArbrePublication, EnfantsFiltresParNomEtIndice) {
    struct Cas {
        uint32_t Pere;
        QString Nom;
        bool Recursif;
        uint32_t Indice;
        V Attendu;
    };
    const Cas cas[] = {
        {FIdentOnglets, Onglet, false, 0, {FNotes, FActualites, FOptions}},
        {FIdentOnglets, QString(), false, 0, {FNotes, FActualites, FOptions}},
        {FIdentOnglets, QStringLiteral("onglet"), true, 0, {}},
        {FIdentOnglets, Onglet, false, Onglet_Actualites, {FActualites}},
        // The index filters the first level only: the tabs of a dropped group are kept.
        {FIdentOnglets, Onglet, true, Onglet_General_Notes, {FNotes, FReleve, FBulletin}},
        {FIdentOnglets, Onglet, true, Onglet_Actualites, {FReleve, FBulletin, FActualites}},
        {FEspaceParent,
         QString(),
         false,
         0,
         {FCategorieOnglets, Arbre().Chercher(FEspaceParent, QStringLiteral("Theme"))}},
        {FEspaceParent, Onglet, true, 0, {FCategorieOnglets, FNotes, FReleve, FBulletin, FActualites, FOptions}},
        {999, QString(), true, 0, {}},
    };
    for (const Cas& c : cas) {
        TCardinalDynArray n;
        Arbre().NumerosEnfants(c.Pere, c.Nom, n, c.Recursif, c.Indice);
        EXPECT_EQ(Vecteur(n), c.Attendu) << c.Pere << " " << c.Nom.toStdString() << " " << c.Indice;
    }
}

TEST_F(ArbrePublication, UnCycleDeParentsNeBouclePas) {
    // The tab category hung under one of its own tabs, and a tab its own parent.
    TypePublicationSurInternet a;
    Arbre().LireArticle(FCategorieOnglets, a);
    a.IdentPere = Ident(FReleve);
    Arbre().Modifier(FCategorieOnglets, a);
    Arbre().LireArticle(FActualites, a);
    a.IdentPere = a.Ident;
    Arbre().Modifier(FActualites, a);

    TCardinalDynArray n;
    Arbre().NumerosEnfants(FIdentOnglets, Onglet, n, true);
    EXPECT_EQ(Vecteur(n), (V{FNotes, FReleve, FCategorieOnglets, FBulletin, FOptions}));
    Arbre().NumerosEnfants(Ident(FActualites), QString(), n, true);
    EXPECT_EQ(Vecteur(n), V{FActualites});
}

TEST_F(ArbrePublication, LeParentEstUnIdentDeLArbre) {
    EXPECT_THROW(Categorie(99999, Onglet, Onglet_Menus, nullptr), EExceptionReferencementInvalide);
    EXPECT_THROW(Arbre().Supprimer(FNotes), EExceptionReferencementArticleSurSuppression);
    Arbre().Supprimer(FReleve);
    Arbre().Supprimer(FBulletin);
    Arbre().Supprimer(FNotes);
    EXPECT_EQ(Arbre().IdentOnglet(Espace_Parent, Onglet_General_Notes), 0u);
}

TEST(TableauFixeDeDomaineJour, JoursParMois) {
    TypeTableauFixeDeDomaineJour t;
    t.SetValeur(0, (1u << 1) | (1u << 31)); // January 1st and 31st
    t.SetValeur(11, 1u << 25);              // December 25th
    t.SetValeur(12, 0xFFFFFFFFu);           // no thirteenth month
    t.SetValeur(-1, 0xFFFFFFFFu);
    struct Cas {
        int32_t Mois;
        int32_t Jour;
        bool Attendu;
    };
    const Cas cas[] = {{1, 1, true},  {1, 31, true}, {1, 2, false},  {12, 25, true}, {12, 24, false},
                       {2, 1, false}, {1, 0, false}, {1, 32, false}, {0, 1, false},  {13, 1, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(t.GetJourDuMois(c.Mois, c.Jour), c.Attendu) << c.Mois << "/" << c.Jour;
    EXPECT_EQ(t.GetValeur(12), 0u);
    EXPECT_EQ(t.GetValeur(-1), 0u);
    for (int32_t m = 1; m <= 10; ++m)
        EXPECT_EQ(t.GetValeur(m), 0u) << m;
}

TEST_F(PublicationInternet, UtilisateurVerifieDansLaTableDeSonEspace) {
    const uint32_t eleve = Brut<TypeEleve>("Eleve");
    const uint32_t parent = Brut<TypeResponsable>("Responsable");
    struct Cas {
        TypeGenreEspace Espace;
        uint32_t Utilisateur;
        bool Accepte;
    };
    const Cas cas[] = {
        {Espace_Eleve, eleve, true}, {Espace_Parent, parent, true}, {Espace_Eleve, 77, false},
        {Espace_Parent, 0, false},   {Espace_Commun, 77, true}, // a space without users' table takes any number
        {Mobile_Eleve, 78, true},
    };
    for (const Cas& c : cas) {
        TypeStatsUtilisateurInternet s;
        Stats().InitialiserArticle(s);
        s.Espace = c.Espace;
        s.NumeroUtilisateur = c.Utilisateur;
        if (c.Accepte)
            EXPECT_NE(Stats().Creer(s), 0u) << c.Espace << " " << c.Utilisateur;
        else
            EXPECT_THROW(Stats().Creer(s), EExceptionReferencementInvalide) << c.Espace << " " << c.Utilisateur;
    }
}

TEST_F(PublicationInternet, StatistiquesDesUtilisateurs) {
    const uint32_t e1 = Brut<TypeEleve>("Eleve");
    const uint32_t e2 = Brut<TypeEleve>("Eleve", [](TypeEleve& e) { e.Nom = QStringLiteral("B"); });
    auto creer = [this](TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t ARang) {
        TypeStatsUtilisateurInternet s;
        Stats().InitialiserArticle(s);
        s.Espace = AEspace;
        s.NumeroUtilisateur = AUtilisateur;
        s.RangUtilisateur = ARang;
        return Stats().Creer(s);
    };
    const uint32_t a = creer(Espace_Eleve, e1, 2);
    const uint32_t b = creer(Espace_Eleve, e2, 0);
    const uint32_t c = creer(Espace_Eleve, e1, 1);
    const uint32_t d = creer(Espace_Commun, e1, 0);
    EXPECT_THROW(creer(Espace_Eleve, e1, 2), EExceptionCreationImpossible);

    TCardinalDynArray n;
    Stats().GetNumerosParUtilisateur(Espace_Eleve, e1, n);
    EXPECT_EQ(Vecteur(n), (V{a, c})); // article order, not rank order
    Stats().GetNumerosParUtilisateur(Espace_Commun, e1, n);
    EXPECT_EQ(Vecteur(n), V{d});
    Stats().GetNumerosParEspace(Espace_Eleve, n);
    EXPECT_EQ(Vecteur(n), (V{a, b, c}));
    EXPECT_EQ(Stats().GetNombreParEspace(Espace_Eleve), 3u);
    EXPECT_EQ(Stats().GetNombreParEspace(Espace_Parent), 0u);
}

TEST_F(PublicationInternet, UnComptageParPageEspaceEtJour) {
    auto creer = [this](TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate) {
        TypeStatsPageInternet p;
        Pages().InitialiserArticle(p);
        p.Onglet = AOnglet;
        p.Espace = AEspace;
        p.Date = ADate;
        p.NombreDAcces = 1;
        return Pages().Creer(p);
    };
    creer(Onglet_Releve, Espace_Eleve, 46000);
    EXPECT_THROW(creer(Onglet_Releve, Espace_Eleve, 46000), EExceptionCreationImpossible);
    EXPECT_NE(creer(Onglet_Releve, Espace_Eleve, 46001), 0u);
    EXPECT_NE(creer(Onglet_Releve, Espace_Parent, 46000), 0u);
    EXPECT_NE(creer(Onglet_Bulletin, Espace_Eleve, 46000), 0u);
}

TEST_F(PublicationInternet, RessourceVerifieeSelonSonGenre) {
    const uint32_t salle = Brut<TypeSalle>("Salle");
    const uint32_t calendrier = Brut<TypeCalendrier>("Calendrier");
    struct Cas {
        TypeGenreRessourceEx Genre;
        uint32_t Ressource;
        uint32_t Calendrier;
        bool Accepte;
    };
    const Cas cas[] = {
        {SalleEx, salle, 0, true}, // no calendar
        {SalleEx, salle, calendrier, true},
        {SalleEx, 0, calendrier, false}, // a resource is required
        {SalleEx, 55, 0, false},
        {SalleEx, salle, 55, false}, // no such calendar
        {MatiereEx, 55, 0, true},    // a kind without table takes any number
    };
    for (const Cas& c : cas) {
        TypePublication p;
        Publications().InitialiserArticle(p);
        p.GenreRessourceEx = c.Genre;
        p.NumeroRessource = c.Ressource;
        p.NumeroCalendrier = c.Calendrier;
        if (c.Accepte)
            EXPECT_NE(Publications().Creer(p), 0u) << c.Genre << " " << c.Ressource << " " << c.Calendrier;
        else
            EXPECT_THROW(Publications().Creer(p), EExceptionReferencementInvalide)
                << c.Genre << " " << c.Ressource << " " << c.Calendrier;
    }
}

TEST_F(PublicationInternet, PublicationsDUneRessourceEtDUnCalendrier) {
    const uint32_t salle = Brut<TypeSalle>("Salle");
    const uint32_t eleve = Brut<TypeEleve>("Eleve");
    const uint32_t cal1 = Brut<TypeCalendrier>("Calendrier");
    const uint32_t cal2 = Brut<TypeCalendrier>("Calendrier", [](TypeCalendrier& c) { c.Rang = 2; });
    auto creer = [this](TypeGenrePublication AGenre, TypeGenreRessourceEx AGenreRessource, uint32_t ARessource,
                        uint32_t ACalendrier) {
        TypePublication p;
        Publications().InitialiserArticle(p);
        p.GenrePublication = AGenre;
        p.GenreRessourceEx = AGenreRessource;
        p.NumeroRessource = ARessource;
        p.NumeroCalendrier = ACalendrier;
        p.DatesPublication[0] = 46000.5; // week 1
        return Publications().Creer(p);
    };
    const uint32_t a = creer(gpTevHTML, SalleEx, salle, cal2);
    const uint32_t b = creer(gpTevImpression, SalleEx, salle, cal1);
    const uint32_t c = creer(gpTevHTML, SalleEx, salle, cal1);
    const uint32_t d = creer(gpTevHTML, EleveEx, eleve, cal1);
    EXPECT_THROW(creer(gpTevHTML, SalleEx, salle, cal1), EExceptionCreationImpossible);

    TCardinalDynArray n;
    Publications().GetNumerosParRessource(salle, SalleEx, n);
    EXPECT_EQ(Vecteur(n), (V{a, b, c}));
    // The same number under another kind is another resource.
    ASSERT_EQ(eleve, salle);
    Publications().GetNumerosParRessource(eleve, EleveEx, n);
    EXPECT_EQ(Vecteur(n), V{d});
    Publications().GetNumerosParNumeroCalendrier(cal1, n);
    EXPECT_EQ(Vecteur(n), (V{b, c, d}));
    Publications().GetNumerosParNumeroCalendrier(cal2, n);
    EXPECT_EQ(Vecteur(n), V{a});
    TypePublication lu;
    Publications().LireArticle(a, lu);
    EXPECT_EQ(lu.DatesPublication[0], 46000.5);
    EXPECT_EQ(lu.DatesPublication[51], 0.0);
}

} // namespace
} // namespace vsm
