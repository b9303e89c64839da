// Establishments, their kinds and zones, the establishments of the base and
// the letterheads: built-in articles, kept numbers and unique numbers.

#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_GenreEtablissement.h"
#include "model/tables/TableAmb_Zone.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class BaseEtablissements : public essai::TBaseDeclaree {
public:
    BaseEtablissements() : TBaseDeclaree(TablesAmb(), {{"TParametresContact", nullptr}}) {}
    TXiGenreEtablissement& Genres() { return Xi<TXiGenreEtablissement>("GenreEtablissement"); }
    TXiZone& Zones() { return Xi<TXiZone>("Zone"); }
    TXiEtablissement& Etablissements() { return Xi<TXiEtablissement>("Etablissement"); }
    TXiEtablissementBase& EtablissementsBase() { return Xi<TXiEtablissementBase>("EtablissementBase"); }
    TXiEnteteCP& Entetes() { return Xi<TXiEnteteCP>("EnteteCP"); }

    uint32_t Genre(TypeOrigineCreationGenreEtablissement AOrigine, const QString& ALibelle) {
        TypeGenreEtablissement g;
        g.OrigineCreation = AOrigine;
        g.Libelle = ALibelle;
        return Genres().Creer(g);
    }
    uint32_t Zone(TypeOrigineCreationZone AOrigine, const QString& ALibelle, uint32_t AOrdre = 0) {
        TypeZone z;
        z.OrigineCreation = AOrigine;
        z.Libelle = ALibelle;
        z.Ordre = AOrdre;
        return Zones().Creer(z);
    }
    uint32_t Etablissement(const QString& ANom, const QString& ARNE = QString(), uint32_t AZone = 0) {
        TypeEtablissement e;
        e.Nom = ANom;
        e.NumeroRNE = ARNE;
        e.NumeroZone = AZone;
        return Etablissements().Creer(e);
    }
    uint32_t Entete(const QString& ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
        TypeEnteteCP e;
        Entetes().InitialiserArticle(e);
        e.Libelle = ALibelle;
        e.OrigineCreation = AOrigine;
        return Entetes().Creer(e);
    }
    // The built-in principal letterhead, as the base's loading provides it.
    uint32_t EntetePrincipal() {
        const uint32_t n = Entete(QStringLiteral("Principal"), OCE_Pre_Principal);
        Entetes().SetNumeroEntetePrincipal(n);
        return n;
    }
    uint32_t EtablissementBase(TypeRangEtablissement ARang, uint32_t AEtablissement) {
        TypeEtablissementBase e;
        EtablissementsBase().InitialiserArticle(e);
        e.Rang = ARang;
        e.NumeroEtablissement = AEtablissement;
        return EtablissementsBase().Creer(e);
    }
};

TEST(Etablissements, NumeroRNEUniqueSaufVide) {
    BaseEtablissements base;
    TXiEtablissement& t = base.Etablissements();
    const uint32_t sans1 = base.Etablissement(QStringLiteral("Collège A"));
    const uint32_t sans2 = base.Etablissement(QStringLiteral("Collège A"));
    const uint32_t rne = base.Etablissement(QStringLiteral("Lycée B"), QStringLiteral("0750001a"));
    EXPECT_THROW(base.Etablissement(QStringLiteral("Lycée C"), QStringLiteral("0750001A")),
                 EExceptionCreationImpossible);
    EXPECT_EQ(t.GetNumeroParRNE(QString()), 0u);
    EXPECT_EQ(t.GetNumeroParRNE(QStringLiteral("0750001A")), rne);
    EXPECT_EQ(t.GetNumeroParRNE(QStringLiteral("0750002A")), 0u);
    EXPECT_EQ(Vecteur(t.NumerosParNom(QStringLiteral("collège a"))), (std::vector<uint32_t>{sans1, sans2}));
}

TEST(Etablissements, ReferencesVersCoordonneesGenresEtZones) {
    BaseEtablissements base;
    TXiEtablissement& t = base.Etablissements();
    const uint32_t zone = base.Zone(OCZ_Utilisateur, QStringLiteral("Nord"));
    const uint32_t genre = base.Genre(OCGE_Utilisateur, QStringLiteral("Lycée agricole"));
    TypeCoordonnees c;
    const uint32_t coordonnees = base.Xi<TXiCoordonnees>("Coordonnees").Creer(c);
    TypeEtablissement e;
    e.NumeroZone = zone;
    e.NumeroGenreEtablissement = genre;
    e.NumeroCoordonnees = coordonnees;
    const uint32_t n = t.Creer(e);
    EXPECT_EQ(Vecteur(t.NumerosDeLaZone(zone)), (std::vector<uint32_t>{n}));
    EXPECT_EQ(Vecteur(t.NumerosDuGenre(genre)), (std::vector<uint32_t>{n}));
    EXPECT_EQ(Vecteur(t.NumerosDesCoordonnees(coordonnees)), (std::vector<uint32_t>{n}));
    EXPECT_THROW(base.Zones().Supprimer(zone), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(base.Genres().Supprimer(genre), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(base.Xi<TXiCoordonnees>("Coordonnees").Supprimer(coordonnees),
                 EExceptionReferencementArticleSurSuppression);
    e.NumeroZone = zone + 1;
    EXPECT_THROW(t.Creer(e), EExceptionReferencementInvalide);
}

TEST(GenresEtablissement, GenresIntegresFigesEtGenreVideConserve) {
    BaseEtablissements base;
    TXiGenreEtablissement& t = base.Genres();
    const uint32_t vide = base.Genre(OCGE_Vide, QString());
    const uint32_t college = base.Genre(OCGE_Pre_College, QStringLiteral("COLLEGE"));
    const uint32_t lycee = base.Genre(OCGE_Pre_Lycee, QStringLiteral("LYCEE"));
    const uint32_t ecole = base.Genre(OCGE_Utilisateur, QStringLiteral("ECOLE"));
    base.Genre(OCGE_Utilisateur, QStringLiteral("ERPD"));
    EXPECT_EQ(Vecteur(t.IndexOrigineCreation()->Numeros()), (std::vector<uint32_t>{vide, college, lycee}));
    EXPECT_THROW(base.Genre(OCGE_Pre_College, QStringLiteral("Collège")), EExceptionCreationImpossible);
    for (uint32_t n : {vide, college, lycee}) {
        EXPECT_TRUE(t.EstPredefini(n));
        EXPECT_FALSE(t.EstModifiable(n));
        EXPECT_FALSE(t.EstSupprimable(n));
    }
    EXPECT_FALSE(t.EstPredefini(ecole));
    EXPECT_TRUE(t.EstModifiable(ecole));
    EXPECT_TRUE(t.EstSupprimable(ecole));

    t.SetNumeroGenreVide(vide);
    EXPECT_EQ(t.NumeroGenreVide(), vide);
    t.Vider();
    EXPECT_EQ(t.NumeroGenreVide(), 0u);
}

TEST(Zones, ZonesUtilisateurModifiablesEtOrdreDansLesListes) {
    BaseEtablissements base;
    TXiZone& t = base.Zones();
    const uint32_t etranger = base.Zone(OCZ_Pre_Etranger, QStringLiteral("Étranger"), 1);
    const uint32_t secteur = base.Zone(OCZ_Pre_PUSecteur, QStringLiteral("PU Secteur"), 2);
    const uint32_t nord = base.Zone(OCZ_Utilisateur, QStringLiteral("Nord"), 3);
    EXPECT_FALSE(t.EstModifiable(etranger));
    EXPECT_FALSE(t.EstSupprimable(secteur));
    EXPECT_TRUE(t.EstModifiable(nord));
    EXPECT_TRUE(t.EstSupprimable(nord));
    EXPECT_FALSE(t.EstSupprimable(99));
    EXPECT_EQ(t.IndexOrigineCreation()->Nombre(), 2u);

    EXPECT_TRUE(t.ChangerOrdre(nord, 0));
    EXPECT_TRUE(t.ChangerOrdre(etranger, 5));
    EXPECT_EQ(Vecteur(t.IndexOrdreLibelle()->Numeros()), (std::vector<uint32_t>{nord, secteur, etranger}));
    EXPECT_FALSE(t.ChangerOrdre(99, 1));
    EXPECT_EQ(t.GetLibelle(etranger), QStringLiteral("Étranger"));
}

TEST(Entetes, EnteteNeufEtEntetePrincipal) {
    BaseEtablissements base;
    TXiEnteteCP& t = base.Entetes();
    // The base creates the table under its own class.
    EXPECT_NE(dynamic_cast<TXiEntete*>(&t), nullptr);

    TypeEnteteCP e;
    t.InitialiserArticle(e);
    EXPECT_EQ(e.OrigineCreation, OCE_Utilisateur);
    for (bool b : {e.AfficherLeLogo, e.AfficherLeTexte, e.Proportions, e.AffichageADroite, e.AffichageCadre})
        EXPECT_TRUE(b);
    EXPECT_EQ(std::vector<uint16_t>(std::begin(e.Height), std::end(e.Height)), (std::vector<uint16_t>{9, 9, 8, 8, 8}));
    EXPECT_EQ(std::vector<uint16_t>(std::begin(e.Style), std::end(e.Style)), (std::vector<uint16_t>{2, 2, 0, 1, 0}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(e.AutorisationTexte[i]);
        EXPECT_TRUE(e.Texte[i].isEmpty());
        EXPECT_EQ(e.Couleur[i], 0);
    }
    EXPECT_EQ(e.TailleR, 84u);
    EXPECT_EQ(e.TailleB, 84u);
    EXPECT_EQ(e.AlignementTexte, at_Gauche);
    EXPECT_TRUE(e.Logo.empty());

    const uint32_t principal = base.EntetePrincipal();
    const uint32_t autre = base.Entete(QStringLiteral("Autre"));
    EXPECT_THROW(base.Entete(QStringLiteral("Second"), OCE_Pre_Principal), EExceptionCreationImpossible);
    EXPECT_EQ(t.GetNumeroParLibelle(QStringLiteral("principal")), principal);
    EXPECT_FALSE(t.EstSupprimable(principal));
    EXPECT_TRUE(t.EstModifiable(principal));
    EXPECT_TRUE(t.EstSupprimable(autre));
    t.Vider();
    EXPECT_EQ(t.NumeroEntetePrincipal(), 0u);
    EXPECT_TRUE(t.EstSupprimable(principal));
}

// The kept numbers of both tables follow the transactions, even when nothing
// else of the table changed in the transaction.
TEST(Entetes, NumerosConservesSuiventLesTransactions) {
    BaseEtablissements base;
    struct Table {
        const char* nom;
        TXi_* table;
        std::function<void(uint32_t)> definir;
        std::function<uint32_t()> lire;
    };
    TXiEnteteCP& entetes = base.Entetes();
    TXiGenreEtablissement& genres = base.Genres();
    const Table tables[] = {
        {"letterheads", &entetes, [&](uint32_t n) { entetes.SetNumeroEntetePrincipal(n); },
         [&] { return entetes.NumeroEntetePrincipal(); }},
        {"kinds", &genres, [&](uint32_t n) { genres.SetNumeroGenreVide(n); }, [&] { return genres.NumeroGenreVide(); }},
    };
    for (const Table& t : tables) {
        t.definir(1);
        t.table->DebuterTransaction();
        t.definir(2);
        t.table->Annuler();
        EXPECT_EQ(t.lire(), 1u) << t.nom;

        t.table->DebuterTransaction();
        t.table->DebuterTransaction();
        t.definir(3);
        t.table->Valider();
        t.table->Annuler(); // the outer level gives back what it started with
        EXPECT_EQ(t.lire(), 1u) << t.nom;

        t.table->DebuterTransaction();
        t.table->Vider();
        t.table->Annuler();
        EXPECT_EQ(t.lire(), 1u) << t.nom;

        t.table->DebuterTransaction();
        t.definir(4);
        t.table->Valider();
        EXPECT_EQ(t.lire(), 4u) << t.nom;
    }
}

TEST(EtablissementsBase, UnSeulPrincipalQuiNePeutPartir) {
    BaseEtablissements base;
    TXiEtablissementBase& t = base.EtablissementsBase();
    const uint32_t entete = base.EntetePrincipal();
    const uint32_t e1 = base.Etablissement(QStringLiteral("Collège"));
    const uint32_t e2 = base.Etablissement(QStringLiteral("Annexe"));

    // A new establishment of the base carries the principal letterhead.
    TypeEtablissementBase neuf;
    t.InitialiserArticle(neuf);
    EXPECT_EQ(neuf.NumeroEnteteParDefaut, entete);
    EXPECT_EQ(neuf.OrigineConstruction, OC_NouvelleBase);
    EXPECT_FALSE(neuf.Sensible);

    const uint32_t principal = base.EtablissementBase(Et_Principal, e1);
    EXPECT_FALSE(t.EstMultiEtablissement());
    EXPECT_THROW(base.EtablissementBase(Et_Principal, e2), EExceptionCreationImpossible);
    const uint32_t secondaire = base.EtablissementBase(Et_Secondaire, e2);
    const uint32_t secondaire2 = base.EtablissementBase(Et_Secondaire, e2);
    EXPECT_TRUE(t.EstMultiEtablissement());
    EXPECT_EQ(t.GetNumeroParRang(Et_Principal), principal);
    EXPECT_EQ(t.GetNumeroEtablissementPrincipal(), principal);
    EXPECT_EQ(t.GetNumeroParRang(Et_Secondaire), 0u);
    EXPECT_FALSE(t.EstSupprimable(principal));
    EXPECT_TRUE(t.EstSupprimable(secondaire));
    EXPECT_EQ(Vecteur(t.NumerosParEntete(entete)), (std::vector<uint32_t>{principal, secondaire, secondaire2}));

    // Neither the establishment nor the letterhead may be missing, nor go while used.
    EXPECT_THROW(base.EtablissementBase(Et_Secondaire, 0), EExceptionReferencementInvalide);
    TypeEtablissementBase sansEntete;
    sansEntete.Rang = Et_Secondaire;
    sansEntete.NumeroEtablissement = e1;
    EXPECT_THROW(t.Creer(sansEntete), EExceptionReferencementInvalide);
    EXPECT_THROW(base.Entetes().Supprimer(entete), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(base.Etablissements().Supprimer(e1), EExceptionReferencementArticleSurSuppression);
}

TEST(EtablissementsBase, MotDePasseEtCertificatStockesTelsQuels) {
    BaseEtablissements base;
    TXiEtablissementBase& t = base.EtablissementsBase();
    base.EntetePrincipal();
    TypeEtablissementBase e;
    t.InitialiserArticle(e);
    e.NumeroEtablissement = base.Etablissement(QStringLiteral("Collège"));
    e.MotDePasseSynchroSconet.SetEnClair(QStringLiteral("secret"));
    e.CertificatSynchroSconetChiffre = {1, 2, 3};
    e.ExportationSocleENT.SocleEntPartenaire = TSEP_ITOP;
    const uint32_t n = t.Creer(e);
    TypeEtablissementBase lu;
    t.LireArticle(n, lu);
    EXPECT_EQ(lu.MotDePasseSynchroSconet.FValeurChiffree, e.MotDePasseSynchroSconet.FValeurChiffree);
    EXPECT_TRUE(lu.MotDePasseSynchroSconet.MemeValeurQue(QStringLiteral("secret")));
    EXPECT_EQ(lu.CertificatSynchroSconetChiffre, (TBytes{1, 2, 3}));
    EXPECT_EQ(lu.ExportationSocleENT.SocleEntPartenaire, TSEP_ITOP);
    // The field descriptions reach into the password and the export settings.
    const TInfosChamps& infos = t.InfosChamps();
    for (const char* nom : {"MotDePasseSynchroSconet.FValeurChiffree", "ExportationSocleENT.UrlExportationSocleEnt"})
        EXPECT_NE(infos.GetInfoChamp(QString::fromLatin1(nom)), nullptr) << nom;
}

} // namespace
} // namespace vsm
