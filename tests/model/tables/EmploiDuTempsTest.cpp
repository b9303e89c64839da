// Sites, rooms, week rhythms, calendars, course labels and class constraints:
// their lookups, their built-in articles and the defaults of a new record.

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_LibelleCours.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/tables/DescripteursCalendrier.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class EmploiDuTemps : public ::testing::Test {
protected:
    EmploiDuTemps() : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}}) {}

    TXiSite& Sites() { return FBase.Xi<TXiSite>("Site"); }
    TXiSalle& Salles() { return FBase.Xi<TXiSalle>("Salle"); }
    TXiAlternance& Alternances() { return FBase.Xi<TXiAlternance>("Alternance"); }
    TXiCalendrier& Calendriers() { return FBase.Xi<TXiCalendrier>("Calendrier"); }
    TXiLibelleCours& Libelles() { return FBase.Xi<TXiLibelleCours>("LibelleCours"); }
    TXiContraintesClasse& Contraintes() { return FBase.Xi<TXiContraintesClasse>("ContraintesClasse"); }

    uint32_t Site(const QString& ANom, TypeOrigineCreationSite AOrigine = OCS_Utilisateur) {
        TypeSite s;
        Sites().InitialiserArticle(s);
        s.Nom = ANom;
        s.OrigineCreation = AOrigine;
        return Sites().Creer(s);
    }
    // The principal site, kept by the table as the initial-articles manager does.
    uint32_t SitePrincipal() {
        const uint32_t n = Site(QStringLiteral("Principal"), OCS_Pre_Principal);
        Sites().SetNumeroSitePrincipal(n);
        return n;
    }
    uint32_t Salle(const QString& ANom) {
        TypeSalle s;
        Salles().InitialiserArticle(s);
        s.Nom = ANom;
        return Salles().Creer(s);
    }
    uint32_t Alternance(const QString& ACode, TypeOrigineCreationAlternance AOrigine) {
        TypeAlternance a;
        Alternances().InitialiserArticle(a);
        a.Code = ACode;
        a.OrigineCreation = AOrigine;
        return Alternances().Creer(a);
    }
    uint32_t Calendrier(const QString& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang) {
        TypeCalendrier c;
        c.Libelle = ALibelle;
        c.ModeleCalendrier = AModele;
        c.Rang = ARang;
        return Calendriers().Creer(c);
    }

    TParametresGrille FGrille;
    essai::TBaseDeclaree FBase;
};

TEST_F(EmploiDuTemps, SitePrincipalUniqueEtNonSupprimable) {
    const uint32_t principal = SitePrincipal();
    const uint32_t annexe = Site(QStringLiteral("Annexe"));
    EXPECT_TRUE(Sites().EstModifiable(principal));
    EXPECT_FALSE(Sites().EstSupprimable(principal));
    EXPECT_TRUE(Sites().EstSupprimable(annexe));
    // A second principal site breaks the declared index; user sites stay out of it.
    EXPECT_THROW(Site(QStringLiteral("Autre"), OCS_Pre_Principal), EExceptionCreationImpossible);
    Site(QStringLiteral("Gymnase"));
    EXPECT_EQ(Sites().IndexOrigineCreation()->Nombre(), 1u);
    EXPECT_THROW(Site(QStringLiteral("annexe")), EExceptionCreationImpossible);
}

TEST_F(EmploiDuTemps, NouvelleSalleSurLeSitePrincipal) {
    const uint32_t principal = SitePrincipal();
    TypeSalle s;
    Salles().InitialiserArticle(s);
    EXPECT_EQ(s.NombreDOccurences, 1);
    EXPECT_EQ(s.NumeroSite, principal);

    const uint32_t n = Salle(QStringLiteral("B12"));
    EXPECT_FALSE(Salles().EstSalleMultiple(n));
    Salles().LireArticle(n, s);
    s.NombreDOccurences = 2;
    Salles().Modifier(n, s);
    EXPECT_TRUE(Salles().EstSalleMultiple(n));
    EXPECT_FALSE(Salles().EstSalleMultiple(n + 1));

    QString nom = QStringLiteral("reste");
    Salles().GetNom(n + 1, nom);
    EXPECT_TRUE(nom.isEmpty());
    Salles().GetNom(n, nom);
    EXPECT_EQ(nom, QStringLiteral("B12"));
}

TEST_F(EmploiDuTemps, SalleToujoursSurUnSiteExistant) {
    const uint32_t principal = SitePrincipal();
    const uint32_t annexe = Site(QStringLiteral("Annexe"));
    TypeSalle s;
    s.Nom = QStringLiteral("Sans site");
    EXPECT_THROW(Salles().Creer(s), EExceptionReferencementInvalide);
    s.NumeroSite = annexe + 1;
    EXPECT_THROW(Salles().Creer(s), EExceptionReferencementInvalide);
    s.NumeroSite = annexe;
    const uint32_t a1 = Salles().Creer(s);
    s.Nom = QStringLiteral("Atelier");
    const uint32_t a2 = Salles().Creer(s);
    Salle(QStringLiteral("C1"));
    EXPECT_THROW(Sites().Supprimer(annexe), EExceptionReferencementArticleSurSuppression);

    TCardinalDynArray numeros;
    Salles().GetNumerosParNumeroSite(annexe, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a1, a2}));
    Salles().GetNumerosParNumeroSite(principal, numeros);
    EXPECT_EQ(numeros.size(), 1u);
}

TEST_F(EmploiDuTemps, SalleParDefautHorsDesSallesTrieesEtProtegee) {
    SitePrincipal();
    const uint32_t defaut = Salle(QString());
    const uint32_t b = Salle(QStringLiteral("B"));
    const uint32_t a = Salle(QStringLiteral("a"));
    TCardinalDynArray numeros;
    // While the table keeps no default room, every room is listed.
    Salles().GetNumerosTries(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{defaut, a, b}));
    EXPECT_TRUE(Salles().EstModifiable(defaut));

    Salles().SetNumeroSalleParDefaut(defaut);
    Salles().GetNumerosTries(numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, b}));
    EXPECT_FALSE(Salles().EstModifiable(defaut));
    EXPECT_FALSE(Salles().EstSupprimable(defaut));
    EXPECT_TRUE(Salles().EstSupprimable(a));
}

TEST_F(EmploiDuTemps, RechercheDeSalleParNom) {
    SitePrincipal();
    const uint32_t n = Salle(QStringLiteral("Salle d'étude"));
    struct Cas {
        const char* nom;
        bool tolere;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"Salle d'étude", false, n}, {"SALLE D'ÉTUDE", false, n}, {"salle d'etude", false, 0},
        {"salle d'etude", true, n},  {"Salle", true, 0},          {"", false, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Salles().ChercherParNom(QString::fromUtf8(c.nom), c.tolere), c.attendu) << c.nom << c.tolere;
    EXPECT_EQ(Salles().GetNumeroParNom(QStringLiteral("salle D'ÉTUDE")), n);
}

TEST_F(EmploiDuTemps, NouvelleAlternanceHebdomadaireSansSemaine) {
    TypeAlternance a;
    a.ChoixFrequence = 0xFF;
    a.DomaineAlternance = TypeDomaine::DepuisMot(0x1E);
    Alternances().InitialiserArticle(a);
    EXPECT_EQ(a.OrigineCreation, OCA_Utilisateur);
    EXPECT_EQ(a.ChoixFrequence, ChoixFrequence(TypeFrequencePlace::H));
    EXPECT_EQ(a.DomaineAlternance.Mot(), 0u);
}

TEST_F(EmploiDuTemps, OriginesDesAlternances) {
    const uint32_t q = Alternance(QStringLiteral("Q"), OCA_Pre_Q);
    const uint32_t e1 = Alternance(QStringLiteral("Hebdo 1"), OCA_Expl_Hebdo);
    const uint32_t e2 = Alternance(QStringLiteral("Hebdo 2"), OCA_Expl_Hebdo);
    Alternance(QStringLiteral("Perso"), OCA_Utilisateur);
    EXPECT_THROW(Alternance(QStringLiteral("Q bis"), OCA_Pre_Q), EExceptionCreationImpossible);
    EXPECT_THROW(Alternance(QStringLiteral("q"), OCA_Utilisateur), EExceptionCreationImpossible);

    EXPECT_EQ(Alternances().GetNumeroParOrigineCreation(OCA_Pre_Q), q);
    EXPECT_EQ(Alternances().GetNumeroParOrigineCreation(OCA_Expl_Hebdo), e1);
    EXPECT_EQ(Alternances().IndexOrigineCreation()->ChercherNumeros(*Alternances().Contenu(e2), 1).size(), 2u);
    uint32_t n = 99;
    EXPECT_FALSE(Alternances().ChercherParOrigineCreation(OCA_Utilisateur, n));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(Alternances().ChercherParCode(QStringLiteral("hebdo 2"), n));
    EXPECT_EQ(n, e2);
    EXPECT_FALSE(Alternances().ChercherParCode(QStringLiteral("H"), n));
    EXPECT_EQ(n, 0u);
}

TEST_F(EmploiDuTemps, AlternancesPredefiniesParNumerosConserves) {
    const uint32_t t2 = Alternance(QStringLiteral("T2"), OCA_PreSiTrim_T2);
    const uint32_t perso = Alternance(QStringLiteral("Perso"), OCA_Utilisateur);
    // Built in only once the table keeps its number, whatever its origin.
    EXPECT_TRUE(Alternances().EstModifiable(t2));
    Alternances().SetNumeroParOrigine(OCA_PreSiTrim_T2, t2);
    EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_PreSiTrim_T2), t2);
    EXPECT_FALSE(Alternances().EstModifiable(t2));
    EXPECT_FALSE(Alternances().EstSupprimable(t2));
    EXPECT_TRUE(Alternances().EstSupprimable(perso));
    // The empty rhythm names the second fortnight's: both kept numbers name it.
    Alternances().SetNumeroParOrigine(OCA_Vide, perso);
    EXPECT_TRUE(Alternances().EstAlternancePredefinie(perso));
    // A kept 0 names no rhythm.
    EXPECT_FALSE(Alternances().EstAlternancePredefinie(0));

    Alternances().Vider();
    EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_PreSiTrim_T2), 0u);
    EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_Vide), 0u);
}

TEST_F(EmploiDuTemps, NumerosConservesSuiventLesTransactions) {
    TXiAlternance& t = Alternances();
    const uint32_t h = Alternance(QStringLiteral("H"), OCA_Pre_H);
    t.SetNumeroParOrigine(OCA_Pre_H, h);

    // Cancelled, even when no article of the table changed in it.
    t.DebuterTransaction();
    t.SetNumeroParOrigine(OCA_Pre_H, 0);
    t.Annuler();
    EXPECT_EQ(t.GetNumeroParOrigine(OCA_Pre_H), h);

    // An inner level validated, then the outer one cancelled: back to the start.
    t.DebuterTransaction();
    const uint32_t q1 = Alternance(QStringLiteral("Q1"), OCA_Pre_Q1);
    t.SetNumeroParOrigine(OCA_Pre_Q1, q1);
    t.DebuterTransaction();
    t.SetNumeroParOrigine(OCA_Pre_H, q1);
    t.Valider();
    EXPECT_EQ(t.GetNumeroParOrigine(OCA_Pre_H), q1);
    t.Annuler();
    EXPECT_EQ(t.GetNumeroParOrigine(OCA_Pre_H), h);
    EXPECT_EQ(t.GetNumeroParOrigine(OCA_Pre_Q1), 0u);
    EXPECT_FALSE(t.ExisteArticle(q1));

    // Validated: kept.
    t.DebuterTransaction();
    t.SetNumeroParOrigine(OCA_Pre_Q1, h);
    t.Valider();
    EXPECT_EQ(t.GetNumeroParOrigine(OCA_Pre_Q1), h);

    // The same for the principal site and the default room.
    const uint32_t principal = SitePrincipal();
    Sites().DebuterTransaction();
    Sites().SetNumeroSitePrincipal(0);
    Sites().Annuler();
    EXPECT_EQ(Sites().GetNumeroSitePrincipal(), principal);
    const uint32_t defaut = Salle(QString());
    Salles().DebuterTransaction();
    Salles().SetNumeroSalleParDefaut(defaut);
    Salles().Annuler();
    EXPECT_EQ(Salles().GetNumeroSalleParDefaut(), 0u);
}

TEST_F(EmploiDuTemps, CalendriersParRangEtParModele) {
    TXiCalendrier& t = Calendriers();
    EXPECT_FALSE(t.ExisteCalendrier());
    EXPECT_EQ(t.GetPremierCalendrier(), 0u);
    EXPECT_EQ(t.GetPremierCalendrierSauf(0), 0u);

    const uint32_t r5 = Calendrier(QStringLiteral("Trimestres"), Trimestriel, 5);
    const uint32_t r2 = Calendrier(QStringLiteral("Semestres"), Semestriel, 2);
    const uint32_t r9 = Calendrier(QStringLiteral("Semaines"), Hebdomadaire, 9);
    EXPECT_TRUE(t.ExisteCalendrier());
    EXPECT_EQ(t.GetPremierCalendrier(), r2);
    EXPECT_EQ(t.GetPremierCalendrierSauf(r2), r5);
    EXPECT_EQ(t.GetPremierCalendrierSauf(r5), r2);
    EXPECT_EQ(t.GetRang(r9), 9u);
    EXPECT_EQ(t.GetRang(r9 + 1), 0u);

    const struct { uint32_t position, attendu; } positions[] = {{0, 0}, {1, r2}, {2, r5}, {3, r9}, {4, 0}};
    for (const auto& p : positions)
        EXPECT_EQ(t.GetNumeroParPosition(p.position), p.attendu) << p.position;

    EXPECT_EQ(t.GetNumeroParModele(Trimestriel), r5);
    EXPECT_EQ(t.GetNumeroParModele(Personnalise), 0u);
    Calendrier(QStringLiteral("Autres trimestres"), Trimestriel, 7);
    EXPECT_EQ(t.GetNumeroParModele(Trimestriel), 0u);
    EXPECT_THROW(Calendrier(QStringLiteral("Doublon"), Personnalise, 2), EExceptionCreationImpossible);
}

TEST_F(EmploiDuTemps, LibellesDeCoursIntegresProteges) {
    TXiLibelleCours& t = Libelles();
    TypeLibelleCours l;
    l.OrigineCreation = OCLC_Pre_TD;
    t.InitialiserArticle(l);
    EXPECT_EQ(l.OrigineCreation, OCLC_Utilisateur);

    auto creer = [&](const char* ALibelle, TypeOrigineCreationLibelleCours AOrigine) {
        TypeLibelleCours c;
        c.Libelle = QString::fromUtf8(ALibelle);
        c.OrigineCreation = AOrigine;
        return t.Creer(c);
    };
    const uint32_t td = creer("Travaux dirigés", OCLC_Pre_TD);
    const uint32_t perso = creer("Atelier", OCLC_Utilisateur);
    EXPECT_THROW(creer("TD bis", OCLC_Pre_TD), EExceptionCreationImpossible);
    EXPECT_THROW(creer("ATELIER", OCLC_Utilisateur), EExceptionCreationImpossible);
    EXPECT_FALSE(t.EstModifiable(td));
    EXPECT_FALSE(t.EstSupprimable(td));
    EXPECT_TRUE(t.EstModifiable(perso));
    EXPECT_TRUE(t.EstSupprimable(perso));
    // A number that names no label: nothing to change.
    EXPECT_FALSE(t.EstModifiable(perso + 1));
    EXPECT_FALSE(t.EstSupprimable(0));
}

TEST_F(EmploiDuTemps, ContraintesDeClasseSelonLaGrille) {
    FGrille.SetPlacesParSequence(4);
    FGrille.SetJoursOuvres({true, true, false, true, true, false, false});
    TypeContraintesClasse c;
    c.MaxHeuresParJour = 7;
    Contraintes().InitialiserArticle(c);
    EXPECT_EQ(c.MaxMatinsTravailles, 8u);
    EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
    EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 4u);
    EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 4u);
    EXPECT_EQ(c.JoursConcernesDemiPension, 0b0011011);
    EXPECT_EQ(c.MaxHeuresParJour, 0u);
    EXPECT_EQ(c.JoursEcourtesAuPlusTotGarantis, 0u);
    EXPECT_EQ(Contraintes().ParametresGrille(), &FGrille);
}

} // namespace
} // namespace vsm
