// The students table: defaults of a new student, its unique keys, the name
// lookups, presence in the establishment, calendar age, the lookups through
// linked tables and the all-or-nothing changes of the extraction flag.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MotifDeSortie.h"
#include "model/tables/TableAmb_RaisonNonCotisationMutuelle.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableCP_RudaVur.h"
#include "model/tables/decl/TablesAmb.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class Eleves : public testing::Test {
protected:
    Eleves() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) { Defauts(); }

    template <class X>
    X& T(const char* ANom) {
        return FBase.Xi<X>(ANom);
    }
    TXiEleve& E() { return T<TXiEleve>("Eleve"); }

    // What the loading of a base records: the principal establishment, the
    // default exit regime, and two authenticators the students share.
    void Defauts() {
        TypeEnteteCP entete;
        T<TXiEnteteCP>("EnteteCP").InitialiserArticle(entete);
        entete.Libelle = QStringLiteral("Principal");
        TypeEtablissement et;
        et.Nom = QStringLiteral("Collège");
        TypeEtablissementBase b;
        T<TXiEtablissementBase>("EtablissementBase").InitialiserArticle(b);
        b.Rang = Et_Principal;
        b.NumeroEtablissement = T<TXiEtablissement>("Etablissement").Creer(et);
        b.NumeroEnteteParDefaut = T<TXiEnteteCP>("EnteteCP").Creer(entete);
        FPrincipal = T<TXiEtablissementBase>("EtablissementBase").Creer(b);
        TypeRegimeSortie r;
        FRegimeSortie = T<TXiRegimeSortie>("RegimeSortie").Creer(r);
        T<TXiRegimeSortie>("RegimeSortie").SetNumeroRegimeSortieParDefaut(FRegimeSortie);
        FAuthentifiant = Authentifiant(QStringLiteral("eleves"), GAut_Amberon);
        FAuthentifiantENT = Authentifiant(QStringLiteral("eleves"), GAut_ENT);
    }
    uint32_t Authentifiant(const QString& ALogin, TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant a;
        T<TXiAuthentifiant>("Authentifiant").InitialiserAuthentifiant(GConnex_Eleves, AGenre, a);
        a.Login.SetEnClair(ALogin);
        return T<TXiAuthentifiant>("Authentifiant").Creer(a);
    }

    // A student ready to be created.
    TypeEleve Nouveau(const char* ANom, const char* APrenom = "Jean", TDateTime ANaissance = 0) {
        TypeEleve e;
        E().InitialiserArticle(e);
        e.Nom = QString::fromUtf8(ANom);
        e.Prenom = QString::fromUtf8(APrenom);
        e.InfoNaissance.Date = ANaissance;
        e.NumeroAuthentifiant = FAuthentifiant;
        e.NumeroAuthentifiantENT = FAuthentifiantENT;
        return e;
    }
    uint32_t Eleve(const char* ANom, const char* APrenom = "Jean", TDateTime ANaissance = 0) {
        return E().Creer(Nouveau(ANom, APrenom, ANaissance));
    }
    // Changes one student through the guarded write.
    template <class Changement>
    void Modifier(uint32_t ANumero, Changement AChangement) {
        TypeEleve e;
        E().LireArticle(ANumero, e);
        AChangement(e);
        E().Modifier(ANumero, e);
    }
    void Dates(uint32_t ANumero, TDateTime AEntree, TDateTime ASortie) {
        Modifier(ANumero, [&](TypeEleve& e) {
            e.DateEntreeEtablissement = AEntree;
            e.DateSortieEtablissement = ASortie;
        });
    }

    essai::TBaseDeclaree FBase;
    uint32_t FPrincipal = 0;
    uint32_t FRegimeSortie = 0;
    uint32_t FAuthentifiant = 0;
    uint32_t FAuthentifiantENT = 0;
};

const TDateTime c1Mars2010 = EncodeDate(2010, 3, 1);

TEST_F(Eleves, NewStudentDefaults) {
    TypeEleve e;
    E().InitialiserArticle(e);
    EXPECT_EQ(e.ScolariteActive.NumeroRegimeSortie, FRegimeSortie);
    EXPECT_EQ(e.NumeroDefautEtablissementBase, FPrincipal);
    EXPECT_EQ(e.IdPrv, 0xFFFFFFFFu);
    EXPECT_EQ(e.NumeroFichierExternePhoto, 0u);
    EXPECT_EQ(e.PSC1, TE_Inconnu);
    EXPECT_EQ(e.CotisationMutuelle, TE_Inconnu);
}

TEST_F(Eleves, RequiredLinks) {
    struct Cas {
        const char* nom;
        void (*vider)(TypeEleve&);
    };
    const Cas cas[] = {
        {"authentifiant", [](TypeEleve& e) { e.NumeroAuthentifiant = 0; }},
        {"authentifiant ENT", [](TypeEleve& e) { e.NumeroAuthentifiantENT = 0; }},
        {"régime de sortie", [](TypeEleve& e) { e.ScolariteActive.NumeroRegimeSortie = 0; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeEleve e = Nouveau("DUPONT");
        c.vider(e);
        EXPECT_THROW(E().Creer(e), EOperationImpossibleCS);
    }
    const uint32_t n = Eleve("DUPONT");
    EXPECT_THROW(T<TXiRegimeSortie>("RegimeSortie").Supprimer(FRegimeSortie), EOperationImpossibleCS);
    EXPECT_EQ(Vecteur(E().GetNumerosParRegimeSortie(FRegimeSortie)), (std::vector<uint32_t>{n}));
}

TEST_F(Eleves, UniqueKeys) {
    Eleve("DUPONT", "Jean", c1Mars2010);
    EXPECT_THROW(Eleve("Dupont", "jean", c1Mars2010), EOperationImpossibleCS);
    const uint32_t autreJour = Eleve("Dupont", "jean", c1Mars2010 + 1);
    EXPECT_NE(autreJour, 0u);

    // National number, CAS authenticator and photo: unique when given, any
    // number of students without.
    const uint32_t cas = Authentifiant(QStringLiteral("cas"), GAut_CAS);
    TypeFichierExterne f;
    f.CheminRelatif = QStringLiteral("photos/a.jpg");
    const uint32_t photo = T<TXiFichierExterne>("FichierExterne").Creer(f);
    struct Cas {
        const char* nom;
        void (*poser)(TypeEleve&, uint32_t);
        uint32_t valeur;
    };
    const Cas champs[] = {
        {"numéro national", [](TypeEleve& e, uint32_t) { e.NumeroNational = QStringLiteral("123456789AB"); }, 0},
        {"CAS", [](TypeEleve& e, uint32_t v) { e.NumeroAuthentifiantCAS = v; }, cas},
        {"photo", [](TypeEleve& e, uint32_t v) { e.NumeroFichierExternePhoto = v; }, photo},
    };
    for (const Cas& c : champs) {
        SCOPED_TRACE(c.nom);
        EXPECT_NE(E().Creer(Nouveau("C", c.nom)), 0u);
        EXPECT_NE(E().Creer(Nouveau("D", c.nom)), 0u);
        TypeEleve a = Nouveau("A", c.nom), b = Nouveau("B", c.nom);
        c.poser(a, c.valeur);
        c.poser(b, c.valeur);
        E().Creer(a);
        EXPECT_THROW(E().Creer(b), EOperationImpossibleCS);
    }
    EXPECT_EQ(E().GetNumeroParNumeroNational(QString()), 0u);
    EXPECT_NE(E().GetNumeroParNumeroNational(QStringLiteral("123456789AB")), 0u);
    EXPECT_EQ(E().GetNumerosParAuthentifiantCAS(cas).Length(), 1);
    EXPECT_EQ(E().GetNumerosSansPhoto().Length(), int32_t(E().NombreArticles()) - 1);
}

TEST_F(Eleves, NameLookups) {
    const uint32_t helene = Eleve("MARTIN", "Hélène", c1Mars2010);
    const uint32_t jean = Eleve("MARTIN", "Jean", c1Mars2010);
    const uint32_t jean2 = Eleve("Martin", "jean", c1Mars2010 + 400);
    Eleve("MARTINEZ", "Jean", c1Mars2010);

    EXPECT_EQ(E().GetNumeroParNomPrenomDateNaissance(QStringLiteral("martin"), QStringLiteral("JEAN"), c1Mars2010),
              jean);
    EXPECT_EQ(E().GetNumeroParNomPrenomDateNaissance(QStringLiteral("MARTIN"), QStringLiteral("HELENE"), c1Mars2010),
              0u);

    struct Cas {
        const char* prenom;
        bool tolerant;
        TDateTime naissance;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"HELENE", true, c1Mars2010, helene},    {"HELENE", true, c1Mars2010 + 0.5, 0},
        {"HELENE", false, c1Mars2010, 0},        {"hélène", false, c1Mars2010, helene},
        {"JEAN", true, c1Mars2010 + 400, jean2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.prenom);
        EXPECT_EQ(E().ChercherParNomPrenomDateNaissance(QStringLiteral("Martin"), QString::fromUtf8(c.prenom),
                                                        c.tolerant, c.naissance),
                  c.attendu);
    }

    EXPECT_EQ(Vecteur(E().GetNumerosParNomPrenom(QStringLiteral("martin"), QStringLiteral("JEAN"))),
              (std::vector<uint32_t>{jean, jean2}));
    EXPECT_EQ(Vecteur(E().GetNumerosParNomEtDateNaissance(QStringLiteral("Martin"), c1Mars2010)),
              (std::vector<uint32_t>{helene, jean}));
    EXPECT_TRUE(E().GetNumerosParNomPrenom(QStringLiteral("MARTI"), QStringLiteral("Jean")).empty());
}

TEST_F(Eleves, NamesThatTellStudentsApart) {
    TPorteeHorloge horloge(EncodeDate(2024, 10, 1));
    const uint32_t seul = Eleve("DURAND", "Paul");
    Eleve("DUPONT", "Jean", c1Mars2010);
    Eleve("Dupont", "jean", c1Mars2010 + 1);
    const uint32_t parti = Eleve("LEROY", "Anne", c1Mars2010);
    const uint32_t present = Eleve("Leroy", "anne", c1Mars2010 + 1);
    Dates(parti, 0, EncodeDate(2024, 9, 1));

    // A gone homonym still excludes the present one.
    EXPECT_EQ(Vecteur(E().GetNumerosNomPrenomUniques(2, false)), (std::vector<uint32_t>{seul}));
    EXPECT_TRUE(E().GetNumerosNomPrenomUniques(1, false).empty());
    Dates(parti, 0, 0);
    Modifier(parti, [](TypeEleve& e) { e.Prenom = QStringLiteral("Annie"); });
    EXPECT_EQ(Vecteur(E().GetNumerosNomPrenomUniques(2, false)), (std::vector<uint32_t>{seul, present, parti}));
    ASSERT_TRUE(E().ModifierExtraits(std::vector<uint32_t>{present}, true));
    EXPECT_EQ(Vecteur(E().GetNumerosNomPrenomUniques(2, true)), (std::vector<uint32_t>{present}));
}

TEST_F(Eleves, StayInTheEstablishment) {
    const TDateTime entree = EncodeDate(2024, 9, 2), sortie = EncodeDate(2025, 2, 14);
    const uint32_t n = Eleve("DUPONT");
    const uint32_t reste = Eleve("DURAND");
    Dates(n, entree, sortie);
    const uint32_t absent = 999;

    struct Cas {
        TDateTime date;
        bool sorti, presentALaDate;
        TDateTime borne;
    };
    const Cas cas[] = {
        {entree - 1, false, false, entree},
        {entree, false, true, entree},
        {sortie, false, true, sortie},
        {sortie + 1, true, false, sortie},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.date);
        TDateTime dateSortie = -1;
        EXPECT_EQ(E().EstSorti(n, c.date, dateSortie), c.sorti);
        EXPECT_EQ(dateSortie, c.sorti ? sortie : 0);
        EXPECT_EQ(E().EstPresent(n, c.date), !c.sorti);
        EXPECT_EQ(E().EstPresentALaDate(n, c.date), c.presentALaDate);
        EXPECT_EQ(E().BornerDateSurPresence(n, c.date), c.borne);
    }
    // 0 is today; a student is not gone on the day he leaves.
    {
        TPorteeHorloge horloge(sortie + 0.75);
        EXPECT_FALSE(E().EstSorti(n, 0));
    }
    {
        TPorteeHorloge horloge(sortie + 1);
        EXPECT_TRUE(E().EstSorti(n, 0));
    }
    EXPECT_TRUE(E().EstPresentALaDate(reste, entree - 1000));
    EXPECT_TRUE(E().EstPresent(absent, 0));
    EXPECT_FALSE(E().EstPresentALaDate(absent, entree));
    EXPECT_EQ(E().BornerDateSurPresence(absent, entree - 1), entree - 1);
    EXPECT_EQ(E().GetDateEntreeEtablissement(n), entree);
    EXPECT_EQ(E().GetDateEntreeEtablissement(absent), MaxDateTime);
    EXPECT_GT(E().GetDateEntreeEtablissement(absent), EncodeDate(9999, 12, 31));

    EXPECT_EQ(Vecteur(E().GetNumerosSortisAvant(sortie + 1)), (std::vector<uint32_t>{n}));
    EXPECT_TRUE(E().GetNumerosSortisAvant(sortie).empty());
    EXPECT_EQ(Vecteur(E().GetNumerosPresentsA(sortie + 1)), (std::vector<uint32_t>{reste}));
    EXPECT_EQ(Vecteur(E().GetNumerosPresentsA(sortie)), (std::vector<uint32_t>{n, reste}));
    TCardinalDynArray sortis, presents;
    E().RepartirSelonSortie(std::vector<uint32_t>{absent, reste, n}, sortie + 1, sortis, presents);
    EXPECT_EQ(Vecteur(sortis), (std::vector<uint32_t>{n}));
    EXPECT_EQ(Vecteur(presents), (std::vector<uint32_t>{absent, reste}));
    EXPECT_TRUE(E().AuMoinsUnSortiAvant(std::vector<uint32_t>{absent, n}, sortie + 1));
    EXPECT_FALSE(E().AuMoinsUnSortiAvant(std::vector<uint32_t>{n, reste}, sortie));
}

// Adulthood is the eighteenth birthday, whatever the leap days in between.
TEST_F(Eleves, AdulthoodIsCalendarAge) {
    // Four leap days in eighteen years: the birthday comes 6574 days after the birth.
    const uint32_t mars = Eleve("A", "A", EncodeDate(2008, 3, 15));
    const uint32_t bissextile = Eleve("B", "B", EncodeDate(2008, 2, 29));
    const uint32_t sansDate = Eleve("C", "C");
    struct Cas {
        uint32_t eleve;
        TDateTime maintenant;
        bool majeur;
    };
    const Cas cas[] = {
        {mars, EncodeDateTime(2026, 3, 14, 23, 59, 59, 0), false},
        {mars, EncodeDate(2026, 3, 15), true},
        {bissextile, EncodeDate(2026, 2, 27), false},
        {bissextile, EncodeDate(2026, 2, 28), true},
        {sansDate, EncodeDate(2100, 1, 1), false},
        {999, EncodeDate(2100, 1, 1), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.maintenant);
        TPorteeHorloge horloge(c.maintenant);
        EXPECT_EQ(E().EstMajeur(c.eleve), c.majeur);
    }
}

TEST_F(Eleves, DelegatesAndCertificates) {
    const uint32_t a = Eleve("A"), b = Eleve("B");
    Modifier(b, [](TypeEleve& e) {
        e.EstDelegue = true;
        e.ASSR2 = TE_Oui;
        e.PSC1 = TE_Non;
        e.InfoNaissance.Sexe = true;
    });
    EXPECT_EQ(Vecteur(E().GetNumerosDelegues()), (std::vector<uint32_t>{b}));
    EXPECT_EQ(E().NombreDelegues(), 1);
    EXPECT_TRUE(E().EstDelegue(b));
    EXPECT_TRUE(E().EstFille(b));
    EXPECT_TRUE(E().ASSR2Delivree(b));
    EXPECT_FALSE(E().ASSR1Delivree(b));
    EXPECT_FALSE(E().PSC1Delivree(b));
    EXPECT_TRUE(E().PSC1NonDelivree(b));
    // Not stated is neither delivered nor refused.
    EXPECT_FALSE(E().PSC1Delivree(a));
    EXPECT_FALSE(E().PSC1NonDelivree(a));
    EXPECT_FALSE(E().EstDelegue(999));
}

TEST_F(Eleves, BirthYearBounds) {
    EXPECT_EQ(E().GetAnneeNaissanceLaPlusRecente(), 1899);
    EXPECT_EQ(E().GetAnneeNaissanceLaPlusAncienne(), 1899);
    Eleve("A");
    EXPECT_EQ(E().GetAnneeNaissanceLaPlusAncienne(), 1899);
    Eleve("B", "B", EncodeDate(2011, 5, 1));
    Eleve("C", "C", EncodeDate(2009, 12, 31));
    EXPECT_EQ(E().GetAnneeNaissanceLaPlusRecente(), 2011);
    EXPECT_EQ(E().GetAnneeNaissanceLaPlusAncienne(), 2009);
}

TEST_F(Eleves, ListsByLinkedArticle) {
    TypeMotifDeSortie motif;
    motif.LibelleLong = QStringLiteral("Déménagement");
    const uint32_t m = T<TXiMotifDeSortie>("MotifDeSortie").Creer(motif);
    const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
    Modifier(b, [m](TypeEleve& e) { e.NumeroMotifDeSortie = m; });
    EXPECT_EQ(Vecteur(E().GetNumerosParMotifDeSortie(0)), (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(Vecteur(E().GetNumerosParMotifDeSortie(m)), (std::vector<uint32_t>{b}));

    // Ministry identifier: whatever the school-base establishment (first field of its index).
    Modifier(a, [](TypeEleve& e) { e.IdentSconet = 7; });
    Modifier(c, [](TypeEleve& e) {
        e.IdentSconet = 7;
        e.NumeroDefautEtablissementBase = 0;
    });
    EXPECT_EQ(Vecteur(E().GetNumerosParIdentSconet(7)), (std::vector<uint32_t>{c, a}));

    // Previous establishments: 0 for the students without, then those some student comes from.
    TypeEtablissement et;
    et.Nom = QStringLiteral("École Jules Ferry");
    const uint32_t ecole = T<TXiEtablissement>("Etablissement").Creer(et);
    Modifier(b, [ecole](TypeEleve& e) { e.NumeroDernierEtablissement = ecole; });
    EXPECT_EQ(Vecteur(E().GetNumerosDerniersEtablissements()), (std::vector<uint32_t>{0, ecole}));
    EXPECT_TRUE(E().ADesElevesDeDernierEtablissement(ecole));
    EXPECT_FALSE(E().ADesElevesDeDernierEtablissement(ecole + 50));
    EXPECT_TRUE(E().ADesElevesSansRegime());
}

TEST_F(Eleves, StudentsOfAnImportedClassByExactName) {
    TypeContrat contrat;
    T<TXiContrat>("Contrat").SetNumeroContratParDefaut(T<TXiContrat>("Contrat").Creer(contrat));
    TypeDivisionGEP d;
    T<TXiDivisionGEP>("DivisionGEP").InitialiserArticle(d);
    d.Nom = QStringLiteral("3A");
    const uint32_t division = T<TXiDivisionGEP>("DivisionGEP").Creer(d);
    const uint32_t a = Eleve("A"), b = Eleve("B");
    Eleve("C");
    Modifier(a, [](TypeEleve& e) { e.NomDivisionGEP = QStringLiteral("3A"); });
    Modifier(b, [](TypeEleve& e) { e.NomDivisionGEP = QStringLiteral("3a"); });
    EXPECT_EQ(Vecteur(E().GetNumerosParDivisionGEP(division)), (std::vector<uint32_t>{a}));
    EXPECT_TRUE(E().GetNumerosParDivisionGEP(division + 1).empty());
}

TEST_F(Eleves, AddressAndAccountLookups) {
    const uint32_t sans = Eleve("A");
    const uint32_t avec = Eleve("B");
    TypeCoordonnees c;
    T<TXiCoordonnees>("Coordonnees").InitialiserArticle(c);
    c.Email = QStringLiteral(" \t ");
    c.SMSAutorise = true;
    c.CourrierPapierAutorise = false;
    const uint32_t adresse = T<TXiCoordonnees>("Coordonnees").Creer(c);
    Modifier(avec, [adresse](TypeEleve& e) { e.NumeroCoordonnees = adresse; });

    // Without an address (or for a missing student): the contact table's empty address.
    for (uint32_t n : {sans, 999u}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(E().GetCourrierPapierAutorise(n));
        EXPECT_FALSE(E().GetSMSAutorise(n));
        EXPECT_FALSE(E().AUnEmail(n));
        EXPECT_EQ(E().GetEmailRudaVur(n), QString());
        EXPECT_EQ(E().GetEtatRudaVur(n), ELE_DemandeCreation);
    }
    EXPECT_FALSE(E().GetCourrierPapierAutorise(avec));
    EXPECT_TRUE(E().GetSMSAutorise(avec));
    EXPECT_FALSE(E().AUnEmail(avec));
    c.Email = QStringLiteral(" jean@exemple.fr ");
    T<TXiCoordonnees>("Coordonnees").Modifier(adresse, c);
    EXPECT_TRUE(E().AUnEmail(avec));
    EXPECT_EQ(Vecteur(E().GetNumerosParVilleCoordonnees(0)), (std::vector<uint32_t>{sans, avec}));

    TypeRudaVur compte;
    T<TXiRudaVur>("RudaVur").InitialiserArticle(compte);
    compte.Email = QStringLiteral("jean@rudavur.fr");
    compte.Etat = ELE_Normal;
    const uint32_t r = T<TXiRudaVur>("RudaVur").Creer(compte);
    Modifier(avec, [r](TypeEleve& e) { e.NumeroRudaVur = r; });
    EXPECT_EQ(E().GetEmailRudaVur(avec), QStringLiteral("jean@rudavur.fr"));
    EXPECT_EQ(E().GetEtatRudaVur(avec), ELE_Normal);
}

TEST_F(Eleves, BoardRegimeMeals) {
    TypeRegimeEleve demiPension, externe;
    demiPension.LibelleLong = QStringLiteral("Demi-pensionnaire");
    demiPension.GenreRegime = uint8_t(1u << RepasMidi);
    externe.LibelleLong = QStringLiteral("Externe");
    const uint32_t dp = T<TXiRegimeEleve>("RegimeEleve").Creer(demiPension);
    const uint32_t ext = T<TXiRegimeEleve>("RegimeEleve").Creer(externe);
    const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
    Modifier(a, [dp](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = dp; });
    Modifier(b, [ext](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = ext; });
    EXPECT_TRUE(E().AvecRepasSelonRegime(a));
    EXPECT_FALSE(E().AvecRepasSelonRegime(b));
    EXPECT_FALSE(E().AvecRepasSelonRegime(c));
    EXPECT_TRUE(E().ADesElevesSansRegime());
    Modifier(c, [dp](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = dp; });
    EXPECT_FALSE(E().ADesElevesSansRegime());
}

TEST_F(Eleves, MutualFundContribution) {
    TypeRaisonNonCotisationMutuelle raison;
    raison.Libelle = QStringLiteral("Refus");
    const uint32_t refus = T<TXiRaisonNonCotisationMutuelle>("RaisonNonCotisationMutuelle").Creer(raison);
    const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
    for (uint32_t n : {a, b})
        Modifier(n, [refus](TypeEleve& e) {
            e.CotisationMutuelle = TE_Non;
            e.NumeroRaisonNonCotisationMutuelle = refus;
        });
    const uint32_t absent = 999;
    using L = std::vector<uint32_t>;
    EXPECT_TRUE(E().TousSansCotisationMutuelle(L{}));
    EXPECT_TRUE(E().TousSansCotisationMutuelle(L{a, absent, b}));
    EXPECT_FALSE(E().TousSansCotisationMutuelle(L{a, c}));
    EXPECT_FALSE(E().OntMemeRaisonNonCotisationMutuelle(L{}));
    EXPECT_FALSE(E().OntMemeRaisonNonCotisationMutuelle(L{absent, a}));
    EXPECT_TRUE(E().OntMemeRaisonNonCotisationMutuelle(L{a, absent, b}));
    EXPECT_FALSE(E().OntMemeRaisonNonCotisationMutuelle(L{a, c}));
}

// Refuses any change of one article, as an index refusing the record would.
class TRefusModification : public THookXi {
public:
    TRefusModification(TXi_* ATable, uint32_t ANumero) : THookXi(ATable), FNumero(ANumero) {}
    bool AvantModification(uint32_t ANumero, const void*, const void*) override { return ANumero != FNumero; }
    std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TSauvegardeHookXi*) override {}
    void ValiderTransaction(TSauvegardeHookXi*) override {}

private:
    uint32_t FNumero;
};

TEST_F(Eleves, ExtractionChangesAreAllOrNothing) {
    const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
    using L = std::vector<uint32_t>;
    EXPECT_TRUE(E().ModifierExtraits(L{c, 999, a}, true));
    EXPECT_EQ(Vecteur(E().GetNumerosExtraits()), (L{a, c}));
    EXPECT_TRUE(E().MarquerTousExtraits(true));
    EXPECT_EQ(Vecteur(E().GetNumerosExtraits()), (L{a, b, c}));
    EXPECT_TRUE(E().MarquerTousExtraits(false));
    EXPECT_TRUE(E().GetNumerosExtraits().empty());

    // A refused write leaves every student as it was.
    E().AjouterHook(new TRefusModification(&E(), b));
    EXPECT_FALSE(E().ModifierExtraits(L{a, b, c}, true));
    EXPECT_TRUE(E().GetNumerosExtraits().empty());
    EXPECT_FALSE(E().Contenu(a)->EstExtrait);
    EXPECT_FALSE(E().MarquerTousExtraits(true));
    EXPECT_TRUE(E().GetNumerosExtraits().empty());
    EXPECT_TRUE(E().ModifierExtraits(L{c}, true));
    EXPECT_EQ(Vecteur(E().GetNumerosExtraits()), (L{c}));
}

} // namespace
} // namespace vsm
