// Teachers: the defaults of a new teacher, the two built-in teachers that
// counts, lists and the extraction leave out, lookups by name, the photo and
// name rules, and what is read from the contact details, rights profiles and
// RudaVur accounts.

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Statut.h"
#include "model/tables/TableCP_FichierExterne.h"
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

class Professeurs : public ::testing::Test {
protected:
    Professeurs()
        : FBase(TablesAmb(), {{"TParametresRessources", &FRessources},
                              {"TParametresGrille", &FGrille},
                              {"TParametresPrevisionnel", &FPrevisionnel},
                              {"TParametresContact", nullptr}}),
          P(FBase.Xi<TXiProfesseur>("Professeur")) {}

    // What a base holds before its first teacher: profile 1, the definitive status, the default subject.
    void ArticlesDeBase() {
        auto& profils = FBase.Xi<TXiAutorisationProfesseur>("AutorisationProfesseur");
        TypeAutorisationProfesseur profil;
        profils.InitialiserArticle(profil);
        profil.Libelle = QStringLiteral("Profil 1");
        profil.OrigineCreation = OCAPr_Pre_Profil1;
        FProfil1 = profils.Creer(profil);

        auto& statuts = FBase.Xi<TXiStatut>("Statut");
        TypeStatut statut;
        statuts.InitialiserArticle(statut);
        statut.Libelle = QStringLiteral("Définitif");
        statut.OrigineCreation = OCST_Pre_Definitif;
        FDefinitif = statuts.Creer(statut);

        auto& matieres = FBase.Xi<TXiMatiere>("Matiere");
        TypeMatiere matiere;
        matieres.InitialiserArticle(matiere);
        FMatiereParDefaut = matieres.Creer(matiere);
        matieres.SetNumeroMatiereParDefaut(FMatiereParDefaut);
    }

    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre) {
        auto& t = FBase.Xi<TXiAuthentifiant>("Authentifiant");
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_PersonnelProfs, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("login%1").arg(++FCompteurLogins));
        return t.Creer(a);
    }

    // A teacher record as its creator fills it: logins and constraints of its own.
    TypeProfesseur Nouveau(const QString& ANom, const QString& APrenom = QString()) {
        TypeProfesseur p;
        P.InitialiserArticle(p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.NumeroAuthentifiant = Authentifiant(GAut_Amberon);
        p.NumeroAuthentifiantENT = Authentifiant(GAut_ENT);
        p.NumeroAuthentifiantVesmarin = Authentifiant(GAut_Vesmarin);
        auto& contraintes = FBase.Xi<TXiContraintesProfesseur>("ContraintesProfesseur");
        TypeContraintesProfesseur c;
        contraintes.InitialiserArticle(c);
        p.NumeroContraintes = contraintes.Creer(c);
        return p;
    }
    uint32_t Creer(const QString& ANom, const QString& APrenom = QString()) { return P.Creer(Nouveau(ANom, APrenom)); }
    // The two built-in teachers, as the base makes them.
    void ProfesseursInitiaux() {
        P.SetNumeroProfesseurParDefaut(Creer(QString()));
        P.SetNumeroProfesseurNonDesigne(Creer(ChargerChaineRessource(TableAmb_Professeur_RS_NomProfNonDesigne)));
    }
    void Modifier(uint32_t ANumero, void (*AChangement)(TypeProfesseur&)) {
        TypeProfesseur p;
        P.LireArticle(ANumero, p);
        AChangement(p);
        P.Modifier(ANumero, p);
    }
    std::vector<uint32_t> Extraits() {
        TypeEnsembleCardinal n;
        P.GetNumerosExtraits(n);
        return Vecteur(n);
    }
    uint32_t Coordonnees(const QString& AEmail, bool AEmailAutorise, uint32_t ANumeroVille = 0) {
        auto& t = FBase.Xi<TXiCoordonnees>("Coordonnees");
        TypeCoordonnees c;
        t.InitialiserArticle(c);
        c.Email = AEmail;
        c.EmailAutorise = AEmailAutorise;
        c.NumeroVille = ANumeroVille;
        return t.Creer(c);
    }
    uint32_t AvecCoordonnees(const QString& ANom, uint32_t ANumeroCoordonnees) {
        TypeProfesseur p = Nouveau(ANom);
        p.NumeroCoordonnees = ANumeroCoordonnees;
        return P.Creer(p);
    }

    TParametresRessources FRessources;
    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    TXiProfesseur& P;
    uint32_t FProfil1 = 0;
    uint32_t FDefinitif = 0;
    uint32_t FMatiereParDefaut = 0;
    int FCompteurLogins = 0;
};

TEST_F(Professeurs, UnNouveauProfesseurPrendLesValeursDeLaBase) {
    ArticlesDeBase();
    TypeProfesseur p;
    P.InitialiserArticle(p);
    EXPECT_EQ(p.NombreDOccurences, 1);
    EXPECT_EQ(p.QuotiteService, TypeDuree(18.0 / 24)); // a block never changed: the country's 18 hours
    EXPECT_EQ(p.MaxHeuresServices, TypeDuree(1.0 / 24));
    EXPECT_EQ(p.NumeroStatut, FDefinitif);
    EXPECT_EQ(p.NumeroMatierePref, FMatiereParDefaut);
    EXPECT_EQ(p.NumeroAutorisation, FProfil1);
    EXPECT_EQ(p.Support, Principal);
    EXPECT_TRUE(p.DestinataireInfosGenerales);
    EXPECT_FALSE(p.DestinataireInfosParent);
    EXPECT_FALSE(p.EstExtrait);
    EXPECT_EQ(p.NumeroContraintes, 0u);
    EXPECT_EQ(p.NumeroAuthentifiant, 0u);

    FRessources.SetQuotiteProfesseurParDefaut(TypeDuree(15.0 / 24));
    P.InitialiserArticle(p);
    EXPECT_EQ(p.QuotiteService, TypeDuree(15.0 / 24));
}

TEST_F(Professeurs, SansLesArticlesDeBaseLesReferencesRestentAZero) {
    TypeProfesseur p;
    P.InitialiserArticle(p);
    EXPECT_EQ(p.NumeroStatut, 0u);
    EXPECT_EQ(p.NumeroMatierePref, 0u);
    EXPECT_EQ(p.NumeroAutorisation, 0u);
    // A missing teacher has no profile to fall back on either.
    EXPECT_EQ(P.GetNumeroAutorisation(7), 0u);
}

TEST_F(Professeurs, LesReferencesObligatoiresSontVerifiees) {
    ArticlesDeBase();
    using TChangement = void (*)(TypeProfesseur&);
    const TChangement cas[] = {
        [](TypeProfesseur& p) { p.NumeroAuthentifiant = 0; },
        [](TypeProfesseur& p) { p.NumeroAuthentifiantENT = 0; },
        [](TypeProfesseur& p) { p.NumeroAuthentifiantVesmarin = 0; },
        [](TypeProfesseur& p) { p.NumeroAutorisation = 0; },
        [](TypeProfesseur& p) { p.NumeroContraintes = 0; },
        [](TypeProfesseur& p) { p.NumeroMatierePref = 0; },
        [](TypeProfesseur& p) { p.NumeroStatut = 0; },
        [](TypeProfesseur& p) { p.NumeroCivilite = 999; },
    };
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        TypeProfesseur p = Nouveau(QStringLiteral("Prof%1").arg(i));
        cas[i](p);
        EXPECT_THROW(P.Creer(p), EExceptionReferencementInvalide) << "cas " << i;
    }
    EXPECT_EQ(P.NombreArticles(), 0u);
    // The optional ones may stay 0.
    EXPECT_NE(Creer(QStringLiteral("Martin")), 0u);
}

TEST_F(Professeurs, LesProfesseursInitiauxSontTenusALEcart) {
    ArticlesDeBase();
    EXPECT_EQ(P.NombreArticlesInitiaux(), 0u);
    P.SetNumeroProfesseurParDefaut(Creer(QString()));
    EXPECT_EQ(P.NombreArticlesInitiaux(), 1u);
    P.SetNumeroProfesseurNonDesigne(Creer(QStringLiteral("- Non encore désigné -")));
    const uint32_t parDefaut = P.NumeroProfesseurParDefaut();
    const uint32_t nonDesigne = P.NumeroProfesseurNonDesigne();
    const uint32_t zola = Creer(QStringLiteral("Zola"), QStringLiteral("Emile"));
    const uint32_t abel = Creer(QStringLiteral("Abel"), QStringLiteral("Niels"));
    const uint32_t mars = Creer(QStringLiteral("Mars"), QStringLiteral("Anne"));

    EXPECT_EQ(P.NombreArticlesInitiaux(), 2u);
    EXPECT_EQ(P.NombreProfesseursReels(), 3u);
    TypeEnsembleCardinal reels;
    P.GetNumerosReels(reels);
    EXPECT_EQ(Vecteur(reels), (std::vector<uint32_t>{zola, abel, mars}));
    TCardinalDynArray tries;
    P.GetNumerosReelsTriesParNom(tries);
    EXPECT_EQ(Vecteur(tries), (std::vector<uint32_t>{abel, mars, zola}));

    for (uint32_t n : {parDefaut, nonDesigne}) {
        EXPECT_FALSE(P.EstProfesseurReel(n));
        EXPECT_FALSE(P.EstModifiable(n));
        EXPECT_FALSE(P.EstSupprimable(n));
    }
    for (uint32_t n : {zola, 99u}) {
        EXPECT_TRUE(P.EstModifiable(n));
        EXPECT_TRUE(P.EstSupprimable(n));
    }
    EXPECT_TRUE(P.EstProfesseurReel(zola));
    EXPECT_FALSE(P.EstProfesseurReel(0));

    // The kept numbers follow a cancelled transaction, and Vider forgets them.
    P.DebuterTransaction();
    P.SetNumeroProfesseurNonDesigne(mars);
    P.Annuler();
    EXPECT_EQ(P.NumeroProfesseurNonDesigne(), nonDesigne);
    P.Vider();
    EXPECT_EQ(P.NumeroProfesseurParDefaut(), 0u);
    EXPECT_EQ(P.NumeroProfesseurNonDesigne(), 0u);
    EXPECT_EQ(P.NombreArticlesInitiaux(), 0u);
}

TEST_F(Professeurs, LExtractionLaisseLesProfesseursInitiauxDeCote) {
    ArticlesDeBase();
    ProfesseursInitiaux();
    const uint32_t a = Creer(QStringLiteral("A"));
    const uint32_t b = Creer(QStringLiteral("B"));
    const uint32_t c = Creer(QStringLiteral("C"));

    EXPECT_FALSE(P.SetEstExtrait(P.NumeroProfesseurNonDesigne(), true));
    EXPECT_FALSE(P.GetEstExtrait(P.NumeroProfesseurNonDesigne()));
    EXPECT_FALSE(P.SetEstExtrait(99, true));
    EXPECT_FALSE(P.GetEstExtrait(99));

    EXPECT_TRUE(P.ExtraireTous(true));
    EXPECT_FALSE(P.ExtraireTous(true)); // nothing left to write
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{a, b, c}));
    EXPECT_FALSE(P.GetEstExtrait(P.NumeroProfesseurParDefaut()));
    EXPECT_FALSE(P.GetEstExtrait(P.NumeroProfesseurNonDesigne()));

    EXPECT_TRUE(P.ExtraireTous(false));
    EXPECT_TRUE(P.SetEstExtrait(c, true));
    EXPECT_FALSE(P.SetEstExtrait(c, true)); // already so: nothing written
    const uint32_t ab[] = {a, b};
    EXPECT_TRUE(P.Extraire(ab, true));
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(P.NombreExtraits(), 2u);

    const uint32_t seulA[] = {a};
    EXPECT_TRUE(P.Extraire(seulA, false));
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{b}));
    EXPECT_FALSE(P.Extraire(seulA, false));
}

TEST_F(Professeurs, ExtraitLePlusProcheDUnNomTape) {
    ArticlesDeBase();
    ProfesseursInitiaux();
    EXPECT_EQ(P.ChercherExtraitProche(QStringLiteral("Durand")), 0u);

    const uint32_t bernard = Creer(QStringLiteral("Bernard"));
    const uint32_t dupont = Creer(QStringLiteral("Dupont"));
    const uint32_t durand = Creer(QStringLiteral("Durand"));
    const uint32_t martin = Creer(QStringLiteral("Martin"));
    Creer(QStringLiteral("Petit")); // never extracted
    const uint32_t extraits[] = {bernard, dupont, martin};
    P.Extraire(extraits, true);

    struct Cas {
        const char* Tape;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"", bernard},     {"Dupont", dupont}, {"  dupont ", dupont},
        {"Dur", martin},   {"Durand", martin}, // not extracted: the next extracted name
        {"Zorro", martin},                     // after every extracted name: the last one
    };
    for (const Cas& c : cas)
        EXPECT_EQ(P.ChercherExtraitProche(QString::fromUtf8(c.Tape)), c.Attendu) << c.Tape;
    EXPECT_NE(durand, martin);
}

TEST_F(Professeurs, RechercheParNomEtPrenom) {
    ArticlesDeBase();
    const uint32_t helene = Creer(QStringLiteral("Lefèvre"), QStringLiteral("Hélène"));
    const uint32_t jean = Creer(QStringLiteral("Dupont"), QStringLiteral("Jean"));

    struct Cas {
        const char* Nom;
        const char* Prenom;
        bool SansAccents;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"  Dupont ", " Jean  ", false, jean}, {"DUPONT", "jean", false, jean},       {"Lefevre", "Helene", false, 0},
        {"Lefevre", "Helene", true, helene},   {" LEFEVRE ", "hélène", true, helene}, {"Lefevre", "Hel", true, 0},
        {"Dupond", "Jean", true, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(P.ChercherParNomPrenom(QString::fromUtf8(c.Nom), QString::fromUtf8(c.Prenom), c.SansAccents),
                  c.Attendu)
            << c.Nom << " " << c.Prenom << " " << c.SansAccents;

    EXPECT_EQ(P.GetNumeroParNomEtPrenom(QStringLiteral("dupont"), QStringLiteral("JEAN")), jean);
    EXPECT_EQ(P.GetNumeroParNomEtPrenom(QStringLiteral(" Dupont"), QStringLiteral("Jean")), 0u);

    const uint32_t identJean = P.IdentDeNumero(jean);
    EXPECT_EQ(P.ChercherParNomPrenomOuIdent(QStringLiteral("Lefevre"), QStringLiteral("Helene"), identJean), helene);
    EXPECT_EQ(P.ChercherParNomPrenomOuIdent(QStringLiteral("Inconnu"), QString(), identJean), jean);
    EXPECT_EQ(P.ChercherParNomPrenomOuIdent(QStringLiteral("Inconnu"), QString(), 999), 0u);
}

TEST_F(Professeurs, NomEtPrenomUniquesSansEgardALaCasse) {
    ArticlesDeBase();
    Creer(QStringLiteral("Dupont"), QStringLiteral("Jean"));
    EXPECT_THROW(Creer(QStringLiteral("DUPONT"), QStringLiteral("jean")), EExceptionCreationImpossible);
    EXPECT_NE(Creer(QStringLiteral("Dupont"), QStringLiteral("Jeanne")), 0u);
}

TEST_F(Professeurs, UnePhotoNAppartientQuAUnProfesseur) {
    ArticlesDeBase();
    ProfesseursInitiaux();
    auto& fichiers = FBase.Xi<TXiFichierExterne>("FichierExterne");
    TypeFichierExterne f;
    fichiers.InitialiserArticle(f);
    f.CheminRelatif = QStringLiteral("photos/a.jpg");
    const uint32_t photo = fichiers.Creer(f);
    ASSERT_EQ(photo, 1u);

    const uint32_t a = Creer(QStringLiteral("A"));
    const uint32_t b = Creer(QStringLiteral("B"));
    TypeProfesseur p = Nouveau(QStringLiteral("C"));
    p.NumeroFichierExternePhoto = photo;
    const uint32_t c = P.Creer(p);
    EXPECT_EQ(P.GetNumeroFichierExternePhoto(c), photo);

    TypeProfesseur d = Nouveau(QStringLiteral("D"));
    d.NumeroFichierExternePhoto = photo;
    EXPECT_THROW(P.Creer(d), EExceptionCreationImpossible);
    EXPECT_THROW(Modifier(a, [](TypeProfesseur& x) { x.NumeroFichierExternePhoto = 1; }),
                 EExceptionModificationImpossible);
    // The photo stays while a teacher shows it.
    EXPECT_THROW(fichiers.Supprimer(photo), EExceptionReferencementArticleSurSuppression);

    TypeEnsembleCardinal sansPhoto;
    P.GetNumerosSansPhoto(sansPhoto);
    EXPECT_EQ(Vecteur(sansPhoto),
              (std::vector<uint32_t>{P.NumeroProfesseurParDefaut(), P.NumeroProfesseurNonDesigne(), a, b}));
}

TEST_F(Professeurs, CoordonneesAbsentesCommeUneAdresseNeuve) {
    ArticlesDeBase();
    const uint32_t sansCoordonnees = Creer(QStringLiteral("Sans"));
    for (uint32_t n : {sansCoordonnees, 99u}) {
        EXPECT_TRUE(P.GetCourrierPapierAutorise(n));
        EXPECT_FALSE(P.GetEmailAutorise(n));
        EXPECT_FALSE(P.GetSMSAutorise(n));
        EXPECT_TRUE(P.GetEmail(n).isEmpty());
        EXPECT_EQ(P.GetNumeroVille(n), 0u);
        EXPECT_FALSE(P.AEmail(n));
        EXPECT_FALSE(P.APortable(n));
        EXPECT_FALSE(P.EstDestinataireEmailInfosGenerales(n));
    }
}

TEST_F(Professeurs, AdressesElectroniquesEtVilles) {
    ArticlesDeBase();
    auto& villes = FBase.Xi<TXiVille>("Ville");
    TypeVille v;
    villes.InitialiserArticle(v);
    v.Libelle = QStringLiteral("Lyon");
    const uint32_t lyon = villes.Creer(v);

    const uint32_t accepte =
        AvecCoordonnees(QStringLiteral("A"), Coordonnees(QStringLiteral(" a@ecole.fr "), true, lyon));
    const uint32_t refuse =
        AvecCoordonnees(QStringLiteral("B"), Coordonnees(QStringLiteral("b@ecole.fr"), false, lyon));
    const uint32_t blanc = AvecCoordonnees(QStringLiteral("C"), Coordonnees(QStringLiteral("   "), true));
    const uint32_t aucune = Creer(QStringLiteral("D"));

    EXPECT_TRUE(P.AEmail(accepte));
    EXPECT_FALSE(P.AEmail(blanc));
    EXPECT_TRUE(P.EstDestinataireEmailInfosGenerales(accepte));
    EXPECT_FALSE(P.EstDestinataireEmailInfosParent(accepte));
    Modifier(accepte, [](TypeProfesseur& p) { p.DestinataireInfosParent = true; });
    EXPECT_TRUE(P.EstDestinataireEmailInfosParent(accepte));
    EXPECT_FALSE(P.EstDestinataireEmailInfosGenerales(refuse));

    const uint32_t liste[] = {accepte, refuse, accepte, blanc, aucune, 99};
    TCardinalDynArray filtres;
    P.FiltrerAvecEmail(liste, filtres);
    EXPECT_EQ(Vecteur(filtres), (std::vector<uint32_t>{accepte, refuse}));
    EXPECT_EQ(P.NombreAvecEmail(liste), 2u);
    P.FiltrerEmailAutorise(liste, filtres);
    EXPECT_EQ(Vecteur(filtres), (std::vector<uint32_t>{accepte, accepte}));
    EXPECT_EQ(P.NombreEmailAutorise(liste), 2u);

    TypeEnsembleCardinal parVille;
    P.GetNumerosParVille(lyon, parVille);
    EXPECT_EQ(Vecteur(parVille), (std::vector<uint32_t>{accepte, refuse}));
    EXPECT_EQ(P.NombreParVille(lyon), 2u);
    EXPECT_EQ(P.NombreParVille(0), 2u); // those without a town
}

TEST_F(Professeurs, ValeursDUnProfesseurAbsent) {
    ArticlesDeBase();
    const uint32_t multiple = Creer(QStringLiteral("Multiple"));
    Modifier(multiple, [](TypeProfesseur& p) {
        p.NombreDOccurences = 2;
        p.NumeroGeneration = 7;
    });
    const uint32_t simple = Creer(QStringLiteral("Simple"));
    Modifier(simple, [](TypeProfesseur& p) { p.NumeroGeneration = 3; });

    EXPECT_TRUE(P.EstMultiple(multiple));
    EXPECT_FALSE(P.EstMultiple(simple));
    EXPECT_FALSE(P.EstMultiple(99));
    EXPECT_EQ(P.GetNumeroAutorisation(99), FProfil1);

    const uint32_t tous[] = {simple, 99, multiple};
    EXPECT_EQ(P.GetNumeroGenerationMax(tous), 7u);
    const uint32_t absents[] = {98, 99};
    EXPECT_EQ(P.GetNumeroGenerationMax(absents), 0u);

    TypeAutorisationProfesseur profil;
    P.LireAutorisation(simple, profil);
    EXPECT_EQ(profil.Libelle, QStringLiteral("Profil 1"));
    P.LireAutorisation(99, profil);
    EXPECT_TRUE(profil.Libelle.isEmpty());
    EXPECT_EQ(profil.OrigineCreation, OCAPr_Utilisateur);
}

TEST_F(Professeurs, CompteRudaVur) {
    ArticlesDeBase();
    auto& comptes = FBase.Xi<TXiRudaVur>("RudaVur");
    TypeRudaVur r;
    comptes.InitialiserArticle(r);
    r.Email = QStringLiteral("prof@rudavur.fr");
    r.Etat = ELE_Normal;
    r.MotDePasse.SetEnClair(QStringLiteral("secret"));
    const uint32_t compte = comptes.Creer(r);

    TypeProfesseur p = Nouveau(QStringLiteral("Avec"));
    p.NumeroRudaVur = compte;
    const uint32_t avec = P.Creer(p);
    const uint32_t sans = Creer(QStringLiteral("Sans"));

    EXPECT_EQ(P.GetEtatRudaVur(avec), ELE_Normal);
    QString email;
    P.GetEmailRudaVur(avec, email);
    EXPECT_EQ(email, QStringLiteral("prof@rudavur.fr"));
    TypeMotDePasseChiffre mdp;
    P.GetMotDePasseRudaVur(avec, mdp);
    EXPECT_EQ(mdp.FValeurChiffree, r.MotDePasse.FValeurChiffree); // kept scrambled

    for (uint32_t n : {sans, 99u}) {
        EXPECT_EQ(P.GetEtatRudaVur(n), ELE_DemandeCreation);
        P.GetEmailRudaVur(n, email);
        EXPECT_TRUE(email.isEmpty());
        P.GetMotDePasseRudaVur(n, mdp);
        EXPECT_TRUE(mdp.FValeurChiffree.isEmpty());
    }
}

TEST_F(Professeurs, ProfesseursParArticleReference) {
    ArticlesDeBase();
    auto& civilites = FBase.Xi<TXiCivilite>("Civilite");
    TypeCivilite c;
    civilites.InitialiserArticle(c);
    c.Nom = QStringLiteral("Madame");
    const uint32_t madame = civilites.Creer(c);
    ASSERT_EQ(madame, 1u);
    const uint32_t a = Creer(QStringLiteral("A"));
    const uint32_t b = Creer(QStringLiteral("B"));
    Modifier(b, [](TypeProfesseur& p) { p.NumeroCivilite = 1; });

    TCardinalDynArray n;
    P.GetNumerosParNumeroCivilite(madame, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{b}));
    P.GetNumerosParNumeroStatut(FDefinitif, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b}));
    P.GetNumerosParNumeroAuthentifiantVesmarin(P.Contenu(a)->NumeroAuthentifiantVesmarin, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a}));
}

} // namespace
} // namespace vsm
