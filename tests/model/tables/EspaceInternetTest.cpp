// The web space: the families of tabs, the locked built-in news categories,
// news items with their authors, audiences and answers, calendar events and
// their audiences, members checked in the table of their kind.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_InternetCategorie.h"
#include "model/tables/TableAmb_InternetEvenement.h"
#include "model/tables/TableAmb_InternetInfosDiverses.h"
#include "model/tables/TableAmb_InternetRelationActualitePublic.h"
#include "model/tables/TableAmb_InternetRelationEvenementPublic.h"
#include "model/tables/TableAmb_InternetReponseQuest.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_PersonnelHistorique.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/Type_EspaceInternet.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

// The tables the school base registers for the kinds of authors and of
// audience members.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreIndividu,
                    {nullptr, ABase.Table("InspecteurPedagogique"), ABase.Table("Personnel"), ABase.Table("Professeur"),
                     ABase.Table("ProfesseurHistorique"), ABase.Table("PersonnelHistorique")});
    AAssoc.Declarer(&TypeInfoTypeGenreInternetPublic,
                    {ABase.Table("Classe"), ABase.Table("Groupe"), ABase.Table("Professeur"),
                     ABase.Table("Responsable"), ABase.Table("Eleve"), ABase.Table("MaitreDeStage"),
                     ABase.Table("InspecteurPedagogique"), ABase.Table("Personnel")});
}

// The registry name of the table each kind of audience member designates.
const char* TableDuPublic(TypeGenreInternetPublic AGenre) {
    static const char* const noms[] = {
        "Classe",   "Groupe", "Professeur", "Responsable", "Eleve", "MaitreDeStage", "InspecteurPedagogique",
        "Personnel"};
    return noms[AGenre];
}

class EspaceInternet : public ::testing::Test {
protected:
    TXiInternetCategorie& Categories() { return FBase.Xi<TXiInternetCategorie>("InternetCategorie"); }
    TXiInternetEnumere& Enumeres() { return FBase.Xi<TXiInternetEnumere>("InternetEnumere"); }
    TXiInternetInfosDiverses& Infos() { return FBase.Xi<TXiInternetInfosDiverses>("InternetInfosDiverses"); }
    TXiInternetRelationActualitePublic& PublicsInfos() {
        return FBase.Xi<TXiInternetRelationActualitePublic>("InternetRelationActualitePublic");
    }
    TXiInternetReponseQuest& Reponses() { return FBase.Xi<TXiInternetReponseQuest>("InternetReponseQuest"); }
    TXiInternetEvenement& Evenements() { return FBase.Xi<TXiInternetEvenement>("InternetEvenement"); }
    TXiInternetRelationEvenementPublic& PublicsEvenements() {
        return FBase.Xi<TXiInternetRelationEvenementPublic>("InternetRelationEvenementPublic");
    }

    // Members and authors: only their existence matters here, so they are
    // added raw (no reference checks, no defaults), with idents clear of
    // those the tables draw.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T a;
        a.Ident = 1000 + ++FIdentsBruts;
        if constexpr (requires { a.Nom; })
            a.Nom = QStringLiteral("Membre %1").arg(FIdentsBruts); // names may be unique
        return FBase.Table(ATable)->AjouterArticle(&a);
    }
    uint32_t Membre(TypeGenreInternetPublic AGenre) {
        switch (AGenre) {
        case InternetPublic_Classe:
            return Brut<TypeClasse>("Classe");
        case InternetPublic_Groupe:
            return Brut<TypeGroupe>("Groupe");
        case InternetPublic_Professeur:
            return Brut<TypeProfesseur>("Professeur");
        case InternetPublic_Parent: {
            // Without a private-file id, so that several may exist.
            TypeResponsable r;
            r.Ident = 1000 + ++FIdentsBruts;
            r.Nom = QStringLiteral("Membre %1").arg(FIdentsBruts);
            r.IdPrv = IdPrvResponsableAucun;
            return FBase.Table("Responsable")->AjouterArticle(&r);
        }
        case InternetPublic_Eleve:
            return Brut<TypeEleve>("Eleve");
        case InternetPublic_MaitreDeStage:
            return Brut<TypeMaitreDeStage>("MaitreDeStage");
        case InternetPublic_Inspecteur:
            return Brut<TypeInspecteurPedagogique>("InspecteurPedagogique");
        case InternetPublic_Personnel:
            return Brut<TypePersonnel>("Personnel");
        }
        return 0;
    }

    uint32_t Categorie(const QString& ANom, TypeOrigineCreationInternetCategorie AOrigine = OCIC_Utilisateur,
                       uint32_t AFichier = 0) {
        TypeInternetCategorie c;
        Categories().InitialiserArticle(c);
        c.Nom = ANom;
        c.OrigineCreation = AOrigine;
        c.NumeroFichierExterne = AFichier;
        return Categories().Creer(c);
    }
    uint32_t Enumere(const QString& ANom) {
        TypeInternetEnumere e;
        e.Nom = ANom;
        return Enumeres().Creer(e);
    }
    TypeInternetInfosDiverses NouvelleInfo(const QString& ATitre, uint32_t ACategorie) {
        TypeInternetInfosDiverses i;
        Infos().InitialiserArticle(i);
        i.Titre = ATitre;
        i.NumeroCategorie = ACategorie;
        return i;
    }
    uint32_t Info(const QString& ATitre, uint32_t ACategorie, uint32_t AEnumere = 0,
                  TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AIndividu = 0) {
        TypeInternetInfosDiverses i = NouvelleInfo(ATitre, ACategorie);
        i.NumeroEnumere = AEnumere;
        i.GenreIndividu = AGenre;
        i.NumeroIndividu = AIndividu;
        return Infos().Creer(i);
    }
    uint32_t PublicInfo(uint32_t AInfo, TypeGenreInternetPublic AGenre, uint32_t AMembre) {
        TypeInternetRelationActualitePublic r;
        PublicsInfos().InitialiserArticle(r);
        r.NumeroInternetActualite = AInfo;
        r.GenrePublic = AGenre;
        r.NumeroPublic = AMembre;
        return PublicsInfos().Creer(r);
    }
    uint32_t Reponse(uint32_t AInfo, uint32_t AEleve) {
        TypeInternetReponseQuest r;
        Reponses().InitialiserArticle(r);
        r.NumeroInternetInfosDiverses = AInfo;
        r.NumeroEleve = AEleve;
        return Reponses().Creer(r);
    }
    uint32_t Evenement(TDateTime ADebut, TypeGenreInternetEvenement AGenre = GIE_Autres, uint32_t ASession = 0,
                       TypeGenreIndividu AGenreIndividu = tGI_Administratif, uint32_t AIndividu = 0) {
        TypeInternetEvenement e;
        Evenements().InitialiserArticle(e);
        e.Titre = QStringLiteral("Réunion");
        e.DateDeDebut = ADebut;
        e.DateDeFin = ADebut;
        e.Genre = AGenre;
        e.IdentTEVSession = ASession;
        e.GenreIndividu = AGenreIndividu;
        e.NumeroIndividu = AIndividu;
        return Evenements().Creer(e);
    }
    uint32_t PublicEvenement(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t AMembre) {
        TypeInternetRelationEvenementPublic r;
        PublicsEvenements().InitialiserArticle(r);
        r.NumeroInternetEvenement = AEvenement;
        r.GenrePublic = AGenre;
        r.NumeroPublic = AMembre;
        return PublicsEvenements().Creer(r);
    }

    essai::TBaseDeclaree FBase{TablesAmb(), {{"TParametresContact", nullptr}}, DeclarerGenres};
    uint32_t FIdentsBruts = 0;
};

TEST(OngletsInternet, Familles) {
    const std::set<int> generaux{2, 3, 4, 5, 6, 39, 40, 43, 52, 55, 57, 58, 59, 61, 79, 82};
    const std::set<int> vieScolaire{5,  16, 17, 18, 19, 20, 28, 29, 35, 36, 43,
                                    60, 61, 62, 68, 71, 72, 73, 74, 75, 78, 81};
    // Every byte value, the ones past the last tab included.
    for (int o = 0; o < 256; ++o) {
        const auto onglet = TypeGenreOngletInternet(o);
        EXPECT_EQ(TTypeGenresOngletInternet::EstUnOngletGeneral(onglet), generaux.count(o) == 1) << o;
        EXPECT_EQ(TTypeGenresOngletInternet::EstUnOngletVS(onglet), vieScolaire.count(o) == 1) << o;
        EXPECT_EQ(TTypeGenresOngletInternet::EstUnOngletDeParametrage(onglet), o == 32) << o;
    }
    // The ordinals are the ones tables store.
    EXPECT_EQ(int(Onglet_General_Options_Generales), 32);
    EXPECT_EQ(int(Onglet_General_CahierDeTextes), 61);
    EXPECT_EQ(int(Onglet_LivretScolaire), 83);
}

TEST_F(EspaceInternet, CategoriesPredefiniesVerrouillees) {
    const uint32_t arts = Categorie(QStringLiteral("Arts"), OCIC_Pre_EvenementsArtistiques);
    const uint32_t sorties = Categorie(QStringLiteral("Sorties"), OCIC_Pre_Sorties);
    const uint32_t mienne = Categorie(QStringLiteral("Club photo"));

    struct Cas {
        uint32_t numero;
        bool attendu;
    };
    for (const Cas& c : {Cas{mienne, true}, Cas{arts, false}, Cas{sorties, false}, Cas{999, false}, Cas{0, false}}) {
        EXPECT_EQ(Categories().EstModifiable(c.numero), c.attendu) << c.numero;
        EXPECT_EQ(Categories().EstSupprimable(c.numero), c.attendu) << c.numero;
    }

    // Names unique whatever the case; one built-in category per origin.
    EXPECT_THROW(Categorie(QStringLiteral("sorties")), EExceptionCreationImpossible);
    EXPECT_THROW(Categorie(QStringLiteral("Autres arts"), OCIC_Pre_EvenementsArtistiques),
                 EExceptionCreationImpossible);
    EXPECT_NE(Categorie(QStringLiteral("Sports"), OCIC_Pre_EvenementsSportifs), 0u);

    EXPECT_EQ(Categories().ChercherParOrigine(OCIC_Pre_EvenementsArtistiques), arts);
    EXPECT_EQ(Categories().ChercherParOrigine(OCIC_Pre_Divers), 0u);
    // User categories are not built-in ones.
    EXPECT_EQ(Categories().ChercherParOrigine(OCIC_Utilisateur), 0u);
    EXPECT_EQ(Categories().ChercherParNom(QStringLiteral("CLUB PHOTO")), mienne);
    EXPECT_EQ(Categories().ChercherParNom(QStringLiteral("Club")), 0u);

    // A user category marked built in later becomes locked.
    TypeInternetCategorie c;
    ASSERT_TRUE(Categories().LireArticleSiExiste(mienne, c));
    c.OrigineCreation = OCIC_Pre_Divers;
    Categories().Modifier(mienne, c);
    EXPECT_EQ(Categories().ChercherParOrigine(OCIC_Pre_Divers), mienne);
    EXPECT_FALSE(Categories().EstModifiable(mienne));
}

TEST_F(EspaceInternet, CategoriesNomsEtImages) {
    struct Cas {
        TypeOrigineCreationInternetCategorie origine;
        const char* nom;
        const char* image;
    };
    const Cas cas[] = {{OCIC_Utilisateur, "", ""},
                       {OCIC_Pre_Sorties, "Sorties", "ActualiteSortie"},
                       {OCIC_Pre_EvenementsSportifs, "Sports", "ActualiteSport"},
                       {OCIC_Pre_EvenementsArtistiques, "Arts", "ActualiteArts"},
                       {OCIC_Pre_Divers, "Divers", "ActualiteDivers"}};
    for (const Cas& c : cas) {
        EXPECT_EQ(TXiInternetCategorie::NomPredefini(c.origine), QString::fromUtf8(c.nom)) << int(c.origine);
        EXPECT_EQ(TXiInternetCategorie::RessourceImagePredefinie(c.origine), QString::fromUtf8(c.image))
            << int(c.origine);
    }

    // A new category is the user's; its picture, when given, must exist and
    // is then kept from deletion.
    TypeInternetCategorie c;
    c.OrigineCreation = OCIC_Pre_Divers;
    Categories().InitialiserArticle(c);
    EXPECT_EQ(c.OrigineCreation, OCIC_Utilisateur);
    EXPECT_THROW(Categorie(QStringLiteral("Voyages"), OCIC_Utilisateur, 42), EExceptionReferencementInvalide);
    const uint32_t image = Brut<TypeFichierExterne>("FichierExterne");
    Categorie(QStringLiteral("Voyages"), OCIC_Utilisateur, image);
    EXPECT_THROW(FBase.Table("FichierExterne")->Supprimer(image), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EspaceInternet, ListesDeChoixUniques) {
    Enumere(QStringLiteral("Couleurs"));
    EXPECT_THROW(Enumere(QStringLiteral("COULEURS")), EExceptionCreationImpossible);
    const uint32_t tailles = Enumere(QStringLiteral("Tailles"));
    TypeInternetEnumere e;
    ASSERT_TRUE(Enumeres().LireArticleSiExiste(tailles, e));
    e.Nom = QStringLiteral("couleurs");
    EXPECT_THROW(Enumeres().Modifier(tailles, e), EExceptionModificationImpossible);
}

TEST_F(EspaceInternet, InfosReferencesEtTitres) {
    const uint32_t divers = Categorie(QStringLiteral("Divers"), OCIC_Pre_Divers);
    const uint32_t sorties = Categorie(QStringLiteral("Sorties"), OCIC_Pre_Sorties);
    const uint32_t liste = Enumere(QStringLiteral("Menus"));

    // The category is required; the answer list must exist when given.
    EXPECT_THROW(Info(QStringLiteral("Sans catégorie"), 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Info(QStringLiteral("Catégorie absente"), 99), EExceptionReferencementInvalide);
    EXPECT_THROW(Info(QStringLiteral("Liste absente"), divers, 99), EExceptionReferencementInvalide);

    const uint32_t a = Info(QStringLiteral("Kermesse"), sorties);
    const uint32_t b = Info(QStringLiteral("Menu de la semaine"), divers, liste);
    const uint32_t c = Info(QStringLiteral("Voyage à Rome"), sorties, liste);
    EXPECT_THROW(Info(QStringLiteral("KERMESSE"), divers), EExceptionCreationImpossible);

    TCardinalDynArray n;
    Infos().GetNumerosDeCategorie(sorties, n);
    EXPECT_EQ(Vecteur(n), (V{a, c}));
    Infos().GetNumerosDeEnumere(liste, n);
    EXPECT_EQ(Vecteur(n), (V{b, c}));
    Infos().GetNumerosDeEnumere(0, n);
    EXPECT_EQ(Vecteur(n), (V{a}));
    Infos().GetNumerosDeCategorie(999, n);
    EXPECT_TRUE(Vecteur(n).empty());

    // Categories and lists in use cannot go.
    EXPECT_THROW(Categories().Supprimer(sorties), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Enumeres().Supprimer(liste), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EspaceInternet, AuteursParGenre) {
    const uint32_t categorie = Categorie(QStringLiteral("Divers"), OCIC_Pre_Divers);
    const uint32_t prof = Brut<TypeProfesseur>("Professeur");
    const uint32_t personnel = Brut<TypePersonnel>("Personnel");

    struct Cas {
        TypeGenreIndividu genre;
        uint32_t individu;
        bool accepte;
    };
    const Cas cas[] = {
        {tGI_Administratif, 0, true},     {tGI_Administratif, 77, true}, // no table: any number
        {tGI_Professeur, 0, true},        {tGI_Professeur, prof, true},  {tGI_Professeur, prof + 1, false},
        {tGI_Personnel, personnel, true}, {tGI_Inspecteur, 1, false},
    };
    int i = 0;
    uint32_t deProf = 0;
    for (const Cas& c : cas) {
        const QString titre = QStringLiteral("Info %1").arg(++i);
        if (!c.accepte) {
            EXPECT_THROW(Info(titre, categorie, 0, c.genre, c.individu), EExceptionReferencementInvalide) << i;
            continue;
        }
        const uint32_t info = Info(titre, categorie, 0, c.genre, c.individu);
        EXPECT_NE(info, 0u) << i;
        if (c.genre == tGI_Professeur && c.individu == prof)
            deProf = info;
    }

    // The same number under two kinds names two authors.
    const uint32_t parProf = Info(QStringLiteral("Par le professeur"), categorie, 0, tGI_Professeur, prof);
    const uint32_t parAdmin = Info(QStringLiteral("Par l'administration"), categorie, 0, tGI_Administratif, prof);
    TCardinalDynArray n;
    Infos().GetNumerosDeIndividu(prof, tGI_Professeur, n);
    EXPECT_EQ(Vecteur(n), (V{deProf, parProf}));
    Infos().GetNumerosDeIndividu(prof, tGI_Administratif, n);
    EXPECT_EQ(Vecteur(n), (V{parAdmin}));
    EXPECT_THROW(FBase.Table("Professeur")->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EspaceInternet, PublicsInfosVerifiesParGenre) {
    const uint32_t info = Info(QStringLiteral("Kermesse"), Categorie(QStringLiteral("Sorties"), OCIC_Pre_Sorties));
    for (int g = InternetPublic_Classe; g <= InternetPublic_Personnel; ++g) {
        const auto genre = TypeGenreInternetPublic(g);
        const uint32_t membre = Membre(genre);
        SCOPED_TRACE(TableDuPublic(genre));
        EXPECT_THROW(PublicInfo(info, genre, 0), EExceptionReferencementInvalide);
        EXPECT_THROW(PublicInfo(info, genre, membre + 1), EExceptionReferencementInvalide);
        ASSERT_NE(membre, 0u);
        uint32_t relation = 0;
        EXPECT_NO_THROW(relation = PublicInfo(info, genre, membre));
        EXPECT_NE(relation, 0u);
        EXPECT_THROW(PublicInfo(info, genre, membre), EExceptionCreationImpossible);
        // The member cannot go while listed.
        EXPECT_THROW(FBase.Table(TableDuPublic(genre))->Supprimer(membre),
                     EExceptionReferencementArticleSurSuppression);
    }

    // A second guardian exists, a second student does not: the kind decides.
    const uint32_t parent2 = Membre(InternetPublic_Parent);
    ASSERT_FALSE(FBase.Table("Eleve")->ExisteArticle(parent2));
    uint32_t relation = 0;
    EXPECT_NO_THROW(relation = PublicInfo(info, InternetPublic_Parent, parent2));
    EXPECT_NE(relation, 0u);
    EXPECT_THROW(PublicInfo(info, InternetPublic_Eleve, parent2), EExceptionReferencementInvalide);

    // The item is required and cannot go while it has an audience.
    EXPECT_THROW(PublicInfo(0, InternetPublic_Parent, parent2), EExceptionReferencementInvalide);
    EXPECT_THROW(Infos().Supprimer(info), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EspaceInternet, PublicsInfosLookups) {
    const uint32_t categorie = Categorie(QStringLiteral("Sorties"), OCIC_Pre_Sorties);
    const uint32_t info1 = Info(QStringLiteral("Kermesse"), categorie);
    const uint32_t info2 = Info(QStringLiteral("Cross"), categorie);
    const uint32_t eleve = Membre(InternetPublic_Eleve);
    const uint32_t parent = Membre(InternetPublic_Parent);

    // Written out of item order.
    const uint32_t r1 = PublicInfo(info2, InternetPublic_Eleve, eleve);
    const uint32_t r2 = PublicInfo(info1, InternetPublic_Parent, parent);
    const uint32_t r3 = PublicInfo(info1, InternetPublic_Eleve, eleve);

    TCardinalDynArray n;
    PublicsInfos().GetNumerosDeActualite(info1, n);
    EXPECT_EQ(Vecteur(n), (V{r2, r3}));
    // The student and the guardian share a number: the kind tells them apart.
    ASSERT_EQ(eleve, parent);
    PublicsInfos().GetNumerosDuPublic(eleve, InternetPublic_Eleve, n);
    EXPECT_EQ(Vecteur(n), (V{r3, r1}));
    PublicsInfos().GetNumerosDuPublic(parent, InternetPublic_Parent, n);
    EXPECT_EQ(Vecteur(n), (V{r2}));
    PublicsInfos().GetNumerosDeActualite(999, n);
    EXPECT_TRUE(Vecteur(n).empty());

    // A read mark changes no reference; moving a relation onto a member
    // already listed is refused.
    TypeInternetRelationActualitePublic r;
    ASSERT_TRUE(PublicsInfos().LireArticleSiExiste(r1, r));
    r.ActualiteLu = true;
    PublicsInfos().Modifier(r1, r);
    r.NumeroInternetActualite = info1;
    EXPECT_THROW(PublicsInfos().Modifier(r1, r), EExceptionModificationImpossible);
}

TEST_F(EspaceInternet, ReponsesUneParEleveEtInfo) {
    const uint32_t categorie = Categorie(QStringLiteral("Divers"), OCIC_Pre_Divers);
    const uint32_t info1 = Info(QStringLiteral("Sondage cantine"), categorie);
    const uint32_t info2 = Info(QStringLiteral("Sondage foyer"), categorie);
    const uint32_t martin = Membre(InternetPublic_Eleve);
    const uint32_t durand = Membre(InternetPublic_Eleve);

    EXPECT_THROW(Reponse(info1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Reponse(0, martin), EExceptionReferencementInvalide);
    EXPECT_THROW(Reponse(info1, durand + 1), EExceptionReferencementInvalide);

    // Written in an order that differs from the lookups' orders.
    const uint32_t a = Reponse(info2, durand);
    const uint32_t b = Reponse(info1, durand);
    const uint32_t c = Reponse(info1, martin);
    EXPECT_THROW(Reponse(info1, martin), EExceptionCreationImpossible);

    TCardinalDynArray n;
    Reponses().GetNumerosDeInfo(info1, n);
    EXPECT_EQ(Vecteur(n), (V{c, b})); // by student number
    Reponses().GetNumerosDeEleve(durand, n);
    EXPECT_EQ(Vecteur(n), (V{b, a})); // by item number
    Reponses().GetNumerosDeEleve(999, n);
    EXPECT_TRUE(Vecteur(n).empty());

    // The choices picked are kept as they were written.
    TypeInternetReponseQuest r;
    ASSERT_TRUE(Reponses().LireArticleSiExiste(a, r));
    r.ReponseEnumere.Octets[0] = 0b00001010;
    r.TexteReponse = QStringLiteral("Oui");
    Reponses().Modifier(a, r);
    TypeInternetReponseQuest lu;
    ASSERT_TRUE(Reponses().LireArticleSiExiste(a, lu));
    EXPECT_EQ(lu.ReponseEnumere, r.ReponseEnumere);

    EXPECT_THROW(Infos().Supprimer(info2), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("Eleve")->Supprimer(martin), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EspaceInternet, EvenementsConseilsEtSessions) {
    const TDateTime lundi = EncodeDate(2026, 3, 2);
    const TDateTime mardi = lundi + 1;
    const TDateTime mercredi = lundi + 2;

    TypeInternetEvenement e;
    e.Genre = GIE_ConseilDeClasse;
    e.IdentTEVSession = 5;
    Evenements().InitialiserArticle(e);
    EXPECT_EQ(e.Genre, GIE_Autres);
    EXPECT_EQ(e.IdentTEVSession, 0u);

    const uint32_t conseilMercredi = Evenement(mercredi, GIE_ConseilDeClasse, 12);
    const uint32_t sortie = Evenement(lundi);
    const uint32_t conseilLundi = Evenement(lundi, GIE_ConseilDeClasse, 12);
    const uint32_t conseilMardi = Evenement(mardi, GIE_ConseilDeClasse, 13);
    // Same title and dates as another: allowed.
    const uint32_t sortie2 = Evenement(lundi);

    TCardinalDynArray n;
    Evenements().GetNumerosConseilsDeClasse(n);
    EXPECT_EQ(Vecteur(n), (V{conseilLundi, conseilMardi, conseilMercredi}));
    Evenements().GetNumerosDuGenre(GIE_Autres, n);
    EXPECT_EQ(Vecteur(n), (V{sortie, sortie2}));
    Evenements().GetNumerosDeSession(12, n);
    EXPECT_EQ(Vecteur(n), (V{conseilMercredi, conseilLundi}));
    Evenements().GetNumerosDeSession(99, n);
    EXPECT_TRUE(Vecteur(n).empty());

    EXPECT_EQ(TXiInternetEvenement::CouleurConseilDeClasse(), TColor(0x00ACA0FF));
    QString titre;
    TXiInternetEvenement::GetTitreConseilDeClasse(titre);
    EXPECT_EQ(titre, QStringLiteral("Conseil de classe"));
}

TEST_F(EspaceInternet, EvenementsAuteurs) {
    const TDateTime jour = EncodeDate(2026, 3, 2);
    const uint32_t prof = Brut<TypeProfesseur>("Professeur");
    const uint32_t inspecteur = Brut<TypeInspecteurPedagogique>("InspecteurPedagogique");

    struct Cas {
        TypeGenreIndividu genre;
        uint32_t individu;
        bool accepte;
    };
    const Cas cas[] = {{tGI_Administratif, 55, true},    {tGI_Professeur, 0, true},          {tGI_Inspecteur, 0, true},
                       {tGI_Professeur, prof, true},     {tGI_Inspecteur, inspecteur, true}, {tGI_Personnel, 1, false},
                       {tGI_Professeur, prof + 1, false}};
    for (const Cas& c : cas) {
        if (c.accepte)
            EXPECT_NE(Evenement(jour, GIE_Autres, 0, c.genre, c.individu), 0u) << int(c.genre) << " " << c.individu;
        else
            EXPECT_THROW(Evenement(jour, GIE_Autres, 0, c.genre, c.individu), EExceptionReferencementInvalide)
                << int(c.genre) << " " << c.individu;
    }
    TCardinalDynArray n;
    Evenements().GetNumerosDeIndividu(prof, tGI_Professeur, n);
    EXPECT_EQ(n.Length(), 1);
    Evenements().GetNumerosDeIndividu(inspecteur, tGI_Inspecteur, n);
    EXPECT_EQ(n.Length(), 1);
}

TEST_F(EspaceInternet, PublicsEvenements) {
    const uint32_t evenement = Evenement(EncodeDate(2026, 3, 2), GIE_ConseilDeClasse);
    const uint32_t autre = Evenement(EncodeDate(2026, 3, 3));
    const uint32_t classeA = Membre(InternetPublic_Classe);
    const uint32_t classeB = Membre(InternetPublic_Classe);
    const uint32_t prof = Membre(InternetPublic_Professeur);
    const uint32_t eleve = Membre(InternetPublic_Eleve);
    const uint32_t parent = Membre(InternetPublic_Parent);

    // Checked in the table of each kind, even those the table was not given.
    EXPECT_THROW(PublicEvenement(evenement, InternetPublic_Classe, classeB + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(PublicEvenement(evenement, InternetPublic_Parent, parent + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(PublicEvenement(evenement, InternetPublic_Eleve, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(PublicEvenement(0, InternetPublic_Eleve, eleve), EExceptionReferencementInvalide);

    const uint32_t rClasseB = PublicEvenement(evenement, InternetPublic_Classe, classeB);
    const uint32_t rEleve = PublicEvenement(evenement, InternetPublic_Eleve, eleve);
    const uint32_t rProf = PublicEvenement(evenement, InternetPublic_Professeur, prof);
    const uint32_t rClasseA = PublicEvenement(evenement, InternetPublic_Classe, classeA);
    const uint32_t rAutreEleve = PublicEvenement(autre, InternetPublic_Eleve, eleve);
    const uint32_t rAutreProf = PublicEvenement(autre, InternetPublic_Professeur, prof);
    EXPECT_THROW(PublicEvenement(evenement, InternetPublic_Classe, classeA), EExceptionCreationImpossible);

    TCardinalDynArray n;
    PublicsEvenements().GetNumerosDeEvenement(evenement, n);
    EXPECT_EQ(Vecteur(n), (V{rClasseA, rClasseB, rProf, rEleve})); // by kind, then member
    PublicsEvenements().GetNumerosDeEvenementEtGenre(evenement, InternetPublic_Classe, n);
    EXPECT_EQ(Vecteur(n), (V{rClasseA, rClasseB}));
    PublicsEvenements().GetNumerosDeEvenementEtGenre(evenement, InternetPublic_Groupe, n);
    EXPECT_TRUE(Vecteur(n).empty());
    PublicsEvenements().GetNumerosDuPublic(eleve, InternetPublic_Eleve, n);
    EXPECT_EQ(Vecteur(n), (V{rEleve, rAutreEleve}));

    TypeEnsembleCardinal classes;
    PublicsEvenements().GetClassesDeEvenement(evenement, classes);
    EXPECT_EQ(Vecteur(classes), (V{classeA, classeB}));
    // Students and teachers only: no class.
    PublicsEvenements().GetClassesDeEvenement(autre, classes);
    EXPECT_TRUE(Vecteur(classes).empty());

    EXPECT_EQ(PublicsEvenements().GetNumeroPublic(rAutreProf), prof);
    EXPECT_EQ(PublicsEvenements().GetNumeroPublic(999), 0u);

    EXPECT_THROW(Evenements().Supprimer(evenement), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("Classe")->Supprimer(classeA), EExceptionReferencementArticleSurSuppression);
    PublicsEvenements().Supprimer(rClasseA);
    FBase.Table("Classe")->Supprimer(classeA);
    EXPECT_FALSE(FBase.Table("Classe")->ExisteArticle(classeA));
}

} // namespace
} // namespace vsm
