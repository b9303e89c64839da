// The stored forms of the web space: the layouts of each file, what a
// deletion writes, the authors of events and news items, the audiences of
// each, the old idents of grades files before 12, the built-in categories
// known by their default names, the texts of the oldest grades files and the
// widths of the fixed layouts.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_InternetCategorie.h"
#include "model/stored/NetTableAmb_InternetEvenement.h"
#include "model/stored/NetTableAmb_InternetInfosDiverses.h"
#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"
#include "model/stored/NetTableAmb_InternetRelationEvenementPublic.h"
#include "model/stored/NetTableAmb_InternetReponseQuest.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_InternetAliment.h"
#include "model/tables/TableAmb_InternetCategorie.h"
#include "model/tables/TableAmb_InternetEvenement.h"
#include "model/tables/TableAmb_InternetInfosDiverses.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetInternet : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiInternetCategorie& Categories() { return FBase.Xi<TXiInternetCategorie>(); }

    QString Classe(const char16_t* ASection) {
        TNetXi* net = Net(ASection);
        return net ? net->ClassName() : QString();
    }
    uint32_t Login(TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        auto& t = FBase.Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_Academie, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return t.Creer(a);
    }
    uint32_t Inspecteur(const QString& ANom) {
        auto& t = FBase.Xi<TXiInspecteurPedagogique>();
        TypeInspecteurPedagogique i;
        t.InitialiserArticle(i);
        i.Nom = ANom;
        i.NumeroAuthentifiant = Login(GAut_Amberon, ANom);
        i.NumeroAuthentifiantENT = Login(GAut_ENT, ANom);
        return t.Creer(i);
    }
    uint32_t Categorie(const QString& ANom) {
        TypeInternetCategorie c;
        Categories().InitialiserArticle(c);
        c.Nom = ANom;
        return Categories().Creer(c);
    }
    uint32_t Actualite(const QString& ATitre) {
        auto& t = FBase.Xi<TXiInternetInfosDiverses>();
        TypeInternetInfosDiverses i;
        t.InitialiserArticle(i);
        i.Titre = ATitre;
        i.NumeroCategorie = Categorie(ATitre);
        return t.Creer(i);
    }
    uint32_t Evenement(const QString& ATitre) {
        auto& t = FBase.Xi<TXiInternetEvenement>();
        TypeInternetEvenement e;
        t.InitialiserArticle(e);
        e.Titre = ATitre;
        return t.Creer(e);
    }
};

TEST_F(NetInternet, TheLayoutsOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char16_t* Section;
        const char* Classe; // "" for none
    };
    const Cas cas[] = {
        {POV_TEV, {15}, u"INTERNETALIMENT", ""},
        {POV_TEV, {16, 0, 0, 0}, u"INTERNETALIMENT", "TNetInternetAlimentAmbAvant2000"},
        {POV_TEV, {17}, u"INTERNETCATEGORIE", ""},
        {POV_KORVANE, {10}, u"INTERNETCATEGORIE", "TNetInternetCategorieKORAvantAmberon"},
        {POV_SN, {10, 1}, u"INTERNETCATEGORIE", "TNetInternetCategorie"},
        {POV_KORVANE, {11}, u"INTERNETINFOSDIVERSES", "TNetInternetInfosDiversesKORAvant12_0_0"},
        {POV_KORVANE, {12, 0, 0, 0}, u"INTERNETINFOSDIVERSES", "TNetInternetInfosDiversesAmberonAvant21_0_0"},
        {POV_SN, {11}, u"INTERNETINFOSDIVERSES", "TNetInternetInfosDiversesAmberonAvant21_0_0"},
        {POV_AMBERON, {21}, u"INTERNETINFOSDIVERSES", "TNetInternetInfosDiverses"},
        {POV_KORVANE, {19}, u"INTERNETEVENEMENT", "TNetInternetEvenementAmbAvant2000"},
        {POV_AMBERON, {20, 0, 0, 0}, u"INTERNETEVENEMENT", "TNetInternetEvenementAvant21_0_0"},
        {POV_TEV, {21, 0, 0, 0}, u"INTERNETEVENEMENT", "TNetInternetEvenement"},
        {POV_KORVANE, {10}, u"INTERNETRELATIONACTUALITEPUBLIC", ""},
        {POV_KORVANE, {11, 2}, u"INTERNETRELATIONACTUALITEPUBLIC", "TNetInternetRelationActualitePublicKORAvant12_0_0"},
        {POV_KORVANE, {11, 5}, u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", ""},
        {POV_KORVANE, {12, 1}, u"INTERNETRELATIONEVENEMENTPUBLIC", "TNetInternetRelationEvenementPublic"},
        {POV_KORVANE,
         {12, 0, 0, 0},
         u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
         "TNetInternetRelationEvenementDocJointEtablissement"},
        {POV_KORVANE, {11}, u"INTERNETREPONSEQUEST", "TNetInternetReponseQuestKORAvant12_0_0"},
        {POV_AMBERON, {19}, u"INTERNETREPONSEQUEST", ""},
        {POV_AMBERON, {20, 0, 0, 0}, u"INTERNETREPONSEQUEST", "TNetInternetReponseQuest"},
    };
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        EXPECT_EQ(Classe(c.Section).toStdString(), c.Classe)
            << QString::fromUtf16(c.Section).toStdString() << " " << int(c.Produit) << " v" << int(c.Version[0]);
    }
}

TEST_F(NetInternet, ADeletionWritesNothingExceptForTheRelationsToAudiencesAndDocuments) {
    Instancier(POV_AMBERON, V({22}));
    const uint32_t classe = FArticles.Classe(QStringLiteral("6A"));
    auto& aliments = FBase.Xi<TXiInternetAliment>();
    TypeInternetAliment a;
    aliments.InitialiserArticle(a);
    a.Ident = 12;
    a.Nom = QStringLiteral("Frites");
    a.Plat = TypeGenrePlat::Accompagnement;
    auto* netAliment = Net<TNetInternetAliment>(u"INTERNETALIMENT");
    ASSERT_NE(netAliment, nullptr);
    IPtr<IErreur> e;
    TypeNetInternetAliment sa;
    netAliment->ConvertirTypeEnNet(a, sa, e, 0, GenreConversionSuppression);
    EXPECT_EQ(sa.Ident, 0u);
    EXPECT_TRUE(sa.Nom.isEmpty());
    netAliment->ConvertirTypeEnNet(a, sa, e, 0, GenreConversionModification);
    EXPECT_EQ(sa.Ident, 12u);
    EXPECT_EQ(sa.Nom, QStringLiteral("Frites"));

    auto* netPublic = Net<TNetInternetRelationEvenementPublic>(u"INTERNETRELATIONEVENEMENTPUBLIC");
    ASSERT_NE(netPublic, nullptr);
    TypeInternetRelationEvenementPublic r{};
    r.Ident = 4;
    r.GenrePublic = InternetPublic_Classe;
    r.NumeroPublic = classe;
    TypeNetInternetRelationEvenementPublic sr;
    netPublic->ConvertirTypeEnNet(r, sr, e, 0, GenreConversionSuppression);
    EXPECT_EQ(sr.Ident, 4u);
    EXPECT_EQ(sr.IdentPublic, Ident<TXiClasse>(classe));
    EXPECT_EQ(sr.GenrePublic, InternetPublic_Classe);
}

TEST_F(NetInternet, TheAuthorOfAnEventOrANewsItem) {
    Instancier(POV_AMBERON, V({22}));
    const uint32_t inspecteur = Inspecteur(QStringLiteral("Martin"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Dupont"));
    const uint32_t categorie = Categorie(QStringLiteral("Sorties"));
    auto* evenements = Net<TNetInternetEvenement>(u"INTERNETEVENEMENT");
    auto* infos = Net<TNetInternetInfosDiverses>(u"INTERNETINFOSDIVERSES");
    ASSERT_TRUE(evenements && infos);

    struct Cas {
        TypeGenreIndividu Genre;
        uint32_t Numero;
        uint32_t IdentEvenement; // expected ident, and whether an error
        bool ErreurEvenement;
        uint32_t IdentInfo;
        bool ErreurInfo;
    };
    const uint32_t identInspecteur = Ident<TXiInspecteurPedagogique>(inspecteur);
    const uint32_t identPersonnel = Ident<TXiPersonnel>(personnel);
    const Cas cas[] = {
        {tGI_Administratif, 0, 0, false, 0, false},
        {tGI_Inspecteur, inspecteur, identInspecteur, false, 0, true},
        {tGI_Personnel, personnel, identPersonnel, false, identPersonnel, false},
        {tGI_Personnel, 0, 0, true, 0, true},
        {tGI_ProfesseurHistorique, 3, 0, true, 0, true},
    };
    for (const Cas& c : cas) {
        const std::string quoi = std::to_string(int(c.Genre));
        TypeInternetEvenement ev{};
        ev.GenreIndividu = c.Genre;
        ev.NumeroIndividu = c.Numero;
        TypeNetInternetEvenement sev;
        IPtr<IErreur> e;
        evenements->ConvertirTypeEnNet(ev, sev, e, 0, GenreConversionModification);
        EXPECT_EQ(sev.IdentIndividu, c.IdentEvenement) << quoi;
        EXPECT_EQ(bool(e), c.ErreurEvenement) << quoi;

        TypeInternetInfosDiverses info{};
        info.GenreIndividu = c.Genre;
        info.NumeroIndividu = c.Numero;
        info.NumeroCategorie = categorie;
        TypeNetInternetInfosDiverses sinfo;
        IPtr<IErreur> ei;
        infos->ConvertirTypeEnNet(info, sinfo, ei, 0, GenreConversionModification);
        EXPECT_EQ(sinfo.IdentIndividu, c.IdentInfo) << quoi;
        EXPECT_EQ(bool(ei), c.ErreurInfo) << quoi;
    }

    // Reading mirrors writing.
    TypeNetInternetEvenement sev{};
    sev.GenreIndividu = tGI_Inspecteur;
    sev.IdentIndividu = identInspecteur;
    TypeInternetEvenement ev;
    IPtr<IErreur> e;
    evenements->ConvertirNetEnType(sev, ev, e, GenreConversionCreation);
    EXPECT_EQ(ev.NumeroIndividu, inspecteur);
    EXPECT_FALSE(e);
    TypeNetInternetInfosDiverses sinfo{};
    sinfo.GenreIndividu = tGI_Inspecteur;
    sinfo.IdentIndividu = identInspecteur;
    sinfo.GenreReponse = 0x0102;
    TypeInternetInfosDiverses info;
    infos->ConvertirNetEnType(sinfo, info, e, GenreConversionCreation);
    EXPECT_EQ(info.NumeroIndividu, 0u);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Individu inexistant")));
    EXPECT_EQ(info.GenreReponse, TypeGenreReponseInternetInfosDiverses::OuiNon);
}

TEST_F(NetInternet, TheAudienceOfAnEventIsNarrowerThanThatOfANewsItem) {
    Instancier(POV_AMBERON, V({22}));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Durand"));
    const uint32_t identEleve = Ident<TXiEleve>(eleve);
    auto* actualites = Net<TNetInternetRelationActualitePublic>(u"INTERNETRELATIONACTUALITEPUBLIC");
    auto* evenements = Net<TNetInternetRelationEvenementPublic>(u"INTERNETRELATIONEVENEMENTPUBLIC");
    ASSERT_TRUE(actualites && evenements);

    const uint32_t actualite = Actualite(QStringLiteral("Kermesse"));
    const uint32_t evenement = Evenement(QStringLiteral("Conseil"));
    TypeNetInternetRelationActualitePublic sa{};
    sa.IdentInternetActualite = Ident<TXiInternetInfosDiverses>(actualite);
    sa.GenrePublic = InternetPublic_Eleve;
    sa.IdentPublic = identEleve;
    TypeInternetRelationActualitePublic a;
    IPtr<IErreur> e;
    actualites->ConvertirNetEnType(sa, a, e, GenreConversionCreation);
    EXPECT_EQ(a.NumeroPublic, eleve);
    EXPECT_FALSE(e);
    // A member that does not exist, or none, is an error.
    sa.IdentPublic = 0;
    actualites->ConvertirNetEnType(sa, a, e, GenreConversionCreation);
    EXPECT_EQ(a.NumeroPublic, 0u);
    EXPECT_EQ(Messages(e).size(), 1);

    TypeNetInternetRelationEvenementPublic sv{};
    sv.IdentInternetEvenement = Ident<TXiInternetEvenement>(evenement);
    sv.GenrePublic = InternetPublic_Eleve;
    sv.IdentPublic = identEleve;
    TypeInternetRelationEvenementPublic v;
    e = nullptr;
    evenements->ConvertirNetEnType(sv, v, e, GenreConversionCreation);
    EXPECT_EQ(v.NumeroPublic, 0u);
    EXPECT_FALSE(e);
    v.NumeroPublic = eleve;
    v.NumeroInternetEvenement = evenement;
    evenements->ConvertirTypeEnNet(v, sv, e, 0, GenreConversionModification);
    EXPECT_EQ(sv.IdentPublic, 0u);
    EXPECT_FALSE(e);
}

TEST_F(NetInternet, GradesFilesBefore12NameInspectorsAndStaffByTheirOldIdents) {
    const uint32_t inspecteur = Inspecteur(QStringLiteral("Martin"));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Dupont"));
    const uint32_t classe = FArticles.Classe(QStringLiteral("6A"));
    TDictionnaireConvertisseurs& c = Convertisseurs();
    c.AjouterTranslateurCardinal(QStringLiteral("AgentKorEnInspecteurPedagogique"));
    c.AjouterTranslation(QStringLiteral("AgentKorEnInspecteurPedagogique"), 70,
                         Ident<TXiInspecteurPedagogique>(inspecteur));
    c.AjouterTranslateurCardinal(QStringLiteral("AgentKorEnPersonnel"));
    c.AjouterTranslation(QStringLiteral("AgentKorEnPersonnel"), 80, Ident<TXiPersonnel>(personnel));

    // The audiences are stored from 11.0.0.0 on.
    Instancier(POV_KORVANE, V({11, 5}));
    auto* actualites = Net<TNetInternetRelationActualitePublicKORAvant12_0_0>(u"INTERNETRELATIONACTUALITEPUBLIC");
    auto* evenements = Net<TNetInternetRelationEvenementPublicKORAvant12_0_0>(u"INTERNETRELATIONEVENEMENTPUBLIC");
    ASSERT_TRUE(actualites && evenements);
    struct Cas {
        TypeGenreInternetPublic Genre;
        uint32_t IdentStocke;
        uint32_t Numero;
        bool Erreur;
    };
    const Cas cas[] = {
        {InternetPublic_Inspecteur, 70, inspecteur, false},
        {InternetPublic_Personnel, 80, personnel, false},
        {InternetPublic_Personnel, 81, 0, true}, // no translation
        {InternetPublic_Classe, Ident<TXiClasse>(classe), classe, false},
    };
    for (const Cas& k : cas) {
        const std::string quoi = std::to_string(int(k.Genre)) + "/" + std::to_string(k.IdentStocke);
        TypeNetInternetRelationActualitePublicKORAvant12_0_0 sa{};
        sa.GenrePublic = k.Genre;
        sa.IdentPublic = k.IdentStocke;
        TypeInternetRelationActualitePublic a;
        IPtr<IErreur> e;
        actualites->ConvertirDepuisStockage(&sa, &a, e, false);
        EXPECT_EQ(a.NumeroPublic, k.Numero) << quoi;
        EXPECT_EQ(Messages(e).size() == 2, k.Erreur) << quoi; // the news item is missing too

        TypeNetInternetRelationEvenementPublicKORAvant12_0_0 sv{};
        sv.GenrePublic = k.Genre;
        sv.IdentPublic = k.IdentStocke;
        TypeInternetRelationEvenementPublic v;
        evenements->ConvertirDepuisStockage(&sv, &v, e, false);
        EXPECT_EQ(v.NumeroPublic, k.Numero) << quoi;
    }
}

TEST_F(NetInternet, GradesFilesBefore20KnowTheBuiltInCategoriesByTheirDefaultNames) {
    struct Cas {
        const char16_t* NomParDefaut;
        TypeOrigineCreationInternetCategorie Origine;
    };
    const Cas cas[] = {{u"SPORTS", OCIC_Pre_EvenementsSportifs},
                       {u"sorties", OCIC_Pre_Sorties},
                       {u"Arts", OCIC_Pre_EvenementsArtistiques},
                       {u"Divers", OCIC_Pre_Divers},
                       {u"", OCIC_Utilisateur},
                       {u"Sports d'hiver", OCIC_Utilisateur}};
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetInternetCategorieKORAvantAmberon>(u"INTERNETCATEGORIE");
    ASSERT_NE(net, nullptr);
    for (const Cas& c : cas) {
        TypeNetInternetCategorieKORAvantAmberon s{};
        s.Ident = 9;
        s.Nom = QStringLiteral("Mes sorties");
        s.NomParDefaut = QString::fromUtf16(c.NomParDefaut);
        s.Publiee = true;
        TypeInternetCategorie lu;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(lu.OrigineCreation, c.Origine) << QString::fromUtf16(c.NomParDefaut).toStdString();
        EXPECT_EQ(lu.Nom, QStringLiteral("Mes sorties"));
        EXPECT_TRUE(lu.Publiee);
    }
    EXPECT_EQ(essai::TailleEnregistrementNet(*net, TypeNetInternetCategorieKORAvantAmberon{}), 214);
}

TEST_F(NetInternet, TheBuiltInCategories) {
    TypeInternetCategorie c;
    Categories().InitialiserArticle(c);
    c.Nom = QStringLiteral("ARTS");
    const uint32_t arts = Categories().Creer(c);

    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxInternetCategorie>(&FBase));
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Categories().NombreArticles(), 1u);
    EXPECT_EQ(Categories().Contenu(arts)->OrigineCreation, OCIC_Utilisateur);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Categories().NombreArticles(), 4u);
    EXPECT_EQ(Categories().Contenu(arts)->OrigineCreation, OCIC_Pre_EvenementsArtistiques);
    const uint32_t sports = Categories().ChercherParOrigine(OCIC_Pre_EvenementsSportifs);
    ASSERT_NE(sports, 0u);
    EXPECT_EQ(Categories().Contenu(sports)->Nom, QStringLiteral("Sports"));
    EXPECT_TRUE(Categories().Contenu(sports)->Publiee);
    EXPECT_TRUE(Categories().Contenu(sports)->AvecReponse);
    EXPECT_EQ(Categories().Contenu(sports)->NumeroFichierExterne, 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Categories().NombreArticles(), 4u);
}

TEST_F(NetInternet, OlderLayoutsFillWhatTheyLack) {
    Instancier(POV_KORVANE, V({11}));
    auto* infos = Net<TNetInternetInfosDiversesKORAvant12_0_0>(u"INTERNETINFOSDIVERSES");
    ASSERT_NE(infos, nullptr);
    TypeNetInternetInfosDiversesKORAvant12_0_0 si{};
    si.Titre = QStringLiteral("Sortie au musée");
    si.GenreReponse = TypeGenreReponseInternetInfosDiverses::Enumere;
    si.IdentTexteQuestion = 0;
    TypeInternetInfosDiverses info;
    FBase.Xi<TXiInternetInfosDiverses>().InitialiserArticle(info);
    info.GenreIndividu = tGI_Professeur;
    info.NumeroIndividu = 5;
    IPtr<IErreur> e;
    infos->ConvertirDepuisStockage(&si, &info, e, false);
    EXPECT_EQ(info.Titre, QStringLiteral("Sortie au musée"));
    EXPECT_EQ(info.GenreReponse, TypeGenreReponseInternetInfosDiverses::Enumere);
    EXPECT_EQ(info.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(info.NumeroIndividu, 0u);
    EXPECT_TRUE(info.TexteQuestion.isEmpty());
    EXPECT_EQ(essai::TailleEnregistrementNet(*infos, si), 1369);

    Instancier(POV_AMBERON, V({20, 1}));
    auto* evenements = Net<TNetInternetEvenementAvant21_0_0>(u"INTERNETEVENEMENT");
    ASSERT_NE(evenements, nullptr);
    TypeNetInternetEvenementAvant21_0_0 se{};
    se.Titre = QStringLiteral("Conseil");
    se.IdentTEVSession = 77;
    TypeInternetEvenement ev{};
    ev.Verrouille = true;
    ev.GenreIndividu = tGI_Personnel;
    evenements->ConvertirDepuisStockage(&se, &ev, e, false);
    EXPECT_EQ(ev.IdentTEVSession, 77u);
    EXPECT_FALSE(ev.Verrouille);
    EXPECT_EQ(ev.GenreIndividu, tGI_Administratif);
}

TEST_F(NetInternet, FixedLayoutsTakeTheirWidthInTheFile) {
    Instancier(POV_KORVANE, V({11, 5}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETALIMENT"), TypeNetInternetAlimentAmbAvant2000{}), 207);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETENUMERE"), TypeNetInternetEnumereAmbAvant2000{}), 47);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETEVENEMENT"), TypeNetInternetEvenementAmbAvant2000{}), 662);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETLISTEREPONSE"), TypeNetInternetListeReponseAmbAvant2000{}),
              74);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETRELATIONACTUALITEPUBLIC"),
                                             TypeNetInternetRelationActualitePublicKORAvant12_0_0{}),
              14);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETRELATIONEVENEMENTPUBLIC"),
                                             TypeNetInternetRelationEvenementPublicKORAvant12_0_0{}),
              13);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETREPAS"), TypeNetInternetRepasAmbAvant2000{}), 315);
    EXPECT_EQ(
        essai::TailleEnregistrementNet(*Net(u"INTERNETREPONSEQUEST"), TypeNetInternetReponseQuestKORAvant12_0_0{}), 32);
    Instancier(POV_AMBERON, V({22}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT"),
                                             TypeNetInternetRelationActualiteDocJointEtablissement{}),
              12);
}

} // namespace
} // namespace vsm
