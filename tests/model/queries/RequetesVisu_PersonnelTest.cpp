// Texts of staff members, former staff members and inspectors: name modes
// over a single first-names text, the function in brackets, the levels and
// classes of a staff member and the pick list of inspectors.

#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_PersonnelHistorique.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_PersonnelHistorique.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class RequetesVisuPersonnel : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    // Inspectors need logins of their own.
    uint32_t Login(TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant a;
        FBase.Xi<TXiAuthentifiant>().InitialiserAuthentifiant(GConnex_Academie, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("inspecteur%1").arg(++FLogins));
        return FBase.Xi<TXiAuthentifiant>().Creer(a);
    }
    uint32_t Civilite(const char* ANom) {
        TypeCivilite c;
        FBase.Xi<TXiCivilite>().InitialiserArticle(c);
        c.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiCivilite>().Creer(c);
    }
    uint32_t Fonction(const char* ANom) {
        TypeFonctionPersonnel f;
        FBase.Xi<TXiFonctionPersonnel>().InitialiserArticle(f);
        f.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiFonctionPersonnel>().Creer(f);
    }
    uint32_t Personnel(const char* ANom, const char* APrenom, uint32_t ACivilite = 0, uint32_t AFonction = 0) {
        const uint32_t n = FArticles.Personnel(QString::fromUtf8(ANom));
        TypePersonnel p;
        FBase.Xi<TXiPersonnel>().LireArticle(n, p);
        p.Prenom = QString::fromUtf8(APrenom);
        p.NumeroCivilite = ACivilite;
        p.NumeroFonction = AFonction;
        FBase.Xi<TXiPersonnel>().Modifier(n, p);
        return n;
    }
    uint32_t Niveau(const char* ALibelle) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    void Relier(uint32_t APersonnel, uint32_t AClasse) {
        TypeRelationPersonnelRessource r;
        FBase.Xi<TXiRelationPersonnelRessource>().InitialiserArticle(r);
        r.NumeroPersonnel = APersonnel;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        FBase.Xi<TXiRelationPersonnelRessource>().Creer(r);
    }
    uint32_t Inspecteur(const char* ANom, const char* APrenom, uint32_t ACivilite = 0) {
        TypeInspecteurPedagogique i;
        FBase.Xi<TXiInspecteurPedagogique>().InitialiserArticle(i);
        i.Nom = QString::fromUtf8(ANom);
        i.NumeroAuthentifiant = Login(GAut_Amberon);
        i.NumeroAuthentifiantENT = Login(GAut_ENT);
        i.Prenom = QString::fromUtf8(APrenom);
        i.NumeroCivilite = ACivilite;
        return FBase.Xi<TXiInspecteurPedagogique>().Creer(i);
    }
    uint32_t Historique(const char* ANom, const char* APrenom, uint32_t AFonction) {
        TypePersonnelHistorique h;
        FBase.Xi<TXiPersonnelHistorique>().InitialiserArticle(h);
        h.Nom = QString::fromUtf8(ANom);
        h.Prenom = QString::fromUtf8(APrenom);
        h.NumeroFonction = AFonction;
        h.Ident = 1000 + ++FLogins;
        // Written as it stands, so that a function gone from its table can be shown.
        return FBase.Xi<TXiPersonnelHistorique>().AjouterArticle(&h);
    }
    TRequetesVisuPersonnel& V() { return FBase.Requetes<TRequetesVisuPersonnel>(); }

    int FLogins = 0;
    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
};

TEST_F(RequetesVisuPersonnel, NameModesOverOneFirstNameText) {
    const uint32_t dupont = Personnel("DUPONT", "Marie", Civilite("Mme"));
    const uint32_t sans = Personnel("DUBOIS", "");
    const uint32_t inspecteur = Inspecteur("DUPONT", "Marie", Civilite("M."));
    struct Cas {
        uint32_t Personnel;
        int Mode;
        const char* Attendu;
    };
    const Cas cas[] = {
        {dupont, MNP_Civ_Nom_Prenom, "Mme DUPONT Marie"},
        {dupont, MNP_PremierPrenomFormatte_Nom, "Marie DUPONT"},
        {dupont, MNP_2eme_Prenom, ""},
        {dupont, MNP_3eme_Prenom, ""},
        {dupont, MNP_INom_IPrenom, "DM"},
        {dupont, MNP_Nom_PremierPrenomFormatte, "DUPONT Marie"},
        {dupont, MNP_Civ_Nom_Prenoms, "Mme DUPONT Marie"},
        {dupont, MNP_1er_PrenomFormatte, "Marie"},
        {sans, MNP_INom_IPrenom, "D."},
        {sans, MNP_Civ_Nom_Prenom, "DUBOIS"},
        {0, MNP_Nom, ""},
    };
    for (const Cas& k : cas) {
        QString texte = QStringLiteral("reste");
        V().NomEtPrenom(k.Personnel, TypeModeNomEtPrenom(k.Mode), texte);
        EXPECT_EQ(texte, QString::fromUtf8(k.Attendu)) << k.Personnel << " mode " << k.Mode;
    }
    QString texte;
    FBase.Requetes<TRequetesVisuInspecteurPedagogique>().NomEtPrenom(inspecteur, MNP_Civ_Nom_Prenom, texte);
    EXPECT_EQ(texte, QStringLiteral("M. DUPONT Marie"));
    // Letters reach a staff member through the common recipient interface.
    IRequetesVisuIndividuMessage& destinataire = V();
    destinataire.Civilite(dupont, texte);
    EXPECT_EQ(texte, QStringLiteral("Mme"));
}

TEST_F(RequetesVisuPersonnel, FunctionInBracketsOnlyWhenThere) {
    const uint32_t cpe = Fonction("CPE");
    const uint32_t avec = Personnel("DUPONT", "Marie", 0, cpe);
    const uint32_t sans = Personnel("MARTIN", "Paul");
    QString texte = QStringLiteral("reste");
    V().NomEtPrenomEtFonction(avec, MNP_Nom_Prenom, texte);
    EXPECT_EQ(texte, QStringLiteral("DUPONT Marie (CPE)"));
    V().NomEtPrenomEtFonction(sans, MNP_Nom_Prenom, texte);
    EXPECT_EQ(texte, QStringLiteral("MARTIN Paul"));
    V().NomEtPrenomEtFonction(0, MNP_Nom_Prenom, texte);
    EXPECT_TRUE(texte.isEmpty());

    auto& historique = FBase.Requetes<TRequetesVisuPersonnelHistorique>();
    const uint32_t ancien = Historique("LEROY", "Anne", cpe);
    const uint32_t perdu = Historique("PETIT", "Luc", 9999);
    historique.NomEtPrenomEtFonction(ancien, MNP_Nom_Prenom, texte);
    EXPECT_EQ(texte, QStringLiteral("LEROY Anne (CPE)"));
    historique.NomEtPrenomEtFonction(perdu, MNP_Nom_Prenom, texte);
    EXPECT_EQ(texte, QStringLiteral("PETIT Luc"));
    historique.NomEtPrenomEtFonction(0, MNP_Nom_Prenom, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(RequetesVisuPersonnel, LevelsCoveredWholeThenOtherClasses) {
    const uint32_t sixieme = Niveau("6EME");
    const uint32_t cinquieme = Niveau("5EME");
    const uint32_t a6 = FArticles.Classe(QStringLiteral("6A"), sixieme);
    const uint32_t b6 = FArticles.Classe(QStringLiteral("6B"), sixieme);
    const uint32_t c6 = FArticles.Classe(QStringLiteral("6C"), sixieme);
    const uint32_t a5 = FArticles.Classe(QStringLiteral("5A"), cinquieme);
    FArticles.Classe(QStringLiteral("5B"), cinquieme);

    const uint32_t partiel = Personnel("PARTIEL", "");
    Relier(partiel, a6);
    Relier(partiel, c6);
    const uint32_t complet = Personnel("COMPLET", "");
    for (uint32_t c : {a6, b6, c6, a5})
        Relier(complet, c);
    const uint32_t aucun = Personnel("AUCUN", "");

    QString texte = QStringLiteral("reste");
    V().NiveauxEtClasses(partiel, texte);
    EXPECT_EQ(texte, QStringLiteral("6A, 6C"));
    V().NiveauxEtClasses(complet, texte);
    EXPECT_EQ(texte, QStringLiteral("6EME, 5A"));
    V().NiveauxEtClasses(aucun, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(RequetesVisuPersonnel, ContactDetailsAndUnknownForms) {
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    c.Adresse1 = QStringLiteral("1 rue Haute");
    c.Email = QStringLiteral("marie@ecole.test");
    c.TelephonePortable.Numero = QStringLiteral("0601020304");
    const uint32_t dupont = Personnel("DUPONT", "Marie");
    TypePersonnel p;
    FBase.Xi<TXiPersonnel>().LireArticle(dupont, p);
    p.NumeroCoordonnees = FBase.Xi<TXiCoordonnees>().Creer(c);
    FBase.Xi<TXiPersonnel>().Modifier(dupont, p);
    const uint32_t sansCoordonnees = Personnel("MARTIN", "Paul");

    QString texte;
    V().Adresse1(dupont, texte);
    EXPECT_EQ(texte, QStringLiteral("1 rue Haute"));
    V().Email(dupont, texte);
    EXPECT_EQ(texte, QStringLiteral("marie@ecole.test"));
    V().TelephonePortable(dupont, 0, texte);
    EXPECT_EQ(texte, QStringLiteral("0601020304"));
    V().TelephonePortable(dupont, 3, texte);
    EXPECT_TRUE(texte.isEmpty());
    V().Adresse1(sansCoordonnees, texte);
    EXPECT_TRUE(texte.isEmpty());
    texte = QStringLiteral("reste");
    V().Adresse1(0, texte);
    EXPECT_TRUE(texte.isEmpty());
    V().LibelleAutorisation(0, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(RequetesVisuPersonnel, InspectorListAppendsInNameOrder) {
    const uint32_t mme = Civilite("Mme");
    const uint32_t zola = Inspecteur("ZOLA", "Anne", mme);
    const uint32_t bernard = Inspecteur("BERNARD", "Luc");
    TListeInspecteurs liste{{QStringLiteral("(aucun)"), 0}};
    FBase.Requetes<TRequetesVisuInspecteurPedagogique>().RemplirListeInspecteurs(liste);
    const TListeInspecteurs attendue{{QStringLiteral("(aucun)"), 0},
                                     {QStringLiteral("BERNARD Luc"), bernard},
                                     {QStringLiteral("Mme ZOLA Anne"), zola}};
    EXPECT_EQ(liste, attendue);
}

} // namespace
} // namespace vsm
