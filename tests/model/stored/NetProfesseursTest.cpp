// The stored forms of the teachers: the layout each file gets, the preferred
// subject's substitute, the town of birth and the establishment of the older
// files, the grades files before 12 with their historical teachers, the
// built-in teachers and the inspector named in one text.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/ConvertisseurInspecteurPedagogique.h"
#include "model/stored/NetTableAmb_Professeur.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"
#include "model/tables/TableAmb_Statut.h"
#include "model/tables/decl/Lieux.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetProfesseurs : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiProfesseur& Profs() { return FBase.Xi<TXiProfesseur>(); }
    uint32_t Ville(const QString& ALibelle) {
        TypeVille v;
        FBase.Xi<TXiVille>().InitialiserArticle(v);
        v.Libelle = ALibelle;
        return FBase.Xi<TXiVille>().Creer(v);
    }
    // A teacher of the base, as its current layout stores it.
    TypeNetProfesseur Stocke(uint32_t ANumero) {
        TypeProfesseur p;
        Profs().LireArticle(ANumero, p);
        TypeNetProfesseur s;
        IPtr<IErreur> e;
        Net<TNetProfesseur>(u"PROFESSEUR")->ConvertirTypeEnNet(p, s, e, ANumero, GenreConversionModification);
        EXPECT_FALSE(e) << e->Message().toStdString();
        return s;
    }
};

TEST_F(NetProfesseurs, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_KORVANE, {11}, u"PROFESSEUR", "TNetProfesseurKORAvant12_0_0"},
                          {POV_KORVANE, {12}, u"PROFESSEUR", "TNetProfesseurAMBAvant20_0_0"},
                          {POV_TEV, {19}, u"PROFESSEUR", "TNetProfesseurAMBAvant20_0_0"},
                          {POV_AMBERON, {19, 9, 9, 9}, u"PROFESSEUR", ""},
                          {POV_AMBERON, {20, 5}, u"PROFESSEUR", "TNetProfesseurAvant21"},
                          {POV_KORVANE, {21}, u"PROFESSEUR", "TNetProfesseurAvant22"},
                          {POV_AMBERON, {22, 9}, u"PROFESSEUR", "TNetProfesseurAvant23"},
                          {POV_KORVANE, {23}, u"PROFESSEUR", "TNetProfesseur"}});
}

TEST_F(NetProfesseurs, TheOldestLayoutsKeepTheirWidths) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PROFESSEUR"), TypeNetProfesseurKORAvant12_0_0{}), 150);
    Reinitialiser();
    Instancier(POV_TEV, V({19}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"PROFESSEUR"), TypeNetProfesseurAMBAvant20_0_0{}), 1817);
}

TEST_F(NetProfesseurs, ATeacherRoundTripsAndAMissingPreferredSubjectIsTheSubstitute) {
    Instancier(POV_KORVANE, V({23}));
    const uint32_t numero = FArticles.Professeur(QStringLiteral("Martin"));
    TypeProfesseur p;
    Profs().LireArticle(numero, p);
    p.NombreDOccurences = -1;
    p.Decharge = TypeDuree(2);
    Profs().Modifier(numero, p);

    TypeNetProfesseur s = Stocke(numero);
    EXPECT_EQ(s.NombreDOccurences, 4294967295u);
    EXPECT_EQ(s.IdentMatierePref, Ident<TXiMatiere>(Matieres().GetNumeroMatiereParDefaut()));
    auto* net = Net<TNetProfesseur>(u"PROFESSEUR");
    for (uint32_t matiere : {0u, 4242u}) {
        s.IdentMatierePref = matiere;
        TypeProfesseur lu;
        Profs().InitialiserArticle(lu);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e) << matiere;
        EXPECT_EQ(lu.NumeroMatierePref, Matieres().GetNumeroMatiereParDefaut());
        EXPECT_EQ(lu.NombreDOccurences, -1);
        EXPECT_EQ(lu.NumeroAuthentifiant, p.NumeroAuthentifiant);
        EXPECT_EQ(lu.NumeroStatut, p.NumeroStatut);
        EXPECT_EQ(lu.Decharge, TypeDuree()) << "not stored";
    }

    // A required reference that is missing is reported; the rest is read.
    s.IdentStatut = 0;
    TypeProfesseur lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiStatut - IDENT = 0")});
    EXPECT_EQ(lu.Nom, QStringLiteral("Martin"));
}

TEST_F(NetProfesseurs, FilesBefore21NameTheTownOfBirth) {
    Instancier(POV_AMBERON, V({20, 5}));
    auto* net = Net<TNetProfesseurAvant21>(u"PROFESSEUR");
    ASSERT_NE(net, nullptr);
    const uint32_t lyon = Ville(QStringLiteral("Lyon"));
    struct Cas {
        const char16_t* Lieu;
        bool Nouvelle;
    };
    for (const Cas& c : {Cas{u"LYON", false}, Cas{u"Vienne", true}, Cas{u"", false}}) {
        const QString lieu = QString::fromUtf16(c.Lieu);
        TypeNetProfesseurAvant21 s;
        s.LieuNaissance = lieu;
        TypeProfesseur p;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, p, e, GenreConversionCreation);
        if (lieu.isEmpty())
            EXPECT_EQ(p.NumeroVilleNaissance, 0u);
        else if (!c.Nouvelle)
            EXPECT_EQ(p.NumeroVilleNaissance, lyon);
        else {
            ASSERT_NE(p.NumeroVilleNaissance, 0u);
            EXPECT_EQ(FBase.Xi<TXiVille>().Contenu(p.NumeroVilleNaissance)->Libelle, lieu);
        }
    }
    // Reading the same name again finds the town made the first time.
    EXPECT_EQ(VilleDeNom(&FBase, QStringLiteral("vienne")), VilleDeNom(&FBase, QStringLiteral("Vienne")));

    // From 21 the town is a reference.
    Instancier(POV_AMBERON, V({21}));
    TypeNetProfesseurAvant22 s;
    s.IdentVilleNaissance = Ident<TXiVille>(lyon);
    TypeProfesseur p;
    IPtr<IErreur> e;
    Net<TNetProfesseurAvant22>(u"PROFESSEUR")->ConvertirNetEnType(s, p, e, GenreConversionCreation);
    EXPECT_EQ(p.NumeroVilleNaissance, lyon);
}

TEST_F(NetProfesseurs, TheEstablishmentOfOlderFilesBecomesARelation) {
    for (const auto& v : {V({19}), V({20, 5}), V({21})}) {
        Reinitialiser();
        Instancier(POV_TEV, v);
        EXPECT_EQ(Net(u"PROFESSEUR")->NombreActionsPostLecture(), 1);
    }
    Reinitialiser();
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(Net(u"PROFESSEUR")->NombreActionsPostLecture(), 0);
    Instancier(POV_AMBERON, V({22}));
    EXPECT_EQ(Net(u"PROFESSEUR")->NombreActionsPostLecture(), 0);

    TypeEtablissement etablissement;
    etablissement.Nom = QStringLiteral("Lycée du Parc");
    const uint32_t parc = FBase.Xi<TXiEtablissement>().Creer(etablissement);
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Martin"));
    auto& relations = FBase.Xi<TXiRelationProfesseurEtablissementVS>();

    TActionPLAConversionEtablissementVS action(&FBase);
    IPtr<IErreur> e;
    action.DoExecuter(prof, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(relations.NombreArticles(), 0u) << "not armed";

    action.SetInfos(Ident<TXiEtablissement>(parc));
    action.DoExecuter(prof, e);
    EXPECT_FALSE(e);
    ASSERT_EQ(relations.NombreArticles(), 1u);
    action.Init();
    EXPECT_EQ(action.IdentEtablissementVS(), 0u);

    action.SetInfos(0);
    action.DoExecuter(prof, e);
    EXPECT_FALSE(e) << "no establishment";

    // An establishment that no longer exists is a translation error.
    action.SetInfos(9999);
    action.DoExecuter(prof, e);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEtablissement - IDENT = 9999")});
    EXPECT_EQ(relations.NombreArticles(), 1u);

    // A relation the table refuses (the same one again) is reported with the teacher's number.
    action.SetInfos(Ident<TXiEtablissement>(parc));
    action.DoExecuter(prof, e);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(),
              QStringLiteral("Erreur à la récupération de l'établissement VS du professeur No %1").arg(prof));
    EXPECT_EQ(relations.NombreArticles(), 1u);
}

TEST_F(NetProfesseurs, GradesFilesBefore12SendTheHistoricalTeachersToTheHistory) {
    FArticles.Professeur(QStringLiteral("Base")); // profile 1, statuses, default subject
    Convertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetProfesseurKORAvant12_0_0>(u"PROFESSEUR");
    ASSERT_NE(net, nullptr);
    auto* separation = ConvertisseurNomme<TConvertisseurRessourceHistorique>(
        FNetBase->Convertisseurs(), QString::fromUtf16(NomConvertisseurProfesseurHistorique));
    ASSERT_NE(separation, nullptr);
    EXPECT_TRUE(FNetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomConvertisseurInspecteurTEVAvantAmberon)));

    TypeNetProfesseurKORAvant12_0_0 s;
    s.Ident = 70;
    s.Nom = QStringLiteral("Ancien");
    s.Prenom = QStringLiteral("Paul");
    s.Historique = true;
    TypeProfesseur p;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &p, e, false);
    ASSERT_TRUE(e);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e));
    auto& historiques = FBase.Xi<TXiProfesseurHistorique>();
    const uint32_t h = historiques.ChercherProfesseurHistorique(QStringLiteral("Ancien"), QStringLiteral("Paul"));
    ASSERT_NE(h, 0u);
    bool estHistorique = false;
    EXPECT_EQ(separation->Traduire(70, estHistorique), Ident<TXiProfesseurHistorique>(h));
    EXPECT_TRUE(estHistorique);

    // A present teacher keeps its ident, gets the first profile when it has
    // none and constraints of its own.
    s.Ident = 71;
    s.Nom = QStringLiteral("Present");
    s.Historique = false;
    s.IdentAutorisation = 0;
    const uint32_t contraintes = FBase.Xi<TXiContraintesProfesseur>().NombreArticles();
    e = nullptr;
    net->ConvertirDepuisStockage(&s, &p, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(p.Nom, QStringLiteral("Present"));
    EXPECT_EQ(p.NumeroAutorisation, FBase.Xi<TXiAutorisationProfesseur>().Profil1());
    EXPECT_NE(p.NumeroContraintes, 0u);
    EXPECT_EQ(FBase.Xi<TXiContraintesProfesseur>().NombreArticles(), contraintes + 1);
    EXPECT_EQ(separation->Traduire(71, estHistorique), 71u);
    EXPECT_FALSE(estHistorique);

    // An unknown profile is the first one too, without error.
    s.IdentAutorisation = 555;
    net->ConvertirDepuisStockage(&s, &p, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(p.NumeroAutorisation, FBase.Xi<TXiAutorisationProfesseur>().Profil1());
}

TEST_F(NetProfesseurs, TheBuiltInTeachersDependOnTheProduct) {
    FArticles.Professeur(QStringLiteral("Base"));
    const uint32_t avant = Profs().NombreArticles();
    const QString nonDesigne = QStringLiteral("- Non encore désigné -");

    // Nothing is created without creation.
    IPtr<IGestionnaireArticlesInitiaux> amberon(Creer<TGestionnaireArticlesInitiauxProfesseur>(&FBase, POV_AMBERON));
    amberon->Initialiser(true);
    amberon->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Profs().NombreArticles(), avant);
    EXPECT_EQ(Profs().NumeroProfesseurParDefaut(), 0u);

    // This program's own product: the default teacher only.
    IPtr<IGestionnaireArticlesInitiaux> korvane(Creer<TGestionnaireArticlesInitiauxProfesseur>(&FBase));
    korvane->Initialiser(false);
    korvane->DeclarerArticlesParDefaut(false);
    const uint32_t parDefaut = Profs().NumeroProfesseurParDefaut();
    ASSERT_NE(parDefaut, 0u);
    EXPECT_EQ(Profs().Contenu(parDefaut)->Nom, QString());
    EXPECT_EQ(Profs().Contenu(parDefaut)->NombreDOccurences, 1);
    EXPECT_EQ(Profs().GetNumeroParNomEtPrenom(nonDesigne, QString()), 0u);

    // The school product adds the placeholder teacher; the default one is found again.
    amberon->Initialiser(false);
    amberon->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Profs().NumeroProfesseurParDefaut(), parDefaut);
    const uint32_t placeholder = Profs().NumeroProfesseurNonDesigne();
    ASSERT_NE(placeholder, 0u);
    EXPECT_EQ(Profs().Contenu(placeholder)->Nom, nonDesigne);
    EXPECT_EQ(Profs().Contenu(placeholder)->NombreDOccurences, 300);
    EXPECT_EQ(Profs().NombreArticles(), avant + 2);
}

TEST_F(NetProfesseurs, AnInspectorNamedInOneText) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Nom;
        const char16_t* Prenom;
    };
    for (const Cas& c : {Cas{u"  Dupont  ", u"Dupont", u""}, Cas{u"Dupont Jean Pierre", u"Dupont", u"Jean Pierre"},
                         Cas{u"\tDupont   Jean ", u"Dupont", u"Jean"}, Cas{u"   ", u"", u""}}) {
        QString nom, prenom;
        TConvertisseurInspecteurPedagogique::Decouper(QString::fromUtf16(c.Texte), nom, prenom);
        EXPECT_EQ(nom, QString::fromUtf16(c.Nom)) << QString::fromUtf16(c.Texte).toStdString();
        EXPECT_EQ(prenom, QString::fromUtf16(c.Prenom)) << QString::fromUtf16(c.Texte).toStdString();
    }

    auto& inspecteurs = FBase.Xi<TXiInspecteurPedagogique>();
    TypeInspecteurPedagogique i;
    inspecteurs.InitialiserArticle(i);
    i.Nom = QStringLiteral("Dupont");
    i.Prenom = QStringLiteral("Jean");
    auto& authentifiants = FBase.Xi<TXiAuthentifiant>();
    for (auto [genre, numero] :
         {std::pair{GAut_Amberon, &i.NumeroAuthentifiant}, {GAut_ENT, &i.NumeroAuthentifiantENT}}) {
        TypeAuthentifiant a;
        authentifiants.InitialiserAuthentifiant(GConnex_Academie, genre, a);
        a.Login.SetEnClair(QStringLiteral("dupont"));
        *numero = authentifiants.Creer(a);
    }
    const uint32_t dupont = inspecteurs.Creer(i);
    auto* c = Creer<TConvertisseurInspecteurPedagogique>(&FBase);
    IPtr<IInterface> garde(c);
    uint32_t numero = 7;
    c->ConvertirDepuisNom(QStringLiteral("DUPONT jean"), numero);
    EXPECT_EQ(numero, dupont);
    c->ConvertirDepuisNom(QString(), numero);
    EXPECT_EQ(numero, 0u);
}

} // namespace
} // namespace vsm
