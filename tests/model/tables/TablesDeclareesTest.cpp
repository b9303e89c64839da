// Tables produced from declarations: what every declared table gets from its
// generated class, created through the registry the way a school base does.

#include "tests/model/tables/TableAmb_OrigineEssai.h"
#include "tests/model/tables/decl/TablesEssai.h"
#include "tests/model/tables/decl/TablesEssaiRegistre.h"

#include "core/meta/ChampsRTTI.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class BaseEssai : public essai::TBaseDeclaree {
public:
    BaseEssai() : TBaseDeclaree(TablesEssaiRegistre(), {{"TParametresEssai", &FParametres}}) {}
    TXiCategorieEssai& Categories() { return Xi<TXiCategorieEssai>("CategorieEssai"); }
    TXiOrigineEssai& Origines() { return Xi<TXiOrigineEssai>("OrigineEssai"); }
    TXiEvenementEssai& Evenements() { return Xi<TXiEvenementEssai>("EvenementEssai"); }

    TParametresEssai FParametres;
};

uint32_t Categorie(TXiCategorieEssai& T, const QString& ALibelle) {
    TypeCategorieEssai c;
    c.Libelle = ALibelle;
    return T.Creer(c);
}

uint32_t Evenement(TXiEvenementEssai& T, TypeGenreEssai AGenre, double ADate) {
    TypeEvenementEssai e;
    e.Genre = AGenre;
    e.Date = ADate;
    return T.Creer(e);
}

uint32_t Origine(TXiOrigineEssai& T, TypeOrigineCreationEssai AOrigine, const QString& ACode) {
    TypeOrigineEssai o;
    o.OrigineCreation = AOrigine;
    o.Code = ACode;
    return T.Creer(o);
}

TEST(TablesDeclarees, RegistreDansLOrdreDeCreationAvecSesConstructeurs) {
    BaseEssai base;
    EXPECT_EQ(base.Ordre(), (std::vector<std::string>{"CategorieEssai", "OrigineEssai", "EvenementEssai"}));
    const TDeclarationTable& e = TablesEssaiRegistre()[2];
    EXPECT_STREQ(e.Unite, "TableAmb_EvenementEssai");
    EXPECT_EQ(e.Enregistrement, &TypeInfoTypeEvenementEssai);
    ASSERT_EQ(e.Tables.size(), 2u);
    EXPECT_STREQ(e.Tables[0], "CategorieEssai");
    ASSERT_EQ(e.Parametres.size(), 1u);
    EXPECT_STREQ(e.Parametres[0], "TParametresEssai");
    EXPECT_EQ(base.Evenements().ParametresEssai(), &base.FParametres);
    EXPECT_EQ(base.Evenements().XiCategorieEssai(), &base.Categories());
    EXPECT_EQ(base.Evenements().XiOrigineEssai(), &base.Origines());
}

TEST(TablesDeclarees, ChampsNommesParCheminEtParIndice) {
    BaseEssai base;
    const TInfosChamps& infos = base.Evenements().InfosChamps();
    for (const char* nom : {"periode.fin", "Voisins[GE_Trois]", "Notes[0]", "Notes[2]", "Genres"})
        EXPECT_NE(infos.GetInfoChamp(QString::fromLatin1(nom)), nullptr) << nom;
    EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("Notes[3]")), nullptr);
    EXPECT_EQ(infos.GetChamps(QStringLiteral("Voisins[*]")).size(), 4u);
}

TEST(TablesDeclarees, IdentsTiresDUnCompteurQuiNeRevientPasEnArriere) {
    BaseEssai base;
    TXiCategorieEssai& t = base.Categories();
    const uint32_t a = Categorie(t, QStringLiteral("A"));
    const uint32_t b = Categorie(t, QStringLiteral("B"));
    EXPECT_EQ(t.IdentDeNumero(a), 1u);
    EXPECT_EQ(t.IdentDeNumero(b), 2u);
    t.Supprimer(b);
    EXPECT_EQ(t.IdentDeNumero(Categorie(t, QStringLiteral("C"))), 3u);
}

TEST(TablesDeclarees, IndexUniqueSurUnTexteIgnoreLaCasse) {
    BaseEssai base;
    TXiCategorieEssai& t = base.Categories();
    Categorie(t, QStringLiteral("Sciences"));
    try {
        Categorie(t, QStringLiteral("SCIENCES"));
        FAIL() << "created";
    } catch (const EExceptionCreationImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur : création de l'article impossible"));
    }
    EXPECT_EQ(t.NombreArticles(), 1u);
    TypeCategorieEssai c;
    c.Libelle = QStringLiteral("sciences");
    ASSERT_EQ(t.IndexRefusantArticle(c).size(), 1u);
    EXPECT_EQ(t.IndexRefusantArticle(c)[0], t.IndexLibelle());
    c.Libelle = QStringLiteral("Lettres");
    EXPECT_TRUE(t.IndexRefusantArticle(c).empty());
}

TEST(TablesDeclarees, IndexCroissantPuisDecroissantPuisParNumero) {
    BaseEssai base;
    TXiEvenementEssai& t = base.Evenements();
    const uint32_t n1 = Evenement(t, GE_Deux, 10);
    const uint32_t n2 = Evenement(t, GE_Un, 5);
    const uint32_t n3 = Evenement(t, GE_Deux, 30);
    const uint32_t n4 = Evenement(t, GE_Un, 20);
    const uint32_t n5 = Evenement(t, GE_Deux, 30);
    EXPECT_EQ(Vecteur(t.IndexGenreDate()->Numeros()), (std::vector<uint32_t>{n4, n2, n3, n5, n1}));

    // Rank reading, and the empty article past the end.
    TypeEvenementEssai lu;
    EXPECT_EQ(t.IndexGenreDate()->LireArticleDeRang(3, lu), n3);
    EXPECT_EQ(lu.Date, 30);
    EXPECT_EQ(t.IndexGenreDate()->LireArticleDeRang(6, lu), 0u);
    EXPECT_EQ(lu.Date, 0);

    // A cursor set on a key walks on past the end of the key.
    TypeEvenementEssai cle;
    cle.Genre = GE_Deux;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(t.IndexGenreDate(), &cle, 1);
    std::vector<double> dates;
    while (curseur.SuivantEtLireArticle(lu))
        dates.push_back(lu.Date);
    EXPECT_EQ(dates, (std::vector<double>{30, 30, 10}));
    EXPECT_EQ(lu.Date, 0);
}

TEST(TablesDeclarees, RechercheSurLesPremiersChampsDeLaCle) {
    BaseEssai base;
    TXiEvenementEssai& t = base.Evenements();
    const uint32_t c1 = Categorie(base.Categories(), QStringLiteral("Un"));
    const uint32_t c2 = Categorie(base.Categories(), QStringLiteral("Deux"));
    auto creer = [&](uint32_t A, uint32_t B) {
        TypeEvenementEssai e;
        e.NumeroA = A;
        e.NumeroB = B;
        e.Date = B;
        return t.Creer(e);
    };
    creer(c1, 9);
    const uint32_t premier = creer(c2, 4);
    creer(c2, 7);
    TypeEvenementEssai cle;
    cle.NumeroA = c2;
    cle.NumeroB = 99;
    EXPECT_EQ(t.IndexNumeroANumeroB()->ChercherPremier(cle, 1), premier);
    EXPECT_EQ(t.IndexNumeroANumeroB()->CompterEgaux(cle, 1), 2u);
    EXPECT_EQ(t.IndexNumeroANumeroB()->ChercherPremier(cle, 0), 0u);
    EXPECT_EQ(t.IndexNumeroANumeroB()->ChercherPremierEtLire(cle, 0), 0u);
    EXPECT_EQ(cle.NumeroB, 99u);
    EXPECT_EQ(t.IndexNumeroANumeroB()->ChercherPremierEtLire(cle, 1), premier);
    EXPECT_EQ(cle.NumeroB, 4u);
}

TEST(TablesDeclarees, IndexDeclareParLaTable) {
    BaseEssai base;
    TXiOrigineEssai& t = base.Origines();
    // User articles stay out of the index and may share a code.
    Origine(t, OCE_Utilisateur, QStringLiteral("X"));
    Origine(t, OCE_Utilisateur, QStringLiteral("X"));
    EXPECT_EQ(t.IndexCode()->Nombre(), 0u);
    // A non-unique article is accepted beside a unique one of the same key...
    const uint32_t a = Origine(t, OCE_Pre_A, QStringLiteral("A"));
    const uint32_t c = Origine(t, OCE_Expl_C, QStringLiteral("a"));
    EXPECT_EQ(Vecteur(t.IndexCode()->Numeros()), (std::vector<uint32_t>{a, c}));
    // ...but a unique one is refused whatever the mode of the article holding its key.
    EXPECT_THROW(Origine(t, OCE_Pre_B, QStringLiteral("A")), EExceptionCreationImpossible);
    Origine(t, OCE_Expl_C, QStringLiteral("C"));
    EXPECT_THROW(Origine(t, OCE_Pre_B, QStringLiteral("c")), EExceptionCreationImpossible);
}

TEST(TablesDeclarees, ArticleVideDeLaTable) {
    BaseEssai base;
    TXiOrigineEssai& t = base.Origines();
    TypeOrigineEssai o;
    o.Code = QStringLiteral("reste");
    EXPECT_FALSE(t.LireArticleSiExiste(0, o));
    EXPECT_TRUE(o.Code.isEmpty());
    EXPECT_FALSE(o.Actif); // the empty article carries no default...
    t.InitialiserArticle(o);
    EXPECT_TRUE(o.Actif); // ...a new article does
    try {
        t.LireArticle(0, o);
        FAIL() << "read";
    } catch (const EExceptionArticleInexistant& e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Article inexistant"))) << e.Message().toStdString();
    }
    const uint32_t n = Origine(t, OCE_Pre_A, QStringLiteral("A"));
    EXPECT_TRUE(t.LireArticleSiExiste(n, o));
    EXPECT_EQ(o.Code, QStringLiteral("A"));
    EXPECT_FALSE(o.Actif);
}

TEST(TablesDeclarees, ArticlesProtegesJusquAuVidage) {
    BaseEssai base;
    TXiOrigineEssai& t = base.Origines();
    const uint32_t a = Origine(t, OCE_Pre_A, QStringLiteral("A"));
    const uint32_t u = Origine(t, OCE_Utilisateur, QStringLiteral("U"));
    t.ProtegerArticle(a);
    EXPECT_FALSE(t.EstModifiable(a));
    EXPECT_FALSE(t.EstSupprimable(a));
    EXPECT_TRUE(t.EstModifiable(u));
    EXPECT_TRUE(t.EstSupprimable(u));
    t.Vider();
    EXPECT_FALSE(t.EstProtege(a));
}

TEST(TablesDeclarees, ReferencesDeclarees) {
    BaseEssai base;
    TXiEvenementEssai& t = base.Evenements();
    TXiCategorieEssai& categories = base.Categories();
    const uint32_t cat = Categorie(categories, QStringLiteral("C"));
    const uint32_t origine = Origine(base.Origines(), OCE_Pre_A, QStringLiteral("A"));

    // One reference per element of the array indexed by a four-value enumeration.
    int voisins = 0;
    for (const auto& r : t.ReferencementsSortants())
        voisins += r->Champ()->FNomChamp.startsWith(QStringLiteral("Voisins["));
    EXPECT_EQ(voisins, 4);

    struct Cas {
        const char* nom;
        void (*remplir)(TypeEvenementEssai&, uint32_t cat, uint32_t ident);
        bool accepte;
    };
    const Cas cas[] = {
        {"all zero", [](TypeEvenementEssai&, uint32_t, uint32_t) {}, true},
        {"number", [](TypeEvenementEssai& e, uint32_t c, uint32_t) { e.NumeroA = c; }, true},
        {"dangling number", [](TypeEvenementEssai& e, uint32_t c, uint32_t) { e.NumeroA = c + 1; }, false},
        {"array element", [](TypeEvenementEssai& e, uint32_t c, uint32_t) { e.Voisins[GE_Trois] = c; }, true},
        {"dangling element", [](TypeEvenementEssai& e, uint32_t c, uint32_t) { e.Voisins[GE_Trois] = c + 5; }, false},
        {"ident", [](TypeEvenementEssai& e, uint32_t, uint32_t i) { e.IdentOrigine = i; }, true},
        {"dangling ident", [](TypeEvenementEssai& e, uint32_t, uint32_t i) { e.IdentOrigine = i + 1; }, false},
        {"dangling parent", [](TypeEvenementEssai& e, uint32_t, uint32_t) { e.NumeroParent = 7; }, false},
    };
    const uint32_t ident = base.Origines().IdentDeNumero(origine);
    for (const Cas& c : cas) {
        TypeEvenementEssai e;
        c.remplir(e, cat, ident);
        if (c.accepte)
            EXPECT_NE(t.Creer(e), 0u) << c.nom;
        else
            EXPECT_THROW(t.Creer(e), EExceptionReferencementInvalide) << c.nom;
    }
    EXPECT_THROW(categories.Supprimer(cat), EExceptionReferencementArticleSurSuppression);

    // A value forbidden on every element of the array.
    t.InterdireValeurReference(QStringLiteral("Voisins[*]"), cat);
    TypeEvenementEssai e;
    e.Voisins[GE_Un] = cat;
    EXPECT_THROW(t.Creer(e), EExceptionReferencementInvalide);
    try {
        t.InterdireValeurReference(QStringLiteral("Absent[*]"), 1);
        FAIL() << "declared";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Reference champ invalide : Absent[*]"));
    }
    try {
        t.InterdireValeurReference(QStringLiteral("NumeroB"), 1);
        FAIL() << "declared";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("Referencement non declare sur champ : NumeroB"));
    }
}

TEST(TablesDeclarees, LecteursDeChamps) {
    BaseEssai base;
    TXiCategorieEssai& t = base.Categories();
    TypeCategorieEssai c;
    c.Libelle = QStringLiteral("Arts");
    c.Rang = 4;
    const uint32_t n = t.Creer(c);
    EXPECT_EQ(t.GetLibelle(n), QStringLiteral("Arts"));
    EXPECT_EQ(t.GetRang(n), 4);
    EXPECT_EQ(t.GetLibelle(n + 1), QString());
    EXPECT_EQ(t.GetRang(0), 0);
}

TEST(TablesDeclarees, RechercheToleranteParLibelle) {
    BaseEssai base;
    TXiCategorieEssai& t = base.Categories();
    const uint32_t ete = Categorie(t, QStringLiteral("Été indien"));
    const uint32_t blancs = Categorie(t, QStringLiteral("Cinéma  "));
    Categorie(t, QStringLiteral("Éducation musicale"));
    struct Cas {
        const char* texte;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"ete indien", ete}, {"ÉTÉ INDIEN", ete},
        {"Ëtè indien", ete}, {"cinema", blancs}, // the stored label ends in blanks
        {"Education", 0},                        // a longer label only begins with it
        {"ete indien ", 0},                      // a blank typed at the end leads past the label
        {"Inconnu", 0},      {"", 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(t.ChercherParLibelleTolerant(t.IndexLibelle(), QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(TablesDeclarees, ErreursDeCreationDIndex) {
    BaseEssai base;
    TXiEvenementEssai& t = base.Evenements();
    struct Cas {
        QStringList champs;
        const char* message;
    };
    const Cas cas[] = {
        {{QStringLiteral("!Absent")},
         "Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non renseignées ! : "},
        {{QStringLiteral("Periode")},
         "Erreur lors de la création de l'index : par de comparateur pour le champ \"Periode\""},
    };
    for (const Cas& c : cas) {
        try {
            t.CreerIndex(false, c.champs);
            ADD_FAILURE() << c.message;
        } catch (const EExceptionErreurCreationIndex& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(TablesDeclarees, CurseurAuDebutDansLOrdreDesNumeros) {
    BaseEssai base;
    TXiCategorieEssai& t = base.Categories();
    Categorie(t, QStringLiteral("Z"));
    Categorie(t, QStringLiteral("A"));
    TCurseurIndexXi curseur;
    t.InitialiserCurseurAuDebut(curseur);
    QStringList lus;
    TypeCategorieEssai c;
    while (curseur.SuivantEtLireArticle(c))
        lus << c.Libelle;
    EXPECT_EQ(lus, (QStringList{QStringLiteral("Z"), QStringLiteral("A")}));
}

} // namespace
} // namespace vsm
