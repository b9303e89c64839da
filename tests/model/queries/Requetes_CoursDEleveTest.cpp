// The courses of a student: the courses of his classes, class parts and
// groups over dates, places and date-times, his course at a place of the
// year grid, and the resources through which he has a course.

#include "model/queries/Requetes_CoursDEleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "platform/rtl/DateTime.h"
#include "tests/model/queries/RessourcesEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::Semaines;
using essai::V;
using G = TypeGenreRessource;
using E = TypeEtatCours;

constexpr TypeEnsembleEtatsCours cTousEtats = 0x0F;

// Monday to Friday open, 20 places a day; week 1 starts on Monday 2 September 2024.
class RequetesCoursDEleve : public ::testing::Test, protected essai::TRessourcesEssai {
protected:
    RequetesCoursDEleve() {
        FBase.ParametresGrille().SetJoursOuvres({true, true, true, true, true, false, false});
        FBase.ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4), true);
        FClasse = Classe("5A");
        FPartie = Partie(FClasse, "5A1");
        FGroupe = Groupe("Latin");
        Composante(FGroupe, G::PartieDivision, FPartie);
        FEleve = FArticles.Eleve(QStringLiteral("Un"));
        FAutre = FArticles.Eleve(QStringLiteral("Deux"));
        Affecter(FEleve, G::Classe, FClasse, Debut(), Fin());
        Affecter(FEleve, G::PartieDivision, FPartie, Debut(), Fin());
        Affecter(FAutre, G::Classe, FClasse, Debut(), Fin());
    }
    void SetUp() override { ASSERT_EQ(FBase.ParametresGrille().PlacesParJour(), 20u); }

    TRequetesCoursDEleve& R() { return FBase.Requetes<TRequetesCoursDEleve>(); }
    TRequetesPlaces& Places() { return FBase.Requetes<TRequetesPlaces>(); }

    static TDateTime Debut() { return EncodeDate(2024, 9, 2); }
    static TDateTime Fin() { return EncodeDate(2025, 7, 4); }
    // Monday of a week of the year.
    static TDateTime Lundi(int32_t ASemaine) { return EncodeDate(2024, 9, 2) + 7.0 * (ASemaine - 1); }

    void Affecter(uint32_t AEleve, G AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        FBase.Xi<TXiRelationRessourceEleve>().Creer(r);
    }
    // A course of the resource at an open-week place (day rank x 20 + place of the day).
    uint32_t CoursDe(G AGenre, uint32_t ARessource, uint32_t APlace, const TypeDomaine& ASemaines, E AEtat = E::Pose,
                     uint32_t ADuree = 2) {
        const uint32_t n = UnCours();
        TypeCours c;
        Cours().LireArticle(n, c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.DomaineCours = ASemaines;
        c.Etat = AEtat;
        Cours().Modifier(n, c);
        Relation(n, AGenre, ARessource);
        return n;
    }
    void Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, const TypeDomaine& ASemaines) {
        TypeAnnulationCours a;
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = ACause;
        a.NumeroCauseAnnulation = 1;
        a.DomaineAnnulation = ASemaines;
        FBase.Xi<TXiAnnulationCours>().Creer(a);
    }
    uint32_t PlaceAnnee(uint32_t APlaceOuvree, int32_t ASemaine) {
        return Places().GetPlaceAnnee(APlaceOuvree, ASemaine);
    }

    uint32_t FClasse = 0;
    uint32_t FPartie = 0;
    uint32_t FGroupe = 0;
    uint32_t FEleve = 0;
    uint32_t FAutre = 0;
};

TEST_F(RequetesCoursDEleve, CoursDEleveRetientCeQuIlSuitEntreLesDates) {
    const uint32_t lundi = CoursDe(G::Classe, FClasse, 2, Semaines(1, 52));
    const uint32_t latin = CoursDe(G::Groupe, FGroupe, 22, Semaines(1, 52));
    const uint32_t aPoser = CoursDe(G::Classe, FClasse, 0, Semaines(10, 12), E::APoser);
    const uint32_t tard = CoursDe(G::Classe, FClasse, 4, Semaines(20, 30));
    const uint32_t autreClasse = CoursDe(G::Classe, Classe("5B"), 6, Semaines(1, 52));
    (void)autreClasse;

    TCardinalDynArray cours;
    R().GetCoursDEleve(FEleve, cStatutsEnseignement, Lundi(1), Lundi(2) + 4, cParentesSansPeres, cTousEtats,
                       GAEV_SansImportance, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{lundi, latin, aPoser}))
        << "the unplaced course is kept though the dates miss its weeks; the late one is not";

    R().GetCoursDEleve(FEleve, cStatutsEnseignement, Lundi(1), Lundi(2) + 4, cParentesSansPeres, cEtatsPlaces,
                       GAEV_SansImportance, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{lundi, latin}));

    R().GetCoursDEleveEnSemaine(FAutre, 25, cStatutsEnseignement, cParentesSansPeres, GAEV_SansImportance, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{lundi, tard})) << "not in the class part, so not in the group";

    R().GetCoursDEleveEnSemaine(999, 25, cStatutsEnseignement, cParentesSansPeres, GAEV_SansImportance, cours);
    EXPECT_TRUE(cours.empty());
}

TEST_F(RequetesCoursDEleve, PresenceSuitLesAffectations) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Trois"));
    // In the class part for weeks 1 to 3 only.
    Affecter(eleve, G::PartieDivision, FPartie, Debut(), Lundi(3) + 6);
    const uint32_t latin = CoursDe(G::Groupe, FGroupe, 22, Semaines(1, 52));

    EXPECT_TRUE(R().EstEleveDuCoursALaDate(eleve, latin, Lundi(2) + 1, GAEV_SansImportance));
    EXPECT_FALSE(R().EstEleveDuCoursALaDate(eleve, latin, Lundi(5) + 1, GAEV_SansImportance));
    EXPECT_TRUE(R().EstEleveDuCoursEnSemaine(eleve, latin, 3, GAEV_SansImportance));
    EXPECT_FALSE(R().EstEleveDuCoursEnSemaine(eleve, latin, 4, GAEV_SansImportance));
    EXPECT_TRUE(R().EstEleveDuCoursSurDomaine(eleve, latin, Semaines(3, 10), GAEV_SansImportance));
    EXPECT_FALSE(R().EstEleveDuCoursSurDomaine(eleve, latin, Semaines(4, 10), GAEV_SansImportance));
    EXPECT_FALSE(R().EstEleveDuCoursEnSemaine(eleve, 999, 3, GAEV_SansImportance));

    TCardinalDynArray eleves;
    R().GetElevesDuCours(latin, GAEV_SansImportance, Lundi(2), Lundi(2) + 4, eleves);
    EXPECT_EQ(V(eleves), (std::vector<uint32_t>{FEleve, eleve}));
    R().GetElevesDuCours(latin, GAEV_SansImportance, Lundi(6), Lundi(6) + 4, eleves);
    EXPECT_EQ(V(eleves), (std::vector<uint32_t>{FEleve}));
}

TEST_F(RequetesCoursDEleve, CoursALaPlace) {
    // Two courses of the class on Monday places 2 and 3 every week.
    const uint32_t c1 = CoursDe(G::Classe, FClasse, 2, Semaines(1, 52));
    const uint32_t c2 = CoursDe(G::Classe, FClasse, 2, Semaines(1, 52));
    Annuler(c1, cacManuelle, Semaines(3, 4));
    Annuler(c2, cacManuelle, Semaines(4, 4));
    // The school's own cancellation takes the course away from the candidates altogether.
    Annuler(c1, cacKorvane, Semaines(6, 6));

    const struct {
        int32_t Semaine;
        uint32_t PlaceOuvree;
        uint32_t Attendu;
        const char* Pourquoi;
    } cas[] = {{2, 3, c1, "both unchanged: the smaller"}, {3, 2, c2, "the unchanged one wins"},
               {4, 2, c1, "both changed: the smaller"},   {6, 2, c2, "the other is cancelled by the school"},
               {2, 4, 0, "after both lessons"},           {2, 21, 0, "Tuesday"}};
    for (const auto& c : cas)
        EXPECT_EQ(R().GetCoursDEleveALaPlace(FEleve, PlaceAnnee(c.PlaceOuvree, c.Semaine)), c.Attendu) << c.Pourquoi;

    // Saturday of week 2 is closed.
    const uint32_t samedi = Places().GetPlaceDeDate(Lundi(2) + 5) + 2;
    int32_t semaine = 0;
    bool ouvert = true;
    Places().DecomposerPlaceAnnee(samedi, semaine, ouvert);
    ASSERT_FALSE(ouvert);
    EXPECT_EQ(R().GetCoursDEleveALaPlace(FEleve, samedi), 0u);
}

TEST_F(RequetesCoursDEleve, SemainesEntrePlaces) {
    // Tuesday places 2 and 3, every week.
    const uint32_t mardi = CoursDe(G::Classe, FClasse, 22, Semaines(1, 52));
    Annuler(mardi, cacManuelle, Semaines(3, 3));

    const struct {
        uint32_t Debut, Fin;
        TypeEnsembleModifications Modifications;
        TypeDomaine Attendu;
        const char* Pourquoi;
    } cas[] = {
        {PlaceAnnee(0, 2), PlaceAnnee(99, 4), 0, Semaines(2, 4), "whole weeks"},
        {PlaceAnnee(0, 2), PlaceAnnee(99, 4), 0x0002, Semaines(2, 2) + Semaines(4, 4), "without the changed week"},
        {PlaceAnnee(24, 2), PlaceAnnee(21, 4), 0, Semaines(3, 3), "starts after, ends before the lesson"},
        {PlaceAnnee(23, 2), PlaceAnnee(22, 4), 0, Semaines(2, 4), "last place and first place of the lesson"},
        {Places().GetPlaceDeDate(Lundi(1) + 5), PlaceAnnee(99, 2), 0, Semaines(2, 2), "from a closed Saturday"},
    };
    for (const auto& c : cas) {
        TypeDomaine semaines;
        EXPECT_EQ(R().GetDomaineCoursDEleveEntrePlaces(FEleve, mardi, c.Debut, c.Fin, c.Modifications, true,
                                                       GAEV_SansImportance, semaines),
                  !c.Attendu.EstVide())
            << c.Pourquoi;
        EXPECT_EQ(semaines, c.Attendu) << c.Pourquoi;
    }

    TMappingCardinalDomaine parCours;
    R().GetCoursDEleveEntrePlaces(FEleve, PlaceAnnee(0, 2), PlaceAnnee(99, 4), cStatutsEnseignement, 0x0002,
                                  GAEV_SansImportance, parCours);
    ASSERT_EQ(parCours.Count(), 1);
    EXPECT_EQ(parCours.KeyOfIndex(0, false), mardi);
    EXPECT_EQ(parCours.ValueOfIndex(0, false), Semaines(2, 2) + Semaines(4, 4));

    TCardinalDynArray liste;
    R().GetListeCoursDEleveEntrePlaces(FEleve, PlaceAnnee(0, 3), PlaceAnnee(0, 3), 0, cStatutsEnseignement,
                                       cParentesSansPeres, GAEV_SansImportance, liste);
    EXPECT_TRUE(liste.empty()) << "Monday morning, before the lesson";
}

// Weeks whose opening days start after the end place must not be bounded by
// a place of the week before.
TEST_F(RequetesCoursDEleve, SemaineSansJourOuvertAvantLaFin) {
    FBase.ParametresGrille().SetJoursOuvres({false, true, true, true, true, true, false});
    // Tuesday (first open day) places 2 and 3.
    const uint32_t mardi = CoursDe(G::Classe, FClasse, 2, Semaines(1, 52));
    // From Tuesday of week 2 to Monday (closed) of week 3.
    const uint32_t debut = Places().GetPlaceDeDate(Lundi(2) + 1);
    const uint32_t fin = Places().GetPlaceDeDate(Lundi(3)) + 5;
    TypeDomaine semaines;
    EXPECT_TRUE(
        R().GetDomaineCoursDEleveEntrePlaces(FEleve, mardi, debut, fin, 0, false, GAEV_SansImportance, semaines));
    EXPECT_EQ(semaines, Semaines(2, 2));
}

TEST_F(RequetesCoursDEleve, FiltrerEntreDates) {
    const uint32_t lundi = CoursDe(G::Classe, FClasse, 2, Semaines(1, 52));
    const uint32_t mercredi = CoursDe(G::Classe, FClasse, 42, Semaines(1, 52));
    const uint32_t aPoser = CoursDe(G::Classe, FClasse, 2, Semaines(1, 52), E::APoser);
    const uint32_t semaine5 = CoursDe(G::Classe, FClasse, 2, Semaines(5, 5));
    Annuler(lundi, cacManuelle, Semaines(2, 2));
    const auto heure = [&](uint32_t APlaceOuvree, int32_t ASemaine) {
        return Places().GetDateHeureDePlace(PlaceAnnee(APlaceOuvree, ASemaine), false);
    };
    const std::vector<uint32_t> tous{mercredi, lundi, aPoser, semaine5};

    const struct {
        TDateTime Debut, Fin;
        TypeEnsembleModifications Modifications;
        int32_t Haut;
        std::vector<uint32_t> Attendu;
        const char* Pourquoi;
    } cas[] = {
        {heure(0, 2), heure(99, 2), 0, 3, {mercredi, lundi}, "the week, in array order"},
        {heure(0, 2), heure(99, 2), 0x0002, 3, {mercredi}, "the Monday lesson is cancelled"},
        {heure(3, 1), heure(4, 1), 0, 3, {lundi}, "overlaps the second place"},
        {heure(0, 1), heure(2, 1), 0, 3, {}, "ends where the lesson starts"},
        {heure(0, 2), heure(99, 2), 0, 0, {mercredi}, "only up to the highest position"},
        {heure(40, 4), heure(2, 5), 0, 3, {mercredi, lundi, semaine5}, "across two weeks"},
    };
    for (const auto& c : cas) {
        TCardinalDynArray resultat;
        R().FiltrerCoursEntreDates(tous, c.Haut, c.Debut, c.Fin, c.Modifications, resultat);
        EXPECT_EQ(V(resultat), c.Attendu) << c.Pourquoi;
    }

    TCardinalDynArray cours;
    R().GetCoursDEleveEntreDates(FEleve, 0x0002, heure(0, 2), heure(99, 2), cStatutsEnseignement, cParentesSansPeres,
                                 GAEV_SansImportance, cours);
    EXPECT_EQ(V(cours), (std::vector<uint32_t>{mercredi}));
}

TEST_F(RequetesCoursDEleve, RessourceParLaquelleIlALeCours) {
    const uint32_t latin = CoursDe(G::Groupe, FGroupe, 22, Semaines(1, 52));
    const uint32_t commun = CoursDe(G::Classe, FClasse, 2, Semaines(1, 52));
    Relation(commun, G::PartieDivision, FPartie);
    const uint32_t autre = CoursDe(G::Classe, Classe("5B"), 2, Semaines(1, 52));

    TypeDomaine semaines;
    TypeGenreRessourceEtNumero ressource;
    EXPECT_TRUE(
        R().GetRessourceDEleveDuCours(commun, FEleve, Semaines(1, 52), semaines, ressource, GAEV_SansImportance, true));
    EXPECT_EQ(ressource.Genre, G::Classe) << "the class before the class part";
    EXPECT_EQ(ressource.Numero, FClasse);

    EXPECT_TRUE(
        R().GetRessourceDEleveDuCours(latin, FEleve, Semaines(5, 8), semaines, ressource, GAEV_SansImportance, false));
    EXPECT_EQ(ressource.Genre, G::Groupe);
    EXPECT_EQ(ressource.Numero, FGroupe);
    EXPECT_EQ(semaines, Semaines(5, 8));

    EXPECT_FALSE(
        R().GetRessourceDEleveDuCours(autre, FEleve, Semaines(1, 52), semaines, ressource, GAEV_SansImportance, false));
    EXPECT_EQ(ressource.Numero, 0u);
    EXPECT_TRUE(semaines.EstVide());
    EXPECT_FALSE(
        R().GetRessourceDEleveDuCours(999, FEleve, Semaines(1, 52), semaines, ressource, GAEV_SansImportance, false));
    EXPECT_EQ(R().GetMatiereDEleveDuCours(autre, FEleve, Semaines(1, 52), GAEV_SansImportance), 0u);

    // In two groups that both have the course: not through a single resource.
    const uint32_t partie2 = Partie(FClasse, "5A2");
    const uint32_t groupe2 = Groupe("Grec");
    Composante(groupe2, G::PartieDivision, partie2);
    Affecter(FEleve, G::PartieDivision, partie2, Debut(), Fin());
    Relation(latin, G::Groupe, groupe2);
    EXPECT_TRUE(R().EstEleveDuCoursParRessourceUnique(commun, FEleve, Semaines(1, 52), GAEV_SansImportance, ressource));
    EXPECT_FALSE(R().EstEleveDuCoursParRessourceUnique(latin, FEleve, Semaines(1, 52), GAEV_SansImportance, ressource));
    TypeEnsemblesRessources ensembles;
    EXPECT_TRUE(R().GetRessourcesDEleveDuCours(latin, FEleve, Semaines(1, 52), ensembles, GAEV_SansImportance));
    EXPECT_TRUE(ensembles[std::size_t(G::Groupe)].IsEqual({FGroupe, groupe2}));
}

} // namespace
} // namespace vsm
