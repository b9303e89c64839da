// What a teacher record points to (statuses, grades, functions, disciplines,
// timetable constraints) and the pedagogical inspectors: built-in articles kept
// from change, lookups by text, contact details and extraction.

#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_FonctionProf.h"
#include "model/tables/TableAmb_Grade.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_Statut.h"
#include "model/tables/decl/ImportMinistere.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Vecteur;

class ReferencesProfesseur : public ::testing::Test {
protected:
    ReferencesProfesseur() : FBase(TablesAmb(), {{"TParametresGrille", &FGrille}}) {}

    TXiStatut& Statuts() { return FBase.Xi<TXiStatut>("Statut"); }
    TXiGrade& Grades() { return FBase.Xi<TXiGrade>("Grade"); }
    TXiFonctionProf& Fonctions() { return FBase.Xi<TXiFonctionProf>("FonctionProf"); }
    TXiDiscipline& Disciplines() { return FBase.Xi<TXiDiscipline>("Discipline"); }
    TXiContraintesProfesseur& Contraintes() { return FBase.Xi<TXiContraintesProfesseur>("ContraintesProfesseur"); }

    uint32_t Statut(const QString& ALibelle, TypeOrigineCreationStatutProfesseur AOrigine) {
        TypeStatut s;
        Statuts().InitialiserArticle(s);
        s.Libelle = ALibelle;
        s.OrigineCreation = AOrigine;
        return Statuts().Creer(s);
    }
    uint32_t Grade(const QString& ALibelle, TypeOrigineCreationGrade AOrigine) {
        TypeGrade g;
        Grades().InitialiserArticle(g);
        g.Libelle = ALibelle;
        g.OrigineCreation = AOrigine;
        return Grades().Creer(g);
    }
    uint32_t Fonction(const QString& ALibelle, TypeOrigineCreationFonctionProf AOrigine) {
        TypeFonctionProf f;
        Fonctions().InitialiserArticle(f);
        f.Libelle = ALibelle;
        f.OrigineCreation = AOrigine;
        return Fonctions().Creer(f);
    }
    uint32_t Discipline(const QString& ANom, const QString& ALibelle, uint32_t ANumeroGEP = 0) {
        TypeDiscipline d;
        Disciplines().InitialiserArticle(d);
        d.Nom = ANom;
        d.Libelle = ALibelle;
        d.NumeroDisciplineGEP = ANumeroGEP;
        return Disciplines().Creer(d);
    }

    TParametresGrille FGrille;
    essai::TBaseDeclaree FBase;
};

TEST_F(ReferencesProfesseur, StatutsPredefinisProtegesParLeurOrigine) {
    // A base without the built-in definitive status gives a new teacher no status.
    EXPECT_EQ(Statuts().GetNumeroStatutDefinitif(), 0u);
    const uint32_t provisoire = Statut(QStringLiteral("Provisoire"), OCST_Pre_Provisoire);
    const uint32_t definitif = Statut(QStringLiteral("Définitif"), OCST_Pre_Definitif);
    const uint32_t stagiaire = Statut(QStringLiteral("Stagiaire"), OCST_Utilisateur);
    Statut(QStringLiteral("Contractuel"), OCST_Utilisateur);

    EXPECT_EQ(Statuts().GetNumeroStatutDefinitif(), definitif);
    EXPECT_EQ(Statuts().GetNumeroParOrigine(OCST_Pre_Provisoire), provisoire);
    EXPECT_EQ(Statuts().GetNumeroParOrigine(OCST_Utilisateur), 0u);
    EXPECT_EQ(Statuts().IndexOrigineCreation()->Nombre(), 2u);

    const struct {
        uint32_t numero;
        bool modifiable;
    } cas[] = {{provisoire, false}, {definitif, false}, {stagiaire, true}, {99, true}};
    for (const auto& c : cas) {
        EXPECT_EQ(Statuts().EstModifiable(c.numero), c.modifiable) << c.numero;
        EXPECT_EQ(Statuts().EstSupprimable(c.numero), c.modifiable) << c.numero;
    }
    // One status per built-in origin and per label.
    EXPECT_THROW(Statut(QStringLiteral("Autre"), OCST_Pre_Definitif), EExceptionCreationImpossible);
    EXPECT_THROW(Statut(QStringLiteral("STAGIAIRE"), OCST_Utilisateur), EExceptionCreationImpossible);

    // Built-in statuses come first in both display indexes.
    EXPECT_EQ(Vecteur(Statuts().IndexPredefinisLibelle()->Numeros()).front(), definitif);

    TypeStatut nouveau;
    nouveau.Statut = STP_Aucun;
    nouveau.OrigineCreation = OCST_Pre_Definitif;
    Statuts().InitialiserArticle(nouveau);
    EXPECT_EQ(nouveau.OrigineCreation, OCST_Utilisateur);
    EXPECT_EQ(nouveau.Statut, STP_Definitif);
}

TEST_F(ReferencesProfesseur, GradesPredefinisEtRechercheParLibelle) {
    const uint32_t ae = Grade(QStringLiteral("AE"), OCG_Pre_AE);
    const uint32_t certifie = Grade(QStringLiteral("Certifié"), OCG_Utilisateur);
    EXPECT_TRUE(Grades().EstPredefini(ae));
    EXPECT_FALSE(Grades().EstModifiable(ae));
    EXPECT_FALSE(Grades().EstSupprimable(ae));
    EXPECT_TRUE(Grades().EstModifiable(certifie));
    EXPECT_TRUE(Grades().EstModifiable(99));
    EXPECT_FALSE(Grades().EstPredefini(99));
    EXPECT_EQ(Grades().GetNumeroParLibelle(QStringLiteral("CERTIFIÉ")), certifie);
    EXPECT_EQ(Grades().GetNumeroParLibelle(QStringLiteral("Agrégé")), 0u);
    EXPECT_THROW(Grade(QStringLiteral("Adjoint"), OCG_Pre_AE), EExceptionCreationImpossible);
}

TEST_F(ReferencesProfesseur, FonctionsProtegeesSuiventLaTable) {
    const uint32_t enseignement = Fonction(QStringLiteral("ENSEIGNT"), OCFP_Pre_Enseignement);
    const uint32_t direction = Fonction(QStringLiteral("DIRECTION"), OCFP_Pre_Direction);
    Fonctions().ProtegerArticle(enseignement);
    Fonctions().ProtegerArticle(direction);
    EXPECT_FALSE(Fonctions().EstModifiable(enseignement));
    EXPECT_FALSE(Fonctions().EstSupprimable(direction));
    EXPECT_THROW(Fonction(QStringLiteral("Autre"), OCFP_Pre_Direction), EExceptionCreationImpossible);

    // A protection given inside a cancelled transaction is given back.
    const uint32_t cdi = Fonction(QStringLiteral("Documentaliste"), OCFP_Utilisateur);
    Fonctions().DebuterTransaction();
    Fonction(QStringLiteral("Temporaire"), OCFP_Utilisateur);
    Fonctions().ProtegerArticle(cdi);
    EXPECT_FALSE(Fonctions().EstModifiable(cdi));
    Fonctions().Annuler();
    EXPECT_TRUE(Fonctions().EstModifiable(cdi));

    // A deleted function leaves the set: the article that takes its number next is free.
    Fonctions().Supprimer(direction);
    const uint32_t suivante = Fonction(QStringLiteral("Surveillance"), OCFP_Utilisateur);
    EXPECT_EQ(suivante, direction);
    EXPECT_TRUE(Fonctions().EstModifiable(suivante));
    EXPECT_FALSE(Fonctions().EstModifiable(enseignement));

    Fonctions().Vider();
    EXPECT_TRUE(Fonctions().EstModifiable(enseignement));
}

TEST_F(ReferencesProfesseur, DisciplinesNomsEtLibelles) {
    TypeDisciplineGEP ministere;
    ministere.Nom = QStringLiteral("LETTRES");
    const uint32_t gep = FBase.Xi<TXiDisciplineGEP>("DisciplineGEP").Creer(ministere);
    const uint32_t lettres = Discipline(QStringLiteral("L0202"), QStringLiteral("Lettres modernes"), gep);
    const uint32_t sansLibelle = Discipline(QStringLiteral("H1000"), QString(), gep);
    // The ministry discipline must exist.
    EXPECT_THROW(Discipline(QStringLiteral("X"), QString(), gep + 1), EExceptionReferencementInvalide);
    const uint32_t eps = Discipline(QStringLiteral("Éducation"), QStringLiteral("EPS"));
    EXPECT_THROW(Discipline(QStringLiteral("l0202"), QStringLiteral("Autre")), EExceptionCreationImpossible);

    const struct {
        uint32_t numero;
        const char* nomEtLibelle;
        const char* libelleOuNom;
    } cas[] = {
        {lettres, "L0202   Lettres modernes", "Lettres modernes"},
        {sansLibelle, "H1000   ", "H1000"},
        {99, "", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Disciplines().GetNomEtLibelle(c.numero), QString::fromUtf8(c.nomEtLibelle)) << c.numero;
        EXPECT_EQ(Disciplines().GetLibelleOuNom(c.numero), QString::fromUtf8(c.libelleOuNom)) << c.numero;
    }
    EXPECT_EQ(Disciplines().GetNomCourt(lettres), QStringLiteral("L0202"));

    EXPECT_EQ(Disciplines().GetNumeroParNom(QStringLiteral("l0202")), lettres);
    EXPECT_EQ(Disciplines().ChercherParNom(QStringLiteral("EDUCATION"), false), 0u);
    EXPECT_EQ(Disciplines().ChercherParNom(QStringLiteral(" education "), true), eps);
    // The beginning of a longer name is not that name.
    EXPECT_EQ(Disciplines().ChercherParNom(QStringLiteral("Educ"), true), 0u);

    TCardinalDynArray numeros;
    Disciplines().GetNumerosParNumeroDisciplineGEP(gep, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{lettres, sansLibelle}));
}

TEST_F(ReferencesProfesseur, NouvellesContraintesSelonLaGrille) {
    FGrille.SetPlacesParSequence(2);
    FGrille.SetJoursOuvres({true, true, false, true, true, false, false});
    TypeContraintesProfesseur c;
    c.MaxHeuresParJour = 5;
    Contraintes().InitialiserArticle(c);
    EXPECT_EQ(c.MaxHeuresParJour, 0u);
    EXPECT_EQ(c.MaxMatinsTravailles, 8u);
    EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
    EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 2u);
    EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 2u);
    EXPECT_EQ(c.JoursConcernesDemiPension, TypeJoursSemaine(0b11011));
}

TEST(ContraintesProfesseurSansGrille, LesLimitesFixesSeules) {
    essai::TBaseDeclaree base(TablesAmb());
    TypeContraintesProfesseur c;
    base.Xi<TXiContraintesProfesseur>("ContraintesProfesseur").InitialiserArticle(c);
    EXPECT_EQ(c.MaxMatinsTravailles, 8u);
    EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 0u);
    EXPECT_EQ(c.JoursConcernesDemiPension, TypeJoursSemaine(0));
}

// --- Inspectors

class Inspecteurs : public ::testing::Test {
protected:
    Inspecteurs()
        : FBase(TablesAmb()), T(FBase.Xi<TXiInspecteurPedagogique>("InspecteurPedagogique")),
          FCoordonnees(FBase.Xi<TXiCoordonnees>("Coordonnees")) {}

    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre) {
        auto& t = FBase.Xi<TXiAuthentifiant>("Authentifiant");
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_Academie, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("login%1").arg(++FLogins));
        return t.Creer(a);
    }
    uint32_t Adresse(const QString& AEmail, bool AEmailAutorise, uint32_t AVille = 0) {
        TypeCoordonnees c;
        FCoordonnees.InitialiserArticle(c);
        c.Email = AEmail;
        c.EmailAutorise = AEmailAutorise;
        c.NumeroVille = AVille;
        return FCoordonnees.Creer(c);
    }
    uint32_t Ville(const QString& ALibelle) {
        TypeVille v;
        v.Libelle = ALibelle;
        return FBase.Xi<TXiVille>("Ville").Creer(v);
    }
    TypeInspecteurPedagogique Nouveau(const QString& ANom, const QString& APrenom) {
        TypeInspecteurPedagogique i;
        T.InitialiserArticle(i);
        i.Nom = ANom;
        i.Prenom = APrenom;
        i.NumeroAuthentifiant = Authentifiant(GAut_Amberon);
        i.NumeroAuthentifiantENT = Authentifiant(GAut_ENT);
        return i;
    }
    uint32_t Inspecteur(const QString& ANom, const QString& APrenom, uint32_t ACoordonnees = 0) {
        TypeInspecteurPedagogique i = Nouveau(ANom, APrenom);
        i.NumeroCoordonnees = ACoordonnees;
        return T.Creer(i);
    }
    std::vector<uint32_t> Extraits() {
        TCardinalDynArray n;
        T.GetNumerosExtraits(n);
        return Vecteur(n);
    }

    essai::TBaseDeclaree FBase;
    TXiInspecteurPedagogique& T;
    TXiCoordonnees& FCoordonnees;
    int FLogins = 0;
};

TEST_F(Inspecteurs, NomsUniquesEtConnexionsObligatoires) {
    const uint32_t martin = Inspecteur(QStringLiteral("Martin"), QStringLiteral("Élise"));
    EXPECT_THROW(Inspecteur(QStringLiteral("MARTIN"), QStringLiteral("élise")), EExceptionCreationImpossible);
    EXPECT_NE(Inspecteur(QStringLiteral("Martin"), QStringLiteral("Paul")), 0u);

    TypeInspecteurPedagogique sansLogin = Nouveau(QStringLiteral("Durand"), QString());
    sansLogin.NumeroAuthentifiant = 0;
    EXPECT_THROW(T.Creer(sansLogin), EExceptionReferencementInvalide);
    sansLogin = Nouveau(QStringLiteral("Durand"), QString());
    sansLogin.NumeroAuthentifiantENT = 0;
    EXPECT_THROW(T.Creer(sansLogin), EExceptionReferencementInvalide);

    EXPECT_EQ(T.GetNumeroParNomEtPrenom(QStringLiteral("martin"), QStringLiteral("ÉLISE")), martin);
    EXPECT_EQ(T.ChercherParNomPrenom(QStringLiteral("Martin"), QStringLiteral("Elise"), false), 0u);
    EXPECT_EQ(T.ChercherParNomPrenom(QStringLiteral("MARTIN"), QStringLiteral("elise"), true), martin);
    EXPECT_EQ(T.ChercherParNomPrenom(QStringLiteral("Martin"), QStringLiteral("Eli"), true), 0u);

    TypeInspecteurPedagogique lu;
    T.LireArticle(martin, lu);
    TCardinalDynArray numeros;
    T.GetNumerosParNumeroAuthentifiantENT(lu.NumeroAuthentifiantENT, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{martin}));
}

TEST_F(Inspecteurs, CoordonneesLuesOuParDefaut) {
    const uint32_t paris = Ville(QStringLiteral("Paris"));
    const uint32_t avec = Inspecteur(QStringLiteral("Avec"), QString(), Adresse(QStringLiteral("  "), true, paris));
    const uint32_t sans = Inspecteur(QStringLiteral("Sans"), QString());

    TypeCoordonnees c;
    T.LireCoordonnees(sans, c);
    EXPECT_TRUE(c.CourrierPapierAutorise);
    EXPECT_TRUE(c.Email.isEmpty());
    EXPECT_TRUE(T.GetCourrierPapierAutorise(sans));
    EXPECT_EQ(T.GetNumeroVille(avec), paris);
    EXPECT_TRUE(T.GetEmailAutorise(avec));
    EXPECT_FALSE(T.AEmail(avec)); // blanks only

    EXPECT_THROW(T.LireCoordonnees(99, c), EExceptionArticleInexistant);
    EXPECT_THROW(T.GetEmail(99), EExceptionArticleInexistant);
    EXPECT_THROW(T.GetNumeroPortable(99), EExceptionArticleInexistant);

    TCardinalDynArray numeros;
    T.GetNumerosParVille(paris, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{avec}));
    T.GetNumerosParVille(0, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{sans}));
    EXPECT_EQ(T.NombreParVille(paris), 1u);

    // The deletion of an address still named is refused.
    TypeInspecteurPedagogique lu;
    T.LireArticle(avec, lu);
    EXPECT_THROW(FCoordonnees.Supprimer(lu.NumeroCoordonnees), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Inspecteurs, AuMoinsUnEmailSansRegarderLAutorisation) {
    const uint32_t refuse = Inspecteur(QStringLiteral("A"), QString(), Adresse(QStringLiteral("a@b.fr"), false));
    const uint32_t vide = Inspecteur(QStringLiteral("B"), QString(), Adresse(QString(), true));
    const uint32_t sans = Inspecteur(QStringLiteral("C"), QString());
    const struct {
        std::vector<uint32_t> numeros;
        bool attendu;
    } cas[] = {{{refuse}, true}, {{vide, sans, 99}, false}, {{99, vide, refuse}, true}, {{}, false}};
    for (const auto& c : cas)
        EXPECT_EQ(T.AuMoinsUnEmail(c.numeros), c.attendu) << c.numeros.size();
}

TEST_F(Inspecteurs, Extraction) {
    const uint32_t c = Inspecteur(QStringLiteral("C"), QString());
    const uint32_t a = Inspecteur(QStringLiteral("A"), QString());
    const uint32_t b = Inspecteur(QStringLiteral("B"), QString());
    // New inspectors enter the extraction; the list is in name order.
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{a, b, c}));

    const uint32_t liste[] = {b, 99};
    T.Extraire(liste, true);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{b}));
    EXPECT_EQ(T.NombreExtraits(), 1u);

    const uint32_t ac[] = {a, c};
    T.Extraire(ac, true);
    T.Extraire(std::span<const uint32_t>(ac, 1), false);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{c}));

    T.ExtraireTous();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{a, b, c}));
}

} // namespace
} // namespace vsm
