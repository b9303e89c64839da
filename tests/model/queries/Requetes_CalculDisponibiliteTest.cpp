// The simple timetable of a resource: courses by fortnight, availability
// marks over all or some weeks of a fortnight, merging with and without
// counting, a multiple room counting its courses, courses running past the
// open week, and the article that carries a resource's availabilities.

#include "model/queries/Requetes_CalculDisponibilite.h"
#include "model/queries/Requetes_Disponibilite.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Disponibilite.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using G = TypeGenreRessource;
using R = TRequetesCalculDisponibilite;

// Monday to Friday open, 20 places a day: 100 places in the open week.
// Fortnight 1 holds the odd weeks, fortnight 2 the even ones.
class RequetesCalculDisponibilite : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesCalculDisponibilite() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4), true);
        for (int32_t s = 1; s <= 52; ++s)
            (s % 2 ? FQZ1 : FQZ2).AjouterSemaine(s);
        FBase.ParametresAnnee().SetDomaineFrequence(TypeFrequencePlace::QZ1, FQZ1);
        FBase.ParametresAnnee().SetDomaineFrequence(TypeFrequencePlace::QZ2, FQZ2);
        C().InitialiserZor(FZor);
    }
    void SetUp() override { ASSERT_EQ(FZor[0].size(), 100u); }

    R& C() { return FBase.Requetes<TRequetesCalculDisponibilite>(); }
    uint32_t CoursPlace(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode) {
        const uint32_t n = UnCours();
        TypeCours c;
        Cours().LireArticle(n, c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Periode = APeriode;
        c.Etat = TypeEtatCours::Pose;
        Cours().Modifier(n, c);
        return n;
    }
    void Disponibilite(TypeGenreArticleDispo AGenreArticle, uint32_t AArticle, TypeGenreDisponibilite AGenre,
                       uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine) {
        TypeDisponibilite d;
        FBase.Xi<TXiDisponibilite>().InitialiserArticle(d);
        d.GenreArticle = AGenreArticle;
        d.NumeroArticle = AArticle;
        d.GenreDisponibilite = AGenre;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ADomaine;
        FBase.Xi<TXiDisponibilite>().Creer(d);
    }

    const TypeDomaine Annee = essai::Semaines(1, 52);
    TypeDomaine FQZ1, FQZ2;
    TypeZORRessource FZor;
};

TEST_F(RequetesCalculDisponibilite, CoursParQuinzaine) {
    const uint32_t a = CoursPlace(4, 2, TypeGenrePeriode::SemaineA);
    const uint32_t b = CoursPlace(10, 1, TypeGenrePeriode::SemaineB);
    const uint32_t ab = CoursPlace(20, 2, TypeGenrePeriode::SemaineAB);
    const uint32_t tardif = CoursPlace(98, 5, TypeGenrePeriode::SemaineAB); // runs past the open week
    const uint32_t hors = CoursPlace(100, 1, TypeGenrePeriode::SemaineAB);
    for (uint32_t c : {a, b, ab, tardif, hors, 999u})
        C().PlacerCoursDansZor(c, FZor, false, false, Annee);

    EXPECT_EQ(FZor[0][4], a);
    EXPECT_EQ(FZor[0][5], a);
    EXPECT_EQ(FZor[1][4], 0u);
    EXPECT_EQ(FZor[0][10], 0u);
    EXPECT_EQ(FZor[1][10], b);
    EXPECT_EQ(FZor[0][21], ab);
    EXPECT_EQ(FZor[1][21], ab);
    EXPECT_EQ(FZor[0][99], tardif);
    EXPECT_EQ(FZor[0].size(), 100u);

    // Counting adds one per course and keeps the marks.
    C().ViderZor(FZor);
    FZor[0][20] = R::cVoeu;
    C().PlacerCoursDansZor(ab, FZor, false, true, Annee);
    C().PlacerCoursDansZor(ab, FZor, false, true, Annee);
    EXPECT_EQ(FZor[0][20], R::cVoeu | 2u);
    EXPECT_EQ(FZor[1][20], 2u);
}

TEST_F(RequetesCalculDisponibilite, MarquesDesDisponibilites) {
    const uint32_t prof = Professeur("Durand");
    // All the weeks of fortnight 1, only some of fortnight 2.
    Disponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, 10, 12, FQZ1 + essai::Semaines(2, 10));
    Disponibilite(GA_Professeur, prof, GD_Priorite1, 30, 30, Annee);
    Disponibilite(GA_Professeur, prof, GD_Voeu, 40, 40, essai::Semaines(20, 20)); // fortnight 2 only
    C().AjouterDisponibilites(GA_Professeur, prof, FZor, Annee);

    EXPECT_EQ(FZor[0][10], R::cIndisponibiliteDure | R::cDisponibiliteToutesSemaines);
    EXPECT_EQ(FZor[0][12], R::cIndisponibiliteDure | R::cDisponibiliteToutesSemaines);
    EXPECT_EQ(FZor[1][11], R::cIndisponibiliteDure);
    EXPECT_EQ(FZor[0][13], 0u);
    EXPECT_EQ(FZor[0][30], R::cPriorite1 | R::cPrioriteToutesSemaines);
    EXPECT_EQ(FZor[1][30], R::cPriorite1 | R::cPrioriteToutesSemaines);
    EXPECT_EQ(FZor[0][40], 0u);
    EXPECT_EQ(FZor[1][40], R::cVoeu);

    // Over weeks 2 to 10 only, fortnight 2's part is wholly covered.
    C().ViderZor(FZor);
    C().AjouterDisponibilites(GA_Professeur, prof, FZor, essai::Semaines(2, 10));
    EXPECT_EQ(FZor[1][11], R::cIndisponibiliteDure | R::cDisponibiliteToutesSemaines);
    EXPECT_EQ(FZor[1][40], 0u);
}

TEST_F(RequetesCalculDisponibilite, Fusion) {
    struct Cas {
        const char* quoi;
        bool cumuler;
        uint32_t source, cible, attendu;
    } cas[] = {
        {"place libre", false, 7, 0, 7},
        {"même cours", false, 7, 7, 7},
        {"deux cours", false, 7, 9, R::cPlusieursCours},
        {"source vide", false, 0, 9, 9},
        {"marques jointes", false, R::cVoeu | 7, R::cIndisponibiliteDure, R::cVoeu | R::cIndisponibiliteDure | 7},
        {"comptes", true, 2, 3, 5},
        {"comptes saturés", true, 2, R::cPlusieursCours, R::cPlusieursCours},
    };
    for (const Cas& c : cas) {
        TypeZORRessource source, cible;
        C().InitialiserZor(source);
        C().InitialiserZor(cible);
        source[1][3] = c.source;
        cible[1][3] = c.cible;
        C().FusionnerZor(c.cumuler, source, cible);
        EXPECT_EQ(cible[1][3], c.attendu) << c.quoi;
    }
}

TEST_F(RequetesCalculDisponibilite, RessourceEtSalleMultiple) {
    const uint32_t prof = Professeur("Durand");
    const uint32_t salle = Salle("Gymnase", 2);
    const uint32_t c1 = CoursPlace(4, 1, TypeGenrePeriode::SemaineAB);
    const uint32_t c2 = CoursPlace(4, 1, TypeGenrePeriode::SemaineAB);
    Relation(c1, G::Professeur, prof);
    Relation(c1, G::Salle, salle);
    Relation(c2, G::Salle, salle);
    Disponibilite(GA_Professeur, prof, GD_Voeu, 4, 4, Annee);

    C().CalculerZorRessource(prof, G::Professeur, FZor, false, Annee, false);
    EXPECT_EQ(FZor[0][4], R::cVoeu | R::cDisponibiliteToutesSemaines | c1);

    EXPECT_TRUE(C().EstSalleACumuler(G::Salle, salle, true, salle));
    EXPECT_FALSE(C().EstSalleACumuler(G::Salle, Salle("Salle 12"), true, Salle("Salle 13")));
    // A teacher's number is no room number.
    EXPECT_FALSE(C().EstSalleACumuler(G::Professeur, salle, true, prof));

    C().CalculerZorRessourceEtLiees(G::Salle, salle, false, Annee, false, FZor);
    EXPECT_EQ(FZor[0][4] & R::cMasqueValeur, 2u);
    EXPECT_EQ(FZor[1][4] & R::cMasqueValeur, 2u);
}

TEST_F(RequetesCalculDisponibilite, ArticleDeDisponibilite) {
    const uint32_t classe = Classe("3A");
    const uint32_t partie = Partie(classe, "3A1");
    const uint32_t seule = Salle("Salle 12");
    const uint32_t groupe = Salle("Labos", 2);
    const uint32_t labo = Salle("Labo 1");
    DansGroupeDeSalles(groupe, labo);
    auto& D = FBase.Requetes<TRequetesDisponibilite>();
    EXPECT_EQ(D.GetArticleDeDisponibilite(G::Salle, seule), seule);
    EXPECT_EQ(D.GetArticleDeDisponibilite(G::Salle, labo), groupe);
    EXPECT_EQ(D.GetArticleDeDisponibilite(G::PartieDivision, partie), classe);
    EXPECT_EQ(D.GetArticleDeDisponibilite(G::PartieDivision, 999), 0u);
    EXPECT_EQ(D.GetArticleDeDisponibilite(G::Classe, classe), classe);
}

} // namespace
} // namespace vsm
