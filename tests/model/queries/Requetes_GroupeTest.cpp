// Groups, classes and levels: which groups are GAEV, the grading kind and
// main level of a group, the groups built on a class and on sister class
// parts, the default orientation dates of a class, the levels in use, and
// GAEV courses.

#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_GAEV.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_Niveau.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using G = TypeGenreRessource;
using GN = TypeGenreNotation;

// School year from Monday 1 September 2025 to Tuesday 30 June 2026.
TDateTime J(int AMois, int AJour) { return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour); }

std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

class RequetesGroupe : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesGroupe() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(J(9, 1), J(6, 30), true);
    }

    uint32_t Classe(const char* ANom, GN AGenre = GN::Trimestrielle, uint32_t ANiveau = 0) {
        const uint32_t n = FArticles.Classe(QString::fromUtf8(ANom), ANiveau);
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(n, c);
        c.GenreNotation = AGenre;
        FBase.Xi<TXiClasse>().Modifier(n, c);
        return n;
    }
    uint32_t Partition(uint32_t AClasse, const char* ANom, bool AGaev) {
        TypePartition p;
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        return FBase.Xi<TXiPartition>().Creer(p);
    }
    uint32_t Partie(uint32_t AClasse, uint32_t APartition, const char* ANom) {
        TypePartieDeClasse k;
        FBase.Xi<TXiPartieDeClasse>().InitialiserArticle(k);
        k.Nom = QString::fromUtf8(ANom);
        k.NumeroClasse = AClasse;
        k.NumeroPartition = APartition;
        return FBase.Xi<TXiPartieDeClasse>().Creer(k);
    }
    uint32_t Groupe(const char* ANom, bool AMAJAuto = false) {
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = QString::fromUtf8(ANom);
        g.MAJAutoDepuisTEV = AMAJAuto;
        return FBase.Xi<TXiGroupe>().Creer(g);
    }
    void Composante(uint32_t AGroupe, G AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante c;
        c.NumeroGroupe = AGroupe;
        c.GenreComposante = AGenre;
        c.NumeroComposante = AComposante;
        FBase.Xi<TXiRelationGroupeComposante>().Creer(c);
    }
    uint32_t Niveau(const char* ALibelle, TypeOrigineCreationNiveau AOrigine, uint32_t ARang) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        n.OrigineCreation = AOrigine;
        const uint32_t numero = FBase.Xi<TXiNiveau>().Creer(n);
        FBase.Xi<TXiNiveau>().SetNiveauStandard(ARang, numero);
        return numero;
    }
    uint32_t PeriodeOfficielle(TypeGenrePeriodeNotation AGenre, const char* ALibelle) {
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().InitialiserArticle(p);
        p.Libelle = QString::fromUtf8(ALibelle);
        const uint32_t n = FBase.Xi<TXiPeriodeNotation>().Creer(p);
        FBase.Xi<TXiPeriodeNotation>().SetNumeroPeriodeOfficielle(n, AGenre);
        return n;
    }

    TRequetesGroupe& R() { return FBase.Requetes<TRequetesGroupe>(); }
    TRequetesClasse& RC() { return FBase.Requetes<TRequetesClasse>(); }
    TRequetesNiveau& RN() { return FBase.Requetes<TRequetesNiveau>(); }

    essai::TArticlesMinimaux FArticles;
};

TEST_F(RequetesGroupe, GaevGroups) {
    const uint32_t a = Classe("6A"), b = Classe("6B");
    const uint32_t gaev = Partie(a, Partition(a, "Langues", true), "Anglais");
    const uint32_t ordinaire = Partie(b, Partition(b, "Moitiés", false), "Moitié 1");

    const uint32_t mixte = Groupe("mixte");
    Composante(mixte, G::PartieDivision, gaev);
    Composante(mixte, G::Classe, b);
    const uint32_t ordinaires = Groupe("ordinaire");
    Composante(ordinaires, G::PartieDivision, ordinaire);
    const uint32_t videAuto = Groupe("vide auto", true);
    const uint32_t vide = Groupe("vide");

    struct {
        uint32_t Groupe;
        bool Attendu;
    } const cas[] = {{mixte, true}, {ordinaires, false}, {videAuto, true}, {vide, false}, {0, false}};
    for (const auto& c : cas)
        EXPECT_EQ(R().EstGroupeGaev(c.Groupe), c.Attendu) << c.Groupe;

    // Managed only with the setting on and components.
    EXPECT_FALSE(R().EstGroupeGaevGere(mixte));
    FBase.ParametresConfiguration().SetGestionGAEVDansKorvane(true);
    EXPECT_TRUE(R().EstGroupeGaevGere(mixte));
    EXPECT_FALSE(R().EstGroupeGaevGere(videAuto));

    // One GAEV group without component spoils the others.
    EXPECT_FALSE(R().GroupesGaevTousComposes());
}

TEST_F(RequetesGroupe, AllGaevGroupsComposed) {
    EXPECT_FALSE(R().GroupesGaevTousComposes()) << "no GAEV group";
    const uint32_t a = Classe("6A");
    const uint32_t gaev = Partie(a, Partition(a, "Langues", true), "Anglais");
    const uint32_t g = Groupe("anglais");
    Composante(g, G::PartieDivision, gaev);
    Groupe("sans composante");
    EXPECT_TRUE(R().GroupesGaevTousComposes());
    Groupe("auto", true);
    EXPECT_FALSE(R().GroupesGaevTousComposes());
}

TEST_F(RequetesGroupe, GradingKindOfAGroup) {
    struct {
        TypeEnsembleGenreNotation Genres;
        GN Attendu;
    } const cas[] = {
        {0, GN::Aucun},
        {EnsembleGenreNotation(GN::Trimestrielle), GN::Trimestrielle},
        {EnsembleGenreNotation(GN::Aucun), GN::Aucun},
        {TypeEnsembleGenreNotation(EnsembleGenreNotation(GN::Aucun) | EnsembleGenreNotation(GN::Trimestrielle)),
         GN::Multiple},
        {EnsembleGenreNotation(GN::Multiple), GN::Multiple},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TRequetesGroupe::GenreNotationDeGenres(c.Genres), c.Attendu) << int(c.Genres);

    const uint32_t t1 = Classe("T1"), t2 = Classe("T2"), s = Classe("S", GN::Semestrielle);
    const uint32_t trimestriel = Groupe("trim");
    Composante(trimestriel, G::Classe, t1);
    Composante(trimestriel, G::Classe, t2);
    const uint32_t mixte = Groupe("mixte");
    Composante(mixte, G::Classe, t1);
    Composante(mixte, G::Classe, s);
    EXPECT_EQ(R().GetGenreNotationDeGroupe(trimestriel), GN::Trimestrielle);
    EXPECT_EQ(R().GetGenreNotationDeGroupe(mixte), GN::Multiple);
    EXPECT_EQ(R().GetGenreNotationDeGroupe(Groupe("vide")), GN::Aucun);
}

TEST_F(RequetesGroupe, LevelsOfAGroup) {
    const uint32_t sixieme = Niveau("6e", OCN_Pre_6EME, 1);
    const uint32_t cinquieme = Niveau("5e", OCN_Pre_5EME, 2);
    const uint32_t propre = Niveau("Atelier", TypeOrigineCreationNiveau(0), 0);
    const uint32_t a = Classe("6A", GN::Trimestrielle, sixieme), b = Classe("5B", GN::Trimestrielle, cinquieme);
    const uint32_t c = Classe("AT", GN::Trimestrielle, propre), sansNiveau = Classe("X");
    const uint32_t g = Groupe("g");
    Composante(g, G::Classe, a);
    Composante(g, G::Classe, b);
    Composante(g, G::Classe, sansNiveau);
    EXPECT_EQ(R().GetNiveauPrincipalDeGroupe(g), cinquieme);
    TCardinalDynArray niveaux;
    R().GetNiveauxDeGroupe(g, niveaux);
    EXPECT_EQ(V(niveaux), (std::vector<uint32_t>{0, std::min(sixieme, cinquieme), std::max(sixieme, cinquieme)}));

    const uint32_t h = Groupe("h");
    Composante(h, G::Classe, c);
    EXPECT_EQ(R().GetNiveauPrincipalDeGroupe(h), propre) << "no standard level: the first one";
    EXPECT_EQ(R().GetNiveauPrincipalDeGroupe(Groupe("vide")), 0u);
}

TEST_F(RequetesGroupe, GroupsOfAClassAndOfSisterParts) {
    const uint32_t a = Classe("6A"), b = Classe("6B");
    const uint32_t langues = Partition(a, "Langues", false);
    const uint32_t anglais = Partie(a, langues, "Anglais"), allemand = Partie(a, langues, "Allemand");
    const uint32_t sansPartition = Partie(a, 0, "Seule");
    const uint32_t autreSansPartition = Partie(b, 0, "Seule B");

    const uint32_t gClasse = Groupe("classe");
    Composante(gClasse, G::Classe, a);
    const uint32_t gAnglais = Groupe("anglais");
    Composante(gAnglais, G::PartieDivision, anglais);
    const uint32_t gAllemand = Groupe("allemand");
    Composante(gAllemand, G::PartieDivision, allemand);
    const uint32_t gSeule = Groupe("seule");
    Composante(gSeule, G::PartieDivision, sansPartition);
    const uint32_t gSeuleB = Groupe("seule B");
    Composante(gSeuleB, G::PartieDivision, autreSansPartition);
    const uint32_t gB = Groupe("b");
    Composante(gB, G::Classe, b);

    TCardinalDynArray groupes{99};
    R().GetGroupesDeClasse(a, groupes);
    EXPECT_EQ(V(groupes), (std::vector<uint32_t>{gClasse, gAnglais, gAllemand, gSeule}));
    EXPECT_TRUE(R().EstGroupeDeClasse(gAllemand, a));
    EXPECT_FALSE(R().EstGroupeDeClasse(gB, a));
    EXPECT_FALSE(R().EstGroupeDeClasse(0, a));

    R().GetGroupesDesPartiesSoeurs(gAnglais, groupes);
    EXPECT_EQ(V(groupes), std::vector<uint32_t>{gAllemand});
    // A part without partition has no sisters (not every partition-less part).
    R().GetGroupesDesPartiesSoeurs(gSeule, groupes);
    EXPECT_TRUE(groupes.empty());
}

TEST_F(RequetesGroupe, ClassesOfTheStudentsOfAGroup) {
    const uint32_t troisieme = Niveau("3e", OCN_Pre_3EME, 4);
    const uint32_t a = Classe("3A", GN::Trimestrielle, troisieme), b = Classe("4B");
    const uint32_t g = Groupe("g");
    Composante(g, G::Classe, a);
    Composante(g, G::Classe, b);
    const uint32_t gb = Groupe("gb");
    Composante(gb, G::Classe, b);
    const uint32_t e = FArticles.Eleve(QStringLiteral("Un"));
    TypeRelationRessourceEleve r;
    r.GenreRessource = G::Classe;
    r.NumeroRessource = b;
    r.NumeroEleve = e;
    r.DateDebut = J(9, 1);
    r.DateFin = J(6, 30);
    FBase.Xi<TXiRelationRessourceEleve>().Creer(r);

    TCardinalDynArray classes;
    R().GetClassesDesElevesDuGroupeSurAnnee(g, classes);
    EXPECT_EQ(V(classes), std::vector<uint32_t>{b});
    const uint32_t groupes[] = {g, gb};
    EXPECT_FALSE(R().GroupesOntElevesDeTroisieme(groupes, J(9, 1), J(6, 30)));
    EXPECT_FALSE(R().GroupesOntElevesDeTroisieme({}, J(9, 1), J(6, 30)));
    r.NumeroRessource = a;
    r.NumeroEleve = FArticles.Eleve(QStringLiteral("Deux"));
    FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    EXPECT_TRUE(R().GroupesOntElevesDeTroisieme(groupes, J(9, 1), J(6, 30)));
}

TEST_F(RequetesGroupe, OfficialPeriodsOfAClass) {
    const uint32_t t1 = PeriodeOfficielle(pnTrimestre1, "T1"), t2 = PeriodeOfficielle(pnTrimestre2, "T2");
    const uint32_t t3 = PeriodeOfficielle(pnTrimestre3, "T3"), s1 = PeriodeOfficielle(pnSemestre1, "S1");
    const uint32_t s2 = PeriodeOfficielle(pnSemestre2, "S2"), an = PeriodeOfficielle(pnAnnuelle, "Année");
    struct {
        GN Genre;
        std::vector<uint32_t> Attendu;
    } const cas[] = {{GN::Trimestrielle, {t1, t2, t3}},
                     {GN::Semestrielle, {s1, s2}},
                     {GN::Annuelle, {an}},
                     {GN::Aucun, {an}}};
    int i = 0;
    for (const auto& c : cas) {
        TCardinalDynArray periodes{99};
        RC().GetPeriodesOfficiellesDeClasse(Classe(QByteArray::number(++i).constData(), c.Genre), periodes);
        EXPECT_EQ(V(periodes), c.Attendu) << int(c.Genre);
    }
    TCardinalDynArray periodes{99};
    RC().GetPeriodesOfficiellesDeClasse(0, periodes);
    EXPECT_TRUE(periodes.empty());
}

TEST_F(RequetesGroupe, DefaultOrientationDates) {
    PeriodeOfficielle(pnTrimestre1, "T1");
    const uint32_t t2 = PeriodeOfficielle(pnTrimestre2, "T2");
    PeriodeOfficielle(pnTrimestre3, "T3");
    TParametresAnnee& annee = FBase.ParametresAnnee();
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre, J(11, 28));
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre, J(3, 6));
    annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::TroisiemeTrimestre, J(6, 30));
    const uint32_t c = Classe("3A");

    EXPECT_EQ(RC().GetDateSaisieOrientationParDefaut(c, DSO_Debut1iereDemandeFamille), J(11, 28));
    EXPECT_EQ(RC().GetDateSaisieOrientationParDefaut(c, DSO_Avis), J(3, 6)) << "no council date";

    // Council on Friday 13 March: the day after is Saturday, so the Monday.
    TypeRelationPeriodeNotationClasse r;
    FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
    TypeBulletin b;
    FBase.Xi<TXiBulletin>().InitialiserArticle(b);
    r.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
    r.NumeroClasse = c;
    r.NumeroPeriodeNotation = t2;
    r.DateConseilSaisie = J(3, 13);
    FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
    EXPECT_EQ(RC().GetDateSaisieOrientationParDefaut(c, DSO_Avis), J(3, 16));

    EXPECT_EQ(RC().GetDateSaisieOrientationParDefaut(0, DSO_Avis), J(9, 1)) << "no class: the year's start";
    EXPECT_EQ(RC().GetDateSaisieOrientationParDefaut(Classe("M", GN::Multiple), DSO_Avis), J(9, 1));
    EXPECT_EQ(RC().GetDateSaisieOrientationParDefaut(Classe("A", GN::Annuelle), DSO_Avis), 0.0);
}

TEST_F(RequetesGroupe, DatesBroughtToAnOpenDay) {
    struct {
        TDateTime Date, Attendu;
    } const cas[] = {
        {J(3, 11), J(3, 11)},  // a Wednesday
        {J(3, 14), J(3, 16)},  // Saturday to Monday
        {J(7, 3), J(7, 1)},    // after the year: the day after its end
        {J(8, 20), J(7, 1)},   // before the year too
        {J(6, 30), J(6, 30)},  // the last day, a Tuesday
    };
    for (const auto& c : cas) {
        TDateTime d = c.Date;
        RC().RamenerSurJourOuvre(d);
        EXPECT_EQ(d, c.Attendu) << c.Date;
    }
}

TEST_F(RequetesGroupe, LevelsInUse) {
    const uint32_t sixieme = Niveau("6e", OCN_Pre_6EME, 1);
    const uint32_t avecClasse = Niveau("Atelier", TypeOrigineCreationNiveau(0), 0);
    const uint32_t avecHistorique = Niveau("Ancien", TypeOrigineCreationNiveau(0), 0);
    const uint32_t libre = Niveau("Libre", TypeOrigineCreationNiveau(0), 0);
    Classe("AT", GN::Trimestrielle, avecClasse);
    TypeHistorique h;
    FBase.Xi<TXiHistorique>().InitialiserArticle(h);
    h.Annee = 2020;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = FArticles.Eleve(QStringLiteral("Ancien"));
    h.NumeroNiveau = avecHistorique;
    ASSERT_NE(FBase.Xi<TXiHistorique>().Creer(h), 0u);

    EXPECT_FALSE(RN().NiveauEstUtilise(0));
    EXPECT_TRUE(RN().NiveauEstUtilise(avecClasse));
    EXPECT_TRUE(RN().NiveauEstUtilise(avecHistorique));
    EXPECT_FALSE(RN().NiveauEstSupprimable(avecHistorique));
    EXPECT_FALSE(RN().NiveauEstSupprimable(sixieme)) << "standard level";
    EXPECT_TRUE(RN().NiveauEstSupprimable(libre));

    TCardinalDynArray niveaux;
    RN().GetNiveauxUtilises(niveaux);
    EXPECT_EQ(V(niveaux), (std::vector<uint32_t>{avecClasse, avecHistorique}));
    EXPECT_EQ(RN().NombreNiveauxUtilises(), 2u);
    RN().GetNiveauxSupprimables(niveaux);
    EXPECT_EQ(V(niveaux), std::vector<uint32_t>{libre});
    RN().GetNiveauxAvecClasses(niveaux);
    EXPECT_EQ(V(niveaux), std::vector<uint32_t>{avecClasse});
}

TEST_F(RequetesGroupe, GaevCourses) {
    const uint32_t a = Classe("6A");
    const uint32_t gaev = Partie(a, Partition(a, "Langues", true), "Anglais");
    const uint32_t g = Groupe("anglais");
    Composante(g, G::PartieDivision, gaev);

    TypeCours pere = NouveauCours();
    pere.Parente = TypeParenteCours::CoursPere;
    const uint32_t nPere = Cours().Creer(pere);
    TypeCours fils = NouveauCours();
    fils.Parente = TypeParenteCours::CoursFils;
    fils.NumeroCoursPere = nPere;
    const uint32_t nFils = Cours().Creer(fils);
    const uint32_t simple = Cours().Creer(NouveauCours());

    TypeRelationCoursRessource r;
    FBase.Xi<TXiRelationCoursRessource>().InitialiserArticle(r);
    r.NumeroCours = nFils;
    r.GenreRessource = G::Groupe;
    r.NumeroRessource = g;
    r.DomaineRelation = TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);
    FBase.Xi<TXiRelationCoursRessource>().Creer(r);
    r.NumeroCours = simple;
    r.GenreRessource = G::Classe;
    r.NumeroRessource = a;
    FBase.Xi<TXiRelationCoursRessource>().Creer(r);

    TRequetesGAEV& q = FBase.Requetes<TRequetesGAEV>();
    EXPECT_TRUE(q.EstCoursGaev(nFils, false));
    EXPECT_TRUE(q.EstCoursGaev(nPere, false)) << "through its child";
    EXPECT_FALSE(q.EstCoursGaev(nPere, true)) << "own resources only";
    EXPECT_FALSE(q.EstCoursGaev(simple, false));
    EXPECT_FALSE(q.EstCoursGaev(0, false));
    EXPECT_TRUE(q.EstRessourceGaev(G::PartieDivision, gaev));
    EXPECT_TRUE(q.EstRessourceGaev(G::Groupe, g));
    EXPECT_FALSE(q.EstRessourceGaev(G::Classe, a));
}

TEST_F(RequetesGroupe, LevelsAndSubjectsOfATeacher) {
    const uint32_t sixieme = Niveau("6e", OCN_Pre_6EME, 1);
    const uint32_t cinquieme = Niveau("5e", OCN_Pre_5EME, 2);
    const uint32_t a = Classe("6A", GN::Trimestrielle, sixieme), b = Classe("5B", GN::Trimestrielle, cinquieme);
    const uint32_t g = Groupe("g");
    Composante(g, G::Classe, b);
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Prof"));
    TypeMatiere m;
    Matieres().InitialiserArticle(m);
    m.Libelle = QStringLiteral("Latin");
    m.Code = QStringLiteral("LAT");
    const uint32_t latin = Matieres().Creer(m);
    const uint32_t parDefaut = Matieres().GetNumeroMatiereParDefaut();

    const TypeDomaine annee = TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);
    TypeDomaine automne;
    automne.AjouterIntervalle(1, 10);
    TypeDomaine printemps;
    printemps.AjouterIntervalle(30, 40);
    // Course 1: class 6A, weeks 1 to 10, the default subject; course 2: group
    // g, weeks 30 to 40, Latin on the teacher's relation.
    auto lier = [&](uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ADomaine, uint32_t AMatiere) {
        TypeRelationCoursRessource r;
        FBase.Xi<TXiRelationCoursRessource>().InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        r.NumeroMatiere = AMatiere ? AMatiere : Matieres().GetNumeroMatiereParDefaut();
        FBase.Xi<TXiRelationCoursRessource>().Creer(r);
    };
    TypeCours cours = NouveauCours();
    cours.NumeroMatiere = parDefaut;
    const uint32_t c1 = Cours().Creer(cours), c2 = Cours().Creer(cours);
    lier(c1, G::Classe, a, automne, 0);
    lier(c1, G::Professeur, prof, automne, 0);
    lier(c2, G::Groupe, g, printemps, 0);
    lier(c2, G::Professeur, prof, printemps, latin);

    const TypeEnsembleStatut tous = 0xFF;
    TCardinalDynArray r;
    RN().GetNiveauxDeCours(c2, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{cinquieme});
    RN().GetNiveauxDeProfesseur(prof, tous, true, annee, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{std::min(sixieme, cinquieme), std::max(sixieme, cinquieme)}));
    RN().GetNiveauxDeProfesseur(prof, tous, false, automne, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{sixieme}) << "only the weeks asked";
    RN().GetNiveauxDeProfesseur(prof, 0, true, annee, r);
    EXPECT_TRUE(r.empty()) << "no status";
    RN().GetNiveauxDeProfesseurDansMatiere(prof, latin, true, annee, tous, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{cinquieme});
    RN().GetMatieresDeProfesseurAuNiveau(prof, sixieme, true, annee, tous, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{parDefaut}) << "the course's subject without one on the relation";
    RN().GetClassesDeNiveau(cinquieme, r);
    EXPECT_EQ(V(r), std::vector<uint32_t>{b});
}

} // namespace
} // namespace vsm
