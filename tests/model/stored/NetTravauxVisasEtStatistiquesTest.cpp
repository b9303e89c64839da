// The stored forms of the homework, of the homework-book visas and of the web
// statistics: the layout each file gets and the widths, the kind of a
// homework from the low byte of its stored value, the homework-book element of
// an old homework, the signers of a visa and the users of the statistics.

#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"
#include "model/stored/NetTableAmb_StatsUtilisateurInternet.h"
#include "model/stored/NetTableAmb_TravailAFaire.h"
#include "model/stored/NetTableAmb_VisaCahierDeTexte.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"
#include "model/tables/TableAmb_StatsUtilisateurInternet.h"
#include "model/tables/TableAmb_TravailAFaire.h"
#include "model/tables/TableAmb_VisaCahierDeTexte.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetTravauxVisasEtStatistiques : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t Cahier() {
        TypeCahierDeTexte c;
        FBase.Xi<TXiCahierDeTexte>().InitialiserArticle(c);
        return FBase.Xi<TXiCahierDeTexte>().Creer(c);
    }
    uint32_t Travail() {
        TypeTravailAFaire t;
        FBase.Xi<TXiTravailAFaire>().InitialiserArticle(t);
        return FBase.Xi<TXiTravailAFaire>().Creer(t);
    }
};

TEST_F(NetTravauxVisasEtStatistiques, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {11}, u"TRAVAILAFAIRE", "TNetTravailAFaireKORAvant12_0_0"},
        {POV_KORVANE, {12}, u"TRAVAILAFAIRE", "TNetTravailAFaireKORAvantAmberon"},
        {POV_KORVANE, {20}, u"TRAVAILAFAIRE", "TNetTravailAFaire"},
        {POV_TEV, {19}, u"TRAVAILAFAIRE", ""},
        {POV_SN, {11}, u"TRAVAILAFAIRE", "TNetTravailAFaire"},
        {POV_KORVANE, {19}, u"VISACAHIERDETEXTE", ""},
        {POV_KORVANE, {20, 1}, u"VISACAHIERDETEXTE", "TNetVisaCahierDeTexte"},
        {POV_TEV, {15}, u"STATSPAGEINTERNET", ""},
        {POV_TEV, {16, 0, 0, 0}, u"STATSPAGEINTERNET", "TNetStatsPageInternet"},
        {POV_KORVANE, {11}, u"STATSUTILISATEURINTERNET", "TNetStatsUtilisateurInternetKORAvant12_0_0"},
        {POV_KORVANE, {12}, u"STATSUTILISATEURINTERNET", "TNetStatsUtilisateurInternet"},
        {POV_AMBERON, {19}, u"STATSUTILISATEURINTERNET", ""},
    });
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"TRAVAILAFAIRE"), TypeNetTravailAFaireKORAvant12_0_0()), 529);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STATSUTILISATEURINTERNET"),
                                             TypeNetStatsUtilisateurInternetKORAvant12_0_0()),
              61);
    Reinitialiser();
    Instancier(POV_AMBERON, V({23}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STATSPAGEINTERNET"), TypeNetStatsPageInternet()), 30);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"STATSUTILISATEURINTERNET"), TypeNetStatsUtilisateurInternet()), 61);
}

TEST_F(NetTravauxVisasEtStatistiques, AHomeworkKindIsTheLowByteOfItsStoredValue) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetTravailAFaire>(u"TRAVAILAFAIRE");
    ASSERT_NE(net, nullptr);
    TypeTravailAFaire vide;
    FBase.Xi<TXiTravailAFaire>().InitialiserArticle(vide);
    struct Cas {
        uint32_t Stocke;
        TypeGenreTravailAFaire Genre;
        bool Refuse;
    };
    // A byte outside the kinds is refused, the default kind kept.
    for (const Cas& c : {Cas{258, G2_AFaire, false}, Cas{0x101, G1_AApprendre, false}, Cas{3, vide.GenreTAF, true},
                         Cas{0xFF00, G0_Tous, false}}) {
        TypeNetTravailAFaire s;
        s.Ident = 2;
        s.Libelle = QStringLiteral("Exercices");
        s.GenreTAF = c.Stocke;
        s.Titre = QStringLiteral("Page 12");
        TypeTravailAFaire d = vide;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.GenreTAF, c.Genre) << c.Stocke;
        EXPECT_EQ(Messages(e), c.Refuse ? QStringList{QStringLiteral("Valeur hors limites")} : QStringList())
            << c.Stocke;
        EXPECT_EQ(d.Titre, s.Titre);
        TypeNetTravailAFaire ecrit;
        net->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
        EXPECT_EQ(ecrit.GenreTAF, uint32_t(c.Genre));
        EXPECT_EQ(ecrit.Libelle, s.Libelle);
    }
}

TEST_F(NetTravauxVisasEtStatistiques, AnOldHomeworkIsListedInItsHomeworkBookEntry) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetTravailAFaireKORAvantAmberon>(u"TRAVAILAFAIRE");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(net->Action(), nullptr);
    EXPECT_EQ(net->NombreActionsPostLecture(), 1);
    auto& relations = FBase.Xi<TXiRelationCahierDeTexteElement>();
    const uint32_t cahier = Cahier();
    struct Cas {
        uint32_t IdentCahier;
        uint32_t Relations; // after the action
        int Erreurs;
    };
    for (const Cas& c : {Cas{0, 0, 0}, Cas{999, 0, 1}, Cas{Ident<TXiCahierDeTexte>(cahier), 1, 0}}) {
        TypeNetTravailAFaireKORAvantAmberon s;
        s.GenreTAF = 0x101;
        s.IdentCahierDeTexte = c.IdentCahier;
        TypeTravailAFaire d;
        d.Titre = QStringLiteral("reste");
        IPtr<IErreur> e;
        net->Action()->Init();
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.GenreTAF, G1_AApprendre);
        EXPECT_TRUE(d.Titre.isEmpty());
        EXPECT_EQ(net->Action()->IdentCahierDeTexte(), c.IdentCahier);
        const uint32_t travail = Travail();
        net->Action()->DoExecuter(travail, e);
        EXPECT_EQ(Messages(e).size(), c.Erreurs) << c.IdentCahier;
        EXPECT_EQ(relations.NombreArticles(), c.Relations) << c.IdentCahier;
        if (c.Relations) {
            TCardinalDynArray elements;
            relations.GetNumerosElements(cahier, tGECDT_TravailAFaire, elements);
            ASSERT_EQ(elements.Length(), 1);
            EXPECT_EQ(elements[0], travail);
        }
    }
}

TEST_F(NetTravauxVisasEtStatistiques, TheLabelOfAHomeworkBefore12ComesFromItsShortString) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetTravailAFaireKORAvant12_0_0>(u"TRAVAILAFAIRE");
    ASSERT_NE(net, nullptr);
    TypeNetTravailAFaireKORAvant12_0_0 s;
    s.Libelle = QStringLiteral("Réviser");
    s.GenreTAF = G2_AFaire;
    s.IdentCahierDeTexte = 7;
    TypeTravailAFaire d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.Libelle, QStringLiteral("Réviser"));
    EXPECT_EQ(d.GenreTAF, G2_AFaire);
    EXPECT_EQ(net->Action()->IdentCahierDeTexte(), 7u);
}

TEST_F(NetTravauxVisasEtStatistiques, AVisaIsSignedByTheAdministrationAnInspectorOrAStaffMember) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetVisaCahierDeTexte>(u"VISACAHIERDETEXTE");
    ASSERT_NE(net, nullptr);
    const uint32_t cahier = Cahier();
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Martin"));
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    struct Cas {
        TypeGenreIndividu Genre;
        uint32_t Ident;
        uint32_t Numero;
        QStringList Erreurs;
    };
    const Cas cas[] = {
        {tGI_Administratif, 55, 0, {}},
        {tGI_Personnel, Ident<TXiPersonnel>(personnel), personnel, {}},
        {tGI_Personnel, 0, 0, {QStringLiteral("Article inexistant TXiPersonnel - IDENT = 0")}},
        {tGI_Professeur, Ident<TXiProfesseur>(professeur), 0, {QStringLiteral("Individu inexistant")}},
    };
    for (const Cas& c : cas) {
        TypeNetVisaCahierDeTexte s;
        s.IdentCahierDeTexte = Ident<TXiCahierDeTexte>(cahier);
        s.GenreIndividu = c.Genre;
        s.IdentIndividu = c.Ident;
        s.Commentaire = QStringLiteral("Vu");
        TypeVisaCahierDeTexte d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroIndividu, c.Numero) << int(c.Genre);
        EXPECT_EQ(d.NumeroCahierDeTexte, cahier);
        EXPECT_EQ(Messages(e), c.Erreurs) << int(c.Genre) << Messages(e).join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(NetTravauxVisasEtStatistiques, AStatisticsUserIsLookedUpInTheTableOfItsSpace) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetStatsUtilisateurInternet>(u"STATSUTILISATEURINTERNET");
    ASSERT_NE(net, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Durand"));
    struct Cas {
        TypeGenreEspace Espace;
        uint32_t Ident;
        uint32_t Numero;
        int Erreurs;
    };
    for (const Cas& c : {Cas{Espace_Eleve, Ident<TXiEleve>(eleve), eleve, 0}, Cas{Espace_Eleve, 0, 0, 1},
                         Cas{Mobile_Eleve, Ident<TXiEleve>(eleve), 0, 0}}) {
        TypeNetStatsUtilisateurInternet s;
        s.Espace = c.Espace;
        s.IdentUtilisateur = c.Ident;
        s.Connexion[0] = 0x3;
        s.Connexion[11] = 0x80000000u;
        TypeStatsUtilisateurInternet d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroUtilisateur, c.Numero) << int(c.Espace);
        EXPECT_EQ(Messages(e).size(), c.Erreurs) << int(c.Espace);
        EXPECT_EQ(d.Connexion.GetValeur(0), 0x3u);
        EXPECT_EQ(d.Connexion.GetValeur(11), 0x80000000u);
        TypeNetStatsUtilisateurInternet ecrit;
        net->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
        EXPECT_EQ(ecrit.Connexion[11], 0x80000000u);
        EXPECT_EQ(ecrit.IdentUtilisateur, c.Numero ? c.Ident : 0u);
    }
}

TEST_F(NetTravauxVisasEtStatistiques, OldAcademyUsersAreRenumberedAndOldStaffUsersDropped) {
    const QString translateur = QString::fromUtf16(NomTranslateurAgentKorEnInspecteurPedagogique);
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetStatsUtilisateurInternetKORAvant12_0_0>(u"STATSUTILISATEURINTERNET");
    ASSERT_NE(net, nullptr);
    auto& inspecteurs = FBase.Xi<TXiInspecteurPedagogique>();
    TypeInspecteurPedagogique i;
    inspecteurs.InitialiserArticle(i);
    i.Nom = QStringLiteral("Lefèvre");
    for (auto [genre, login] :
         {std::pair{GAut_Amberon, &i.NumeroAuthentifiant}, std::pair{GAut_ENT, &i.NumeroAuthentifiantENT}}) {
        auto& logins = FBase.Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        logins.InitialiserAuthentifiant(GConnex_Academie, genre, a);
        a.Login.SetEnClair(QStringLiteral("lefevre"));
        *login = logins.Creer(a);
    }
    const uint32_t inspecteur = inspecteurs.Creer(i);
    Convertisseurs().AjouterTranslateurCardinal(translateur);
    Convertisseurs().AjouterTranslation(translateur, 31, Ident<TXiInspecteurPedagogique>(inspecteur));
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Martin"));
    struct Cas {
        TypeGenreEspace Espace;
        uint32_t Ident;
        uint32_t Numero;
        int Erreurs;
    };
    // An old agent without translation is an error: the user is required.
    for (const Cas& c : {Cas{Espace_Academie, 31, inspecteur, 0}, Cas{Espace_Academie, 32, 0, 1},
                         Cas{Espace_Etablissement, Ident<TXiPersonnel>(personnel), 0, 0}}) {
        TypeNetStatsUtilisateurInternetKORAvant12_0_0 s;
        s.Espace = c.Espace;
        s.IdentUtilisateur = c.Ident;
        TypeStatsUtilisateurInternet d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroUtilisateur, c.Numero) << c.Ident;
        EXPECT_EQ(Messages(e).size(), c.Erreurs) << c.Ident;
    }
}

} // namespace
} // namespace vsm
