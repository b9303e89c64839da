// Staff functions and staff members: the predefined functions and the
// teachers' function, the kinds that receive the parents' information, the
// defaults of a new member, the extraction and the typed-name search, the
// ranks within a function, and what is read from contact details, logins and
// rights profiles.

#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class Personnels : public ::testing::Test {
protected:
    Personnels()
        : FBase(TablesAmb(), {{"TParametresRessources", &FRessources},
                              {"TParametresGrille", &FGrille},
                              {"TParametresPrevisionnel", &FPrevisionnel},
                              {"TParametresContact", nullptr}}),
          F(FBase.Xi<TXiFonctionPersonnel>("FonctionPersonnel")), P(FBase.Xi<TXiPersonnel>("Personnel")) {}

    uint32_t Fonction(const QString& ANom, TypeGenreFonctionPersonnel AGenre,
                      TypeOrigineCreationFonctionPersonnel AOrigine = OCFP_UtilisateurPersonnel) {
        TypeFonctionPersonnel f;
        F.InitialiserArticle(f);
        f.Nom = ANom;
        f.GenreFonction = AGenre;
        f.OrigineCreation = AOrigine;
        return F.Creer(f);
    }
    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre) {
        auto& t = FBase.Xi<TXiAuthentifiant>("Authentifiant");
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_PersonnelProfs, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("login%1").arg(++FCompteurLogins));
        return t.Creer(a);
    }
    // A member as its creator fills it: both required logins of its own.
    TypePersonnel Nouveau(const QString& ANom, const QString& APrenom = QString(), uint32_t AFonction = 0) {
        TypePersonnel p;
        P.InitialiserArticle(p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.NumeroFonction = AFonction;
        p.NumeroAuthentifiant = Authentifiant(GAut_Amberon);
        p.NumeroAuthentifiantENT = Authentifiant(GAut_ENT);
        return p;
    }
    uint32_t Creer(const QString& ANom, const QString& APrenom = QString(), uint32_t AFonction = 0) {
        return P.Creer(Nouveau(ANom, APrenom, AFonction));
    }
    std::vector<uint32_t> Extraits() {
        TCardinalDynArray n;
        P.GetNumerosExtraits(n);
        return Vecteur(n);
    }

    TParametresRessources FRessources;
    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    TXiFonctionPersonnel& F;
    TXiPersonnel& P;
    int FCompteurLogins = 0;
};

TEST(GenresFonctionPersonnel, LibellesEtGenresDesOrigines) {
    struct Cas {
        TypeOrigineCreationFonctionPersonnel Origine;
        const char* Libelle;
        TypeGenreFonctionPersonnel Genre;
    };
    const Cas cas[] = {{OCFP_UtilisateurPersonnel, "Utilisateur", FP_Autre},
                       {OCFP_Professeur, "Professeur", FP_Autre},
                       {OCFP_AssistanteSociale, "Assistante sociale", FP_Administratif},
                       {OCFP_Proviseur, "Proviseur", FP_Direction},
                       {OCFP_Surveillant, "Surveillant", FP_Encadrement},
                       {OCFP_CPE, "CPE", FP_VieScolaire}};
    for (const Cas& c : cas) {
        EXPECT_EQ(LibellesOrigineCreationFonctionPersonnel(c.Origine), QString::fromUtf8(c.Libelle));
        EXPECT_EQ(GenreFonctionDeOrigine(c.Origine), c.Genre) << c.Libelle;
    }
    EXPECT_EQ(LibellesGenreFonctionPersonnel(FP_Encadrement), QStringLiteral("Surveillance"));
    EXPECT_EQ(LibellesGenreFonctionPersonnel(FP_Aucune), QStringLiteral("Aucun"));
    for (auto g : {FP_Direction, FP_VieScolaire, FP_Administratif, FP_Autre})
        EXPECT_TRUE(GenreFonctionDansEnsemble(g, GenresFonctionInfosParent)) << int(g);
    for (auto g : {FP_Aucune, FP_Encadrement})
        EXPECT_FALSE(GenreFonctionDansEnsemble(g, GenresFonctionInfosParent)) << int(g);
    // The older order kept each kind by its name.
    EXPECT_EQ(GenreFonctionDeAvant21(FPAvant21_Encadrement), FP_Encadrement);
    EXPECT_EQ(GenreFonctionDeAvant21(FPAvant21_Autre), FP_Autre);
    EXPECT_EQ(GenreFonctionDeAvant21(FPAvant21_Administratif), FP_Administratif);
}

TEST_F(Personnels, FonctionsPredefiniesProtegees) {
    TypeFonctionPersonnel f;
    F.InitialiserArticle(f);
    EXPECT_EQ(f.OrigineCreation, OCFP_UtilisateurPersonnel);
    EXPECT_EQ(f.GenreFonction, FP_Autre);
    EXPECT_TRUE(f.Nom.isEmpty());

    EXPECT_EQ(F.GetNumeroFonctionProfesseur(), 0u);
    const uint32_t prof = Fonction(QStringLiteral("Professeur"), FP_Autre, OCFP_Professeur);
    EXPECT_EQ(F.GetNumeroFonctionProfesseur(), prof);
    const uint32_t cpe = Fonction(QStringLiteral("CPE"), FP_VieScolaire, OCFP_CPE);
    const uint32_t a = Fonction(QStringLiteral("Agent"), FP_Autre);
    const uint32_t b = Fonction(QStringLiteral("Accueil"), FP_Autre);
    // Each predefined origin once; user functions stay out of the origin index.
    EXPECT_THROW(Fonction(QStringLiteral("Autre CPE"), FP_VieScolaire, OCFP_CPE), EExceptionCreationImpossible);
    EXPECT_THROW(Fonction(QStringLiteral("CPE"), FP_Autre), EExceptionCreationImpossible);
    EXPECT_EQ(F.GetNumeroParOrigine(OCFP_CPE), cpe);
    EXPECT_EQ(F.GetNumeroParOrigine(OCFP_UtilisateurPersonnel), 0u);
    EXPECT_EQ(F.GetNumeroParOrigine(OCFP_Proviseur), 0u);
    EXPECT_EQ(F.GetNumeroParNom(QStringLiteral("Agent")), a);

    F.ProtegerArticle(cpe);
    F.ProtegerArticle(99); // names no function: ignored
    EXPECT_FALSE(F.EstModifiable(cpe));
    EXPECT_FALSE(F.EstSupprimable(cpe));
    EXPECT_TRUE(F.EstModifiable(b));
    EXPECT_TRUE(F.EstSupprimable(99));
    EXPECT_FALSE(F.EstProtege(99));

    QString nom;
    F.GetNom(99, nom);
    EXPECT_TRUE(nom.isEmpty());
    EXPECT_EQ(F.GetGenreFonction(99), FP_Aucune);
    EXPECT_FALSE(F.EstFonctionDirection(99));

    F.Vider();
    EXPECT_FALSE(F.EstProtege(cpe));
    EXPECT_EQ(F.GetNumeroFonctionProfesseur(), 0u);
}

TEST_F(Personnels, LaFonctionDesProfesseursSuitLaTable) {
    F.DebuterTransaction();
    Fonction(QStringLiteral("Professeur"), FP_Autre, OCFP_Professeur);
    ASSERT_NE(F.GetNumeroFonctionProfesseur(), 0u);
    F.Annuler();
    // The cancelled function is no longer answered.
    EXPECT_EQ(F.GetNumeroFonctionProfesseur(), 0u);

    const uint32_t prof = Fonction(QStringLiteral("Enseignant"), FP_Autre, OCFP_Professeur);
    F.ProtegerArticle(prof);
    EXPECT_EQ(F.GetNumeroFonctionProfesseur(), prof);
}

TEST_F(Personnels, FonctionsParGenreEtInfosParent) {
    TCardinalDynArray n;
    F.GetNumerosParGenre(FP_Aucune, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{0}));

    const uint32_t surveillant = Fonction(QStringLiteral("Surveillant"), FP_Encadrement);
    const uint32_t direction = Fonction(QStringLiteral("Principal"), FP_Direction);
    const uint32_t adjoint = Fonction(QStringLiteral("Adjoint"), FP_Direction);
    F.GetNumerosParGenre(FP_Direction, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{direction, adjoint}));
    EXPECT_TRUE(F.EstFonctionDirection(adjoint));

    const uint32_t zoe = Creer(QStringLiteral("Zoe"), QString(), direction);
    const uint32_t sans = Creer(QStringLiteral("Sans"));
    const uint32_t abel = Creer(QStringLiteral("Abel"), QString(), adjoint);
    const uint32_t garde = Creer(QStringLiteral("Garde"), QString(), surveillant);
    P.GetNumerosParGenreFonction(FP_Direction, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{abel, zoe}));
    P.GetNumerosParGenreFonction(FP_Aucune, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{sans}));

    for (uint32_t m : {zoe, sans, garde}) {
        TypePersonnel p;
        P.LireArticle(m, p);
        p.DestinataireInfosParent = true;
        P.Modifier(m, p);
    }
    EXPECT_TRUE(P.PeutRecevoirInfosParent(zoe));
    EXPECT_TRUE(P.EstDestinataireInfosParent(zoe));
    EXPECT_FALSE(P.EstDestinataireInfosParent(abel)); // did not ask for it
    for (uint32_t m : {sans, garde, 99u}) {
        EXPECT_FALSE(P.PeutRecevoirInfosParent(m)) << m;
        EXPECT_FALSE(P.EstDestinataireInfosParent(m)) << m;
    }
}

TEST_F(Personnels, NouveauMembreEtReferences) {
    TypePersonnel p;
    P.InitialiserArticle(p);
    EXPECT_EQ(p.NumeroAutorisation, 0u); // no default profile recorded yet
    auto& profils = FBase.Xi<TXiAutorisationPersonnel>("AutorisationPersonnel");
    TypeAutorisationPersonnel profil;
    profils.InitialiserArticle(profil);
    profil.Libelle = QStringLiteral("Profil");
    profil.OrigineCreation = OCAPe_Pre_Profil1;
    const uint32_t numeroProfil = profils.Creer(profil);
    profils.SetNumeroProfilParDefaut(numeroProfil);

    P.InitialiserArticle(p);
    EXPECT_EQ(p.NumeroAutorisation, numeroProfil);
    EXPECT_TRUE(p.DestinataireInfosGenerales);
    EXPECT_FALSE(p.DestinataireInfosParent);
    EXPECT_EQ(p.OrigineCreation, OCPe_Utilisateur);
    EXPECT_EQ(p.EtatLienUtilisateur, ELU_NonDetermine);

    using TChangement = void (*)(TypePersonnel&);
    const TChangement refuses[] = {
        [](TypePersonnel& x) { x.NumeroAuthentifiant = 0; },
        [](TypePersonnel& x) { x.NumeroAuthentifiantENT = 0; },
        [](TypePersonnel& x) { x.NumeroFonction = 99; },
        [](TypePersonnel& x) { x.NumeroCoordonnees = 99; },
    };
    for (std::size_t i = 0; i < std::size(refuses); ++i) {
        TypePersonnel x = Nouveau(QStringLiteral("M%1").arg(i));
        refuses[i](x);
        EXPECT_THROW(P.Creer(x), EExceptionReferencementInvalide) << "cas " << i;
    }
    const uint32_t dupont = Creer(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    EXPECT_THROW(Creer(QStringLiteral("Dupont"), QStringLiteral("Jean")), EExceptionCreationImpossible);

    // Each example origin once; a function named by a member stays.
    TypePersonnel chef = Nouveau(QStringLiteral("Chef"));
    chef.OrigineCreation = OCPe_Expl_ChefDEtab;
    const uint32_t numeroChef = P.Creer(chef);
    TypePersonnel autre = Nouveau(QStringLiteral("Autre"));
    autre.OrigineCreation = OCPe_Expl_ChefDEtab;
    EXPECT_THROW(P.Creer(autre), EExceptionCreationImpossible);
    EXPECT_EQ(P.GetNumeroParOrigine(OCPe_Expl_ChefDEtab), numeroChef);
    EXPECT_EQ(P.GetNumeroParOrigine(OCPe_Utilisateur), 0u);
    const uint32_t f = Fonction(QStringLiteral("Agent"), FP_Autre);
    TypePersonnel d;
    P.LireArticle(dupont, d);
    d.NumeroFonction = f;
    P.Modifier(dupont, d);
    EXPECT_THROW(F.Supprimer(f), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(P.EstModifiable(dupont));
    EXPECT_TRUE(P.EstSupprimable(dupont));
}

TEST_F(Personnels, Extraction) {
    const uint32_t a = Creer(QStringLiteral("A"));
    const uint32_t b = Creer(QStringLiteral("B"));
    const uint32_t c = Creer(QStringLiteral("C"));
    P.SetEstExtrait(99, true); // nothing for a missing member
    P.SetEstExtrait(c, true);
    P.SetEstExtrait(b, true);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{b, c}));

    const uint32_t seulA[] = {a};
    P.Extraire(seulA, true);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{a}));
    P.Extraire(seulA, false);
    EXPECT_TRUE(Extraits().empty());
    P.Extraire(seulA, false); // not extracted: stays out
    EXPECT_TRUE(Extraits().empty());

    P.ExtraireTous();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{a, b, c}));
    EXPECT_EQ(P.NombreExtraits(), 3u);
    EXPECT_TRUE(P.GetEstExtrait(b));
}

TEST_F(Personnels, ExtraitLePlusProcheDUnNomTape) {
    EXPECT_EQ(P.ChercherExtraitProche(QStringLiteral("Durand")), 0u);
    const uint32_t bernard = Creer(QStringLiteral("Bernard"));
    const uint32_t dupont = Creer(QStringLiteral("Dupont"));
    Creer(QStringLiteral("Durand")); // never extracted
    const uint32_t martin = Creer(QStringLiteral("Martin"));
    // Nobody extracted yet.
    EXPECT_EQ(P.ChercherExtraitProche(QStringLiteral("Dupont")), 0u);
    const uint32_t extraits[] = {bernard, dupont, martin};
    P.Extraire(extraits, true);

    struct Cas {
        const char* Tape;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"", bernard},     {"Dupont", dupont},
        {"Dur", martin},   {"Durand", martin}, // not extracted: the next extracted name
        {"Zorro", martin},                     // after every extracted name: the last one
    };
    for (const Cas& c : cas)
        EXPECT_EQ(P.ChercherExtraitProche(QString::fromUtf8(c.Tape)), c.Attendu) << c.Tape;

    P.ExtraireTous(); // everyone extracted, every name before the typed one
    TCardinalDynArray tous;
    P.GetNumerosTriesParNom(tous);
    EXPECT_EQ(P.ChercherExtraitProche(QStringLiteral("Zorro")), tous[tous.size() - 1]);
}

TEST_F(Personnels, RangsDansUneFonction) {
    const uint32_t f1 = Fonction(QStringLiteral("F1"), FP_Autre);
    const uint32_t f2 = Fonction(QStringLiteral("F2"), FP_Autre);
    const uint32_t sans = Creer(QStringLiteral("Sans"));
    const uint32_t y = Creer(QStringLiteral("Y"), QString(), f2);
    const uint32_t x = Creer(QStringLiteral("X"), QString(), f2);
    const uint32_t z = Creer(QStringLiteral("Z"), QString(), f1);
    // Function index: Sans (0), Z (f1), X, Y (f2).
    TCardinalDynArray n;
    P.GetNumerosParNumeroFonction(f2, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{x, y}));

    const uint32_t rangs[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 0}};
    for (const auto& r : rangs)
        EXPECT_EQ(P.GetRangDansFonction(r[0]), r[1]) << r[0];

    EXPECT_EQ(P.GetNumeroParFonctionEtRang(0, f2), 0u);
    EXPECT_EQ(P.GetNumeroParFonctionEtRang(1, f2), x);
    EXPECT_EQ(P.GetNumeroParFonctionEtRang(2, f2), y);
    EXPECT_EQ(P.GetNumeroParFonctionEtRang(3, f2), 0u);
    EXPECT_EQ(P.GetNumeroParFonctionEtRang(1, 0), sans);
    EXPECT_NE(z, 0u);
}

TEST_F(Personnels, AutorisesSanctionParFonctionPuisNom) {
    const uint32_t f1 = Fonction(QStringLiteral("F1"), FP_Autre);
    const uint32_t f2 = Fonction(QStringLiteral("F2"), FP_Autre);
    auto creer = [&](const char* ANom, uint32_t AFonction, bool ASanction) {
        TypePersonnel p = Nouveau(QString::fromUtf8(ANom), QString(), AFonction);
        p.AutoriseSanction = ASanction;
        return P.Creer(p);
    };
    const uint32_t a2 = creer("A", f2, true);
    creer("B", f1, false);
    const uint32_t c1 = creer("C", f1, true);
    TCardinalDynArray n;
    P.GetNumerosAutorisesSanction(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c1, a2}));
    EXPECT_EQ(P.NombreAutorisesSanction(), 2u);
}

TEST_F(Personnels, RechercheParNomEtPrenom) {
    const uint32_t helene = Creer(QStringLiteral("Lefèvre"), QStringLiteral("Hélène"));
    const uint32_t jean = Creer(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    struct Cas {
        const char* Nom;
        const char* Prenom;
        bool SansAccents;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"Dupont", "Jean", false, jean},     {"  Dupont ", "Jean", false, 0}, // not trimmed
        {"Lefevre", "Helene", false, 0},     {"Lefevre", "Helene", true, helene},
        {"LEFEVRE", "hélène", true, helene}, {"Lefevre", "Hel", true, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(P.ChercherParNomPrenom(QString::fromUtf8(c.Nom), QString::fromUtf8(c.Prenom), c.SansAccents),
                  c.Attendu)
            << c.Nom << " " << c.Prenom << " " << c.SansAccents;
}

TEST_F(Personnels, CoordonneesLoginEtDroits) {
    EXPECT_THROW(
        {
            TypeCoordonnees c;
            P.LireCoordonnees(99, c);
        },
        EExceptionArticleInexistant);
    EXPECT_THROW(P.GetEmailAutorise(99), EExceptionArticleInexistant);
    EXPECT_THROW(
        {
            TypeAuthentifiant a;
            P.LireAuthentifiant(99, a);
        },
        EExceptionArticleInexistant);

    const uint32_t sans = Creer(QStringLiteral("Sans"));
    EXPECT_TRUE(P.GetCourrierPapierAutorise(sans));
    EXPECT_FALSE(P.GetEmailAutorise(sans));
    EXPECT_FALSE(P.AEmail(sans));

    auto& coordonnees = FBase.Xi<TXiCoordonnees>("Coordonnees");
    TypeCoordonnees c;
    coordonnees.InitialiserArticle(c);
    c.Email = QStringLiteral(" a@ecole.fr ");
    c.EmailAutorise = true;
    c.TelephonePortable.Indicatif = QStringLiteral("+33");
    c.TelephonePortable.Numero = QStringLiteral("  ");
    TypePersonnel p = Nouveau(QStringLiteral("Avec"));
    p.NumeroCoordonnees = coordonnees.Creer(c);
    const uint32_t avec = P.Creer(p);
    EXPECT_TRUE(P.AEmail(avec));
    EXPECT_FALSE(P.APortable(avec));
    EXPECT_EQ(P.GetIndicatifPortable(avec), QStringLiteral("+33"));
    EXPECT_TRUE(P.EstDestinataireEmailInfosGenerales(avec));
    EXPECT_FALSE(P.EstDestinataireEmailInfosParent(avec));
    const uint32_t aucun[] = {sans, 99};
    const uint32_t un[] = {99, sans, avec};
    EXPECT_FALSE(P.AuMoinsUnDestinataireEmail(aucun));
    EXPECT_TRUE(P.AuMoinsUnDestinataireEmail(un));
    EXPECT_FALSE(P.AuMoinsUnDestinataireEmail({}));
    TCardinalDynArray n;
    P.GetNumerosParVille(0, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{sans, avec}));

    TypeAuthentifiant a;
    P.LireAuthentifiant(avec, a);
    EXPECT_EQ(a.Login.GetEnClair(), QStringLiteral("login%1").arg(FCompteurLogins - 1));

    // Rights: those of the product's own connection mode; none for a missing profile or member.
    auto& profils = FBase.Xi<TXiAutorisationPersonnel>("AutorisationPersonnel");
    TypeAutorisationPersonnel profil;
    profils.InitialiserArticle(profil);
    profil.Libelle = QStringLiteral("Vie scolaire");
    profil.Autorisations[MCP_Korvane].AutAbsence.ConsulterDispense = true;
    profil.Autorisations[MCP_Net].AutAbsence.AutoriserSaisie_Suivi = true;
    TypePersonnel q;
    P.LireArticle(avec, q);
    q.NumeroAutorisation = profils.Creer(profil);
    P.Modifier(avec, q);
    EXPECT_TRUE(P.AutoriseConsulterDispense(avec));
    EXPECT_FALSE(P.AutoriseSaisieSuivi(avec));
    EXPECT_FALSE(P.AutoriseConsulterDispense(sans));
    EXPECT_FALSE(P.AutoriseConsulterDispense(99));
}

} // namespace
} // namespace vsm
