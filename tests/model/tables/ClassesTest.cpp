// Classes: the defaults of a new class, the required references and the
// default teacher kept out of the principal teachers, the one empty class that
// lists and counts leave out, the lookups by name, level and teacher, the
// values common to several classes and the display and selection flags.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Filiere.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class Classes : public ::testing::Test {
protected:
    Classes()
        : FAnnee(&FGrille), FBase(TablesAmb(), {{"TParametresAnnee", &FAnnee},
                                                {"TParametresGrille", &FGrille},
                                                {"TParametresNotation", &FNotation},
                                                {"TParametresContact", nullptr}}),
          C(FBase.Xi<TXiClasse>("Classe")) {
        // What a base holds before its first class: the principal letterhead
        // and establishment, the standard transcript template.
        auto& entetes = FBase.Xi<TXiEnteteCP>("EnteteCP");
        TypeEnteteCP entete;
        entetes.InitialiserArticle(entete);
        entete.Libelle = QStringLiteral("Principal");
        entete.OrigineCreation = OCE_Pre_Principal;
        FEntete = entetes.Creer(entete);
        entetes.SetNumeroEntetePrincipal(FEntete);

        TypeEtablissement etablissement;
        etablissement.Nom = QStringLiteral("Collège Jean Moulin");
        FEtablissement = FBase.Xi<TXiEtablissement>("Etablissement").Creer(etablissement);
        auto& etablissementsBase = FBase.Xi<TXiEtablissementBase>("EtablissementBase");
        TypeEtablissementBase eb;
        etablissementsBase.InitialiserArticle(eb);
        eb.Rang = Et_Principal;
        eb.NumeroEtablissement = FEtablissement;
        FEtablissementBase = etablissementsBase.Creer(eb);

        FMaquetteStandard = Maquette(QStringLiteral("Standard"), OCMR_Pre_Standard, false);
        Maquettes().SetNumeroMaquetteStandard(FMaquetteStandard);
    }

    TXiMaquetteReleve& Maquettes() { return FBase.Xi<TXiMaquetteReleve>("MaquetteReleve"); }
    TXiNiveau& Niveaux() { return FBase.Xi<TXiNiveau>("Niveau"); }
    TXiProfesseur& Professeurs() { return FBase.Xi<TXiProfesseur>("Professeur"); }

    uint32_t Maquette(const QString& ALibelle, TypeOrigineCreationMaquetteReleve AOrigine, bool AAppreciations) {
        TypeMaquetteReleve m;
        Maquettes().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        m.AfficherAppreciations = AAppreciations;
        return Maquettes().Creer(m);
    }
    uint32_t Contraintes() {
        auto& t = FBase.Xi<TXiContraintesClasse>("ContraintesClasse");
        TypeContraintesClasse c;
        t.InitialiserArticle(c);
        return t.Creer(c);
    }
    // A class record as the class service fills it: constraints of its own.
    TypeClasse Nouvelle(const QString& ANom, uint32_t ANiveau = 0) {
        TypeClasse c;
        C.InitialiserArticle(c);
        c.Nom = ANom;
        c.NumeroNiveau = ANiveau;
        c.NumeroContraintes = Contraintes();
        return c;
    }
    uint32_t Creer(const QString& ANom, uint32_t ANiveau = 0) { return C.Creer(Nouvelle(ANom, ANiveau)); }
    void Modifier(uint32_t ANumero, const std::function<void(TypeClasse&)>& AChangement) {
        TypeClasse c;
        C.LireArticle(ANumero, c);
        AChangement(c);
        C.Modifier(ANumero, c);
    }
    // The empty class, as the loading makes it.
    uint32_t ClasseVide() {
        TypeClasse c = Nouvelle(QString());
        c.OrigineCreation = OCCL_Vide;
        const uint32_t n = C.Creer(c);
        C.SetNumeroClasseVide(n);
        return n;
    }
    // A teacher as it stands in the table; how teachers are made is not the point here.
    uint32_t Professeur(const QString& ANom) {
        TypeProfesseur p;
        p.Ident = ++FIdentsProfesseurs;
        p.Nom = ANom;
        return Professeurs().AjouterArticle(&p);
    }
    uint32_t Niveau(const char* ALibelle, TypeOrigineCreationNiveau AOrigine) {
        TypeNiveau n;
        Niveaux().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        n.OrigineCreation = AOrigine;
        return Niveaux().Creer(n);
    }
    TypeClasse Lire(uint32_t ANumero) {
        TypeClasse c;
        C.LireArticle(ANumero, c);
        return c;
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    essai::TBaseDeclaree FBase;
    TXiClasse& C;
    uint32_t FEntete = 0;
    uint32_t FEtablissement = 0;
    uint32_t FEtablissementBase = 0;
    uint32_t FMaquetteStandard = 0;
    uint32_t FIdentsProfesseurs = 0;
};

// --- A new class

TEST_F(Classes, UneNouvelleClassePrendLesValeursDeLaBase) {
    // The grading kind is read from the settings when the class is started.
    FNotation.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
    TypeClasse c;
    c.Nom = QStringLiteral("reste");
    c.Effectif = 30;
    C.InitialiserArticle(c);
    EXPECT_EQ(c.Nom, QString());
    EXPECT_EQ(c.Effectif, 0u);
    EXPECT_EQ(c.OrigineCreation, OCCL_Utilisateur);
    EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(c.NumeroEtablissementBase, FEtablissementBase);
    EXPECT_EQ(c.NumeroMaquetteReleve, FMaquetteStandard);
    EXPECT_EQ(c.NumeroContraintes, 0u);
    EXPECT_EQ(c.Couleur, 0x0099FFFF);
    EXPECT_TRUE(c.PublierBrevet);
    EXPECT_TRUE(c.PublierCompetence);
    EXPECT_EQ(c.DatePublierBrevet, 0.0);
    EXPECT_TRUE(c.Visible);
    EXPECT_FALSE(c.EstExtrait);
    EXPECT_FALSE(c.EstExtraitPostBac);

    FNotation.SetNotationParDefaut(TypeGenreNotation::Annuelle);
    C.InitialiserArticle(c);
    EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Annuelle);
}

TEST_F(Classes, ConstraintesEtablissementEtMaquetteRequis) {
    const struct {
        const char* Cas;
        void (*Changer)(TypeClasse&);
    } cas[] = {
        {"sans contraintes", [](TypeClasse& c) { c.NumeroContraintes = 0; }},
        {"sans établissement", [](TypeClasse& c) { c.NumeroEtablissementBase = 0; }},
        {"sans maquette", [](TypeClasse& c) { c.NumeroMaquetteReleve = 0; }},
        {"niveau inexistant", [](TypeClasse& c) { c.NumeroNiveau = 99; }},
    };
    for (const auto& k : cas) {
        TypeClasse c = Nouvelle(QStringLiteral("6A"));
        k.Changer(c);
        EXPECT_THROW(C.Creer(c), EExceptionReferencementInvalide) << k.Cas;
    }
    EXPECT_EQ(C.NombreArticles(), 0u);
    // The optional references accept 0.
    EXPECT_NE(Creer(QStringLiteral("6A")), 0u);
}

TEST_F(Classes, NomUniqueSansEgardALaCasse) {
    const uint32_t a = Creer(QStringLiteral("6A"));
    EXPECT_THROW(Creer(QStringLiteral("6a")), EExceptionCreationImpossible);
    EXPECT_EQ(C.ChercherParNom(QStringLiteral("6a")), a);
    EXPECT_EQ(C.ChercherParNom(QStringLiteral("6")), 0u);
}

TEST_F(Classes, LeProfesseurParDefautNEstPasProfPrincipal) {
    const uint32_t parDefaut = Professeur(QString());
    const uint32_t reel = Professeur(QStringLiteral("Martin"));
    Professeurs().SetNumeroProfesseurParDefaut(parDefaut);
    // As the base does once the built-in articles exist.
    C.DeclarerValeursInterdites();

    TypeClasse c = Nouvelle(QStringLiteral("6A"));
    c.NumeroProfPrincipal = parDefaut;
    EXPECT_THROW(C.Creer(c), EExceptionReferencementInvalide);
    c.NumeroProfPrincipal = 0;
    c.NumeroProfPrincipal2 = parDefaut;
    EXPECT_THROW(C.Creer(c), EExceptionReferencementInvalide);
    c.NumeroProfPrincipal = reel;
    c.NumeroProfPrincipal2 = 0;
    const uint32_t n = C.Creer(c);
    EXPECT_THROW(Modifier(n, [parDefaut](TypeClasse& x) { x.NumeroProfPrincipal = parDefaut; }),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Modifier(n, [parDefaut](TypeClasse& x) { x.NumeroProfPrincipal2 = parDefaut; }),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(C.GetNumeroProfPrincipal(n), reel);
}

// --- The empty class

TEST_F(Classes, UneSeuleClasseVideProtegee) {
    EXPECT_EQ(C.GetNumeroClasseVideDOrigine(), 0u);
    const uint32_t vide = ClasseVide();
    const uint32_t a = Creer(QStringLiteral("6A"));
    EXPECT_EQ(C.GetNumeroClasseVideDOrigine(), vide);
    TypeClasse autre = Nouvelle(QStringLiteral("autre vide"));
    autre.OrigineCreation = OCCL_Vide;
    EXPECT_THROW(C.Creer(autre), EExceptionCreationImpossible);

    EXPECT_FALSE(C.EstModifiable(vide));
    EXPECT_FALSE(C.EstSupprimable(vide));
    EXPECT_TRUE(C.EstModifiable(a));
    EXPECT_TRUE(C.EstSupprimable(a));
    EXPECT_TRUE(C.EstModifiable(99));
    EXPECT_TRUE(C.EstSupprimable(99));

    C.Vider();
    EXPECT_EQ(C.NumeroClasseVide(), 0u);
    EXPECT_TRUE(C.EstModifiable(vide));
}

TEST_F(Classes, CompteSansLaClasseVide) {
    EXPECT_EQ(C.NombreClasses(), 0u);
    ClasseVide();
    EXPECT_EQ(C.NombreClasses(), 0u);
    Creer(QStringLiteral("6A"));
    EXPECT_EQ(C.NombreClasses(), 1u);
}

// --- Lists

TEST_F(Classes, ListesParNomSansLaClasseVide) {
    const uint32_t vide = ClasseVide();
    const uint32_t b = Creer(QStringLiteral("6B"));
    const uint32_t a = Creer(QStringLiteral("6a"));
    const uint32_t cachee = Creer(QStringLiteral("5A"));
    const uint32_t c = Creer(QStringLiteral("4A"));
    C.SetVisible(cachee, false);
    ASSERT_TRUE(C.GetVisible(vide));

    TCardinalDynArray n;
    C.GetNumerosClasses(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c, cachee, a, b}));
    C.GetNumerosClassesVisibles(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c, a, b}));
    EXPECT_EQ(C.NombreClassesVisibles(), 3u);

    C.SetEstExtrait(b, true);
    C.SetEstExtrait(cachee, true);
    C.SetEstExtrait(c, true);
    C.GetNumerosClassesVisiblesExtraites(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c, b}));
    EXPECT_EQ(C.NombreClassesVisiblesExtraites(), 2u);
}

TEST_F(Classes, ClassesParArticleReference) {
    const uint32_t niveau = Niveau("Sixième", OCN_Utilisateur);
    const uint32_t b = Creer(QStringLiteral("6B"), niveau);
    const uint32_t a = Creer(QStringLiteral("6A"), niveau);
    Creer(QStringLiteral("Hors niveau"));
    TCardinalDynArray n;
    C.GetNumerosParNumeroNiveau(niveau, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{b, a})); // by number
    C.GetNumerosClassesDuNiveau(niveau, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b})); // by name
    C.GetNumerosParNumeroMaquetteReleve(FMaquetteStandard, n);
    EXPECT_EQ(n.size(), 3u);
}

// --- By name

TEST_F(Classes, PremiereApresNom) {
    const uint32_t vide = ClasseVide();
    const uint32_t a6 = Creer(QStringLiteral("6A"));
    const uint32_t b6 = Creer(QStringLiteral("6B"));
    const uint32_t a5 = Creer(QStringLiteral("5A"));
    C.SetEstExtrait(b6, true);
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(C.ChercherPremiereApresNom(QStringLiteral("6"), false), a6);
    EXPECT_EQ(C.ChercherPremiereApresNom(QStringLiteral("6"), true), b6);
    EXPECT_EQ(C.ChercherPremiereApresNom(QStringLiteral("6A"), false), a6);
    EXPECT_EQ(C.ChercherPremiereApresNom(QString(), false), a5); // the empty class is passed over
    EXPECT_EQ(C.ChercherPremiereApresNom(QStringLiteral("7"), false), 0u);
}

TEST_F(Classes, NomSansAccents) {
    const uint32_t n = Creer(QStringLiteral("5ème B"));
    const struct {
        const char* Nom;
        bool SansAccents;
        uint32_t Attendu;
    } cas[] = {
        {"5ème B", false, n}, {"5EME B", false, 0},  {"5EME B", true, n},
        {"5eme b", true, n},  {" 5ème b ", true, n}, {"5eme", true, 0},
    };
    for (const auto& k : cas)
        EXPECT_EQ(C.ChercherParNomSansAccents(QString::fromUtf8(k.Nom), k.SansAccents), k.Attendu)
            << k.Nom << " " << k.SansAccents;
}

// --- Principal teachers

TEST_F(Classes, ProfesseursPrincipaux) {
    const uint32_t martin = Professeur(QStringLiteral("Martin"));
    const uint32_t durand = Professeur(QStringLiteral("Durand"));
    const uint32_t vide = ClasseVide();
    Modifier(vide, [martin](TypeClasse& c) { c.NumeroProfPrincipal2 = martin; });
    TypeClasse c = Nouvelle(QStringLiteral("6A"));
    c.NumeroProfPrincipal = durand;
    c.NumeroProfPrincipal2 = martin;
    const uint32_t a = C.Creer(c);
    c = Nouvelle(QStringLiteral("6B"));
    c.NumeroProfPrincipal = martin;
    const uint32_t b = C.Creer(c);
    const uint32_t sans = Creer(QStringLiteral("6C"));

    const struct {
        uint32_t Classe, Prof, Quel;
        bool Attendu;
    } cas[] = {
        {a, martin, 0, true},     {a, martin, 1, false},  {a, martin, 2, true},  {a, durand, 0, true},
        {a, durand, 1, true},     {a, durand, 2, false},  {b, durand, 0, false}, {b, martin, 1, true},
        {sans, martin, 0, false}, {99, martin, 0, false}, {a, 99, 0, false},     {a, 0, 0, false},
    };
    for (const auto& k : cas)
        EXPECT_EQ(C.EstProfPrincipal(k.Classe, k.Prof, k.Quel), k.Attendu)
            << k.Classe << " " << k.Prof << " " << k.Quel;

    TCardinalDynArray n;
    C.GetNumerosClassesDuProfPrincipal(martin, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{vide, a, b}));
    C.GetNumerosClassesDuProfPrincipal(0, n);
    EXPECT_TRUE(n.empty());

    TypeListeCardinal liste;
    C.GetNumerosProfsPrincipaux(a, liste);
    EXPECT_TRUE(liste.IsEqual({durand, martin}));
    C.GetNumerosProfsPrincipaux(b, liste);
    EXPECT_TRUE(liste.IsEqual({martin}));
    EXPECT_EQ(C.NombreProfsPrincipaux(a), 2u);
    EXPECT_EQ(C.NombreProfsPrincipaux(sans), 0u);
    EXPECT_EQ(C.NombreProfsPrincipaux(99), 0u);
}

// --- Levels

TEST_F(Classes, ClassesDeTroisiemeSansNiveauStandard) {
    // Without a built-in troisième, a class without level is not one.
    const uint32_t sans = Creer(QStringLiteral("6A"));
    EXPECT_FALSE(C.EstClasseDe3eme(sans));
    EXPECT_FALSE(C.ExisteClasseDe3eme());
    TCardinalDynArray n;
    C.GetNumerosClassesDe3eme(n);
    EXPECT_TRUE(n.empty());
    const uint32_t liste[] = {sans};
    EXPECT_FALSE(C.ContientClasseDe3eme(liste));
}

TEST_F(Classes, ClassesDeTroisiemeEtDeCollege) {
    const uint32_t sixieme = Niveau("6EME", OCN_Pre_6EME);
    const uint32_t quatrieme = Niveau("4EME", OCN_Pre_4EME);
    const uint32_t troisieme = Niveau("3EME", OCN_Pre_3EME);
    const uint32_t seconde = Niveau("2NDE", OCN_Pre_2ND);
    const uint32_t maison = Niveau("Classe relais", OCN_Utilisateur);
    const uint32_t prof = Professeur(QStringLiteral("Martin"));

    const uint32_t c6 = Creer(QStringLiteral("6A"), sixieme);
    const uint32_t c4 = Creer(QStringLiteral("4A"), quatrieme);
    const uint32_t c3b = Creer(QStringLiteral("3B"), troisieme);
    const uint32_t c3a = Creer(QStringLiteral("3A"), troisieme);
    const uint32_t c2 = Creer(QStringLiteral("2A"), seconde);
    const uint32_t relais = Creer(QStringLiteral("Relais"), maison);
    const uint32_t sans = Creer(QStringLiteral("Sans"));

    const struct {
        uint32_t Classe;
        bool De4eme, De3eme, College;
    } cas[] = {
        {c6, false, false, true},  {c4, true, false, true},       {c3a, false, true, true},
        {c2, false, false, false}, {relais, false, false, false}, {sans, false, false, false},
        {99, false, false, false},
    };
    for (const auto& k : cas) {
        EXPECT_EQ(C.EstClasseDe4eme(k.Classe), k.De4eme) << k.Classe;
        EXPECT_EQ(C.EstClasseDe3eme(k.Classe), k.De3eme) << k.Classe;
        EXPECT_EQ(C.EstClasseDeCollege(k.Classe), k.College) << k.Classe;
    }

    EXPECT_TRUE(C.ExisteClasseDe3eme());
    TCardinalDynArray n;
    C.GetNumerosClassesDe3eme(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c3b, c3a}));
    const uint32_t avec[] = {c6, c3a};
    const uint32_t sansTroisieme[] = {c6, c4};
    EXPECT_TRUE(C.ContientClasseDe3eme(avec));
    EXPECT_FALSE(C.ContientClasseDe3eme(sansTroisieme));
    EXPECT_FALSE(C.ContientClasseDe3eme({}));

    C.Extraire(std::vector<uint32_t>{c3a, c4, c3b}, true);
    C.GetNumerosClasses3emeVisiblesExtraites(n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c3a, c3b}));

    Modifier(c3b, [prof](TypeClasse& c) { c.NumeroProfPrincipal = prof; });
    Modifier(c4, [prof](TypeClasse& c) { c.NumeroProfPrincipal2 = prof; });
    C.GetNumerosClasses3emeDuProfPrincipal(prof, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c3b}));
    C.GetNumerosClasses3emeDuProfPrincipal(0, n);
    EXPECT_TRUE(n.empty());
}

// --- Values common to several classes

TEST_F(Classes, NiveauEtCouleurCommuns) {
    const uint32_t cinq = Niveau("5EME", OCN_Utilisateur);
    const uint32_t six = Niveau("6EME", OCN_Utilisateur);
    const uint32_t sans = Creer(QStringLiteral("Sans"));
    const uint32_t a5 = Creer(QStringLiteral("5A"), cinq);
    const uint32_t b5 = Creer(QStringLiteral("5B"), cinq);
    const uint32_t a6 = Creer(QStringLiteral("6A"), six);
    Modifier(a6, [](TypeClasse& c) { c.Couleur = 0x00FF0000; });
    Modifier(b5, [](TypeClasse& c) { c.Couleur = 0x00FF0000; });

    const struct {
        std::vector<uint32_t> Classes;
        uint32_t Niveau;
    } niveaux[] = {
        {{}, 0},           {{sans, a5}, cinq}, {{a5, sans}, 0}, {{a5, b5}, cinq},
        {{a5, b5, a6}, 0}, {{sans, sans}, 0},  {{99, a6}, six},
    };
    for (const auto& k : niveaux)
        EXPECT_EQ(C.GetNumeroNiveauCommun(k.Classes), k.Niveau) << k.Classes.size();

    const struct {
        std::vector<uint32_t> Classes;
        TColor Couleur;
    } couleurs[] = {
        {{}, 0x0099FFFF},       {{a6, b5}, 0x00FF0000},   {{a6, a5}, 0x0099FFFF},
        {{a6, 99}, 0x0099FFFF}, {{sans, a5}, 0x0099FFFF},
    };
    for (const auto& k : couleurs)
        EXPECT_EQ(C.GetCouleurCommune(k.Classes), k.Couleur) << k.Classes.size();
}

TEST_F(Classes, EtablissementEtMaquette) {
    const uint32_t a = Creer(QStringLiteral("6A"));
    EXPECT_EQ(C.GetNumeroEtablissement(a), FEtablissement);
    EXPECT_EQ(C.GetNumeroEtablissement(99), 0u);

    const uint32_t avecAppreciations = Maquette(QStringLiteral("Avec"), OCMR_Utilisateur, true);
    const uint32_t b = Creer(QStringLiteral("6B"));
    const uint32_t seule[] = {a};
    const uint32_t deux[] = {a, b};
    EXPECT_FALSE(C.UneClasseAfficheAppreciationsSurReleve(deux));
    Modifier(b, [avecAppreciations](TypeClasse& c) { c.NumeroMaquetteReleve = avecAppreciations; });
    EXPECT_TRUE(C.UneClasseAfficheAppreciationsSurReleve(deux));
    EXPECT_FALSE(C.UneClasseAfficheAppreciationsSurReleve(seule));

    EXPECT_TRUE(C.EstMaquetteUtilisee(avecAppreciations, deux));
    EXPECT_FALSE(C.EstMaquetteUtilisee(avecAppreciations, seule));
    EXPECT_FALSE(C.EstMaquetteUtilisee(0, deux));
}

TEST_F(Classes, DatePublicationBrevetParDefaut) {
    FAnnee.SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
    FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre, EncodeDate(2025, 3, 14));
    FAnnee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre, EncodeDate(2025, 1, 24));
    const struct {
        TypeGenreNotation Genre;
        TDateTime Attendu;
    } cas[] = {
        {TypeGenreNotation::Trimestrielle, EncodeDate(2025, 3, 15)},
        {TypeGenreNotation::Semestrielle, EncodeDate(2025, 1, 25)},
        {TypeGenreNotation::Annuelle, EncodeDate(2024, 9, 2)},
        {TypeGenreNotation::Aucun, 0},
        {TypeGenreNotation::Multiple, 0},
    };
    for (const auto& k : cas) {
        TypeClasse c;
        c.GenreNotation = k.Genre;
        EXPECT_EQ(C.GetDatePublierBrevetParDefaut(c), k.Attendu) << int(k.Genre);
    }
}

TEST_F(Classes, ComptesParGenreEtFiliere) {
    auto& filieres = FBase.Xi<TXiFiliere>("Filiere");
    TypeFiliere f;
    filieres.InitialiserArticle(f);
    f.LibelleCourt = QStringLiteral("Générale");
    const uint32_t filiere = filieres.Creer(f);

    const uint32_t vide = ClasseVide();
    ASSERT_NE(vide, 0u);
    const uint32_t a = Creer(QStringLiteral("6A"));
    Creer(QStringLiteral("6B"));
    Modifier(a, [filiere](TypeClasse& c) {
        c.NumeroFiliere = filiere;
        c.GenreNotation = TypeGenreNotation::Semestrielle;
    });
    EXPECT_EQ(C.NombreClassesAvecFiliere(), 1u);
    EXPECT_EQ(C.NombreClassesDeGenreNotation(TypeGenreNotation::Semestrielle), 1u);
    EXPECT_EQ(C.NombreClassesDeGenreNotation(TypeGenreNotation::Trimestrielle), 1u); // the empty class not counted
}

// --- Display and selection flags

TEST_F(Classes, VisibiliteEtExtractionDUneClasse) {
    const uint32_t vide = ClasseVide();
    const uint32_t a = Creer(QStringLiteral("6A"));

    EXPECT_FALSE(C.SetVisible(99, true));
    EXPECT_TRUE(C.SetVisible(vide, false));
    EXPECT_TRUE(C.GetVisible(vide)); // reported, not written
    EXPECT_TRUE(C.SetVisible(a, false));
    EXPECT_FALSE(C.GetVisible(a));

    EXPECT_FALSE(C.SetEstExtrait(vide, true));
    EXPECT_FALSE(C.GetEstExtrait(vide));
    EXPECT_FALSE(C.SetEstExtrait(99, true));
    EXPECT_TRUE(C.SetEstExtrait(a, true));
    EXPECT_FALSE(C.SetEstExtrait(a, true)); // unchanged

    const uint32_t b = Creer(QStringLiteral("6B"));
    C.SetVisible(b, false);
    C.RendreVisibleEtExtraite(b);
    EXPECT_TRUE(C.GetVisible(b));
    EXPECT_TRUE(C.GetEstExtrait(b));

    const uint32_t deux[] = {a, 99, b};
    EXPECT_FALSE(C.SetVisibles(deux, true)); // stops at the absent class
    EXPECT_TRUE(C.MasquerToutes());
    EXPECT_FALSE(C.GetVisible(a));
    EXPECT_FALSE(C.GetVisible(b));
    EXPECT_TRUE(C.GetVisible(vide));
}

TEST_F(Classes, ExtraireSeulementLesClassesDonnees) {
    const uint32_t vide = ClasseVide();
    const uint32_t a = Creer(QStringLiteral("6A"));
    const uint32_t b = Creer(QStringLiteral("6B"));
    const uint32_t c = Creer(QStringLiteral("6C"));
    const uint32_t cachee = Creer(QStringLiteral("6D"));
    C.SetEstExtrait(c, true);
    C.SetEstExtrait(cachee, true);
    C.SetVisible(cachee, false);
    // The empty class is extracted by a write of its own.
    TypeClasse v = Lire(vide);
    v.EstExtrait = true;
    C.ModifierArticle(vide, &v);

    const std::vector<uint32_t> liste{a, b};
    EXPECT_TRUE(C.Extraire(liste, true));
    EXPECT_TRUE(C.GetEstExtrait(a));
    EXPECT_TRUE(C.GetEstExtrait(b));
    EXPECT_FALSE(C.GetEstExtrait(c));
    EXPECT_TRUE(C.GetEstExtrait(cachee)); // neither visible nor listed: kept
    EXPECT_TRUE(C.GetEstExtrait(vide));   // untouched
    // The same call clears the listed classes first and sets them anew.
    EXPECT_TRUE(C.Extraire(liste, true));
    EXPECT_TRUE(C.GetEstExtrait(a));

    EXPECT_TRUE(C.Extraire(std::vector<uint32_t>{a}, false));
    EXPECT_FALSE(C.GetEstExtrait(a));
    EXPECT_TRUE(C.GetEstExtrait(b));
    EXPECT_FALSE(C.Extraire(std::vector<uint32_t>{a}, false));

    // Every visible class, the empty one only on request.
    EXPECT_TRUE(C.ExtraireToutes(false, false));
    EXPECT_TRUE(C.GetEstExtrait(vide));
    EXPECT_FALSE(C.GetEstExtrait(b));
    EXPECT_TRUE(C.ExtraireToutes(false, true));
    EXPECT_FALSE(C.GetEstExtrait(vide));
    EXPECT_FALSE(C.ExtraireToutes(false, true));
    EXPECT_TRUE(C.GetEstExtrait(cachee));
}

} // namespace
} // namespace vsm
